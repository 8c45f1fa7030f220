// Options whose value is a secret: a security key or a pass phrase. The
// scanner marks the word after such an option secret (Token::isSecret), so
// that no message names it and its text is wiped with its token; the word
// that ends a line too early after it, or a piece of it that a blank split
// off, is named as Token::kSecretShown too.
#ifndef BREVANT_SECRETOPTIONS_H
#define BREVANT_SECRETOPTIONS_H

// Whether the text after the keyword `tokenId` is secret.
bool isSecretOption(int tokenId);

#endif
