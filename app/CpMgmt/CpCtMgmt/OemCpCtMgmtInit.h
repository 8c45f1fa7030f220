// Registers the maker's wrapper class with the wrapper factory, once per
// process; called when the dispatcher is created.
#ifndef OEMCPCTMGMTINIT_H
#define OEMCPCTMGMTINIT_H

void initOemCpCtMgmt();

#endif
