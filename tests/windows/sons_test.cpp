// SPDX-License-Identifier: GPL-3.0-or-later
// The sound settings window and its file chooser without widgets: texts,
// selection, the switch and its indicator, try-outs, OK, and the choices of
// the chooser; then the file-system side of the chooser's lists.
#include "windows/sons.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "scripted_host.h"
#include "text/file_io.h"
#include "windows/dialogue.h"

namespace tavik::test {
namespace {

// Each test starts with sounds on and event 3 emptied, which the tests use as the row with no
// sound. The scripted host's records of player commands, played files and pauses are cleared after
// loading, so a test sees only what it caused.
class SoundSettingsTest : public EngineTest {
 protected:
  // initial is filled before Load(), so the loaded game starts from these values.
  void SetUp() override {
    initial.ActivationSons = 1;
    initial.FichiersSons[3] = "";
    Load();
    // The start sound has been heard; the player is closed as after a run.
    host.player.Command("Close");
    // Cleared after the Close, so that Close is not in any test's command list; pauses is reset so
    // a try-out can be shown to wait zero times.
    host.player.commands.clear();
    host.player.played.clear();
    host.pauses = 0;
  }

  // Opens the window as the sound command does.
  SoundSettings& OpenSons() {
    // A second call replaces the window, and the old one is destroyed when the pointer is
    // reassigned. That is how a test opens the window again and sees it start fresh on event 0.
    sons = std::make_unique<SoundSettings>(g());
    sons->Open();
    return *sons;
  }
  SoundFileChooser& OpenChooser(const std::string& directory) {
    // The chooser is built on the current window, so OpenSons must have been called first; its
    // choices go to that window's selected event.
    chooser = std::make_unique<SoundFileChooser>(*sons, directory);
    return *chooser;
  }
  // The raw bytes let a test compare the whole file before and after a step, to show that nothing
  // was written until OK.
  std::string SettingsFile() { return ReadBytes(dir.File("tavik98.INI")); }

