// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file tavik98.INI: its two line layouts, reading, the defaults
// that replace a missing or damaged file, and failed writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/game_settings.h"
#include "test_util.h"
#include "text/file_io.h"

namespace tavik {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The thirteen quoted default sound paths for a directory prefix ending in '/'.
std::string SoundPaths(const std::string& prefix) {
  std::string out;
  for (const char* name :
       {"wstart.wav", "wend.wav", "wnew.wav", "wstop.wav", "wlgod.wav", "wlbad.wav", "wlnot.wav",
        "wyes.wav", "wno.wav", "wtime.wav", "wby.wav", "wbn.wav", "wsup.wav"}) {
    // Each name gets a leading comma and its own quotes, so the result can follow the twelfth
    // header field directly. With prefix "/" the first piece is ,"/wstart.wav". With an empty
    // prefix the pieces are bare names such as ,"wstart.wav".
    out += ",\"" + prefix + name + "\"";
  }
  return out;
}

// The first twelve fields of the default line, with no trailing comma, since SoundPaths supplies
// the comma before each path. Fields 2, 4, 9 and 12 are bare here; SettingsLine quotes every label
// and leaves only the twelfth field bare.
const std::string kDefaultHead =
    "\"2\",0,\"30\",0,\"16744576\",\"1,00\",\"7\",\"5\",1,\"0\",\"16711680\",0";

// The defaults for /home/joueur/tavik, written out by hand.
const std::string kDefaultFile =
    "\"2\",0,\"30\",0,\"16744576\",\"1,00\",\"7\",\"5\",1,\"0\",\"16711680\",0,"
    "\"/home/joueur/tavik/wstart.wav\",\"/home/joueur/tavik/wend.wav\","
    "\"/home/joueur/tavik/wnew.wav\",\"/home/joueur/tavik/wstop.wav\","
    "\"/home/joueur/tavik/wlgod.wav\",\"/home/joueur/tavik/wlbad.wav\","
    "\"/home/joueur/tavik/wlnot.wav\",\"/home/joueur/tavik/wyes.wav\","
    "\"/home/joueur/tavik/wno.wav\",\"/home/joueur/tavik/wtime.wav\","
    "\"/home/joueur/tavik/wby.wav\",\"/home/joueur/tavik/wbn.wav\","
    "\"/home/joueur/tavik/wsup.wav\"\r\n";

// A record that differs from the defaults in every field.
GameSettings ChangedSettings() {
  // Every label is changed away from its default, so a field that is dropped, swapped or reset
  // shows up as a mismatch in the comparisons.
  GameSettings s;
  s.OptionVal = "0";
  s.Aleatoire = "1";
  s.IntervalTemps = "45";
  s.MotExistant = "1";
  s.MaxiJoueur = "255";
  s.Poidscore = "2,67";
  s.Nombre = "6";
  s.Langage = "1";
  s.Visiclavier = "0";
  s.Typeclavier = "1";
  s.Fondclavier = "65280";
  // The sound switch is an integer rather than a text label, so it is written bare as the twelfth
  // field of kChangedFile.
  s.ActivationSons = 1;
  for (int i = 0; i < kSoundEventCount; ++i) {
    s.FichiersSons[i] = "/snd/e" + std::to_string(i) + ".wav";
  }
  // The accents and the comma inside this path check two things: the quotes keep the comma within
  // one field, and the file stores each accented letter as a single byte, as kChangedFile shows.
  s.FichiersSons[3] = "/musique/été/arrêt, court.wav";
  return s;
}

// These are the exact bytes SaveSettings writes for ChangedSettings().
// ReadingAcceptsOrReplacesTheFile first checks that JoinFields(ChangedFields()) rebuilds the same
// string.
const std::string kChangedFile =
    "\"0\",\"1\",\"45\",\"1\",\"255\",\"2,67\",\"6\",\"1\",\"0\",\"1\",\"65280\",1,"
    "\"/snd/e0.wav\",\"/snd/e1.wav\",\"/snd/e2.wav\","
    "\"/musique/\xE9t\xE9/arr\xEAt, court.wav\",\"/snd/e4.wav\",\"/snd/e5.wav\","
    "\"/snd/e6.wav\",\"/snd/e7.wav\",\"/snd/e8.wav\",\"/snd/e9.wav\",\"/snd/e10.wav\","
    "\"/snd/e11.wav\",\"/snd/e12.wav\"\r\n";

// WriteDefaultSettings and DefaultSettingsLine must give the same bytes for a directory. Trailing
// spaces are trimmed, and a directory that already ends in '/' gets no second slash before the
// file names.
TEST(SettingsFile, DefaultLineBytes) {
  struct Case {
    std::string directory;
    std::string bytes;
  } cases[] = {
      {"/home/joueur/tavik", kDefaultFile},
      {"/", kDefaultHead + SoundPaths("/") + "\r\n"},  // the root gets no second '/'
      {"/home/joueur/tavik  ", kDefaultFile},          // trailing spaces dropped
      {"/jeux/", kDefaultHead + SoundPaths("/jeux/") + "\r\n"},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh directory, so no file from an earlier case can be read back.
    TempDir dir;
    ASSERT_TRUE(WriteDefaultSettings(dir.path(), c.directory)) << c.directory;
    EXPECT_EQ(ReadBytes(dir.File("tavik98.INI")), c.bytes) << c.directory;
    EXPECT_EQ(DefaultSettingsLine(c.directory), c.bytes) << c.directory;
  }
}

TEST(SettingsFile, DefaultLineLoadsAsTheDefaults) {
  // "/a b  " checks that trimming trailing spaces keeps the inner blank, and that the line and
  // DefaultSettings apply the same trimming.
  for (const std::string directory : {"/home/joueur/tavik", "/", "/a b  "}) {
    const auto parsed = ParseSettings(DefaultSettingsLine(directory), ',');
    ASSERT_TRUE(parsed.has_value()) << directory;
    EXPECT_EQ(*parsed, DefaultSettings(directory)) << directory;
  }
  // These checks pin a few default values field by field. Field 5, MaxiJoueur, holds a colour
  // number, which ViewOf later reads as back_colour.
  const GameSettings d = DefaultSettings("/home/joueur/tavik");
  EXPECT_EQ(d.Langage, "5");
  EXPECT_EQ(d.ActivationSons, 0);
  EXPECT_EQ(d.MotExistant, "0");
  EXPECT_EQ(d.Nombre, "7");
  EXPECT_EQ(d.IntervalTemps, "30");
  EXPECT_EQ(d.MaxiJoueur, "16744576");
  EXPECT_EQ(d.Fondclavier, "16711680");
  EXPECT_EQ(d.FichiersSons[12], "/home/joueur/tavik/wsup.wav");
}

// SaveSettings quotes every label, including the "0" and "1" fields the default line writes bare.
// The sound switch stays bare even when it is -3, so the value is written as it stands and is not
// clamped.
TEST(SettingsFile, SaveWritesEveryLabelQuotedAndTheSoundSwitchBare) {
  TempDir dir;
  ASSERT_TRUE(SaveSettings(dir.path(), ChangedSettings()));
  EXPECT_EQ(ReadBytes(dir.File("tavik98.INI")), kChangedFile);

  GameSettings d = DefaultSettings("/");
  d.ActivationSons = -3;
  EXPECT_EQ(SettingsLine(d),
            "\"2\",\"0\",\"30\",\"0\",\"16744576\",\"1,00\",\"7\",\"5\",\"1\",\"0\","
            "\"16711680\",-3" +
                SoundPaths("/") + "\r\n");
}

// The directory "/elsewhere" matches nothing in either record, so equality shows a valid file
// comes back exactly as saved, whatever directory is given.
TEST(SettingsFile, SaveThenLoadGivesTheSameSettings) {
  for (const GameSettings& s : {ChangedSettings(), DefaultSettings("/home/joueur/tavik")}) {
    TempDir dir;
    ASSERT_TRUE(SaveSettings(dir.path(), s));
    const auto loaded = LoadSettings(dir.path(), "/elsewhere", ',');
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, s);
  }
}

