/*
 * Gives the abstract array identifier its out-of-line virtual destructor.
 */
#include "ArrayId.h"

ArrayId::~ArrayId() {}
