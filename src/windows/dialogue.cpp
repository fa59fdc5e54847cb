// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/dialogue.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/game.h"
#include "settings/game_settings.h"
#include "text/codepage.h"
#include "windows/sons.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// Whether directory is root or lies under it.
bool Contains(std::string_view root, std::string_view directory) {
  if (directory.substr(0, root.size()) != root) return false;
  // The prefix alone would put "/homer" under "/home", so the match must also end at a '/': for
  // root "/home", "/home/ann" passes because directory[5] is '/', and "/homer" fails on 'r'. A
  // root ending in '/', such as "/", holds every path it prefixes.
  return directory.size() == root.size() || root.back() == '/' || directory[root.size()] == '/';
}

// ASCII letters only, whatever the locale: names are UTF-8 bytes.
char Lower(char c) {
  // Only the bytes 'A' to 'Z' change. Bytes of multibyte UTF-8 sequences are 0x80 or more and pass
  // through unchanged, so the locale never alters a name.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Byte order, as unsigned bytes, without regard to ASCII case.
bool LowerLess(char a, char b) {
  // The cast to unsigned char puts bytes of 0x80 and above after all ASCII, where a signed char
  // would put them first.
  return static_cast<unsigned char>(Lower(a)) < static_cast<unsigned char>(Lower(b));
}

bool EndsWithWav(std::string_view name) {
  constexpr std::string_view kExtension = ".wav";
  // The name must be longer than the extension, so a bare ".wav" is rejected. Only the name's side
  // is lowered because kExtension is already lower case: "SONG.WAV" and "Song.Wav" both match.
  if (name.size() <= kExtension.size()) return false;
  const std::string_view tail = name.substr(name.size() - kExtension.size());
  return std::equal(tail.begin(), tail.end(), kExtension.begin(),
                    [](char a, char b) { return Lower(a) == b; });
}

// Names in list order: without regard to case first, then by their bytes so
// that the order is total.
void SortNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Names that differ other than in case are ordered by the case-blind comparison. Names equal
    // apart from case, such as "abc" and "Abc", fall to byte order, where capitals come first:
    // "Abc" then "abc". The list is then the same whatever order the directory gives its entries.
    const bool less =
        std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), LowerLess);
    const bool greater =
        std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), LowerLess);
    if (less || greater) return less;
    return a < b;
  });
}

// The entries of a directory that pass the test, by name; none when the
// directory cannot be read.
template <typename Keep>
std::vector<std::string> ListEntries(const std::string& directory, Keep keep) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error_code overloads, an unreadable directory sets ec and the loop never runs, giving
  // an empty list. An error during increment ends the loop and keeps the names read so far.
  fs::directory_iterator it(directory, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A leading dot marks a hidden entry, which no list shows.
    if (name.empty() || name.front() == '.') continue;
    if (keep(*it, name)) names.push_back(name);
  }
  // The sort runs after filtering, so only kept names are ordered.
  SortNames(names);
  return names;
}

// File systems that hold no files a player would choose: kernel interfaces,
// memory-backed scratch space, container layers and read-only packages.
constexpr std::array<std::string_view, 28> kSystemFileSystems = {"autofs",
                                                                 "binfmt_misc",
                                                                 "bpf",
                                                                 "cgroup",
                                                                 "cgroup2",
                                                                 "configfs",
                                                                 "debugfs",
                                                                 "devpts",
                                                                 "devtmpfs",
                                                                 "efivarfs",
                                                                 "fuse.gvfsd-fuse",
                                                                 "fuse.portal",
                                                                 "fusectl",
                                                                 "hugetlbfs",
                                                                 "mqueue",
                                                                 "nfsd",
                                                                 "nsfs",
                                                                 "overlay",
                                                                 "proc",
                                                                 "pstore",
                                                                 "ramfs",
                                                                 "rpc_pipefs",
                                                                 "securityfs",
                                                                 "selinuxfs",
                                                                 "squashfs",
                                                                 "sysfs",
                                                                 "tmpfs",
                                                                 "tracefs"};

// Mount points under these belong to the system.
constexpr std::array<std::string_view, 4> kSystemTrees = {"/proc", "/sys", "/dev", "/run"};

