#ifndef BREVANT_OSTERROR_H
#define BREVANT_OSTERROR_H

// The process-wide library error word. Bits 24-31: source (2), bits 16-23:
// category (1 = firmware status), bits 0-15: the code. Reading clears it.
class OstError {
public:
    static constexpr unsigned int kCategoryFirmware = 1;
    static constexpr unsigned int kFirmwareErrorBase = 0x02010000u;

    virtual ~OstError() = default;

    static void setErrorNumber(unsigned int errorNumber) { errorNumber_ = errorNumber; }
    // The stored word; the word is reset to 0.
    static unsigned int getErrorNumber() {
        unsigned int word = errorNumber_;
        errorNumber_ = 0;
        return word;
    }

    static unsigned int category(unsigned int word) { return (word >> 16) & 0xFFu; }
    static unsigned int code(unsigned int word) { return word & 0xFFFFu; }

private:
    static inline unsigned int errorNumber_ = 0;
};

inline void SET_OSTERROR(unsigned int errorNumber) { OstError::setErrorNumber(errorNumber); }
inline unsigned int GET_OSTERROR() { return OstError::getErrorNumber(); }

#endif
