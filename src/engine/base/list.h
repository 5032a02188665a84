/*
 * Wraps a vector by private inheritance, so that only the members named here can be reached.
 * Access by position passes through one range check, which throws before the vector is touched;
 * iterators are the vector's own and are not checked.
 */
#pragma once

#include <vector>

namespace sb {

[[noreturn]] void failIndex(int index, int size);

/// The sequence that game code uses: counted in `int`, and an index out of range is an `Error`.
template <class T>
class List : private std::vector<T> {
    using Items = std::vector<T>;

public:
    using Items::begin, Items::end, Items::rbegin, Items::rend, Items::empty;
    using Items::erase, Items::clear;
    using Items::Items, typename Items::value_type, typename Items::iterator, typename Items::const_iterator;
    using Items::push_back, Items::emplace_back, Items::assign, Items::resize, Items::reserve;

    int size() const { return static_cast<int>(Items::size()); }
    bool hasIndex(int index) const { return index >= 0 && index < size(); }

    // `decltype(auto)` passes on just what the vector returns: a reference, or for `bool` its
    // proxy object.
    decltype(auto) operator[](int index) { return Items::operator[](checked(index)); }
    decltype(auto) operator[](int index) const { return Items::operator[](checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // On an empty list this asks for index -1, which fails like any other bad index.
    decltype(auto) back() { return (*this)[size() - 1]; }
    decltype(auto) back() const { return (*this)[size() - 1]; }

    /// The first position of the value, or -1.
    template <class U>
    int indexOf(const U& value) const {
        for (int i = 0; i < size(); ++i) {
            if (Items::operator[](i) == value) return i;
        }
        return -1;
    }
    template <class U>
    bool contains(const U& value) const {
        return indexOf(value) >= 0;
    }

    // An index equal to the size appends, so a list of 3 takes 0 to 3.
    void insertAt(int index, T value) {
        Items::insert(begin() + (index == size() ? index : checked(index)), std::move(value));
    }
    void removeAt(int index) { erase(begin() + checked(index)); }
    void pop_back() { removeAt(size() - 1); }

    /// Removes the first entry equal to the value, and says whether there was one.
    template <class U>
    bool remove(const U& value) {
        // The position is kept because the value may refer to the very item that is removed, and
        // must not be read after that.
        const int index = indexOf(value);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }
    template <class Predicate>
    void removeIf(Predicate predicate) {
        // The cast is needed because the base is private; the items that stay keep their order.
        std::erase_if(static_cast<Items&>(*this), predicate);
    }

    friend bool operator==(const List& a, const List& b) {
        return static_cast<const Items&>(a) == static_cast<const Items&>(b);
    }

private:
    int checked(int index) const {
        if (!hasIndex(index)) failIndex(index, size());
        return index;
    }
};

}  // namespace sb