  // Both windows are held by the fixture so the references the helpers return stay valid until the
  // next Open replaces them.
  std::unique_ptr<SoundSettings> sons;
  std::unique_ptr<SoundFileChooser> chooser;
};

// Each language is set before the window and chooser are opened again, because their texts are
// read from the language at opening. The leading spaces are part of the expected texts. Row 12 has
// the same caption in both languages.
TEST_F(SoundSettingsTest, TextsFollowTheLanguage) {
  struct Case {
    std::string langage;
    std::string caption, play, select, events, files, first_event, no_sound, chooser, file_label,
        annuler;
  };
  // Langage "0" gives the French texts and "1" the English ones.
  const Case cases[] = {
      {"0", "Sons", "       Ecoute du son", "         Sélection fichier", "Evènement",
       "Fichier son", " Ouverture du jeu", " < Pas de son >", "Sélection fichier",
       "Fichier :", "Pas de son"},
      {"1", "Sounds", "       Play sound", "         File selection", "Event", "Sound file",
       " Beginning of the game", " < No sound >", "File selection", "File :", "No sound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.langage);
    g().SetSetting(&GameSettings::Langage, c.langage);
    const SonsModel& m = OpenSons().model();
    EXPECT_EQ(m.Caption, c.caption);
    EXPECT_EQ(m.Libelle[1], c.play);
    EXPECT_EQ(m.Libelle[2], c.select);
    EXPECT_EQ(m.Fond[0], c.events);
    EXPECT_EQ(m.Fond[1], c.files);
    EXPECT_EQ(m.Event[0].caption, c.first_event);
    EXPECT_EQ(m.Event[12].caption, " Super bonus");
    EXPECT_EQ(m.EventFic[3].text, c.no_sound);
    const DialogueModel& d = OpenChooser(dir.path()).model();
    EXPECT_EQ(d.Caption, c.chooser);
    EXPECT_EQ(d.Label1, c.file_label);
    EXPECT_EQ(d.Annuler, c.annuler);
  }
}

// Every row keeps the same background and inset bevel. Each row's file text is a space followed by
// its default file name resolved in the game folder.
TEST_F(SoundSettingsTest, EventNamesAndFilesOfEveryRow) {
  g().SetSetting(&GameSettings::Langage, "1");
  const SonsModel& m = OpenSons().model();
  EXPECT_EQ(m.Event[4].caption, " Character well placed");
  EXPECT_EQ(m.Event[11].caption, " Taking black marker");
  for (int i = 0; i < kSoundEventCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.Event[i].back, kSoundRowBack);
    EXPECT_EQ(m.Event[i].bevel, kBevelInset);
    // Row 3 is skipped because SetUp emptied its file, so it shows the no-sound text instead.
    if (i == 3) continue;
    EXPECT_EQ(m.EventFic[i].text, " " + dir.File(std::string(kDefaultSoundFiles[i])));
  }
}

// Row i must carry event i's name; a wrong order would still pass a test of a single row.
TEST_F(SoundSettingsTest, EachRowNamesItsOwnEvent) {
  const std::string english[kSoundEventCount] = {
      " Beginning of the game",
      " End of game",
      " New game",
      " Stop game",
      " Character well placed",
      " Character badly placed",
      " Character does not exist",
      " Word correct",
      " Word incorrect",
      " Time out",
      " Taking yellow marker",
      " Taking black marker",
      " Super bonus",
  };
  g().SetSetting(&GameSettings::Langage, "1");
  const SonsModel& m = OpenSons().model();
  for (int i = 0; i < kSoundEventCount; ++i) EXPECT_EQ(m.Event[i].caption, english[i]) << i;
}

// The colours of every row, the option buttons and the selected event agree
// with one selected event.
void ExpectSelected(const SoundSettings& sons, int selected) {
  // The selected row is red in both columns and its option button alone is set. Every other row
  // has a blue caption and black file text.
  EXPECT_EQ(sons.SelectedSoundEvent(), selected);
  const SonsModel& m = sons.model();
  for (int i = 0; i < kSoundEventCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.Event[i].fore, i == selected ? kRed : kBlue);
    EXPECT_EQ(m.EventFic[i].fore, i == selected ? kRed : kBlack);
    EXPECT_EQ(m.NumEvent[i], i == selected);
  }
}

// Selecting the row already selected changes nothing. Out-of-range values (-1, and 13, one past
// the last row 12) are ignored and leave the selection where it was.
TEST_F(SoundSettingsTest, SelectingAnEventMovesTheRedRow) {
  SoundSettings& s = OpenSons();
  ExpectSelected(s, 0);
  s.SelectEvent(7);
  ExpectSelected(s, 7);
  s.SelectEvent(12);
  ExpectSelected(s, 12);
  s.SelectEvent(12);
  ExpectSelected(s, 12);
  for (int bad : {-1, 13}) {
    s.SelectEvent(bad);
    ExpectSelected(s, 12);
  }
}

// The first window selected event 9; the reopened one is back on 0, so the chooser writes to event
// 0 while event 9 keeps its default wtime.wav.
TEST_F(SoundSettingsTest, OpeningAgainSelectsEventZeroAndAChoiceGoesThere) {
  OpenSons().SelectEvent(9);
  SoundSettings& s = OpenSons();
  ExpectSelected(s, 0);

  SoundFileChooser& c = OpenChooser(dir.path());
  c.OnFileClick("mine.wav");
  c.OnOuvrirClick();
  EXPECT_EQ(g().settings().FichiersSons[0], dir.File("mine.wav"));
  EXPECT_EQ(g().settings().FichiersSons[9], dir.File("wtime.wav"));
  EXPECT_EQ(s.model().EventFic[0].text, " " + dir.File("mine.wav"));
}

// The checkbox and the Libelle[0] text are set from ActivationSons when the window opens.
TEST_F(SoundSettingsTest, SwitchShowsTheSetting) {
  for (int16_t on : {0, 1}) {
    SCOPED_TRACE(on);
    g().ChangeSettings([&](GameSettings& s) { s.ActivationSons = on; });
    const SonsModel& m = OpenSons().model();
    EXPECT_EQ(m.ActivationWav, on == 1);
    EXPECT_EQ(m.Libelle[0], on ? "      Sounds ON" : "      Sounds OFF");
  }
}

// Reg[3] is set when sounds are off. The repaint hook records it at the moment of drawing, which
// proves the indicator changed before the one repaint and not later. The file stays as it was
// until OK, then reads back with sounds off and the same file list.
TEST_F(SoundSettingsTest, ClearingTheSwitchShowsTheIndicatorAtOnceAndSavesOnlyAtOk) {
  const std::string before = SettingsFile();
  SoundSettings& s = OpenSons();
  ASSERT_FALSE(m().Reg[3]);
  bool indicator_when_drawn = false;
  const int repaints = host.repaints;
  host.on_repaint = [&] { indicator_when_drawn = m().Reg[3]; };

  s.OnActivationWavClick(false);
  EXPECT_EQ(g().settings().ActivationSons, 0);
  EXPECT_EQ(s.model().Libelle[0], "      Sounds OFF");
  EXPECT_FALSE(s.model().ActivationWav);
  EXPECT_EQ(host.repaints, repaints + 1);
  EXPECT_TRUE(indicator_when_drawn);
  EXPECT_EQ(SettingsFile(), before);

  ASSERT_TRUE(s.OnOkClick());
  // Reads the file written by OK back from the game folder, independently of the game's memory.
  const auto saved = LoadSettings(dir.path(), dir.path(), ',');
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ActivationSons, 0);
  EXPECT_EQ(saved->FichiersSons, g().settings().FichiersSons);

