// White-space trimming in place, for identity texts that devices pad with
// blanks.
#ifndef TEXTTRIM_H
#define TEXTTRIM_H

class TextTrim {
public:
    // Each returns its argument (null stays null).
    static char* rtrim(char* text);
    static char* ltrim(char* text);
    static char* trim(char* text);
};

#endif