bool SystemVolume(const MountedVolume& volume) {
  // The type test comes first, so a memory-backed file system stays out even under /run/media.
  if (std::find(kSystemFileSystems.begin(), kSystemFileSystems.end(), volume.type) !=
      kSystemFileSystems.end()) {
    return true;
  }
  // Removable media mounted by udisks on some systems live under /run/media.
  if (Contains("/run/media", volume.root)) return false;
  return std::any_of(kSystemTrees.begin(), kSystemTrees.end(),
                     [&](std::string_view tree) { return Contains(tree, volume.root); });
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  // The error_code overload makes a path that cannot be examined count as not a directory instead
  // of throwing.
  return fs::is_directory(path, ec);
}

}  // namespace

SoundFileChooser::SoundFileChooser(SoundSettings& sounds, std::string directory) : sounds_(sounds) {
  const Game& game = sounds.game();
  model_.Caption = game.Local(TextId::kFileSelection);
  model_.Label1 = game.Local(TextId::kFileLabel);
  model_.Annuler = game.Local(TextId::kNoSound);
  // NomWave keeps its default kNoWaveChosen, so no file is chosen and Ouvrir stays disabled until
  // a click on a file.
  model_.Dir1 = std::move(directory);
}

void SoundFileChooser::OnDirChange(std::string directory) {
  model_.Dir1 = std::move(directory);
  // A new directory drops the chosen file: FileChosen is false again, so Ouvrir and PlayFic do
  // nothing until a file of this directory is clicked.
  model_.NomWave = std::string(kNoWaveChosen);
  model_.NomWaveBold = false;
  model_.OuvrirEnabled = false;
}

void SoundFileChooser::OnFileClick(const std::string& name) {
  model_.NomWave = name;
  model_.NomWaveBold = true;
  model_.OuvrirEnabled = true;
}

std::string SoundFileChooser::ChosenPath() const {
  return JoinPath(model_.Dir1, model_.NomWave);
}

std::string SoundFileChooser::ChosenStoredPath() const {
  // StoredSoundPath takes the game folder from the model's Repertoire; the result is what the
  // settings keep, not always the full path.
  return StoredSoundPath(sounds_.game().model().Repertoire, ChosenPath());
}

std::vector<std::string> SoundFileChooser::Directories() const {
  // Read afresh from disk on every call and filtered against the current game folder. Nothing is
  // cached, so the list follows changes on disk.
  return ListDirectories(model_.Dir1, sounds_.game().model().Repertoire);
}

std::vector<std::string> SoundFileChooser::WaveFiles() const {
  return ListWaveFiles(model_.Dir1, sounds_.game().model().Repertoire);
}

void SoundFileChooser::OnOuvrirClick() {
  // With no file chosen nothing happens, and the event keeps its sound. Annuler, by contrast,
  // clears it.
  if (FileChosen()) sounds_.SetSelectedEventFile(ChosenStoredPath());
}

void SoundFileChooser::OnAnnulerClick() {
  // An empty path is how the event is left with no sound.
  sounds_.SetSelectedEventFile("");
}

void SoundFileChooser::OnPlayFicClick() {
  if (!FileChosen()) return;
  // The stored form goes to the settings, but the full path goes to the player, so playback finds
  // the file even when it is stored relative to the game folder.
  sounds_.SetSelectedEventFile(ChosenStoredPath());
  TryOutSound(sounds_.game().host().Player(), ChosenPath());
}

bool StorableSoundPath(std::string_view path) {
  for (char c : path) {
    // Rejects a double quote, every byte below 0x20 and 0x7F; "/a\tb.wav" fails at the tab. Bytes
    // of 0x80 and up pass here and are left to the conversion test, which fails for any character
    // Windows-1252 has no form for.
    if (c == '"' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7F) return false;
  }
  return Utf8ToCp1252(path).has_value();
}