  s.OnActivationWavClick(true);
  EXPECT_EQ(g().settings().ActivationSons, 1);
  EXPECT_FALSE(m().Reg[3]);
  EXPECT_EQ(s.model().Libelle[0], "      Sounds ON");
}

// Sounds are off, yet a try-out still plays, and pauses stays 0 because it does not wait. Event
// 5's default is wlbad.wav.
TEST_F(SoundSettingsTest, TryOutPlaysWithoutWaitingEvenWithSoundsOff) {
  g().ChangeSettings([&](GameSettings& s) { s.ActivationSons = 0; });
  SoundSettings& s = OpenSons();
  s.SelectEvent(5);
  s.OnPlayFicClick();
  EXPECT_EQ(host.player.commands, (std::vector<std::string>{"Open", "Prev", "Play"}));
  EXPECT_EQ(host.player.PlayedNames(), std::vector<std::string>{"wlbad.wav"});
  EXPECT_EQ(host.pauses, 0);

  // The next try-out closes the sound still playing.
  host.player.commands.clear();
  // Row 3 has no file, so the player gets Open, Prev and Play but the played list keeps only the
  // one earlier file.
  s.SelectEvent(3);  // no sound
  s.OnPlayFicClick();
  EXPECT_EQ(host.player.commands, (std::vector<std::string>{"Close", "Open", "Prev", "Play"}));
  EXPECT_EQ(host.player.played.size(), 1u);
  EXPECT_EQ(host.pauses, 0);
}

// A try-out leaves a sound open. Opening the window again closes it, and OK closes it too, leaving
// the player not open.
TEST_F(SoundSettingsTest, OpeningAndOkCloseAnOpenSound) {
  SoundSettings& s = OpenSons();
  EXPECT_TRUE(host.player.commands.empty());  // nothing was open
  s.OnPlayFicClick();
  OpenSons();
  EXPECT_EQ(host.player.commands.back(), "Close");

  sons->OnPlayFicClick();
  host.player.commands.clear();
  EXPECT_TRUE(sons->OnOkClick());
  EXPECT_EQ(host.player.commands, std::vector<std::string>{"Close"});
  EXPECT_EQ(host.player.Mode(), SoundPlayer::kModeNotOpen);
}

// A game folder that does not exist makes the write fail. OK then returns false and shows exactly
// one stop-style message.
TEST_F(SoundSettingsTest, OkReportsAFailedWrite) {
  SoundSettings& s = OpenSons();
  s.OnActivationWavClick(false);
  m().Repertoire = dir.File("missing");
  EXPECT_FALSE(s.OnOkClick());
  ASSERT_EQ(host.messages.size(), 1u);  // the write-failure message
  EXPECT_EQ(host.messages[0].style, kStyleStop);
}

