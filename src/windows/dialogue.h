// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV file chooser Dialogue without its widgets: the chosen name, the
// directory the lists show, and what its buttons do to the selected event of
// the sound settings. Also the file-system side of its three lists: the
// roots a player picks from, the directories and the WAV files of one
// directory, read with the standard library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class SoundSettings;

// NomWave while no file is chosen.
inline constexpr std::string_view kNoWaveChosen = "*.wav";

struct DialogueModel {
  std::string Caption;
  std::string Label1;
  std::string Annuler;
  std::string NomWave{kNoWaveChosen};
  bool NomWaveBold = false;  // a chosen file shows in bold
  bool OuvrirEnabled = false;
  std::string Dir1;  // the directory the directory and file lists show
};

class SoundFileChooser {
 public:
  // The lists start on the given directory (the program's current one).
  SoundFileChooser(SoundSettings& sounds, std::string directory);

  const DialogueModel& model() const { return model_; }

  // Dir1 moved to another directory (the drive list moves it too).
  void OnDirChange(std::string directory);
  // A file name of File1 was selected.
  void OnFileClick(const std::string& name);
  // Full path of the chosen file: the directory, a '/' unless it already ends
  // with one (the root), then the name.
  std::string ChosenPath() const;

  // The lists of Dir1: its subdirectories and its WAV files that the
  // settings file can name (see ListDirectories and ListWaveFiles).
  std::vector<std::string> Directories() const;
  std::vector<std::string> WaveFiles() const;

  // Ouvrir, and a double-click on a file name: gives the chosen file, if any,
  // to the selected event. The chooser then closes.
  void OnOuvrirClick();
  // Annuler ("No sound"): the selected event gets no sound. The chooser then
  // closes.
  void OnAnnulerClick();
  // PlayFic: gives the chosen file, if any, to the selected event and plays
  // it without waiting. The chooser stays open.
  void OnPlayFicClick();

 private:
  bool FileChosen() const { return model_.NomWave != kNoWaveChosen; }
  // The chosen file as the settings keep it: relative to the game folder
  // where its full path cannot be kept.
  std::string ChosenStoredPath() const;

  SoundSettings& sounds_;
  DialogueModel model_;
};

// A path the settings file can keep: Windows-1252 text without a double
// quote (which would end its field) or a control character.
bool StorableSoundPath(std::string_view path);

// Whether the settings file can name a sound at this path in a game whose
// folder is given: the path as it stands, or, under the game folder, the
// path relative to it (a game folder named in Cyrillic, say).
bool StorableSoundPathIn(std::string_view game_folder, std::string_view path);

// The path of a directory: the directory, a '/' unless it already ends with
// one, then the name.
std::string JoinPath(std::string_view directory, std::string_view name);

// The directories from the root down to the given absolute one, itself
// included: "/home/ann" gives "/", "/home", "/home/ann".
std::vector<std::string> DirectoryChain(std::string_view directory);

// Names of the subdirectories of a directory, in the order the list shows
// them (letters before case). Hidden ones (a leading dot) are left out, and
// so are those whose files the settings file could not name in a game with
// this folder, unless they lead down to the game folder; an unreadable
// directory has none.
std::vector<std::string> ListDirectories(const std::string& directory,
                                         std::string_view game_folder);

// Names of the WAV files of a directory: regular files (or links to them)
// whose name ends in ".wav" in any case, hidden ones and those the settings
// file could not name in a game with this folder left out, in list order.
std::vector<std::string> ListWaveFiles(const std::string& directory, std::string_view game_folder);

// A mounted file system as the platform reports it.
struct MountedVolume {
  std::string root;  // the mount point
  std::string type;  // file system type: "ext4", "vfat", "proc"...
  std::string name;  // the volume label, maybe empty
};

// One entry of the drive list.
struct DriveEntry {
  std::string root;
  std::string text;  // what the list shows
};

// The drive list: "/", the home directory, then the mounted volumes a player
// would pick a file from, by root, each root once. Pseudo and system file
// systems (proc, tmpfs, cgroup...) and mount points that are not
// directories are left out.
std::vector<DriveEntry> DriveRoots(const std::string& home,
                                   const std::vector<MountedVolume>& volumes);

// The index of the drive that holds a directory: the one with the longest
// root that contains it; 0 (the root "/") when none does.
int DriveOf(const std::vector<DriveEntry>& drives, std::string_view directory);

// The player's home directory from the password database; "/" when unknown.
std::string HomeDirectory();

}  // namespace tavik