// The single accented byte on disk becomes the UTF-8 text of ChangedSettings, and saving turns it
// back into the same single byte, so the file is unchanged byte for byte.
TEST(SettingsFile, AccentedPathKeepsItsByteThroughLoadAndSave) {
  TempDir dir;
  WriteBytes(dir.File("tavik98.INI"), kChangedFile);
  const auto loaded = LoadSettings(dir.path(), "/elsewhere", ',');
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->FichiersSons[3], "/musique/été/arrêt, court.wav");
  ASSERT_TRUE(SaveSettings(dir.path(), *loaded));
  EXPECT_EQ(ReadBytes(dir.File("tavik98.INI")), kChangedFile);
}

TEST(SettingsFile, BareAndQuotedFlagsLoadAlike) {
  // The four lines differ only in which header fields carry quotes. "1,00" stays quoted even in
  // the fully bare line, because a bare comma would split it and give 26 fields.
  const std::string sounds = SoundPaths("/j/") + "\r\n";
  const std::vector<std::string> lines = {
      kDefaultHead + sounds,
      "\"2\",\"0\",\"30\",\"0\",\"16744576\",\"1,00\",\"7\",\"5\",\"1\",\"0\",\"16711680\",0" +
          sounds,
      "\"2\",0,\"30\",\"0\",\"16744576\",\"1,00\",\"7\",\"5\",1,\"0\",\"16711680\",\"0\"" + sounds,
      "2,0,30,0,16744576,\"1,00\",7,5,1,0,16711680,0" + sounds,
  };
  for (const auto& line : lines) {
    const auto parsed = ParseSettings(line, ',');
    ASSERT_TRUE(parsed.has_value()) << line;
    // DefaultSettings("/j") puts its sound paths under "/j/", which is the same prefix the lines
    // above were built with.
    EXPECT_EQ(*parsed, DefaultSettings("/j")) << line;
  }
}

