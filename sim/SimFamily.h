// The state a controller keeps for its command families. Each family (the
// battery, the event log, patrol read, ...) declares its own struct and
// reaches it through `SimController::family<T>()`; the core model knows none
// of these types, so a family adds state without touching SimModel.h, and
// only the files that use a family include its header.
#ifndef SIMFAMILY_H
#define SIMFAMILY_H

#include <cstddef>
#include <memory>
#include <vector>

namespace tarnsim {

// How the state file writes a field of a family's visitor (see
// SimStateSection.h): as it is, as a hexadecimal text of so many digits, or
// left out while it holds its zero value (an empty text or list). A flag
// kept as a number (`kFlag`) is written as its number and read back from a
// number or from true and false, as the flags kept as booleans are written.
enum SimForm { kAsIs, kHex2 = 2, kHex8 = 8, kHex16 = 16, kUnlessZero = -1, kFlag = -2 };

// One object of each family type, made with its built-in values (the
// struct's member initialisers) the first time a family changes it. Copies
// copy every family's state.
class SimFamilyStates {
public:
    SimFamilyStates() = default;
    SimFamilyStates(const SimFamilyStates& other) { *this = other; }
    SimFamilyStates& operator=(const SimFamilyStates& other) {
        if (this == &other) return *this;
        slots_.clear();
        slots_.resize(other.slots_.size());
        for (std::size_t k = 0; k < other.slots_.size(); ++k)
            if (other.slots_[k]) slots_[k] = other.slots_[k]->clone();
        return *this;
    }
    SimFamilyStates(SimFamilyStates&&) noexcept = default;
    SimFamilyStates& operator=(SimFamilyStates&&) noexcept = default;

    template <class T>
    T& get() {
        const std::size_t k = key<T>();
        if (k >= slots_.size()) slots_.resize(k + 1);
        if (!slots_[k]) slots_[k].reset(new Holder<T>());
        return static_cast<Holder<T>&>(*slots_[k]).value;
    }
    // A family nothing has changed reads as its built-in values.
    template <class T>
    const T& get() const {
        const std::size_t k = key<T>();
        if (k < slots_.size() && slots_[k]) return static_cast<const Holder<T>&>(*slots_[k]).value;
        static const T builtIn{};
        return builtIn;
    }

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual std::unique_ptr<Slot> clone() const = 0;
    };
    template <class T>
    struct Holder final : Slot {
        T value{};
        std::unique_ptr<Slot> clone() const override { return std::unique_ptr<Slot>(new Holder(*this)); }
    };
    // A small number per family type, given out on first use.
    static std::size_t nextKey();
    template <class T>
    static std::size_t key() {
        static const std::size_t k = nextKey();
        return k;
    }

    std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace tarnsim

#endif
