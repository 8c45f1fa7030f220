#ifndef BREVANT_ARRAYLISTITERATOR_H
#define BREVANT_ARRAYLISTITERATOR_H

// Index iterator over a list; the list is not owned and must outlive it.

#include "List.h"

template <class T>
class ArrayListIterator {
public:
    explicit ArrayListIterator(List<T>* listPtr, unsigned char startIndex = 0)
        : listPtr_(listPtr), currentIndex_(startIndex) {}
    virtual ~ArrayListIterator() = default;

    void first() { currentIndex_ = 0; }
    void next() {
        // Stops at 255, which is past the end of every list.
        if (currentIndex_ < 255) {
            ++currentIndex_;
        }
    }
    bool isDone() const { return listPtr_ == nullptr || currentIndex_ >= listPtr_->getCount(); }
    T getCurrentItem() const { return listPtr_->get(currentIndex_); }
    unsigned char getCurrentIndex() const { return currentIndex_; }

private:
    List<T>* listPtr_;
    unsigned char currentIndex_;
};

#endif
