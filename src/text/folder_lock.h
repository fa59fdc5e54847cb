// SPDX-License-Identifier: GPL-3.0-or-later
// One game per folder: two games saving the same files would lose the
// player's data (settings overwritten, words dropped, a saved game resumed by
// the wrong game, a high score lost). A running game holds an advisory lock on
// a hidden file of its folder; the lock goes with the process, however it
// ends, so a game that died leaves nothing that stops the next one.
#pragma once

#include <string>
#include <string_view>

namespace tavik {

// The lock file, hidden beside the data files. It may stay on disk: it
// locks nothing once its process has ended.
inline constexpr std::string_view kFolderLockName = ".tavik98.lock";

enum class FolderLock {
  kHeld,        // this process holds the lock until it ends
  kTaken,       // another running game holds it
  kUnavailable  // no lock can be made here (a read-only folder): the game goes on
};

// Takes the lock of the folder for the rest of the process (its descriptor
// is closed on exec, so a program the game starts does not hold it).
FolderLock LockGameFolder(const std::string& directory);

}  // namespace tavik
