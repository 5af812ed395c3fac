#pragma once

#include "base/text/YString.h"

// Operations on the text of a path; none touches the disk. Those that take a path apart accept either kind of slash.

/// The text before the last slash; empty without one.
YString ExtractDirectory(const YString& path);
/// Joins with one "/". Each leading "../" of `relative` removes a level of `base`.
YString CombinePath(const YString& base, const YString& relative);
/// The way from the folder `base` to `path`, or `path` itself when their first components differ.
YString MakeRelativePath(const YString& path, const YString& base);

namespace YFile {

/// The text after the last slash.
YString GetFileName(const YString& path);
/// The text after the file name's last dot; empty without one.
YString GetExtension(const YString& path);
/// The file name alone, without folder and extension.
YString RemoveExtension(const YString& path);
/// The whole path without its extension.
YString StripExtension(const YString& path);
YString MakeFileName(const YString& name, const YString& extension);
/// `name`, placed in the folder of `path`.
YString ReplaceFileName(const YString& path, const YString& name);

} // namespace YFile
