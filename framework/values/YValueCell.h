#pragma once

#include <concepts>

/// Where a value keeps its number: in the cell itself, or in a variable of its owner, which must then outlive it.
template <class T>
class YValueCell {
public:
    YValueCell(T initial = T()) : own_(initial) {}
    template <std::same_as<T> Same> // so that a literal 0 is a number, not a null pointer
    YValueCell(Same* variable) : variable_(variable) {}

    T Get() const { return variable_ ? *variable_ : own_; }
    /// Raises the changed flag even for the same number. Returns whether the number differs.
    bool Set(T number) {
        const bool differs = number != Get();
        SetQuietly(number);
        changed_ = true;
        return differs;
    }
    /// Null returns to the cell's own number.
    void Bind(T* variable) { variable_ = variable; }
    void SetQuietly(T number) { (variable_ ? *variable_ : own_) = number; }

    bool IsChanged() const { return changed_; }
    void ClearChanged() { changed_ = false; }

private:
    T own_{};
    T* variable_ = nullptr;
    bool changed_ = false;
};
