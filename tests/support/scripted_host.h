// SPDX-License-Identifier: GPL-3.0-or-later
// A host with scripted answers and a sound player that plays instantly, so
// that whole games run in tests without a window, and a fixture that starts a
// game in a fresh directory holding its data files.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "settings/game_settings.h"
#include "test_util.h"
#include "text/paths.h"

namespace tavik::test {

// Thrown by the scripted Fatal: the program would end here.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptedPlayer : public SoundPlayer {
 public:
  static constexpr int kModeStopped = 525;

  int Mode() const override {
    if (mode_ == kModePlaying && --polls_left_ <= 0) mode_ = kModeStopped;
    return mode_;
  }
  void SetFileName(const std::string& path) override { file_ = path; }
  void Command(std::string_view command) override {
    commands.emplace_back(command);
    if (command == "Close") {
      mode_ = kModeNotOpen;
    } else if (command == "Open") {
      // A file that cannot be opened leaves the player closed.
      mode_ = (file_.empty() || missing_files_all) ? kModeNotOpen : kModeStopped;
      if (mode_ == kModeStopped) open_file_ = file_;
    } else if (command == "Play" && mode_ == kModeStopped) {
      played.push_back(open_file_);
      mode_ = kModePlaying;
      polls_left_ = polls_per_sound;
    }
  }

  // The base names of the files played, in order ("wstop.wav"...).
  std::vector<std::string> PlayedNames() const {
    std::vector<std::string> names;
    for (const auto& path : played) names.push_back(path.substr(path.rfind('/') + 1));
    return names;
  }

  std::vector<std::string> commands;
  std::vector<std::string> played;  // full paths
  int polls_per_sound = 3;          // looks at the mode before a sound ends
  bool missing_files_all = false;

 private:
  mutable int mode_ = kModeNotOpen;
  mutable int polls_left_ = 0;
  std::string file_;
  std::string open_file_;
};

struct ShownMessage {
  std::string text;
  std::string title;
  int style = 0;
};

class ScriptedHost : public Host {
 public:
  // Platform.
  std::string WorkingDirectory() override { return directory; }
  char DecimalSeparator() override { return separator; }
  std::string ShortDate() override { return date; }
  void Beep() override { ++beeps; }
  void Pause(int milliseconds) override {
    ++pauses;
    paused_ms += milliseconds;
  }
  SoundPlayer& Player() override { return player; }

  // Main window.
  void Repaint() override {
    ++repaints;
    if (on_repaint) on_repaint();
  }
  void SetBusyPointer(bool on) override { busy = on; }
  bool IsMaximized() override { return maximized; }
  int MinimumWindowHeight() override { return minimum_height; }
  ScreenSize Screen() override { return screen; }

  int ShowMessage(std::string_view text, std::string_view title, int style) override {
    messages.push_back({std::string(text), std::string(title), style});
    log.push_back("Message");
    return 1;
  }
  [[noreturn]] void Fatal(std::string_view message) override {
    fatal = std::string(message);
    throw FatalError(std::string(message));
  }

  // Modal windows.
  int16_t AskAddWord() override {
    log.push_back("AjoutMot");
    cache_seen_during_dialog = game && game->model().Cache.visible;
    int16_t answer = 1;
    if (!add_word_answers.empty()) {
      answer = add_word_answers.front();
      add_word_answers.pop_front();
    }
    if (answer == 0 && game) game->AddInputRowWord();
    return answer;
  }
  void ShowBonus() override { log.push_back("Quibo"); }
  int16_t ShowSaveWindow(int16_t mode) override {
    log.push_back(mode == 1 ? "Sauve:question" : "Sauve:notice");
    if (mode != 1) return 0;
    int16_t answer = 0;
    if (!save_answers.empty()) {
      answer = save_answers.front();
      save_answers.pop_front();
    }
    return answer;
  }
  std::string AskPlayerName() override {
    log.push_back("Saisie");
    std::string name = "ABC";
    if (!names.empty()) {
      name = names.front();
      names.pop_front();
    }
    return name;
  }
  void ShowScores() override {
    log.push_back("Scores:" + (game ? game->model().NouvScore : std::string()));
  }
  void RunLoadingWindow(std::string_view caption,
                        const std::function<void(const Progress&)>& load) override {
    log.push_back("Lecture:" + std::string(caption));
    progress.clear();
    load([this](int percent) { progress.push_back(percent); });
  }
  void OpenDialog(Dialog dialog) override {
    log.push_back("Dialog:" + std::to_string(static_cast<int>(dialog)));
    if (dialog == Dialog::kLanguageChoice && game) {
      game->SetSetting(&GameSettings::Langage, language_choice);
      SaveSettings(game->model().Repertoire, game->settings());
    }
    if (on_dialog) on_dialog(dialog);
  }
  bool StartHelpViewer(const std::string& help_path) override {
    log.push_back("Help:" + help_path);
    return help_starts;
  }
  void Announce(const Announcement& announcement) override {
    announcements.push_back(announcement);
  }

