// SPDX-License-Identifier: GPL-3.0-or-later
// The input row driven by a stream of key presses, key releases, clicks on
// the on-screen keys and timer ticks, through whole games: the row always
// holds capital letters from its first cell with no gap, and a refused key
// or click changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "fuzz_util.h"
#include "settings/game_settings.h"
#include "silent_host.h"
#include "text/codepage.h"
#include "text/file_io.h"
#include "text/paths.h"

namespace tavik::fuzz {
namespace {

// A player whose sounds end after two looks at its mode.
class QuickPlayer : public SoundPlayer {
 public:
  int Mode() const override {
    if (mode_ == kModePlaying && --polls_ <= 0) mode_ = 525;
    return mode_;
  }
  void SetFileName(const std::string&) override {}
  void Command(std::string_view command) override {
    if (command == "Close") mode_ = kModeNotOpen;
    if (command == "Open") mode_ = 525;
    if (command == "Play" && mode_ == 525) {
      mode_ = kModePlaying;
      polls_ = 2;
    }
  }

 private:
  mutable int mode_ = kModeNotOpen;
  mutable int polls_ = 0;
};

// Answers the unknown-word and saved-game questions from two bits of the
// input; plays its sounds through the quick player.
class FuzzHost : public test::SilentHost {
 public:
  FuzzHost() : SilentHost(ScratchDir()) {}
  SoundPlayer& Player() override { return player; }
  int16_t AskAddWord() override {
    add_word = !add_word;
    if (add_word && game != nullptr) {
      game->AddInputRowWord();
      return 0;
    }
    return 1;
  }
  int16_t ShowSaveWindow(int16_t mode) override { return mode == 1 && save ? 1 : 0; }

