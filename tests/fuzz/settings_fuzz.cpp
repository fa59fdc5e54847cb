// SPDX-License-Identifier: GPL-3.0-or-later
// tavik98.INI as a player may leave it: whatever it holds, loading takes its
// 25 fields or silently puts the default file in its place, and what is
// loaded is written back to read the same.
#include <cstdint>
#include <string>

#include "fuzz_util.h"
#include "settings/game_settings.h"
#include "text/codepage.h"
#include "text/file_io.h"

namespace tavik::fuzz {
namespace {

bool HoldsAQuote(const GameSettings& s) {
  for (const std::string* text :
       {&s.OptionVal, &s.Aleatoire, &s.IntervalTemps, &s.MotExistant, &s.MaxiJoueur, &s.Poidscore,
        &s.Nombre, &s.Langage, &s.Visiclavier, &s.Typeclavier, &s.Fondclavier}) {
    if (text->find('"') != std::string::npos) return true;
  }
  for (const std::string& path : s.FichiersSons) {
    if (path.find('"') != std::string::npos) return true;
  }
  return false;
}

// The sound directory of the defaults: the working directory at start-up.
constexpr std::string_view kDirectory = "/home/joueur/tavik98";

}  // namespace
}  // namespace tavik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavik;
  using namespace tavik::fuzz;
  const std::string_view bytes = AsText(data, size);
  const std::string text = Cp1252ToUtf8(bytes);
  // Every byte of the code page comes back as it was.
  FUZZ_CHECK(Utf8ToCp1252(text) == std::string(bytes));

  for (const char separator : {',', '.'}) {
    const auto parsed = ParseSettings(text, separator);
    if (!parsed || HoldsAQuote(*parsed)) continue;
    // The line SaveSettings writes reads back to the same settings.
    const auto line = Utf8ToCp1252(SettingsLine(*parsed));
    FUZZ_CHECK(line.has_value());
    const auto again = ParseSettings(Cp1252ToUtf8(*line), separator);
    FUZZ_CHECK(again.has_value() && *again == *parsed);
  }

  // Through the file: a good file is read as it stands, a damaged one is
  // replaced by the default file and the defaults are loaded.
  const std::string& dir = ScratchDir();
  const std::string path = SettingsPath(dir);
  WriteRaw(path, bytes);
  const auto parsed = ParseSettings(text, ',');
  const auto loaded = LoadSettings(dir, kDirectory, ',');
  FUZZ_CHECK(loaded.has_value());
  if (parsed) {
    FUZZ_CHECK(*loaded == *parsed);
    FUZZ_CHECK(ReadFileBytes(path) == std::string(bytes));
  } else {
    FUZZ_CHECK(*loaded == DefaultSettings(kDirectory));
    FUZZ_CHECK(ReadFileBytes(path) == Utf8ToCp1252(DefaultSettingsLine(kDirectory)));
  }

  // Saving what was loaded either succeeds and loads back the same, or
  // refuses a text with a double quote and leaves the file as it was.
  const auto before = ReadFileBytes(path);
  if (HoldsAQuote(*loaded)) {
    FUZZ_CHECK(!SaveSettings(dir, *loaded));
    FUZZ_CHECK(ReadFileBytes(path) == before);
  } else {
    FUZZ_CHECK(SaveSettings(dir, *loaded));
    FUZZ_CHECK(LoadSettings(dir, kDirectory, ',') == loaded);
  }
  return 0;
}
