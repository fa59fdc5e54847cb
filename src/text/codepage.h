// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the Western European code page of the data files
// (Windows-1252) and the UTF-8 text the program holds in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavik {

// Every byte has a meaning: the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters U+0081... so
// that a file read and written back keeps its bytes.
std::string Cp1252ToUtf8(std::string_view bytes);

// Nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot hold; a writer treats that as a write error.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

}  // namespace tavik
