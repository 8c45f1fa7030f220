/*
 * Stores the rule nodes; composite rules take over their parts and carry token id 0.
 */
#include "GrammarRule.h"

#include <utility>

GrammarRule::GrammarRule(unsigned short tokenId) : kind_(kTerminal), tokenId_(tokenId) {}

GrammarRule::GrammarRule(Kind kind, std::vector<GrammarRule> parts)
    : kind_(kind), tokenId_(0), parts_(std::move(parts)) {}
