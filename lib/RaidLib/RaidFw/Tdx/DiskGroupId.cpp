/*
 * Defines the disk group identifier's destructor; its one plain number needs no cleanup.
 */
#include "DiskGroupId.h"

DiskGroupId::~DiskGroupId() {}
