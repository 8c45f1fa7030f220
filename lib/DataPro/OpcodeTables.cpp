#include "OpcodeTables.h"

namespace OpcodeTables {
namespace {

static const Row kDcmdRows[] = {
    {0x01010000, 0x0011, 2048, false}, {0x01020100, 0x0011, 64, false},     {0x01020200, 0x0009, 64, false},
    {0x01030100, 0x0011, 1, false},    {0x01030200, 0x0001, 0, false},      {0x01030300, 0x0001, 0, false},
    {0x01030400, 0x0001, 0, false},    {0x01030500, 0x0001, 0, false},      {0x01040100, 0x0011, 20, false},
    {0x01040200, 0x0001, 0, false},    {0x01040300, 0x0011, 20, true},      {0x01040400, 0x0011, 4, false},
    {0x01040500, 0x0011, 256, false},  {0x01050000, 0x0001, 0, false},      {0x01070100, 0x0011, 16, false},
    {0x01070200, 0x0011, 208, false},  {0x01070300, 0x0009, 208, false},    {0x01070400, 0x0001, 0, false},
    {0x01070500, 0x0001, 0, false},    {0x01070600, 0x0001, 0, false},      {0x01080101, 0x0011, 8, false},
    {0x01080102, 0x0009, 8, false},    {0x01080201, 0x0011, 4, false},      {0x01080202, 0x0009, 4, false},
    {0x01090100, 0x0001, 0, false},    {0x01090200, 0x0011, 1024, true},    {0x010A0100, 0x0011, 1, false},
    {0x010A0200, 0x0001, 0, false},    {0x010A0300, 0x0001, 0, false},      {0x010A0400, 0x0001, 0, false},
    {0x010B0100, 0x0011, 1024, true},  {0x010C0100, 0x0011, 64, false},     {0x010C0200, 0x0009, 64, false},
    {0x010C0300, 0x0011, 1032, false}, {0x010C0400, 0x0009, 4, false},      {0x010D0000, 0x0001, 0, false},
    {0x010E0100, 0x0011, 8, false},    {0x010E0101, 0x0011, 8, false},      {0x010E0103, 0x0009, 0, false},
    {0x010E0201, 0x0011, 72, false},   {0x010E0202, 0x0009, 72, false},     {0x010E0203, 0x0011, 72, false},
    {0x010E0204, 0x0001, 0, false},    {0x010E0301, 0x0011, 32, false},     {0x010E0302, 0x0011, 32, false},
    {0x010E0384, 0x0011, 0, true},     {0x010E0385, 0x0009, 0, true},       {0x010E8481, 0x0011, 24, false},
    {0x010EE100, 0x0011, 0, true},     {0x010EE101, 0x0009, 0, true},       {0x010F0100, 0x0001, 0, false},
    {0x010F0200, 0x0009, 0, true},     {0x010F0300, 0x0001, 0, false},      {0x010F0400, 0x0001, 0, false},
    {0x01101000, 0x0001, 0, false},    {0x01120100, 0x0001, 204800, false}, {0x01120200, 0x0001, 0, false},
    {0x01130200, 0x0009, 40, false},   {0x01140100, 0x0011, 16, false},     {0x01140200, 0x0011, 168, false},
    {0x01140300, 0x0009, 168, false},  {0x01150100, 0x0009, 364, false},    {0x01150200, 0x0011, 256, false},
    {0x01150301, 0x0011, 256, false},  {0x01150302, 0x0009, 256, false},    {0x01150500, 0x0009, 104, false},
    {0x01150700, 0x0009, 104, false},  {0x01150800, 0x0009, 104, false},    {0x01150900, 0x0001, 0, false},
    {0x01170100, 0x0001, 0, false},    {0x01170200, 0x0011, 0, true},       {0x01180100, 0x0001, 65535, false},
    {0x01180200, 0x0011, 4, true},     {0x01180300, 0x0011, 40, true},      {0x01190000, 0x0001, 0, false},
    {0x02010000, 0x0011, 32, true},    {0x02010100, 0x0011, 32, true},      {0x02020000, 0x0011, 512, false},
    {0x02030100, 0x0001, 0, false},    {0x02040100, 0x0001, 0, false},      {0x02040200, 0x0001, 0, false},
    {0x02050100, 0x0001, 0, false},    {0x02050200, 0x0001, 0, false},      {0x02060000, 0x0011, 32, false},
    {0x02070100, 0x0001, 0, false},    {0x02070200, 0x0001, 0, false},      {0x02080100, 0x0001, 0, false},
    {0x02080200, 0x0001, 0, false},    {0x02090100, 0x0001, 0, false},      {0x02090200, 0x0001, 0, false},
    {0x020A0000, 0x0011, 4, false},    {0x020B0100, 0x0001, 0, false},      {0x020B0200, 0x0001, 0, false},
    {0x020C0100, 0x0001, 0, false},    {0x020C0300, 0x0001, 0, false},      {0x020D0100, 0x0011, 32, true},
    {0x020D0200, 0x0019, 32, true},    {0x020E0100, 0x0001, 0, false},      {0x020E0200, 0x0001, 0, false},
    {0x020F0100, 0x0009, 0, false},    {0x020F0200, 0x0001, 0, false},      {0x03010000, 0x0011, 1032, false},
    {0x03010100, 0x0011, 12, true},    {0x03020000, 0x0011, 384, false},    {0x03030000, 0x0011, 32, false},
    {0x03040000, 0x0009, 32, false},   {0x03040010, 0x0001, 0, false},      {0x03050100, 0x0001, 0, false},
    {0x03050200, 0x0001, 0, false},    {0x03060100, 0x0001, 0, false},      {0x03060200, 0x0001, 0, false},
    {0x03070100, 0x0009, 136, false},  {0x03070200, 0x0011, 136, false},    {0x03080000, 0x0011, 36, false},
    {0x03090000, 0x0001, 0, false},    {0x030A0100, 0x0001, 0, false},      {0x030A0200, 0x0001, 0, false},
    {0x030B0000, 0x0011, 4, false},    {0x030C0000, 0x0001, 0, false},      {0x030D0000, 0x0011, 8, false},
    {0x030D0100, 0x0001, 0, false},    {0x030E0000, 0x0001, 0, false},      {0x030E0100, 0x0011, 32, true},
    {0x030E0200, 0x0011, 2056, true},  {0x030F0100, 0x0009, 16, true},      {0x030F0200, 0x0001, 0, false},
    {0x030F0300, 0x0019, 72, true},    {0x030F0400, 0x0009, 8, true},       {0x030F0500, 0x0009, 72, true},
    {0x030F0600, 0x0009, 8, true},     {0x030F0700, 0x0009, 8, true},       {0x030F0800, 0x0011, 288, true},
    {0x030F0900, 0x0011, 144, true},   {0x030F0A00, 0x0011, 152, true},     {0x030F0B00, 0x0011, 12, true},
    {0x030F0C00, 0x0011, 40, true},    {0x030F0D00, 0x0001, 0, false},      {0x03100100, 0x0009, 12, true},
    {0x03100200, 0x0011, 12, true},    {0x03110100, 0x0001, 0, false},      {0x03110200, 0x0011, 616, true},
    {0x03110300, 0x0001, 0, false},    {0x03120100, 0x0001, 0, false},      {0x03120200, 0x0001, 0, false},
    {0x03130100, 0x0009, 0, false},    {0x03130200, 0x0001, 0, false},      {0x03140100, 0x0001, 0, false},
    {0x04010000, 0x0011, 616, true},   {0x04020000, 0x0009, 616, true},     {0x04030000, 0x0001, 0, false},
    {0x04040000, 0x0009, 40, false},   {0x04050000, 0x0001, 0, false},      {0x04060000, 0x0009, 288, true},
    {0x04060100, 0x0011, 196, false},  {0x04060200, 0x0011, 616, true},     {0x04060300, 0x0011, 616, true},
    {0x04060400, 0x0001, 0, false},    {0x04060500, 0x0001, 0, false},      {0x04070000, 0x0011, 4, false},
    {0x05010000, 0x0011, 64, false},   {0x05020000, 0x0011, 48, false},     {0x05030000, 0x0011, 64, false},
    {0x05040000, 0x0001, 0, false},    {0x05050100, 0x0011, 32, false},     {0x05050200, 0x0009, 32, false},
    {0x05060100, 0x0001, 0, false},    {0x05060200, 0x0001, 0, false},      {0x05070100, 0x0011, 12, true},
    {0x07010000, 0x0011, 264, false},  {0x07020100, 0x0011, 5, false},      {0x07020200, 0x0009, 5, false},
    {0x07030000, 0x0011, 168, false},  {0x07040000, 0x0019, 32, true},      {0x07050000, 0x0009, 0, false},
    {0x09010000, 0x0011, 4616, false}, {0x09020000, 0x0001, 0, false},      {0x0A010000, 0x0011, 16, false},
    {0x0A020000, 0x0011, 96, true},    {0x0A030000, 0x0001, 0, false},
};
static const Row kPrivateRows[] = {
    {0x010DE100, 0x0001, 0, false},  {0x010E0182, 0x0009, 8, false},  {0x010E0382, 0x0009, 32, false},
    {0x010E0383, 0x0009, 32, false}, {0x010E0482, 0x0009, 0, true},   {0x010E8481, 0x0011, 24, false},
    {0x010E8482, 0x0009, 24, false}, {0x010E8483, 0x0011, 24, false}, {0x010EE100, 0x0011, 0, true},
    {0x010EE101, 0x0009, 0, true},   {0x0305E100, 0x0001, 0, false},
};
static const Row kDriverRows[] = {
    {0xF0010100, 0x0011, 112, false}, {0xF0010200, 0x0011, 112, false}, {0xF0010300, 0x0011, 1536, false},
    {0xF0020100, 0x0011, 0, false},   {0xF0020200, 0x0001, 4, false},   {0xF0020300, 0x0011, 4, false},
    {0xF0040200, 0x0001, 64, false},
};

template <std::size_t N>
const Row* find(const Row (&rows)[N], std::uint32_t opcode) {
    // Rows are sorted by opcode: binary search.
    std::size_t lo = 0, hi = N;
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        if (rows[mid].opcode == opcode) return &rows[mid];
        if (rows[mid].opcode < opcode)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

}  // namespace

const Row* findDcmd(std::uint32_t opcode) { return find(kDcmdRows, opcode); }
const Row* findPrivate(std::uint32_t opcode) { return find(kPrivateRows, opcode); }
const Row* findDriver(std::uint32_t opcode) { return find(kDriverRows, opcode); }

const Row* dcmdRows(std::size_t* count) {
    if (count) *count = sizeof kDcmdRows / sizeof kDcmdRows[0];
    return kDcmdRows;
}
const Row* privateRows(std::size_t* count) {
    if (count) *count = sizeof kPrivateRows / sizeof kPrivateRows[0];
    return kPrivateRows;
}
const Row* driverRows(std::size_t* count) {
    if (count) *count = sizeof kDriverRows / sizeof kDriverRows[0];
    return kDriverRows;
}

}  // namespace OpcodeTables
