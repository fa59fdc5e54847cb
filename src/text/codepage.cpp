// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/codepage.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace tavik {
namespace {

// The table in both directions. high gives the code point of each byte from 0x80 to 0xFF, indexed
// by byte minus 0x80. reverse maps those code points back to their bytes and holds only the high
// half, because ASCII passes straight through both conversions.
struct CodePage {
  std::array<char32_t, 128> high{};  // code point of bytes 0x80..0xFF
  std::unordered_map<char32_t, unsigned char> reverse;
};

// The table is asked of glibc's iconv once, byte by byte.
const CodePage& Table() {
  // Built on first call and kept for the program's life; C++ runs this static initialisation once,
  // even when several threads call at the same time.
  static const CodePage table = [] {
    CodePage t;
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
    for (int b = 0x80; b <= 0xFF; ++b) {
      char32_t cp = static_cast<char32_t>(b);  // undefined bytes map to C1 controls
      if (cd != reinterpret_cast<iconv_t>(-1)) {
        char in = static_cast<char>(b);
        unsigned char out[4] = {};
        char* inp = &in;
        char* outp = reinterpret_cast<char*>(out);
        size_t inleft = 1;
        size_t outleft = sizeof out;
        // Resets the converter's shift state so that each byte is converted on its own.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // outleft of zero means exactly four bytes came out, one whole UTF-32 unit, read
        // little-endian below.
        if (iconv(cd, &inp, &inleft, &outp, &outleft) != static_cast<size_t>(-1) &&
            outleft == 0) {
          cp = static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) |
                                     (static_cast<uint32_t>(out[3]) << 24));
        }
      }
      t.high[b - 0x80] = cp;
      t.reverse.emplace(cp, static_cast<unsigned char>(b));
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return t;
  }();
  return table;
}

// Encodes one code point as UTF-8 in one to four bytes. For example 0x20AC is at least 0x800 and
// below 0x10000, so it gives three bytes: E2, 82, AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  const CodePage& t = Table();
  std::string out;
  // Each input byte gives at least one output byte, so the input size is a lower bound.
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      AppendUtf8(out, t.high[b - 0x80]);
    }
  }
  return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
  const CodePage& t = Table();
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    // The lead byte's high bits give how many continuation bytes follow. A stray continuation byte
    // (10xxxxxx) or a lead from F8 up has no branch, so the text is refused.
    if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + extra >= utf8.size()) return std::nullopt;  // cut short
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cont & 0x3F);
    }
    i += extra + 1;
    // A code point missing from reverse is refused. This covers overlong forms of ASCII: C1 81
    // decodes to 0x41, which reverse does not hold, so the whole conversion gives nothing.
    auto it = t.reverse.find(cp);
    if (it == t.reverse.end()) return std::nullopt;
    out += static_cast<char>(it->second);
  }
  return out;
}

}  // namespace tavik
