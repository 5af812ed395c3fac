#pragma once

#include <atomic>

/// A lone value that one thread writes and another reads, such as a meter reading. It is never torn and costs no more
/// than a plain variable, but says nothing about the order of other writes.
template <class T>
class YRelaxed {
public:
    YRelaxed(T value = {}) : value_(value) {}
    YRelaxed(const YRelaxed& other) : value_(other.Get()) {}

    YRelaxed& operator=(const YRelaxed& other) { return *this = other.Get(); }
    YRelaxed& operator=(T value) {
        value_.store(value, std::memory_order_relaxed);
        return *this;
    }

    T Get() const { return value_.load(std::memory_order_relaxed); }
    operator T() const { return Get(); }

private:
    std::atomic<T> value_;
};
