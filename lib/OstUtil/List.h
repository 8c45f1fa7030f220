#ifndef BREVANT_LIST_H
#define BREVANT_LIST_H

// Abstract list with an 8-bit count and capacity (at most 255 elements).
// A list never deletes what its pointer elements point to.

template <class T>
class List {
public:
    explicit List(unsigned char size) : count_(0), size_(size) {}
    virtual ~List() = default;

    // Element index; indexes at or beyond the count give T() (null for
    // pointer lists).
    virtual T get(unsigned char index) const = 0;
    // Appends; returns 0, or -1 when the list already holds 255 elements.
    virtual int add(T data) = 0;
    // Sorts in place; cmp returns negative, zero or positive. Not stable.
    virtual void sort(int (*cmp)(T*, T*)) = 0;
    // Removes the element at index (later elements move down); an index at
    // or beyond the count is ignored.
    virtual void remove(unsigned char index) = 0;

    unsigned char getCount() const { return count_; }
    unsigned char getSize() const { return size_; }
    void setSize(unsigned char size) { size_ = size; }

protected:
    unsigned char count_;
    unsigned char size_;
};

#endif
