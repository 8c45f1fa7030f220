#include "SimJsonText.h"

#include <cstdint>
#include <utility>

namespace tarnsim {

using nlohmann::json;

namespace {

// Nesting deeper than the simulator ever writes is left to the library,
// whose parser does not recurse.
constexpr int kMaxDepth = 256;

class PlainReader {
public:
    PlainReader(const char* p, const char* end) : p_(p), end_(end) {}

    bool document(json& out) {
        skipBlanks();
        if (!value(out, 0)) return false;
        skipBlanks();
        return p_ == end_;
    }

private:
    // JSON's four blanks.
    void skipBlanks() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool literal(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) < n) return false;
        for (std::size_t k = 0; k < n; ++k)
            if (p_[k] != word[k]) return false;
        p_ += n;
        return true;
    }

    bool value(json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!text(s)) return false;
                out = json(std::move(s));
                return true;
            }
            case 't':
                if (!literal("true", 4)) return false;
                out = json(true);
                return true;
            case 'f':
                if (!literal("false", 5)) return false;
                out = json(false);
                return true;
            case 'n':
                if (!literal("null", 4)) return false;
                out = json(nullptr);
                return true;
            default:
                return number(out);
        }
    }

    // Past the opening bracket and the blanks after it; true when `close`
    // follows at once (an empty object or list, read whole).
    bool opens(char close) {
        ++p_;
        skipBlanks();
        if (p_ == end_ || *p_ != close) return false;
        ++p_;
        return true;
    }

    // After a member or an item: a comma (`more`) or `close` (the last);
    // false for anything else.
    bool next(char close, bool& more) {
        skipBlanks();
        if (p_ == end_) return false;
        more = *p_ == ',';
        if (!more && *p_ != close) return false;
        ++p_;
        return true;
    }

    bool object(json& out, int depth) {
        if (depth > kMaxDepth) return false;
        out = json(json::value_t::object);
        json::object_t& members = *out.get_ptr<json::object_t*>();
        if (opens('}')) return true;
        for (bool more = true; more;) {
            skipBlanks();
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!text(key)) return false;
            skipBlanks();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            skipBlanks();
            json v;
            if (!value(v, depth)) return false;
            // The simulator writes the keys in order, so each goes at the
            // end; a key given twice keeps its last value, as the library's
            // parser keeps it.
            const auto placed = members.emplace_hint(members.end(), std::move(key), json());
            placed->second = std::move(v);
            if (!next('}', more)) return false;
        }
        return true;
    }

    bool array(json& out, int depth) {
        if (depth > kMaxDepth) return false;
        out = json(json::value_t::array);
        json::array_t& items = *out.get_ptr<json::array_t*>();
        if (opens(']')) return true;
        for (bool more = true; more;) {
            skipBlanks();
            items.emplace_back();
            if (!value(items.back(), depth)) return false;
            if (!next(']', more)) return false;
        }
        return true;
    }

    // A text of printable ASCII with the one-letter escapes; `p_` is at its
    // opening quote.
    bool text(std::string& out) {
        ++p_;
        const char* run = p_;
        for (;;) {
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, static_cast<std::size_t>(p_ - run));
                ++p_;
                return true;
            }
            if (c < 0x20 || c > 0x7E) return false;
            if (c != '\\') {
                ++p_;
                continue;
            }
            out.append(run, p_);
            if (++p_ == end_) return false;
            switch (*p_) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:  // \u and anything malformed
                    return false;
            }
            run = ++p_;
        }
    }

    // A whole number: "-"? ("0" | [1-9][0-9]*), not followed by a fraction
    // or an exponent.
    bool number(json& out) {
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
        std::uint64_t x = 0;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
                const auto digit = static_cast<std::uint64_t>(*p_ - '0');
                // Beyond the unsigned range the library makes a fraction.
                if (x > (UINT64_MAX - digit) / 10) return false;
                x = x * 10 + digit;
                ++p_;
            }
        }
        if (p_ != end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E' || (*p_ >= '0' && *p_ <= '9'))) return false;
        if (!negative) {
            out = json(static_cast<json::number_unsigned_t>(x));
            return true;
        }
        // Below the signed range the library makes a fraction too.
        if (x > static_cast<std::uint64_t>(INT64_MAX) + 1) return false;
        out = json(static_cast<json::number_integer_t>(0 - x));
        return true;
    }

    const char* p_;
    const char* const end_;
};

}  // namespace

bool SimJsonText::parsePlain(const std::string& text, json& out) {
    PlainReader reader(text.data(), text.data() + text.size());
    return reader.document(out);
}

json SimJsonText::parse(const std::string& text) {
    json out;
    if (parsePlain(text, out)) return out;
    return json::parse(text);
}

}  // namespace tarnsim