bool StorableSoundPathIn(std::string_view game_folder, std::string_view path) {
  // The test runs on the form StoredSoundPath gives rather than on the full path, so only the
  // characters that would be stored are checked.
  return StorableSoundPath(StoredSoundPath(game_folder, path));
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  // "/" gives "/a.wav", "/home" gives "/home/a.wav", and an empty directory gives "/a.wav".
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

std::vector<std::string> DirectoryChain(std::string_view directory) {
  // The chain always begins with "/". Each non-empty component then adds one longer path, and
  // empty components from doubled or trailing slashes are skipped: "//home//ann/" gives "/",
  // "/home", "/home/ann". A relative "home/ann" is read as if absolute.
  std::vector<std::string> chain{"/"};
  std::string path;
  size_t pos = 0;
  while (pos < directory.size()) {
    const size_t slash = directory.find('/', pos);
    const size_t end = slash == std::string_view::npos ? directory.size() : slash;
    if (end > pos) {
      path += '/';
      path += directory.substr(pos, end - pos);
      chain.push_back(path);
    }
    // When no slash remains, end is size, so pos passes size and the loop stops.
    pos = end + 1;
  }
  return chain;
}

std::vector<std::string> ListDirectories(const std::string& directory,
                                         std::string_view game_folder) {
  return ListEntries(directory, [&](const fs::directory_entry& entry, const std::string& name) {
    std::error_code ec;
    // is_directory on an entry follows symbolic links, so a link to a directory is listed. An
    // error counts as not a directory.
    if (!entry.is_directory(ec)) return false;
    const std::string path = JoinPath(directory, name);
    // A directory on the way down to the game folder is kept even where no
    // file of its own could be named: it leads to those that can.
    return StorableSoundPathIn(game_folder, path) ||
           (!game_folder.empty() && Contains(path, game_folder));
  });
}

std::vector<std::string> ListWaveFiles(const std::string& directory, std::string_view game_folder) {
  return ListEntries(directory, [&](const fs::directory_entry& entry, const std::string& name) {
    std::error_code ec;
    // The name test runs first as the cheapest. is_regular_file follows links, so a link to a WAV
    // file is kept.
    return EndsWithWav(name) && entry.is_regular_file(ec) &&
           StorableSoundPathIn(game_folder, JoinPath(directory, name));
  });
}

std::vector<DriveEntry> DriveRoots(const std::string& home,
                                   const std::vector<MountedVolume>& volumes) {
  // "/" is always entry 0, which is what DriveOf falls back to. The home directory comes next,
  // only if it is absolute and not "/" itself.
  std::vector<DriveEntry> drives{{"/", "/"}};
  auto known = [&](const std::string& root) {
    return std::any_of(drives.begin(), drives.end(),
                       [&](const DriveEntry& d) { return d.root == root; });
  };
  if (!home.empty() && home.front() == '/' && !known(home)) drives.push_back({home, home});

  std::vector<MountedVolume> kept;
  for (const MountedVolume& volume : volumes) {
    // Volumes with an empty or relative root are dropped, and so are system ones, before the disk
    // is touched by IsDirectory.
    if (volume.root.empty() || volume.root.front() != '/' || SystemVolume(volume)) continue;
    if (!IsDirectory(volume.root)) continue;
    kept.push_back(volume);
  }
  // Sorting by root makes the list independent of the order the platform reports. known() then
  // keeps each root once: a volume mounted on the home directory, or reported twice, adds nothing,
  // and the later copy's label is lost.
  std::sort(kept.begin(), kept.end(),
            [](const MountedVolume& a, const MountedVolume& b) { return a.root < b.root; });
  for (const MountedVolume& volume : kept) {
    if (known(volume.root)) continue;
    std::string text = volume.root;
    // A labelled volume shows as its root followed by the label in brackets; an unlabelled one
    // shows its root alone.
    if (!volume.name.empty()) text += " [" + volume.name + "]";
    drives.push_back({volume.root, std::move(text)});
  }
  return drives;
}

int DriveOf(const std::vector<DriveEntry>& drives, std::string_view directory) {
  int best = 0;
  size_t best_length = 0;
  for (size_t i = 0; i < drives.size(); ++i) {
    const std::string& root = drives[i].root;
    if (root.empty() || !Contains(root, directory)) continue;
    // Strict > keeps the earlier entry on equal lengths. With "/" at 0 and "/home/ann" at 1,
    // "/home/ann/wav" gives 1 (9 > 1) and "/media/x" gives 0.
    if (root.size() > best_length) {
      best = static_cast<int>(i);
      best_length = root.size();
    }
  }
  return best;
}

std::string HomeDirectory() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when there is no set limit, and 16384 bytes are used then. Too small a
  // buffer makes getpwuid_r fail, which gives "/".
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // Any failure, no entry, or a home that is missing or relative gives "/".
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir || found->pw_dir[0] != '/') {
    return "/";
  }
  std::string home(found->pw_dir);
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

}  // namespace tavik