// The chooser starts with the wildcard as its file name, not bold, with Open disabled, and shows
// the directory it was given.
TEST_F(SoundSettingsTest, ChooserStartsWithNoFileChosen) {
  OpenSons();
  const DialogueModel& d = OpenChooser("/usr").model();
  EXPECT_EQ(d.NomWave, "*.wav");
  EXPECT_FALSE(d.NomWaveBold);
  EXPECT_FALSE(d.OuvrirEnabled);
  EXPECT_EQ(d.Dir1, "/usr");
}

// A change of directory drops the chosen file, which disables Open and brings back the wildcard.
TEST_F(SoundSettingsTest, ChooserFileClickAndDirectoryChange) {
  OpenSons();
  SoundFileChooser& c = OpenChooser(dir.path());
  c.OnFileClick("a.wav");
  EXPECT_EQ(c.model().NomWave, "a.wav");
  EXPECT_TRUE(c.model().NomWaveBold);
  EXPECT_TRUE(c.model().OuvrirEnabled);

  c.OnDirChange("/usr/share");
  EXPECT_EQ(c.model().Dir1, "/usr/share");
  EXPECT_EQ(c.model().NomWave, "*.wav");
  EXPECT_FALSE(c.model().NomWaveBold);
  EXPECT_FALSE(c.model().OuvrirEnabled);

  // Nothing is chosen any more: OK and the try-out change nothing.
  const GameSettings before = g().settings();
  c.OnOuvrirClick();
  c.OnPlayFicClick();
  EXPECT_EQ(g().settings(), before);
  EXPECT_TRUE(host.player.commands.empty());
}

// Whether or not the directory is the root or ends in a slash, the chosen path has exactly one
// slash between directory and name. Each inner pass opens a fresh window and chooser.
TEST_F(SoundSettingsTest, ChosenPathHasOneSeparator) {
  struct Case {
    std::string directory, name, path;
  };
  const Case cases[] = {
      {"/", "a.wav", "/a.wav"},
      {"/home/ann", "b.wav", "/home/ann/b.wav"},
      {"/media/usb/", "c.wav", "/media/usb/c.wav"},
  };
  // OK, the double-click (the same handler) and the try-out all give it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    for (bool try_out : {false, true}) {
      SoundSettings& s = OpenSons();
      s.SelectEvent(2);
      SoundFileChooser& chooser = OpenChooser(c.directory);
      chooser.OnFileClick(c.name);
      EXPECT_EQ(chooser.ChosenPath(), c.path);
      if (try_out) {
        chooser.OnPlayFicClick();
      } else {
        chooser.OnOuvrirClick();
      }
      EXPECT_EQ(g().settings().FichiersSons[2], c.path);
      EXPECT_EQ(s.model().EventFic[2].text, " " + c.path);
    }
  }
}

// A try-out in the chooser sets the event's file in memory and plays it at once with no pause, yet
// the settings file keeps its old bytes.
TEST_F(SoundSettingsTest, ChooserTryOutGivesTheFileAndPlaysIt) {
  OpenSons().SelectEvent(8);
  SoundFileChooser& c = OpenChooser(dir.path());
  c.OnFileClick("wyes.wav");
  const std::string before = SettingsFile();
  c.OnPlayFicClick();
  EXPECT_EQ(g().settings().FichiersSons[8], dir.File("wyes.wav"));
  EXPECT_EQ(host.player.commands, (std::vector<std::string>{"Open", "Prev", "Play"}));
  EXPECT_EQ(host.player.played, std::vector<std::string>{dir.File("wyes.wav")});
  EXPECT_EQ(host.pauses, 0);
  EXPECT_EQ(SettingsFile(), before);  // the file waits for OK of Sons
}