// The changed record's fields as written, so that a case can alter one.
std::vector<std::string> ChangedFields() {
  // The raw text of the changed line: twelve header fields, then kSoundEventCount quoted paths, 25
  // fields in all. The quotes are part of each string, so a case can swap in a bare or an empty
  // field.
  std::vector<std::string> f = {"\"0\"", "\"1\"", "\"45\"", "\"1\"", "\"255\"",   "\"2,67\"",
                                "\"6\"", "\"1\"", "\"0\"",  "\"1\"", "\"65280\"", "1"};
  for (int i = 0; i < kSoundEventCount; ++i) {
    f.push_back(i == 3 ? "\"/musique/\xE9t\xE9/arr\xEAt, court.wav\""
                       : "\"/snd/e" + std::to_string(i) + ".wav\"");
  }
  return f;
}

// A comma goes before every field except the first, and the line ends with end, which is CRLF
// unless given otherwise.
std::string JoinFields(const std::vector<std::string>& fields, std::string_view end = "\r\n") {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line + std::string(end);
}

// The changed line with field n (counted from 1) written as raw.
std::string WithField(int n, const std::string& raw) {
  auto f = ChangedFields();
  f[n - 1] = raw;
  return JoinFields(f);
}

// Only captureless lambdas convert to this function pointer, which is why every case below states
// its change inline.
GameSettings Changed(void (*change)(GameSettings&)) {
  GameSettings s = ChangedSettings();
  change(s);
  return s;
}

