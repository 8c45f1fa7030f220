// The named fields of a firmware record, so that the state file keeps a
// get/set record by the firmware's field names and each field is written
// once: the table renders the record, reads a written record back, and
// names the fields the state file may hold.
#ifndef SIMFIELDTABLE_H
#define SIMFIELDTABLE_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarnsim {

struct SimField {
    const char* name;
    std::size_t offset;
    std::size_t width;  // 1, 2, 4 or 8 bytes, little-endian
};

// Values of a record's fields by name.
typedef std::map<std::string, std::uint64_t> SimFieldValues;

class SimFieldTable {
public:
    // The fields of one record type of `size` bytes.
    SimFieldTable(const char* record, std::size_t size, std::vector<SimField> fields);

    // The tables of the core records the simulator keeps by field name; a
    // family keeps the tables of its own records in its file
    // (SimMfcDefaults.cpp, SimBios.cpp).
    static const SimFieldTable& ctrlProp();  // _CV_CTRL_PROP
    static const SimFieldTable& ctrlInfo();  // _CV_CTRL_INFO: the fields a state may set

    const char* record() const { return record_; }
    std::size_t size() const { return size_; }
    const std::vector<SimField>& fields() const { return fields_; }
    const SimField* find(const std::string& name) const;

    // Whether `value` fits the field.
    static bool fits(const SimField& f, std::uint64_t value);
    static std::uint64_t get(const std::uint8_t* block, const SimField& f);
    static void set(std::uint8_t* block, const SimField& f, std::uint64_t value);

    // Writes the named values into a record of size() bytes (names the
    // table does not know are left out).
    void apply(const SimFieldValues& values, std::uint8_t* block) const;
    // Every field of a record of size() bytes.
    SimFieldValues read(const std::uint8_t* block) const;

private:
    const char* record_;
    std::size_t size_;
    std::vector<SimField> fields_;
    std::vector<std::size_t> byName_;  // the fields' indexes sorted by name, for find
};

// One row of a table: the field's name, offset and width in `Record`.
#define SIM_FIELD(Record, field) \
    ::tarnsim::SimField { #field, offsetof(Record, field), sizeof(static_cast <Record*>(nullptr)->field) }

}  // namespace tarnsim

#endif
