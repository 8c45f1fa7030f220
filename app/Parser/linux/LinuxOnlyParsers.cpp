// The parsers of the Linux-only commands (-AdpGetPciInfo, -AdpSettings),
// registered in the Linux build only.
#include "AdpGetPciInfoParser.h"
#include "AdpSettingsParser.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpGetPciInfoParser> gAdpGetPciInfoParserRegDummy;
static ParserFactoryRegistration<AdpSettingsParser> gAdpSettingsParserRegDummy;