// From a game folder named in Cyrillic, the chooser lists the files under
// it, and a file chosen there is kept relative to the folder, as the
// settings file keeps it; the try-out plays the file itself.
TEST_F(SoundSettingsTest, ChooserInACyrillicGameFolderKeepsRelativeNames) {
  // Three cases: a file in the game folder is kept as its bare name; one in a subfolder is kept as
  // the relative path sons/b.wav; one outside the folder is kept as the full path. A try-out still
  // plays the full joined path.
  const std::string game = dir.File("Тавик");
  std::filesystem::create_directories(game + "/sons");
  // The files hold only the bytes RIFF; the tests need them to exist and be listed, not to play.
  WriteBytes(game + "/a.wav", "RIFF");
  WriteBytes(game + "/sons/b.wav", "RIFF");
  WriteBytes(dir.File("wyes.wav"), "RIFF");
  // The game folder is set before the window opens, so the chooser judges names against the
  // Cyrillic folder.
  g().model().Repertoire = game;
  OpenSons();

  struct Case {
    int event;
    std::string directory, name, stored;
    bool try_out;
  };
  const Case cases[] = {
      {2, game, "a.wav", "a.wav", false},
      {4, game + "/sons", "b.wav", "sons/b.wav", true},
      {6, dir.path(), "wyes.wav", dir.File("wyes.wav"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    sons->SelectEvent(c.event);
    SoundFileChooser& chooser = OpenChooser(c.directory);
    // The name must appear in the chooser's own list before it is clicked, so a choice the list
    // would hide is not tested.
    const std::vector<std::string> files = chooser.WaveFiles();
    EXPECT_NE(std::find(files.begin(), files.end(), c.name), files.end());
    chooser.OnFileClick(c.name);
    // Cleared so that a try-out's check sees only this case's file.
    host.player.played.clear();
    if (c.try_out) {
      chooser.OnPlayFicClick();
      EXPECT_EQ(host.player.played, std::vector<std::string>{JoinPath(c.directory, c.name)});
    } else {
      chooser.OnOuvrirClick();
    }
    EXPECT_EQ(g().settings().FichiersSons[c.event], c.stored);
    EXPECT_EQ(sons->model().EventFic[c.event].text, " " + c.stored);
  }
  // OK writes them as chosen, and the relative ones read back against the
  // game folder.
  ASSERT_TRUE(sons->OnOkClick());
  // Read back against the game folder; SoundFileOnDisk then turns the relative sons/b.wav into a
  // path under that folder.
  const auto saved = LoadSettings(game, game, '.');
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->FichiersSons[2], "a.wav");
  EXPECT_EQ(saved->FichiersSons[4], "sons/b.wav");
  EXPECT_EQ(SoundFileOnDisk(game, saved->FichiersSons[4]), game + "/sons/b.wav");
}

// The no-sound button empties only the selected event 6 and shows the French no-sound text. Event
// 5 keeps its default wlbad.wav.
TEST_F(SoundSettingsTest, NoSoundEmptiesTheSelectedEvent) {
  g().SetSetting(&GameSettings::Langage, "0");
  OpenSons().SelectEvent(6);
  OpenChooser(dir.path()).OnAnnulerClick();
  EXPECT_EQ(g().settings().FichiersSons[6], "");
  EXPECT_EQ(sons->model().EventFic[6].text, " < Pas de son >");
  EXPECT_EQ(g().settings().FichiersSons[5], dir.File("wlbad.wav"));

  // The emptied event then plays nothing.
  sons->OnPlayFicClick();
  EXPECT_TRUE(host.player.played.empty());
}

// A game folder that holds none of the directories listed.
constexpr std::string_view kElsewhere = "/nonexistent/tavik";

// The lists of the chooser, on a directory written by the test.
class SoundFileListTest : public ::testing::Test {
 protected:
  // create_directory makes one level only, so a parent must be made before its child.
  void File(const std::string& name) { WriteBytes(dir.File(name), "RIFF"); }
  void Directory(const std::string& name) { std::filesystem::create_directory(dir.File(name)); }

  // A fresh temporary directory for each test.
  TempDir dir;
};

// The list has wav in any case, including a link to a file. It leaves out a name without a dot,
// another extension, names starting with a dot (.wav itself among them), names with a quote or a
// newline, the directory folder.wav and the dangling link. The order compares letters without
// case, so Zed.Wav comes after link.wav and the euro name comes last.
TEST_F(SoundFileListTest, ListsWaveFilesInAnyCaseWithoutHiddenOrUnstorableOnes) {
  for (const char* name :
       {"b.WAV", "a.wav", "Zed.Wav", "c.txt", "wav", ".wav", ".hidden.wav", "quote\".wav",
        "\xE2\x82\xAC.wav", "\xE9\x9F\xB3.wav", "\xFF.wav", "new\nline.wav"}) {
    File(name);
  }
  Directory("folder.wav");
  std::filesystem::create_symlink(dir.File("a.wav"), dir.File("link.wav"));
  std::filesystem::create_symlink(dir.File("gone.wav"), dir.File("dangling.wav"));

  // The euro sign is in Windows-1252; the CJK character and the stray byte
  // are not.
  EXPECT_EQ(
      ListWaveFiles(dir.path(), kElsewhere),
      (std::vector<std::string>{"a.wav", "b.WAV", "link.wav", "Zed.Wav", "\xE2\x82\xAC.wav"}));
}

// The list has the directory link gamma. It leaves out the hidden .git, the name with a quote and
// the plain file. Alpha and alpha differ only in case; Alpha comes first.
TEST_F(SoundFileListTest, ListsSubdirectoriesWithoutHiddenOnes) {
  for (const char* name : {"beta", "Alpha", "alpha", ".git", "quo\"te"}) Directory(name);
  File("file");
  std::filesystem::create_directory_symlink(dir.File("beta"), dir.File("gamma"));
  EXPECT_EQ(ListDirectories(dir.path(), kElsewhere),
            (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma"}));
}

// A path that is missing and one that names a file both give empty lists rather than an error.
TEST_F(SoundFileListTest, UnreadableDirectoryListsNothing) {
  File("file");
  for (const std::string& path : {dir.File("missing"), dir.File("file")}) {
    EXPECT_TRUE(ListWaveFiles(path, kElsewhere).empty());
    EXPECT_TRUE(ListDirectories(path, kElsewhere).empty());
  }
}

// A game folder whose path Windows-1252 cannot hold: its sounds are named
// relative to it, so the lists show what lies under it, and the way down to
// it, and nothing else such a path would name.
TEST_F(SoundFileListTest, UnderACyrillicGameFolderListsWhatTheSettingsCanName) {
  // In the parent, only plain and the game folder are listed, because Другое is not on the way to
  // the game. Inside the game, only sons and a.wav are listed, so nothing in Звуки and no Cyrillic
  // file name. plain still gives e.wav.
  const std::string game = dir.File("Тавик игра");
  for (const char* name :
       {"Тавик игра", "Тавик игра/sons", "Тавик игра/Звуки", "Другое", "plain"}) {
    // Parents come first in this list, since each call makes only one level.
    Directory(name);
  }
  for (const char* name : {"Тавик игра/a.wav", "Тавик игра/sons/b.wav", "Тавик игра/Звук.wav",
                           "Тавик игра/Звуки/c.wav", "Другое/d.wav", "plain/e.wav"}) {
    File(name);
  }
  struct Case {
    std::string directory;
    std::vector<std::string> directories, files;
  };
  const Case cases[] = {
      {dir.path(), {"plain", "Тавик игра"}, {}},
      {game, {"sons"}, {"a.wav"}},
      {game + "/sons", {}, {"b.wav"}},
      {game + "/Звуки", {}, {}},
      {dir.File("Другое"), {}, {}},
      {dir.File("plain"), {}, {"e.wav"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    EXPECT_EQ(ListDirectories(c.directory, game), c.directories);
    EXPECT_EQ(ListWaveFiles(c.directory, game), c.files);
  }
  // The same files in a game folder elsewhere: only full paths count.
  EXPECT_TRUE(ListWaveFiles(game, kElsewhere).empty());
  EXPECT_EQ(ListDirectories(dir.path(), kElsewhere), std::vector<std::string>{"plain"});
}

// Each entry is the next prefix from the root. A doubled slash and a trailing slash are dropped,
// so /a//b/ gives /, /a, /a/b.
TEST(SoundFileChooserPathTest, DirectoryChainRunsFromTheRoot) {
  struct Case {
    std::string directory;
    std::vector<std::string> chain;
  };
  const Case cases[] = {
      {"/", {"/"}},
      {"/home", {"/", "/home"}},
      {"/home/ann/sons", {"/", "/home", "/home/ann", "/home/ann/sons"}},
      {"/a//b/", {"/", "/a", "/a/b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(DirectoryChain(c.directory), c.chain) << c.directory;
}

// The separator is added only when the directory does not already end with one.
TEST(SoundFileChooserPathTest, JoinPathAddsOneSeparator) {
  EXPECT_EQ(JoinPath("/", "x"), "/x");
  EXPECT_EQ(JoinPath("/tmp", "x"), "/tmp/x");
  EXPECT_EQ(JoinPath("/tmp/", "x"), "/tmp/x");
}

// Accented Latin letters, a comma and the euro sign are storable. A quote, a carriage return, a
// tab, a CJK character and the stray 0xFF byte are not.
TEST(SoundFileChooserPathTest, StorablePaths) {
  struct Case {
    std::string path;
    bool storable;
  };
  const Case cases[] = {
      {"/home/ann/a.wav", true},      {"/home/ann/été, hiver.wav", true},
      {"/x/\xE2\x82\xAC.wav", true},  {"/x/a\"b.wav", false},
      {"/x/a\rb.wav", false},         {"/x/a\tb.wav", false},
      {"/x/\xE9\x9F\xB3.wav", false}, {"/x/\xFF.wav", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StorableSoundPath(c.path), c.storable) << c.path;
}

// The drive list on real directories standing for mount points.
TEST(SoundFileChooserDriveTest, DriveRootsKeepThePlayersVolumes) {
  // The root, /, comes first and the home second; then come the real directories that are mounted,
  // with a non-empty label shown in brackets. The entries listed for /proc, /dev/shm and
  // /sys/fs/cgroup are left out, as are a file mounted over a file, a missing path and a relative
  // path. The usb root, listed twice, appears once without the label again.
  TempDir usb;
  TempDir data;
  WriteBytes(data.File("file"), "x");
  const std::vector<MountedVolume> volumes = {
      {"/", "overlay", ""},
      {"/proc", "proc", ""},
      {"/dev/shm", "tmpfs", ""},
      {"/sys/fs/cgroup", "cgroup2", ""},
      {data.path(), "ext4", "DATA"},
      {usb.path(), "vfat", ""},
      {data.File("file"), "ext4", ""},     // a file bound over a file
      {data.File("missing"), "ext4", ""},  // not there any more
      {usb.path(), "vfat", "again"},       // the same root twice
      {"relative", "ext4", ""},
  };
  const auto drives = DriveRoots("/home/ann", volumes);

  std::vector<std::pair<std::string, std::string>> expected = {
      {"/", "/"},
      {"/home/ann", "/home/ann"},
      {data.path(), data.path() + " [DATA]"},
      {usb.path(), usb.path()}};
  // Only the entries after the first two are sorted, because the temporary directories' names are
  // not known in advance.
  std::sort(expected.begin() + 2, expected.end());
  ASSERT_EQ(drives.size(), expected.size());
  for (size_t i = 0; i < drives.size(); ++i) {
    EXPECT_EQ(drives[i].root, expected[i].first);
    EXPECT_EQ(drives[i].text, expected[i].second);
  }

  // A home that is the root, or a volume, is listed once.
  EXPECT_EQ(DriveRoots("/", {}).size(), 1u);
  // Here the home is itself a volume, so the result is the root plus that one entry.
  EXPECT_EQ(DriveRoots(usb.path(), {{usb.path(), "ext4", ""}}).size(), 2u);
}

// A root counts only at a path-component boundary. /home/anne is not under /home/ann, so it falls
// to 0; /media/usb/in is not under /media/usb/inner, so it falls to 2.
TEST(SoundFileChooserDriveTest, DriveOfTakesTheLongestRoot) {
  const std::vector<DriveEntry> drives = {
      {"/", "/"}, {"/home/ann", ""}, {"/media/usb", ""}, {"/media/usb/inner", ""}};
  struct Case {
    std::string directory;
    int drive;
  };
  const Case cases[] = {
      {"/", 0},
      {"/home", 0},
      {"/home/ann", 1},
      {"/home/ann/sons", 1},
      {"/home/anne", 0},
      {"/media/usb/inner/x", 3},
      {"/media/usb/in", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(DriveOf(drives, c.directory), c.drive) << c.directory;
}

}  // namespace
}  // namespace tavik::test
