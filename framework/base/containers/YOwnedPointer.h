#pragma once

#include "base/YObject.h"

#include <concepts>
#include <memory>
#include <utility>

/// A pointer that owns its object when made from a unique_ptr, and only observes it when made from a plain pointer.
template <class T = YObject>
class YOwnedPointer {
public:
    YOwnedPointer() = default;
    YOwnedPointer(T* observed) : object_(observed) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> YOwnedPointer(std::unique_ptr<Derived> owned)
        : object_(owned.get()), owned_(std::move(owned)) {}
    YOwnedPointer(YOwnedPointer&& other) noexcept { *this = std::move(other); }
    YOwnedPointer& operator=(YOwnedPointer&& other) noexcept {
        object_ = std::exchange(other.object_, nullptr);
        owned_ = std::move(other.owned_);
        return *this;
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool IsOwned() const { return owned_ != nullptr; }
    /// Lets go of the object, deleting it if it is owned.
    void Free() { *this = YOwnedPointer(); }

private:
    T* object_ = nullptr;
    std::unique_ptr<T> owned_;
};
