#pragma once

#include "base/YException.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

/// A std::vector with the framework's index rules: indices are ints, an insertion clamps its index, and any other bad
/// index throws "Index out of range.". Removal keeps the storage, so a reserved array is safe on the audio thread.
template <class T>
class YArray : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    using Base::begin;
    using Base::end;

    int GetCount() const { return int(Base::size()); }
    bool IsEmpty() const { return Base::empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }
    typename Base::reference operator[](int index) { return begin()[Checked(index)]; }
    typename Base::const_reference operator[](int index) const { return begin()[Checked(index)]; }

    /// -1 when absent.
    int IndexOf(const T& element) const {
        const auto found = std::find(begin(), end(), element);
        return found == end() ? -1 : int(found - begin());
    }

    /// The adding operations return the new element's index.
    int Add(T element) {
        Base::push_back(std::move(element));
        return GetCount() - 1;
    }
    int Insert(int index, T element) {
        index = std::clamp(index, 0, GetCount());
        Base::insert(begin() + index, std::move(element));
        return index;
    }
    /// Into a sorted array, before its equals.
    template <class Less = std::less<>>
    int InsertSorted(T element, Less less = {}) {
        const int index = int(std::lower_bound(begin(), end(), element, less) - begin());
        return Insert(index, std::move(element));
    }
    void AddRepeated(int count, const T& element) { Base::insert(end(), size_t(std::max(count, 0)), element); }

    /// Hands the element to the caller. It has left the array by the time it is destroyed.
    T RemoveAt(int index) {
        T element = std::move((*this)[index]);
        Base::erase(begin() + index);
        return element;
    }
    /// Only ever shortens.
    void Truncate(int count) { Base::erase(begin() + std::clamp(count, 0, GetCount()), end()); }
    /// Frees the storage too.
    void DeleteAll() { Base().swap(*this); }
    /// Appends all elements to the target; an empty target takes over the storage.
    void MoveTo(YArray& target) {
        if (target.empty())
            target.swap(*this);
        else
            target.insert(target.end(), std::make_move_iterator(begin()), std::make_move_iterator(end()));
        Base::clear();
    }

    void Swap(int a, int b) { std::iter_swap(begin() + Checked(a), begin() + Checked(b)); }
    /// Both positions are clamped, and the elements between them shift.
    void MoveItem(int from, int to) {
        if (IsEmpty())
            return;
        const auto source = begin() + std::clamp(from, 0, GetCount() - 1);
        const auto target = begin() + std::clamp(to, 0, GetCount() - 1);
        if (source < target)
            std::rotate(source, source + 1, target + 1);
        else
            std::rotate(target, source, source + 1);
    }
    void Reverse() { std::reverse(begin(), end()); }
    /// Stable, so that the order of equals is the same with every standard library.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        std::stable_sort(begin(), end(), less);
    }

private:
    int Checked(int index) const {
        if (!IsValidIndex(index))
            ThrowIndexOutOfRange();
        return index;
    }
};
