/*
 * Defines the disk group data's destructor; the class adds no members to release.
 */
#include "DgData.h"

DgData::~DgData() {}
