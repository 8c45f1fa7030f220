// The enclosures' commands: the enclosure list.
#include "SimDcmdTable.h"

namespace tarnsim {

namespace {

const SimDcmdTable::Rows kRows{
    {0x09010000, &SimDcmdCall::record<&SimRenderer::enclList>, {0, 4}},
};

}  // namespace

}  // namespace tarnsim
