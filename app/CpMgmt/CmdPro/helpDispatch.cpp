// Help words and the printers they select, made from the keyword list
// (Keywords.h): every row with help gives the word, in upper case, that the
// converted help word (one leading '-' dropped, upper case) is compared
// with. What each word prints is in the help entries (helpEntries.cpp) and
// the golden files in tests/help/data.
#include "AppVersionCp.h"
#include "Keywords.h"

#define BREVANT_HELP_WORD_Entry(name, entry) {#name, &AppVersionCp::printHelp_##entry, HelpWordEntry},
#define BREVANT_HELP_WORD_Alias(name, entry) {#name, &AppVersionCp::printHelp_##entry, HelpWordEntry},
#define BREVANT_HELP_WORD_HostCache(name, entry) {#name, nullptr, HelpWordHostCache},
#define BREVANT_HELP_WORD_General(name, entry) {#name, nullptr, HelpWordGeneral},
#define BREVANT_HELP_WORD_None(name, entry)
#define BREVANT_HELP_WORD(name, id, position, help, entry) BREVANT_HELP_WORD_##help(name, entry)

const AppVersionCp::HelpWordRow AppVersionCp::kHelpWords[] = {
    BREVANT_KEYWORDS(BREVANT_HELP_WORD, BREVANT_KEYWORD_NONE)};

const std::size_t AppVersionCp::kHelpWordCount = sizeof kHelpWords / sizeof kHelpWords[0];

// Host-cache sub-commands, all reached through printHelp_QTOH.
#define BREVANT_HOST_CACHE_WORD_Entry(name, entry)
#define BREVANT_HOST_CACHE_WORD_Alias(name, entry)
#define BREVANT_HOST_CACHE_WORD_HostCache(name, entry) {#name, &AppVersionCp::printHelp_##entry, HelpWordEntry},
#define BREVANT_HOST_CACHE_WORD_General(name, entry)
#define BREVANT_HOST_CACHE_WORD_None(name, entry)
#define BREVANT_HOST_CACHE_WORD(name, id, position, help, entry) BREVANT_HOST_CACHE_WORD_##help(name, entry)

const AppVersionCp::HelpWordRow AppVersionCp::kHostCacheWords[] = {
    BREVANT_KEYWORDS(BREVANT_HOST_CACHE_WORD, BREVANT_KEYWORD_NONE)};

const std::size_t AppVersionCp::kHostCacheWordCount = sizeof kHostCacheWords / sizeof kHostCacheWords[0];
