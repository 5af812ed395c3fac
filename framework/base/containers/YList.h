#pragma once

#include "base/containers/YArray.h"

#include <memory>

/// A list that owns its objects, whose addresses never change. Indexing and iteration give plain pointers.
/// An object has left the list by the time it is destroyed, so its destructor may use the list.
template <class T>
class YList {
    using Items = YArray<std::unique_ptr<T>>;

public:
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(const std::unique_ptr<T>* place) : place_(place) {}
        T* operator*() const { return place_->get(); }
        Iterator& operator++() { return *this = Iterator(place_ + 1); }
        Iterator& operator--() { return *this = Iterator(place_ - 1); }
        Iterator operator++(int) { return Iterator(place_++); }
        Iterator operator--(int) { return Iterator(place_--); }
        bool operator==(const Iterator&) const = default;

    private:
        const std::unique_ptr<T>* place_ = nullptr;
    };

    YList() = default;
    YList(YList&&) noexcept = default;
    YList& operator=(YList&&) noexcept = default;
    ~YList() { DeleteAll(); }

    int GetCount() const { return items_.GetCount(); }
    bool IsEmpty() const { return items_.empty(); }
    bool IsValidIndex(int index) const { return items_.IsValidIndex(index); }
    /// A bad index throws "Index out of range.".
    T* operator[](int index) const { return items_[index].get(); }
    Iterator begin() const { return Iterator(items_.data()); }
    Iterator end() const { return Iterator(items_.data() + items_.size()); }

    /// -1 when absent.
    int IndexOf(const T* object) const {
        const auto found = std::ranges::find(items_, object, &std::unique_ptr<T>::get);
        return found == items_.end() ? -1 : int(found - items_.begin());
    }

    /// These three return the new object's index. Insert clamps its index; InsertSorted goes before its equals.
    int Add(std::unique_ptr<T> object) { return items_.Add(std::move(object)); }
    int Insert(int index, std::unique_ptr<T> object) { return items_.Insert(index, std::move(object)); }
    template <class Less = std::less<>>
    int InsertSorted(std::unique_ptr<T> object, Less less = {}) {
        return items_.InsertSorted(std::move(object), ByObject(less));
    }
    /// Makes an object at the end.
    template <class Derived = T, class... Arguments>
    Derived& Emplace(Arguments&&... arguments) {
        items_.push_back(std::make_unique<Derived>(std::forward<Arguments>(arguments)...));
        return static_cast<Derived&>(*items_.back());
    }

    /// The object is destroyed unless the caller keeps the result.
    std::unique_ptr<T> RemoveAt(int index) { return items_.RemoveAt(index); }
    /// Null when the object is not in the list.
    std::unique_ptr<T> Remove(const T* object) {
        const int index = IndexOf(object);
        return index < 0 ? nullptr : RemoveAt(index);
    }
    /// Only ever shortens.
    void Truncate(int count) {
        while (GetCount() > std::max(count, 0))
            RemoveAt(GetCount() - 1);
    }
    void DeleteAll() {
        Items doomed;
        doomed.swap(items_);
    }
    void MoveTo(YList& target) { items_.MoveTo(target.items_); }
    /// Replaces the objects by copies of the other list's.
    void CopyFrom(const YList& other) {
        YList copy;
        for (const T* object : other)
            copy.Emplace(*object);
        items_.swap(copy.items_);
    }

    void Swap(int a, int b) { items_.Swap(a, b); }
    /// Both positions are clamped, and the objects between them shift.
    void MoveItem(int from, int to) { items_.MoveItem(from, to); }
    void Reverse() { items_.Reverse(); }
    /// Stable. `less` compares two `const T&`.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        items_.Sort(ByObject(less));
    }
    /// Stable, ascending by a member or function of the objects.
    template <class Key>
    void SortByKey(Key key) {
        Sort([&](const T& a, const T& b) { return std::invoke(key, a) < std::invoke(key, b); });
    }

private:
    template <class Less>
    static auto ByObject(Less& less) {
        return [&less](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(*a, *b); };
    }

    Items items_;
};
