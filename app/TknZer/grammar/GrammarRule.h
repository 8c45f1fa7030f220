// A rule of the command grammar: a regular expression over token ids.
//
// Rules are built from token ids with the helpers below, for example
//   seq(TOKEN_ADPBIOS, choice(TOKEN_ENBL, TOKEN_DSBL), adapterOption)
// A token id converts to the rule that matches that one token.
#ifndef BREVANT_GRAMMARRULE_H
#define BREVANT_GRAMMARRULE_H

#include <vector>

class GrammarRule {
public:
    enum Kind {
        kTerminal,    // one token of the given id
        kSequence,    // the parts one after the other
        kChoice,      // exactly one of the parts
        kOptional,    // the single part or nothing
        kRepeat,      // the single part any number of times, none included
        kRepeatOnce,  // the single part one or more times
        kAnyOrder,    // each part at most once, in any order (none included)
    };

    // The rule matching one token of the id.
    GrammarRule(unsigned short tokenId);
    GrammarRule(Kind kind, std::vector<GrammarRule> parts);

    Kind kind() const { return kind_; }
    unsigned short tokenId() const { return tokenId_; }
    const std::vector<GrammarRule>& parts() const { return parts_; }

private:
    Kind kind_;
    unsigned short tokenId_;
    std::vector<GrammarRule> parts_;
};

template <class... Parts>
GrammarRule seq(const Parts&... parts) {
    return GrammarRule(GrammarRule::kSequence, {GrammarRule(parts)...});
}

template <class... Parts>
GrammarRule choice(const Parts&... parts) {
    return GrammarRule(GrammarRule::kChoice, {GrammarRule(parts)...});
}

template <class... Parts>
GrammarRule anyOrder(const Parts&... parts) {
    return GrammarRule(GrammarRule::kAnyOrder, {GrammarRule(parts)...});
}

inline GrammarRule opt(const GrammarRule& part) { return GrammarRule(GrammarRule::kOptional, {part}); }
inline GrammarRule many(const GrammarRule& part) { return GrammarRule(GrammarRule::kRepeat, {part}); }
inline GrammarRule some(const GrammarRule& part) { return GrammarRule(GrammarRule::kRepeatOnce, {part}); }

// A choice among a list of alternatives built elsewhere.
inline GrammarRule choiceOf(std::vector<GrammarRule> parts) {
    return GrammarRule(GrammarRule::kChoice, std::move(parts));
}

#endif
