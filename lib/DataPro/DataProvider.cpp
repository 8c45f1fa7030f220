/*
 * Gives the abstract interface the destructor body that derived destructors call.
 */
#include "DataProvider.h"

DataProvider::~DataProvider() {}
