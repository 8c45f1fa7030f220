// Options whose value is a secret: a security key or a pass phrase. The
// scanner marks the word after such an option secret (Token::isSecret), so
// that no message names it and its text is wiped with its token; the word
// that ends a line too early after it, or a piece of it that a blank split
// off, is named as Token::kSecretShown too.
#ifndef BREVANT_SECRETOPTIONS_H
#define BREVANT_SECRETOPTIONS_H

// Whether the text after the keyword `tokenId` is secret.
bool isSecretOption(int tokenId);

// Whether the command `commandId` takes a key or pass phrase
// (-CreateSecurityKey, -ChangeSecurityKey, -VerifySecurityKey and
// -CfgForeign: the commands whose forms hold a secret option). In its
// command line a key may stand away
// from its option (typed in the wrong place, or without the option), so
// the scanner names no word of the line but keywords and echoes none of
// its unmatched characters.
bool takesSecret(int commandId);

// Overwrites in place, with '*', each program argument that is or may be a
// key or pass phrase, so that the process's argument list (ps,
// /proc/<pid>/cmdline) shows none; called once the arguments are copied,
// before anything else is done. Wiped are: the argument after a secret
// option, the text that follows a secret option within its own argument
// ("-SecurityKey=K"), and in the line of a command that takes a secret
// every argument but a keyword alone or followed by numbers ("-a0",
// "-PhysDrv[252:0]").
void wipeSecretArguments(int argc, char** argv);

#endif