TEST(SettingsFile, ReadingAcceptsOrReplacesTheFile) {
  // This guard makes sure each WithField line differs from kChangedFile only in the field it
  // names.
  ASSERT_EQ(JoinFields(ChangedFields()), kChangedFile);
  // Drops the two bytes of "\r\n" so that cases can try other line ends or none at all.
  const std::string body = kChangedFile.substr(0, kChangedFile.size() - 2);
  const GameSettings changed = ChangedSettings();
  const std::vector<std::string> fields = ChangedFields();

  // Here is what the cases show. Any line end, or none, is accepted. Text after field 25,
  // including further lines, is ignored. Label fields such as Poidscore are kept as raw text.
  // Leading blanks of a bare field are dropped, so "  1 " becomes "1 ". Numeric fields must parse,
  // colours must fit in 32 bits and the sound switch in 16 bits. A language of 0, 1 or 5 is
  // accepted, while 2 is rejected.
  struct Case {
    std::string name;
    std::optional<std::string> bytes;      // nothing: no file
    std::optional<GameSettings> expected;  // nothing: the defaults replace the file
  } cases[] = {
      {"as saved", kChangedFile, changed},
      {"LF only", body + "\n", changed},
      {"no line end", body, changed},
      {"text after the 25th field", body + ",\"extra\",9\r\nsecond line\r\n", changed},
      {"sixth field any text", WithField(6, "\"n'importe quoi\""),
       Changed([](GameSettings& s) { s.Poidscore = "n'importe quoi"; })},
      {"sixth field empty", WithField(6, ""), Changed([](GameSettings& s) { s.Poidscore = ""; })},
      {"bare field with blanks", WithField(2, "  1 "),
       Changed([](GameSettings& s) { s.Aleatoire = "1 "; })},
      {"colour with decimals", WithField(5, "\"255,0\""),
       Changed([](GameSettings& s) { s.MaxiJoueur = "255,0"; })},
      {"language not chosen", WithField(8, "5"), Changed([](GameSettings& s) { s.Langage = "5"; })},
      {"French", WithField(8, "\"0\""), Changed([](GameSettings& s) { s.Langage = "0"; })},
      {"sound path empty", WithField(25, "\"\""),
       Changed([](GameSettings& s) { s.FichiersSons[12] = ""; })},

      {"missing file", std::nullopt, std::nullopt},
      {"empty file", "", std::nullopt},
      {"truncated line", kChangedFile.substr(0, 140), std::nullopt},
      {"24 fields", JoinFields(std::vector<std::string>(fields.begin(), fields.end() - 1)),
       std::nullopt},
      {"colour not a number", WithField(5, "\"bleu\""), std::nullopt},
      {"keyboard colour empty", WithField(11, "\"\""), std::nullopt},
      {"colour beyond 32 bits", WithField(11, "4294967296"), std::nullopt},
      {"word check not a number", WithField(4, "\"oui\""), std::nullopt},
      {"keyboard flag not a number", WithField(9, "x"), std::nullopt},
      {"sound switch not a number", WithField(12, "on"), std::nullopt},
      {"sound switch beyond 16 bits", WithField(12, "40000"), std::nullopt},
      {"letters shown not a number", WithField(1, "\"deux\""), std::nullopt},
      {"random empty", WithField(2, "\"\""), std::nullopt},
      {"time not a number", WithField(3, "\"30s\""), std::nullopt},
      {"length not a number", WithField(7, "\"sept\""), std::nullopt},
      {"layout not a number", WithField(10, "\"qwerty\""), std::nullopt},
      {"language without texts", WithField(8, "\"2\""), std::nullopt},
      {"language not a number", WithField(8, "\"fr\""), std::nullopt},
  };
  const std::string directory = "/home/joueur/tavik";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("tavik98.INI");
    // When a case has no bytes, no file is written, which is how the missing-file case is made.
    if (c.bytes) WriteBytes(path, *c.bytes);

    const auto loaded = LoadSettings(dir.path(), directory, ',');
    ASSERT_TRUE(loaded.has_value());
    if (c.expected) {
      EXPECT_EQ(*loaded, *c.expected);
      // A file that loads is left untouched, CRLF or not, and so is any trailing text.
      EXPECT_EQ(ReadBytes(path), *c.bytes);  // a good file is left as it is
    } else {
      // Any rejected or missing file is replaced by the default line for the directory, and the
      // load returns those defaults rather than failing.
      EXPECT_EQ(*loaded, DefaultSettings(directory));
      EXPECT_EQ(ReadBytes(path), kDefaultFile);
    }
  }
}

TEST(SettingsFile, DecimalSeparatorOfTheLocaleIsHonoured) {
  // "1,5" is a number only where the comma is the decimal separator.
  const std::string line = WithField(3, "\"1,5\"");
  // With a ',' separator, both "1,5" and "1.5" are accepted as field 3. With '.', "1,5" is
  // rejected.
  EXPECT_TRUE(ParseSettings(line, ',').has_value());
  EXPECT_FALSE(ParseSettings(line, '.').has_value());
  EXPECT_TRUE(ParseSettings(WithField(3, "\"1.5\""), ',').has_value());
}

