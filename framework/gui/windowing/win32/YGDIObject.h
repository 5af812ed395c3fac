#pragma once

#include <memory>
#include <type_traits>
#include <windows.h>

struct YGDIDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

/// Owns a GDI bitmap or region. Nothing more of GDI is needed: all drawing is our own.
template <class Handle>
using YGDIObject = std::unique_ptr<std::remove_pointer_t<Handle>, YGDIDeleter>;
