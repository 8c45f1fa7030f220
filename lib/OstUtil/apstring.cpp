/*
 * Keeps the text in a std::string beside a length and a capacity figure of its own, which the
 * changing methods must update along with it. Text assignments meet in assignText and appends in
 * operator+=(apstring const&), on which the free + operators build. A null source text or an index
 * out of range ends the program. wipeText and fieldText work on plain buffers and need no
 * apstring.
 */
#include "apstring.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Programming errors stop the program with the condition's text.
[[noreturn]] void assertFailed(char const* text) {
    std::fprintf(stderr, "Assertion failed: %s\n", text);
    std::abort();
}

}  // namespace

// Capacity counts the terminator, so an empty string has 1.
apstring::apstring() : myLength(0), myCapacity(1) {}

apstring::apstring(char const* s) : myLength(0), myCapacity(1) {
    if (s == nullptr) {
        assertFailed("s != 0");
    }
    myText = s;
    myLength = static_cast<int>(myText.size());
    myCapacity = myLength + 1;
}

// The capacity is worked out afresh, not copied: a source of length 3 and capacity 20 gives a copy
// with capacity 4.
apstring::apstring(apstring const& str) : myLength(str.myLength), myCapacity(str.myLength + 1), myText(str.myText) {}

apstring::~apstring() = default;

void apstring::assignText(char const* s, int len) {
    // Only ever raised: assigning "ab" over "abcdef" leaves length 2 and capacity 7.
    if (myCapacity < len + 1) {
        myCapacity = len + 1;
    }
    myText.assign(s, static_cast<std::size_t>(len));
    myLength = len;
}

apstring& apstring::operator=(apstring const& rhs) {
    if (this != &rhs) {
        assignText(rhs.myText.c_str(), rhs.myLength);
    }
    return *this;
}

apstring& apstring::operator=(char const* s) {
    if (s == nullptr) {
        assertFailed("s != 0");
    }
    // The source may point into this string's own text.
    std::string copy(s);
    assignText(copy.c_str(), static_cast<int>(copy.size()));
    return *this;
}

apstring& apstring::operator=(char ch) {
    // Room for one character and the terminator, claimed even when ch is NUL and the string ends
    // up empty.
    if (myCapacity < 2) {
        myCapacity = 2;
    }
    // A NUL character ends the text, so it leaves the string empty.
    if (ch == '\0') {
        myText.clear();
    } else {
        myText.assign(1, ch);
    }
    myLength = static_cast<int>(myText.size());
    return *this;
}

char& apstring::operator[](int k) {
    // The terminator's position, k == myLength, is refused too, so an empty string has no valid
    // index.
    if (!(0 <= k && k < myLength)) {
        assertFailed("0 <= k && k < myLength");
    }
    return myText[static_cast<std::size_t>(k)];
}

char const& apstring::operator[](int k) const {
    if (!(0 <= k && k < myLength)) {
        assertFailed("0 <= k && k < myLength");
    }
    return myText[static_cast<std::size_t>(k)];
}

void apstring::copy(char* T, int len, char fillup) const {
    if (myLength < len) {
        return;
    }
    if (len > 0) {
        std::memset(T, fillup, static_cast<std::size_t>(len));
    }
    std::memcpy(T, myText.c_str(), static_cast<std::size_t>(myLength) + 1);
}

apstring& apstring::operator+=(apstring const& str) {
    std::string appended(str.myText);  // copied first: self-append is safe
    int newLength = myLength + static_cast<int>(appended.size());
    // Equality must grow as well, since the terminator needs a place: length 3 and capacity 4 plus
    // one character gives newLength 4 and capacity 5.
    if (myCapacity <= newLength) {
        myCapacity = newLength + 1;
    }
    myText += appended;
    myLength = newLength;
    return *this;
}

apstring& apstring::operator+=(char ch) {
    // A NUL ch makes this an empty text, so nothing is appended and no NUL gets inside the string.
    char text[2] = {ch, '\0'};
    return *this += apstring(text);
}

void wipeText(std::string& s) {
    // Growing to the capacity reaches the bytes a longer text left behind
    // without moving the buffer; the stores go through a volatile pointer
    // so that the compiler keeps them.
    s.resize(s.capacity());
    // Valid for an empty string too, where s[0] is the terminator.
    volatile char* p = &s[0];
    for (std::size_t i = 0; i < s.size(); ++i) {
        p[i] = '\0';
    }
    s.clear();
}

void apstring::wipe() {
    wipeText(myText);
    // myCapacity stays as it is, since the figure does not shrink.
    myLength = 0;
}

// A negative pos becomes 0 without shortening len.
apstring apstring::substr(int pos, int len) const {
    if (pos < 0) {
        pos = 0;
    }
    if (pos >= myLength || len <= 0) {
        return apstring();
    }
    // Compared with what is left, so pos + len cannot overflow: on "abcdef", pos 4 and len 5
    // exceed the 2 left, end becomes 6 and the result is "ef".
    int end = len > myLength - pos ? myLength : pos + len;  // clipped at the last character
    return apstring(myText.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(end - pos)).c_str());
}

// An empty str is found at 0, even in an empty string.
int apstring::find(apstring const& str) const {
    if (str.myLength > myLength) {
        return -1;
    }
    std::size_t at = myText.find(str.myText);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int apstring::find(char ch) const {
    // Answered here because the text holds no NUL; the terminator is not reported as a match.
    if (ch == '\0') {
        return -1;
    }
    std::size_t at = myText.find(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

apstring operator+(apstring const& lhs, apstring const& rhs) {
    apstring result(lhs);
    result += rhs;
    return result;
}

apstring operator+(char ch, apstring const& str) {
    apstring result;
    result += ch;
    result += str;
    return result;
}

apstring operator+(apstring const& str, char ch) {
    apstring result(str);
    result += ch;
    return result;
}

// strcmp orders by byte value, so case counts and "B" sorts before "a". The other comparisons
// derive from == and <, which must therefore stay consistent with each other.
bool operator==(apstring const& lhs, apstring const& rhs) { return std::strcmp(lhs.c_str(), rhs.c_str()) == 0; }
bool operator!=(apstring const& lhs, apstring const& rhs) { return !(lhs == rhs); }
bool operator<(apstring const& lhs, apstring const& rhs) { return std::strcmp(lhs.c_str(), rhs.c_str()) < 0; }
bool operator<=(apstring const& lhs, apstring const& rhs) { return lhs < rhs || lhs == rhs; }
bool operator>(apstring const& lhs, apstring const& rhs) { return rhs < lhs; }
bool operator>=(apstring const& lhs, apstring const& rhs) { return rhs <= lhs; }

std::string fieldText(const char* field, std::size_t width) {
    // strnlen stops at width, so a field filled to its last byte without a NUL is not read beyond.
    // With width 4, the bytes 'A', 'B', 0x01, 'C' give "AB?C".
    std::string text(field, strnlen(field, width));
    for (char& c : text) c = shownByte(static_cast<unsigned char>(c));
    return text;
}
