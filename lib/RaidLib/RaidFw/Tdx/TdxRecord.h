// The two steps every firmware data class takes over a record it keeps:
// read the record on first use, and hand one value of the loaded record to
// the caller.
#ifndef TDXRECORD_H
#define TDXRECORD_H

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "FwCalls.h"

class Controller;

class TdxRecord {
public:
    // Reads the whole record into `cache` unless it already holds one; a
    // failed read keeps nothing, so that the next use reads again.
    // 0, -1 when memory runs out, or the firmware's status.
    template <std::uint32_t Opcode, class Record>
    static int loadOnce(Controller* controller, std::unique_ptr<Record>& cache, std::uint32_t w0) {
        if (cache != nullptr) {
            return 0;
        }
        std::unique_ptr<Record> fresh(new (std::nothrow) Record);
        if (fresh == nullptr) {
            return -1;
        }
        std::memset(fresh.get(), 0, sizeof *fresh);
        int status = fw::read<Opcode>(controller, *fresh, {w0});
        if (status != 0) {
            return status;
        }
        cache = std::move(fresh);
        return 0;
    }

    // The same for a cache the caller owns by a plain pointer.
    template <std::uint32_t Opcode, class Record>
    static int loadOnce(Controller* controller, Record*& cache, std::uint32_t w0) {
        if (cache != nullptr) {
            return 0;
        }
        std::unique_ptr<Record> fresh;
        int status = loadOnce<Opcode>(controller, fresh, w0);
        cache = fresh.release();
        return status;
    }

    // Stores value() (converted to Out) after a successful load: the load's
    // status when it failed (value is not called then), -1 without a place
    // to store, else 0.
    template <class Out, class Value>
    static int store(int loadStatus, Out* out, Value value) {
        if (loadStatus != 0) {
            return loadStatus;
        }
        if (out == nullptr) {
            return -1;
        }
        *out = static_cast<Out>(value());
        return 0;
    }
};

#endif