  QuickPlayer player;
  Game* game = nullptr;
  bool add_word = false;
  bool save = false;
};

const std::vector<std::string> kWords7 = {"ABRICOT", "BALLONS", "CAMIONS", "DOMAINE", "ECLAIRS",
                                          "FROMAGE", "GIRAFES", "HORLOGE", "MAISONS", "ZEBRURE"};
const std::vector<std::string> kWords6 = {"BALLON", "CERISE", "DRAGON", "FLEURS",
                                          "GATEAU", "LABOUR", "OLIVES", "ZEBRES"};

std::string DictionaryBytes(const std::vector<std::string>& words, int length) {
  std::string bytes = " " + std::to_string(words.size());
  bytes.resize(static_cast<size_t>(length), ' ');
  for (const std::string& w : words) bytes += w;
  return bytes;
}

std::string ClearedScores() {
  std::string bytes;
  for (int row = 0; row < 10; ++row) bytes += "\"TAVIK 98\",\"0\",\"0\",\"0\",\"\"\r\n";
  return bytes;
}

// The data files of a fresh installation, with settings taken from a byte.
void PrepareDirectory(uint8_t choice) {
  const std::string& dir = ScratchDir();
  GameSettings s = DefaultSettings(dir);
  s.Langage = "1";
  s.Nombre = choice & 1 ? "6" : "7";
  s.Typeclavier = (choice >> 1) % 3 == 0 ? "0" : (choice >> 1) % 3 == 1 ? "1" : "3";
  s.MotExistant = choice & 8 ? "1" : "0";
  s.OptionVal = std::to_string((choice >> 4) % 3);
  s.Aleatoire = choice & 64 ? "1" : "0";
  s.ActivationSons = choice & 128 ? 1 : 0;
  s.IntervalTemps = "5";
  WriteRaw(SettingsPath(dir), *Utf8ToCp1252(SettingsLine(s)));
  WriteRaw(DataPath(dir, "tavik98.dk7"), DictionaryBytes(kWords7, 7));
  WriteRaw(DataPath(dir, "tavik98.dk6"), DictionaryBytes(kWords6, 6));
  WriteRaw(DataPath(dir, "tavik98.SC7"), ClearedScores());
  WriteRaw(DataPath(dir, "tavik98.SC6"), ClearedScores());
  RemoveFile(DataPath(dir, "tavik98.SA7"));
  RemoveFile(DataPath(dir, "tavik98.SA6"));
}

struct RowSnapshot {
  std::array<std::string, 7> cells;
  int16_t cursor;
  bool operator==(const RowSnapshot&) const = default;
};

RowSnapshot Snapshot(const Game& game) {
  return {game.model().Saisie1, game.state().CursorPos};
}

// What holds after every event.
void CheckRow(const Game& game) {
  const GameState& s = game.state();
  const MainWindowModel& m = game.model();
  const int n = game.WordLength();
  FUZZ_CHECK(s.CursorPos >= 0 && s.CursorPos <= n);
  FUZZ_CHECK(s.InputOpen == 0 || s.InputOpen == 1);
  FUZZ_CHECK(s.KeyGuard >= 0);
  FUZZ_CHECK(s.FlashedKey >= 0 && s.FlashedKey < kKeys);
  FUZZ_CHECK(m.MontreInterval == 0 || m.MontreInterval == kMontreInterval);
  for (int k = 0; k < 7; ++k) {
    const std::string& cell = m.Saisie1[k];
    FUZZ_CHECK(cell.empty() || (cell.size() == 1 && cell[0] >= 'A' && cell[0] <= 'Z'));
    if (k >= n) FUZZ_CHECK(cell.empty());
    // While an attempt may be typed, the letters fill the first cells.
    if (s.InputOpen == 1) FUZZ_CHECK(cell.empty() == (k >= s.CursorPos));
  }
  for (int key = 1; key < kKeys; ++key) {
    FUZZ_CHECK(m.Key[key].bevel == kBevelRaised || m.Key[key].bevel == kBevelInset);
  }
}

}  // namespace
}  // namespace tavik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavik;
  using namespace tavik::fuzz;
  if (size < 2) return 0;
  PrepareDirectory(data[0]);
  FuzzHost host;
  host.save = data[1] & 1;
  Game game(host, data[1]);
  host.game = &game;
  game.OnLoad();
  game.OnActivate();
  CheckRow(game);

  for (size_t i = 2; i + 1 < size; i += 2) {
    const int event = data[i] % 13;
    const int arg = data[i + 1];
    const RowSnapshot before = Snapshot(game);
    const bool open = game.state().InputOpen == 1;
    const bool guarded = game.state().KeyGuard != 0;
    switch (event) {
      case 0:
        game.OnKeyPress(arg);
        // A press while another key is down, or while no attempt runs, is
        // refused.
        if (!open || guarded) FUZZ_CHECK(Snapshot(game) == before);
        break;
      case 1:
        game.OnKeyDown(arg, 0);
        if (!open) FUZZ_CHECK(Snapshot(game) == before);
        break;
      case 2:
        game.OnKeyUp(arg, 0);
        FUZZ_CHECK(game.state().KeyGuard == 0);
        FUZZ_CHECK(Snapshot(game) == before);
        break;
      case 3:
        game.OnKeyMouseDown(arg % 32, arg / 32 % 3 + 1);
        if (!open) FUZZ_CHECK(Snapshot(game) == before);
        break;
      case 4:
        game.OnKeyMouseUp(arg % 32, arg / 32 % 3 + 1);
        FUZZ_CHECK(Snapshot(game) == before);
        break;
      case 5:
        if (game.model().MontreInterval != 0) game.OnMontreTick();
        break;
      case 6:
        // Up to a whole attempt's time runs out.
        for (int t = 0; t <= arg % 8 && game.model().Timer1Interval != 0; ++t) game.OnTimer1Tick();
        break;
      case 7:
        game.RunCommand(0);  // New game, Stop game or Stop/Save
        break;
      case 8:
        if (game.model().Suivant.visible) game.OnSuivantClick();
        break;
      case 9:
        game.OnActivate();
        break;
      case 10:
        game.OnResize();
        break;
      case 11:
        game.RunCommand(arg % kCommandButtons);
        break;
      case 12:
        game.OnRegClick(arg % 4);
        break;
    }
    CheckRow(game);
  }
  return 0;
}
