// A family's part of the state file. Every family registers its section
// from its own file, as it registers its command rows:
//
//     const SimFieldsSection<SimBattery> kSection{"battery", SimFieldsSection<SimBattery>::kAlways};
//
// and reading and writing a controller loop over the sections (after the
// core model: controllers, enclosures, drives, arrays, logical drives and
// spares, which SimModelJson.cpp reads and checks). Only the families' own
// files and SimModelJson.cpp include this header.
#ifndef SIMSTATESECTION_H
#define SIMSTATESECTION_H

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimFieldTable.h"
#include "SimModel.h"

namespace tarnsim {

// "0x" and `width` hexadecimal digits, as the state file writes addresses
// and bit words.
std::string simHex(std::uint64_t v, int width);
// Whether `s` is hexadecimal bytes (an even number of hexadecimal digits).
bool simIsHexText(const std::string& s);

// Reads the fields of one JSON object, naming the path in every error (the
// file is then damaged: see SimStateStore).
class SimJsonReader {
public:
    SimJsonReader(const nlohmann::json& j, std::string path) : j_(j), path_(std::move(path)) {
        if (!j_.is_object()) fail(path_, "must be an object");
    }

    [[noreturn]] static void fail(const std::string& where, const std::string& what) {
        throw std::runtime_error(where + " " + what);
    }

    bool has(const char* key) const { return find(key) != nullptr; }
    std::string where(const char* key) const { return path_ + "." + key; }
    const nlohmann::json& json() const { return j_; }
    const std::string& path() const { return path_; }

    // Unsigned number, given as a number or as a "0x..." string.
    template <typename T>
    void num(const char* key, T& out) const {
        if (const nlohmann::json* v = find(key)) out = toUnsignedAt<T>(*v, [&] { return where(key); });
    }

    template <typename T>
    static T toUnsigned(const nlohmann::json& v, const std::string& at) {
        return toUnsignedAt<T>(v, [&] { return at; });
    }

    // As toUnsigned, with the place of the value made by `at()` only for a
    // message: a state file holds thousands of numbers read without one.
    template <typename T, typename At>
    static T toUnsignedAt(const nlohmann::json& v, At at) {
        std::uint64_t x = 0;
        if (v.is_number_unsigned()) {
            x = v.get<std::uint64_t>();
        } else if (v.is_number_integer()) {
            if (v.get<std::int64_t>() < 0) fail(at(), "must not be negative");
            x = static_cast<std::uint64_t>(v.get<std::int64_t>());
        } else if (v.is_string()) {
            const std::string s = v.get<std::string>();
            char* end = nullptr;
            x = std::strtoull(s.c_str(), &end, 0);
            if (s.empty() || *end != '\0') fail(at(), "must be a number");
        } else {
            fail(at(), "must be a number");
        }
        if (x > std::numeric_limits<T>::max()) fail(at(), "is out of range");
        return static_cast<T>(x);
    }

    // A flag kept as a number: a number, or true (1) or false (0).
    template <typename T>
    void flag(const char* key, T& out) const {
        const nlohmann::json* v = find(key);
        if (v && v->is_boolean())
            out = v->get<bool>() ? 1 : 0;
        else
            num(key, out);
    }

    void signedNum(const char* key, std::int16_t& out) const {
        const nlohmann::json* found = find(key);
        if (!found) return;
        const nlohmann::json& v = *found;
        if (!v.is_number_integer()) fail(where(key), "must be a whole number");
        std::int64_t x = v.get<std::int64_t>();
        if (x < -32768 || x > 32767) fail(where(key), "is out of range");
        out = static_cast<std::int16_t>(x);
    }

    void str(const char* key, std::string& out) const {
        const nlohmann::json* v = find(key);
        if (!v) return;
        if (!v->is_string()) fail(where(key), "must be a text");
        out = v->get<std::string>();
    }

    void boolean(const char* key, bool& out) const {
        const nlohmann::json* v = find(key);
        if (!v) return;
        if (!v->is_boolean()) fail(where(key), "must be true or false");
        out = v->get<bool>();
    }

    const nlohmann::json& object(const char* key) const {
        const nlohmann::json& v = j_.at(key);
        if (!v.is_object()) fail(where(key), "must be an object");
        return v;
    }
    // The list under `key`; an empty list when there is none.
    const nlohmann::json& array(const char* key) const {
        static const nlohmann::json empty = nlohmann::json::array();
        const nlohmann::json* v = find(key);
        if (!v) return empty;
        if (!v->is_array()) fail(where(key), "must be a list");
        return *v;
    }

