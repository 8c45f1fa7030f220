// The enclosures' commands: the enclosure list.
#include "FwCommands.h"
#include "SimDcmdTable.h"

namespace tarnsim {

namespace {

const SimDcmdTable::Rows kRows{
    {FwCmd::kEnclGetList, &SimDcmdCall::record<&SimRenderer::enclList>, {0, 4}},
};

}  // namespace

}  // namespace tarnsim
