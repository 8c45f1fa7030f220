// Kinds of command parameter objects; the data provider picks its execute
// function by them.
#ifndef PRMTYPE_H
#define PRMTYPE_H

enum enumPrmType { DCMDPRMTYPE = 0, DCDBPRMTYPE = 1, DRVIOCTLPRMTYPE = 2, STPPRMTYPE = 3 };

#endif
