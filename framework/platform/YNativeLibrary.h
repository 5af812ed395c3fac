#pragma once

#include <string>

/// The system's shared libraries. Paths are UTF-8.
namespace YNativeLibrary {

using Handle = void*;
using Function = void (*)();

/// Null on failure.
Handle Load(const std::string& path);
void Free(Handle library);
/// Null when the library does not export the name.
Function GetFunction(Handle library, const char* name);

/// The file of the library, or program, that this code is linked into.
std::string GetOwnPath();

} // namespace YNativeLibrary
