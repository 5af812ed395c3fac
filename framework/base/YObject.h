#pragma once

/// Root of the polymorphic classes that are owned and deleted through a base pointer.
class YObject {
public:
    virtual ~YObject() = default;

protected:
    YObject() = default;
    YObject(const YObject&) = default;
    YObject& operator=(const YObject&) = default;
};