TEST(SettingsFile, UnreadableDefaultsGiveNothingWithoutLooping) {
  {
    TempDir dir;  // the directory does not exist: nothing can be written there
    // The parent directory does not exist, so the default file cannot be written. LoadSettings
    // returns nothing and leaves no file behind.
    EXPECT_EQ(LoadSettings(dir.File("gone"), "/x", ','), std::nullopt);
    EXPECT_FALSE(FileExists(dir.File("gone/tavik98.INI")));
  }
  {
    TempDir dir;  // the settings path is taken by a directory
    // A directory sits where the file should be, so it can be neither read as settings nor
    // replaced.
    std::filesystem::create_directory(dir.File("tavik98.INI"));
    EXPECT_EQ(LoadSettings(dir.path(), "/x", ','), std::nullopt);
  }
  {
    TempDir dir;  // a damaged file that cannot be replaced is left as it was
    const std::string damaged = WithField(5, "\"bleu\"");
    WriteBytes(dir.File("tavik98.INI"), damaged);
    int writes = 0;
    // The hook fails every write. A count of exactly 1 shows the load tries the replacement once
    // and then gives up rather than retrying.
    SetWriteFaultHookForTesting([&](size_t) {
      ++writes;
      return false;
    });
    const auto loaded = LoadSettings(dir.path(), "/x", ',');
    // The hook is cleared at once, so it cannot affect the save calls made by later blocks and
    // tests.
    SetWriteFaultHookForTesting(nullptr);
    EXPECT_EQ(loaded, std::nullopt);
    EXPECT_EQ(writes, 1);
    // The failed replacement leaves the damaged bytes as they were, not truncated or partly
    // overwritten.
    EXPECT_EQ(ReadBytes(dir.File("tavik98.INI")), damaged);
  }
  {
    TempDir dir;  // a sound folder whose name the file cannot hold: bare names
    // The code page cannot hold this sound folder's name, so the defaults store each sound as a
    // bare file name.
    const auto loaded = LoadSettings(dir.path(), "/home/\xE6\x97\xA5", ',');
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->FichiersSons[0], "wstart.wav");
  }
}