    template <typename T>
    void numList(const char* key, std::vector<T>& out) const {
        const nlohmann::json& a = array(key);
        out.clear();
        for (std::size_t i = 0; i < a.size(); ++i) out.push_back(toUnsignedAt<T>(a[i], [&] { return item(key, i); }));
    }

    // Appends the texts of the list under `key`.
    void textList(const char* key, std::vector<std::string>& out) const {
        const nlohmann::json& a = array(key);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!a[i].is_string()) fail(item(key, i), "must be a text");
            out.push_back(a[i].get<std::string>());
        }
    }

    // A list of objects: each read by `readOne(const SimJsonReader&, T&)`
    // into a new element of `out`.
    template <typename T, typename F>
    void objectList(const char* key, std::vector<T>& out, F readOne) const {
        const nlohmann::json& a = array(key);
        for (std::size_t i = 0; i < a.size(); ++i) {
            SimJsonReader one(a[i], item(key, i));
            T v;
            readOne(one, v);
            out.push_back(v);
        }
    }

    // A list of records of plain fields (T::fields, see SimFieldReader):
    // each read into a new element of `out`.
    template <typename T>
    void fieldsList(const char* key, std::vector<T>& out) const;

    // "path.key[i]".
    std::string item(const char* key, std::size_t i) const { return where(key) + "[" + std::to_string(i) + "]"; }

private:
    // The value under `key`, or null: one lookup, the key's length taken
    // once rather than at every comparison.
    const nlohmann::json* find(const char* key) const {
        const auto it = j_.find(std::string_view(key));
        return it != j_.end() ? &*it : nullptr;
    }

    const nlohmann::json& j_;
    std::string path_;
};

// A record's plain fields are named once, in a visitor
//     template <class S, class F> static void fields(S& s, F&& f) { f("key", s.member); ... }
// that serves both directions: reading with SimFieldReader, writing with
// SimFieldWriter. A field is a number, bool, int16_t, text, or a list of
// numbers or texts.
class SimFieldReader {
public:
    explicit SimFieldReader(const SimJsonReader& r) : r_(r) {}
    template <typename T>
    void operator()(const char* key, T& out, SimForm form = kAsIs) const {
        if constexpr (std::is_same<T, std::string>::value)
            r_.str(key, out);
        else if constexpr (std::is_same<T, bool>::value)
            r_.boolean(key, out);
        else if constexpr (std::is_same<T, std::int16_t>::value)
            r_.signedNum(key, out);
        else if constexpr (std::is_same<T, std::vector<std::string>>::value) {
            if (r_.has(key)) {
                out.clear();
                r_.textList(key, out);
            }
        } else if constexpr (IsList<T>::value) {
            if (r_.has(key)) r_.numList(key, out);
        } else if (form == kFlag)
            r_.flag(key, out);
        else
            r_.num(key, out);
    }

private:
    template <typename T>
    struct IsList : std::false_type {};
    template <typename T>
    struct IsList<std::vector<T>> : std::true_type {};
    const SimJsonReader& r_;
};

class SimFieldWriter {
public:
    explicit SimFieldWriter(nlohmann::json& j) : j_(j) {}
    template <typename T>
    void operator()(const char* key, const T& value, SimForm form = kAsIs) const {
        if constexpr (std::is_integral<T>::value && !std::is_same<T, bool>::value) {
            if (form > 0) {
                j_[key] = simHex(value, form);
                return;
            }
        }
        if (form == kUnlessZero && value == T()) return;
        j_[key] = value;
    }

private:
    nlohmann::json& j_;
};

template <typename T>
void SimJsonReader::fieldsList(const char* key, std::vector<T>& out) const {
    objectList(key, out, [](const SimJsonReader& one, T& v) { T::fields(v, SimFieldReader(one)); });
}

// A list of records of plain fields (T::fields) as the state file writes it.
template <typename T>
nlohmann::json simFieldsList(const std::vector<T>& records) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& r : records) {
        nlohmann::json one = nlohmann::json::object();
        T::fields(r, SimFieldWriter(one));
        out.push_back(one);
    }
    return out;
}

// A record kept by field name (see SimFieldTable): every key names a field
// of the record, or one of the older names in `renamed`, and its value fits
// the field. `what` names a field in errors ("BIOS setting").
void simFieldValuesFrom(const nlohmann::json& j, const std::string& at, const SimFieldTable& table, const char* what,
                        SimFieldValues& out, std::initializer_list<std::pair<const char*, const char*>> renamed = {});
// The named values of a record; with `all`, every field of the record.
nlohmann::json simFieldValuesTo(const SimFieldTable& table, const SimFieldValues& values, bool all);

