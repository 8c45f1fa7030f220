#ifndef BREVANT_ARRAYLIST_H
#define BREVANT_ARRAYLIST_H

// Growable array list over a standard vector. The capacity figure grows in
// steps of 4 (never past 255); an add to a list of 255 elements is refused.

#include "List.h"

#include <cstdlib>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class ArrayList : public List<T> {
public:
    static constexpr unsigned char kMaxCount = 255;

    explicit ArrayList(unsigned char size = 4) : List<T>(size) { items_.reserve(size); }
    ArrayList(ArrayList const& other) = default;
    ArrayList& operator=(ArrayList const& other) = default;
    ~ArrayList() override = default;

    T get(unsigned char index) const override { return index < this->count_ ? items_[index] : T(); }
    T operator[](unsigned char index) const { return get(index); }

    int add(T data) override {
        if (this->count_ >= kMaxCount) {
            return -1;
        }
        if (this->count_ >= this->size_) {
            unsigned int grown = static_cast<unsigned int>(this->size_) + 4;
            this->setSize(static_cast<unsigned char>(grown > kMaxCount ? kMaxCount : grown));
        }
        items_.push_back(data);
        ++this->count_;
        return 0;
    }

    // With unique set, adds nothing when data is already in the list.
    int add(T data, bool unique) {
        if (unique && this->count_ > 0 && hasdup(data, 0, static_cast<unsigned char>(this->count_ - 1))) {
            return 0;
        }
        return add(data);
    }

    // True when an element equal to data lies at an index from startInd to
    // endInd (endInd clipped to the last element).
    bool hasdup(T data, unsigned char startInd, unsigned char endInd) const {
        if (startInd >= this->count_ || startInd > endInd) {
            return false;
        }
        unsigned int last = endInd < this->count_ ? endInd : this->count_ - 1u;
        for (unsigned int i = startInd; i <= last; ++i) {
            if (items_[i] == data) {
                return true;
            }
        }
        return false;
    }

    void remove(unsigned char index) override {
        if (index >= this->count_) {
            return;
        }
        items_.erase(items_.begin() + index);
        --this->count_;
    }

    // Removes the first element equal to data (lists of non-integral
    // elements, such as pointer lists; for integral elements remove(n)
    // removes by index). Returns 0, or -1 when data is not in the list.
    template <class U, class = std::enable_if_t<std::is_convertible<U, T>::value && !std::is_integral<U>::value &&
                                                !std::is_integral<T>::value>>
    int remove(U data) {
        T value(data);
        for (unsigned int i = 0; i < this->count_; ++i) {
            if (items_[i] == value) {
                remove(static_cast<unsigned char>(i));
                return 0;
            }
        }
        return -1;
    }

    void sort(int (*cmp)(T*, T*)) override {
        if (this->count_ < 2 || cmp == nullptr) {
            return;
        }
        if constexpr (std::is_trivially_copyable<T>::value) {
            // qsort calls a comparison of plain pointers; the caller's typed
            // comparison is reached through a trampoline.
            int (*saved)(T*, T*) = currentCompare();
            currentCompare() = cmp;
            std::qsort(items_.data(), items_.size(), sizeof(T), &compareThunk);
            currentCompare() = saved;
        } else {
            // Insertion sort: safe whatever the comparison answers.
            for (std::size_t i = 1; i < items_.size(); ++i) {
                for (std::size_t j = i; j > 0 && cmp(&items_[j - 1], &items_[j]) > 0; --j) {
                    std::swap(items_[j - 1], items_[j]);
                }
            }
        }
    }

private:
    static int (*&currentCompare())(T*, T*) {
        static int (*compare)(T*, T*) = nullptr;
        return compare;
    }
    static int compareThunk(void const* a, void const* b) {
        return currentCompare()(static_cast<T*>(const_cast<void*>(a)), static_cast<T*>(const_cast<void*>(b)));
    }

    std::vector<T> items_;
};

#endif