// A missing file is replaced by the defaults, then read back: a write that
// silently put something else on disk is seen, and the game starts with what
// the file holds.
TEST(SettingsFile, TheFreshDefaultFileIsReadBack) {
  struct Case {
    const char* name;
    // The function receives the bytes a write was asked to store and returns what actually reaches
    // the file.
    std::string (*disk)(std::string bytes);  // what reaches the disk
    std::optional<std::string> interval;     // of the settings loaded
  };
  const Case cases[] = {
      {"written as asked", [](std::string b) { return b; }, "30"},
      {"another interval on disk",
       [](std::string b) { return b.replace(b.find("\"30\""), 4, "\"45\""); }, "45"},
      {"damaged on disk", [](std::string b) { return std::string(b.size(), 'x'); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteSystemCalls calls;
    // Each transform keeps the length: "30" and "45" are both two digits, and the damage fills the
    // same size with 'x'. The real write therefore reports the full size, and the load cannot tell
    // from the count that anything changed.
    calls.write = [&](int fd, const void* data, size_t size) -> ssize_t {
      const std::string bytes = c.disk(std::string(static_cast<const char*>(data), size));
      return ::write(fd, bytes.data(), bytes.size());
    };
    SetWriteSystemCallsForTesting(calls);
    const auto loaded = LoadSettings(dir.path(), "/x", ',');
    // An empty WriteSystemCalls restores the real calls before the results are checked.
    SetWriteSystemCallsForTesting({});
    ASSERT_EQ(loaded.has_value(), c.interval.has_value());
    // The damaged case yields nothing. The other cases yield the defaults, with the interval
    // LoadSettings read back from disk.
    if (!loaded) continue;
    EXPECT_EQ(loaded->IntervalTemps, *c.interval);
    // Only IntervalTemps differs from DefaultSettings("/x"), which shows every other field came
    // from the freshly written file.
    GameSettings expected = DefaultSettings("/x");
    expected.IntervalTemps = *c.interval;
    EXPECT_EQ(*loaded, expected);
  }
}

TEST(SettingsFile, FailedSaveLeavesTheOldFileWhole) {
  struct Case {
    std::string name;
    void (*change)(GameSettings&);
    bool disk_full;
  } cases[] = {
      {"text outside the code page", [](GameSettings& s) { s.FichiersSons[0] = "/音/a.wav"; },
       false},
      {"label outside the code page",
       [](GameSettings& s) {
         // These bytes form a character the code page cannot hold, so even a label, and not only a
         // path, can make the save fail.
         s.Poidscore =
             "1\xE2\x80\xAF"
             "00";
       },
       false},
      {"invalid UTF-8", [](GameSettings& s) { s.FichiersSons[5] = "/a\xFF.wav"; }, false},
      {"double quote in a path", [](GameSettings& s) { s.FichiersSons[7] = "/a\"b.wav"; }, false},
      {"disk full", [](GameSettings&) {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // A good file is saved first, so each failure can be checked against known bytes.
    ASSERT_TRUE(SaveSettings(dir.path(), ChangedSettings()));
    GameSettings s = DefaultSettings("/");
    c.change(s);
    // Only the disk-full case needs the hook. The other cases fail on their content alone.
    if (c.disk_full) SetWriteFaultHookForTesting([](size_t) { return false; });
    EXPECT_FALSE(SaveSettings(dir.path(), s));
    SetWriteFaultHookForTesting(nullptr);
    // After any failed save, the earlier file remains byte for byte.
    EXPECT_EQ(ReadBytes(dir.File("tavik98.INI")), kChangedFile);
  }
  // Saving fails when the target directory does not exist.
  EXPECT_FALSE(SaveSettings("/nonexistent-dir/x", ChangedSettings()));
  // A double quote in the directory would end a quoted path early, so no default line can be
  // written for it.
  EXPECT_FALSE(WriteDefaultSettings("/tmp", "/dir\"quoted"));
}

// A game folder whose name Windows-1252 cannot hold: the sound paths under
// it are kept relative to it, and read back against it.
TEST(SettingsFile, GameFolderOutsideTheCodePage) {
  TempDir root;
  // The Cyrillic name is outside Windows-1252, so paths under this folder cannot be stored as they
  // are.
  const std::string folder = root.File("Тавик игра");
  std::filesystem::create_directory(folder);

  // First start: the default file is written and loads.
  const auto first = LoadSettings(folder, folder, ',');
  ASSERT_TRUE(first.has_value()) << "no settings for a Cyrillic game folder";
  EXPECT_EQ(first->FichiersSons[0], "wstart.wav");
  EXPECT_EQ(first->FichiersSons[12], "wsup.wav");
  // The first load writes the default line with bare sound names, which is SoundPaths("") after
  // the usual header.
  EXPECT_EQ(ReadBytes(folder + "/tavik98.INI"), kDefaultHead + SoundPaths("") + "\r\n");
  // A bare name is resolved under the game folder when the sound is looked up.
  EXPECT_EQ(SoundFileOnDisk(folder, first->FichiersSons[0]), folder + "/wstart.wav");

  // A sound chosen later under the folder is stored relative too; one
  // elsewhere in the code page stays as it is.
  GameSettings s = *first;
  s.ActivationSons = 1;
  // A path under the folder is stored relative, with its sub-folder, while a path the code page
  // holds keeps its absolute form.
  s.FichiersSons[1] = folder + "/sons/fin.wav";
  s.FichiersSons[2] = "/musique/été.wav";
  ASSERT_TRUE(SaveSettings(folder, s));
  const auto again = LoadSettings(folder, folder, ',');
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->ActivationSons, 1);
  EXPECT_EQ(again->FichiersSons[1], "sons/fin.wav");
  EXPECT_EQ(again->FichiersSons[2], "/musique/été.wav");
  EXPECT_EQ(SoundFileOnDisk(folder, again->FichiersSons[1]), folder + "/sons/fin.wav");

  // Outside the game folder nothing can stand for such a path: the write
  // fails and the file stays whole.
  const std::string before = ReadBytes(folder + "/tavik98.INI");
  // This path lies outside the folder and is not encodable, so no stored form exists. The save
  // fails and the file keeps its earlier bytes.
  s.FichiersSons[4] = root.File("Звуки/a.wav");
  EXPECT_FALSE(SaveSettings(folder, s));
  EXPECT_EQ(ReadBytes(folder + "/tavik98.INI"), before);
}

TEST(SettingsFile, StoredAndOnDiskSoundPaths) {
  // A folder name the code page cannot hold, used as the game folder in most cases below.
  const std::string cyr = "/home/Игрок/tavik";
  struct Case {
    // stored is what StoredSoundPath returns. on_disk is what SoundFileOnDisk resolves that stored
    // form to.
    std::string folder, path, stored, on_disk;
  } cases[] = {
      // Paths the code page holds stay as they are, under the folder or not.
      {"/home/joueur/tavik", "/home/joueur/tavik/wend.wav", "/home/joueur/tavik/wend.wav",
       "/home/joueur/tavik/wend.wav"},
      {cyr, "/musique/été.wav", "/musique/été.wav", "/musique/été.wav"},
      // Under a folder it cannot hold: relative, sub-folders kept.
      {cyr, cyr + "/wend.wav", "wend.wav", cyr + "/wend.wav"},
      {cyr, cyr + "/a/b.wav", "a/b.wav", cyr + "/a/b.wav"},
      {"/", "/Звук.wav", "/Звук.wav", "/Звук.wav"},  // nothing shorter is encodable
      // A folder whose name only starts the same is not the game folder.
      {cyr, cyr + "2/x.wav", cyr + "2/x.wav", cyr + "2/x.wav"},
      // No sound, and paths written on the original platform, as they stand.
      {cyr, "", "", ""},
      {cyr, "C:\\TAVIK\\WEND.WAV", "C:\\TAVIK\\WEND.WAV", "C:\\TAVIK\\WEND.WAV"},
      {cyr, "wsup.wav", "wsup.wav", cyr + "/wsup.wav"},
  };
  for (const auto& c : cases) {
    // StoredSoundPath shortens a path to a relative one only when the code page cannot hold it and
    // it lies under the folder. "/Звук.wav" under "/" would still be unencodable as "Звук.wav", so
    // it stays as given.
    EXPECT_EQ(StoredSoundPath(c.folder, c.path), c.stored) << c.path;
    // Resolving the stored form, not the original path, checks that the two functions invert each
    // other. A relative name gets the folder joined with '/', while absolute and drive-letter
    // paths come back unchanged.
    EXPECT_EQ(SoundFileOnDisk(c.folder, c.stored), c.on_disk) << c.stored;
  }
}

TEST(SettingsFile, PathAndFatalMessage) {
  // The file name is joined with one '/', so the root gives "/tavik98.INI" and not
  // "//tavik98.INI".
  EXPECT_EQ(SettingsPath("/home/joueur/tavik"), "/home/joueur/tavik/tavik98.INI");
  EXPECT_EQ(SettingsPath("/"), "/tavik98.INI");
  // The message separates its two sentences with '\r' rather than '\n'.
  EXPECT_EQ(SettingsFatalMessage(), "Cannot find INI file !\rPlease re-initialize the game.");
}

// The view holds each label as the game uses it: the default settings give
// the default view, and a label changed changes only its own fields.
TEST(SettingsViewTest, ConvertsEachLabelAsTheGameUsesIt) {
  // The defaults convert to a default-constructed SettingsView, so each case lists only the fields
  // that differ from it.
  EXPECT_EQ(ViewOf(DefaultSettings("/games"), ','), SettingsView{});
  struct Case {
    const char* name;
    // A pointer to the one label a case changes, assigned below through settings.*c.label.
    std::string GameSettings::*label;
    const char* text;
    std::function<void(SettingsView&)> expected;  // changes to the default view
  };
  // These cases show the following. start_letters is 0 or 1 only for the exact texts "0" and "1",
  // and -1 otherwise. Numeric fields are read as numbers, so "1,0" gives option_val 1 and text
  // that is not a number gives 0. Any nonzero MotExistant turns on word_check, while Visiclavier
  // "2" leaves the keyboard hidden. A Nombre of 8 gives word_length 7. key_captions is kept only
  // for the exact texts "0" and "1".
  const Case cases[] = {
      {"no letter shown", &GameSettings::OptionVal, "0",
       [](SettingsView& v) { v.option_val = 0, v.start_letters = 0; }},
      {"one letter", &GameSettings::OptionVal, "1",
       [](SettingsView& v) { v.option_val = 1, v.start_letters = 1; }},
      // Only the exact digits choose the letters shown; numbers are read as numbers.
      {"one letter written 1,0", &GameSettings::OptionVal, "1,0",
       [](SettingsView& v) { v.option_val = 1, v.start_letters = -1; }},
      {"three letters", &GameSettings::OptionVal, "3",
       [](SettingsView& v) { v.option_val = 3, v.start_letters = -1; }},
      {"random places", &GameSettings::Aleatoire, "1",
       [](SettingsView& v) { v.aleatoire = 1, v.random_places = true; }},
      {"45 seconds", &GameSettings::IntervalTemps, "45", [](SettingsView& v) { v.interval = 45; }},
      {"a time that is no number", &GameSettings::IntervalTemps, "abc",
       [](SettingsView& v) { v.interval = 0; }},
      {"word check", &GameSettings::MotExistant, "1",
       [](SettingsView& v) { v.mot_existant = 1, v.word_check = true; }},
      {"word check by another number", &GameSettings::MotExistant, "2",
       [](SettingsView& v) { v.mot_existant = 2, v.word_check = true; }},
      {"a coefficient", &GameSettings::Poidscore, "1,15",
       [](SettingsView& v) { v.coefficient = 1.15; }},
      {"six letters", &GameSettings::Nombre, "6",
       [](SettingsView& v) { v.word_length = 6, v.nombre = 6; }},
      {"a length beyond the choices", &GameSettings::Nombre, "8",
       [](SettingsView& v) { v.word_length = 7, v.nombre = 8; }},
      {"French", &GameSettings::Langage, "0",
       [](SettingsView& v) { v.langage = 0, v.english = false, v.text_shift = 0; }},
      {"English", &GameSettings::Langage, "1",
       [](SettingsView& v) { v.langage = 1, v.text_shift = 1; }},
      {"a language followed by other text", &GameSettings::Langage, "1 (English)",
       [](SettingsView& v) { v.langage = 0, v.english = false, v.text_shift = 1; }},
      {"keyboard hidden", &GameSettings::Visiclavier, "0",
       [](SettingsView& v) { v.visiclavier = 0, v.keyboard_shown = false; }},
      {"keyboard ticked by another number", &GameSettings::Visiclavier, "2",
       [](SettingsView& v) { v.visiclavier = 2, v.keyboard_shown = false; }},
      {"QWERTY", &GameSettings::Typeclavier, "1",
       [](SettingsView& v) {
         // The comma operator makes this one statement that performs both assignments.
         v.layout = KeyboardLayout::kQwerty, v.key_captions = KeyboardLayout::kQwerty;
       }},
      {"QWERTY by another number", &GameSettings::Typeclavier, "2",
       [](SettingsView& v) { v.layout = KeyboardLayout::kQwerty, v.key_captions.reset(); }},
      {"AZERTY written 0,0", &GameSettings::Typeclavier, "0,0",
       [](SettingsView& v) { v.key_captions.reset(); }},
      {"a window colour", &GameSettings::MaxiJoueur, "255",
       [](SettingsView& v) { v.back_colour = 255; }},
      {"a keyboard colour that is no number", &GameSettings::Fondclavier, "blue",
       [](SettingsView& v) { v.keyboard_colour.reset(); }},
      {"a colour beyond 32 bits", &GameSettings::Fondclavier, "4294967296",
       [](SettingsView& v) { v.keyboard_colour.reset(); }},
  };
  for (const Case& c : cases) {
    GameSettings settings = DefaultSettings("/games");
    // Only this label changes, so any other difference in the view would come from ViewOf
    // misreading fields.
    settings.*c.label = c.text;
    SettingsView expected;
    // The expected view starts from the default view, and the case applies its changes on top.
    c.expected(expected);
    EXPECT_EQ(ViewOf(settings, ','), expected) << c.name;
  }
}

TEST(SettingsViewTest, NumbersAreReadWithTheLocaleSeparator) {
  GameSettings settings = DefaultSettings("/games");
  settings.Poidscore = "1.25";
  // 1.25 is exact in binary, so EXPECT_EQ can compare the doubles directly. The same text with the
  // other separator must give the same number.
  EXPECT_EQ(ViewOf(settings, '.').coefficient, 1.25);
  settings.Poidscore = "1,25";
  EXPECT_EQ(ViewOf(settings, ',').coefficient, 1.25);
}

}  // namespace
}  // namespace tavik