// One controller of the state file and back, sections included.
SimController controllerFromJson(const nlohmann::json& j, const std::string& path);
nlohmann::json controllerToJson(const SimController& c);

// A family's part of a controller's object in the state file. Sections are
// read in the order of their names, once the core model is read and its
// references checked, so a section may rely on the drives, arrays and
// logical drives it refers to.
class SimStateSection {
public:
    explicit SimStateSection(const char* name);
    virtual ~SimStateSection() = default;
    SimStateSection(const SimStateSection&) = delete;
    SimStateSection& operator=(const SimStateSection&) = delete;

    // `controller` is the controller's object; a section reads only its
    // own keys, and leaves the family's built-in values where they are
    // missing.
    virtual void read(const SimJsonReader& controller, SimController& c) const = 0;
    // Adds the section's keys to the controller's object.
    virtual void write(const SimController& c, nlohmann::json& controller) const = 0;

    const char* name() const { return name_; }

    static void readAll(const SimJsonReader& controller, SimController& c);
    static void writeAll(const SimController& c, nlohmann::json& controller);
    // Every registered section's name, in reading order.
    static std::vector<std::string> names();
    // Names two sections registered (none when the families agree).
    static std::vector<std::string> repeated();

private:
    const char* name_;
};

// A section read and written by two functions.
class SimStateFunctions final : public SimStateSection {
public:
    typedef void (*Read)(const SimJsonReader& controller, SimController& c);
    typedef void (*Write)(const SimController& c, nlohmann::json& controller);
    SimStateFunctions(const char* name, Read read, Write write) : SimStateSection(name), read_(read), write_(write) {}
    void read(const SimJsonReader& controller, SimController& c) const override { read_(controller, c); }
    void write(const SimController& c, nlohmann::json& controller) const override { write_(c, controller); }

private:
    Read read_;
    Write write_;
};

// A family kept as one object of plain fields (T::fields) under `key` of
// the controller's object, written always or only while it differs from
// the built-in one; `check` refuses values the fields cannot hold together.
// Without a key the fields lie in the controller's object itself.
template <class T>
class SimFieldsSection final : public SimStateSection {
public:
    enum When { kAlways, kWhenChanged };
    typedef void (*Check)(const SimJsonReader& object, const T& state);

    SimFieldsSection(const char* name, const char* key, When when, Check check = nullptr)
        : SimStateSection(name), key_(key), when_(when), check_(check) {}
    SimFieldsSection(const char* key, When when, Check check = nullptr) : SimFieldsSection(key, key, when, check) {}

    void read(const SimJsonReader& controller, SimController& c) const override {
        if (!key_) return readFrom(controller, c);
        if (!controller.has(key_)) return;
        readFrom(SimJsonReader(controller.object(key_), controller.where(key_)), c);
    }
    void write(const SimController& c, nlohmann::json& controller) const override {
        nlohmann::json fields = nlohmann::json::object();
        T::fields(c.family<T>(), SimFieldWriter(fields));
        if (when_ == kWhenChanged) {
            nlohmann::json builtIn = nlohmann::json::object();
            const T plain{};
            T::fields(plain, SimFieldWriter(builtIn));
            if (fields == builtIn) return;
        }
        if (!key_)
            controller.update(fields);
        else
            controller[key_] = fields;
    }

private:
    void readFrom(const SimJsonReader& object, SimController& c) const {
        T& state = c.family<T>();
        T::fields(state, SimFieldReader(object));
        if (check_) check_(object, state);
    }

    const char* key_;
    When when_;
    Check check_;
};

// A family's record kept by field name (T::values, see SimFieldTable) under
// `key`, written while it holds a field; `what` names a field in errors.
template <class T>
class SimRecordSection final : public SimStateSection {
public:
    typedef const SimFieldTable& (*Table)();
    SimRecordSection(const char* key, Table table, const char* what)
        : SimStateSection(key), key_(key), table_(table), what_(what) {}

    void read(const SimJsonReader& controller, SimController& c) const override {
        if (controller.has(key_))
            simFieldValuesFrom(controller.json().at(key_), controller.where(key_), table_(), what_,
                               c.family<T>().values);
    }
    void write(const SimController& c, nlohmann::json& controller) const override {
        const SimFieldValues& kept = c.family<T>().values;
        if (!kept.empty()) controller[key_] = simFieldValuesTo(table_(), kept, false);
    }

private:
    const char* key_;
    Table table_;
    const char* what_;
};

}  // namespace tarnsim

#endif
