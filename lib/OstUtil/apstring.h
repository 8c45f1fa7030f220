#ifndef BREVANT_APSTRING_H
#define BREVANT_APSTRING_H

// Counted character string. The text lives in a standard string; the
// capacity figure follows the program's growth rule (grow to exactly the
// needed length + 1, never shrink) so that callers see the same numbers.
// A string never holds an embedded NUL byte.

#include <cstddef>
#include <string>

class apstring {
public:
    apstring();
    apstring(char const* s);  // s must not be null ("s != 0")
    apstring(apstring const& str);
    virtual ~apstring();

    apstring& operator=(apstring const& rhs);
    apstring& operator=(char const* s);  // s must not be null
    apstring& operator=(char ch);

    int length() const { return myLength; }
    int capacity() const { return myCapacity; }
    char const* c_str() const { return myText.c_str(); }

    char& operator[](int k);  // 0 <= k < length()
    char const& operator[](int k) const;

    // When length() >= len: fills len bytes of T with fillup, then copies
    // the text with its terminator over them (T needs length() + 1 bytes).
    // When the string is shorter than len nothing is written.
    void copy(char* T, int len, char fillup) const;

    apstring& operator+=(apstring const& str);
    apstring& operator+=(char ch);

    // Overwrites every byte the text occupies or occupied (the whole
    // buffer) with zeros and leaves the string empty: for texts such as
    // keys that must not stay behind in memory once used.
    void wipe();

    apstring substr(int pos, int len) const;
    int find(apstring const& str) const;
    int find(char ch) const;

private:
    void assignText(char const* s, int len);

    int myLength;
    int myCapacity;
    std::string myText;
};

apstring operator+(apstring const& lhs, apstring const& rhs);
apstring operator+(char ch, apstring const& str);
apstring operator+(apstring const& str, char ch);

// Overwrites every byte of a standard string's buffer with zeros and
// leaves it empty (as apstring::wipe).
void wipeText(std::string& s);

// Whether a byte of a firmware text may reach the screen as it is: a
// printable ASCII character (blank to '~').
inline bool isShownByte(unsigned char c) { return c >= 0x20 && c < 0x7F; }
// The byte as the screen shows it: itself when shown as it is, else '?'
// (a control character or a byte above 0x7E in a firmware text must not
// move the cursor, start an escape sequence or forge a line).
inline char shownByte(unsigned char c) { return isShownByte(c) ? static_cast<char>(c) : '?'; }

// A fixed-width text field of a firmware record: its bytes up to the first
// NUL, never past the field's width, each byte as shownByte shows it. Every
// text a firmware record holds (names, vendor and product texts, versions)
// reaches the output through it or through the drive and logical-drive
// descriptions (TdxTextBuffer), which show bytes the same way.
std::string fieldText(const char* field, std::size_t width);

bool operator==(apstring const& lhs, apstring const& rhs);
bool operator!=(apstring const& lhs, apstring const& rhs);
bool operator<(apstring const& lhs, apstring const& rhs);
bool operator<=(apstring const& lhs, apstring const& rhs);
bool operator>(apstring const& lhs, apstring const& rhs);
bool operator>=(apstring const& lhs, apstring const& rhs);

#endif