  // Entries of the log whose text begins with the prefix.
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const auto& entry : log) n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  Game* game = nullptr;
  std::string directory;
  char separator = ',';
  std::string date = "31/12/1998";
  ScriptedPlayer player;
  bool maximized = false;
  int minimum_height = 400;
  ScreenSize screen{19200, 14400};
  bool help_starts = true;
  std::string language_choice = "1";

  std::deque<int16_t> add_word_answers;  // empty: No
  std::deque<int16_t> save_answers;      // empty: No
  std::deque<std::string> names;         // empty: "ABC"
  std::function<void()> on_repaint;
  std::function<void(Dialog)> on_dialog;

  std::vector<std::string> log;
  std::vector<ShownMessage> messages;
  std::vector<Announcement> announcements;
  std::vector<int> progress;
  std::optional<std::string> fatal;
  bool busy = false;
  bool cache_seen_during_dialog = false;
  int repaints = 0;
  int pauses = 0;
  long long paused_ms = 0;
  int beeps = 0;
};

// A dictionary file: the count record, then the words, records of `length`.
inline std::string DictionaryFile(const std::vector<std::string>& words, int length) {
  std::string count = " " + std::to_string(words.size());
  count.resize(static_cast<size_t>(length), ' ');
  std::string bytes = count;
  for (const auto& w : words) bytes += w;
  return bytes;
}

// A score file of ten rows with the given scores (names "P0".."P9").
inline std::string ScoreFile(const std::vector<int>& scores) {
  std::string bytes;
  for (int row = 0; row < 10; ++row) {
    const int score = row < static_cast<int>(scores.size()) ? scores[row] : 0;
    bytes += "\"P" + std::to_string(row) + "\",\"" + std::to_string(score) +
             "\",\"1\",\"0\",\"01/01/1998\"\r\n";
  }
  return bytes;
}

inline const std::vector<std::string> kWords7 = {"ABRICOT", "BALLONS", "CAMIONS", "DOMAINE",
                                                 "ECLAIRS", "FROMAGE", "GIRAFES", "HORLOGE"};
inline const std::vector<std::string> kWords6 = {"BALLON", "CERISE", "DRAGON", "FLEURS",
                                                 "GATEAU", "LABOUR", "OLIVES"};

// A game started in a fresh directory: English, sounds off, no letter shown
// at the start of a word, 30 seconds, no word check, unless a test changes
// `initial` before Load().
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    host.directory = dir.path();
    initial = DefaultSettings(dir.path());
    initial.Langage = "1";
    initial.OptionVal = "0";
  }

  void WriteFiles() {
    SaveSettings(dir.path(), initial);
    WriteBytes(dir.File("tavik98.dk7"), DictionaryFile(words7, 7));
    WriteBytes(dir.File("tavik98.dk6"), DictionaryFile(words6, 6));
    WriteBytes(dir.File("tavik98.da7"), DictionaryFile(words7, 7));
    WriteBytes(dir.File("tavik98.da6"), DictionaryFile(words6, 6));
    WriteBytes(dir.File("tavik98.SC7"), ScoreFile(table_scores));
    WriteBytes(dir.File("tavik98.SC6"), ScoreFile(table_scores));
  }

  // Writes the data files (unless told not to) and runs the start-up.
  void Load(uint32_t seed = 1, bool write_files = true) {
    if (write_files) WriteFiles();
    game = std::make_unique<Game>(host, seed);
    host.game = game.get();
    game->OnLoad();
    game->OnActivate();
  }

  Game& g() { return *game; }
  MainWindowModel& m() { return game->model(); }
  GameState& s() { return game->state(); }

  // Starts a new game and makes `word` (7 characters, a 6-letter word with
  // its trailing space) the hidden word.
  void NewGameWith(const std::string& word) {
    g().RunCommand(0);
    SetHiddenWord(word);
  }
  void SetHiddenWord(const std::string& word) {
    m().Mot1 = word;
    for (int k = 0; k < 7; ++k) s().HiddenLetters[k] = word[k];
  }

  // Types letters on the physical keyboard, releasing each key.
  void Type(std::string_view letters) {
    for (char c : letters) Press(static_cast<unsigned char>(c));
  }
  void Press(int code) {
    g().OnKeyPress(code);
    g().OnKeyUp(code, 0);
  }
  void Enter() { Press(kCodeEnter); }
  void Submit(std::string_view word) {
    Type(word);
    Enter();
  }
  // Lets the attempt run out of time.
  void TimeOut() {
    const int ticks = std::stoi(g().settings().IntervalTemps) + 1;
    for (int i = 0; i < ticks; ++i) g().OnTimer1Tick();
  }
  std::string Row(int row) const {
    std::string text;
    for (int c = 7 * row; c < 7 * row + 7; ++c) text += game->model().Label1[c];
    return text;
  }
  std::string InputRow() const {
    std::string text;
    for (const auto& cell : game->model().Saisie1) text += cell.empty() ? "_" : cell;
    return text;
  }

  TempDir dir;
  ScriptedHost host;
  GameSettings initial;
  std::vector<std::string> words7 = kWords7;
  std::vector<std::string> words6 = kWords6;
  std::vector<int> table_scores;
  std::unique_ptr<Game> game;
};

}  // namespace tavik::test
