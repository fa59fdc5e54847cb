// SPDX-License-Identifier: GPL-3.0-or-later
// What the first windows need from the system and can be read beside them.
#pragma once

#include <thread>

namespace tavik {

// On a thread of its own, for as long as the object lives, loads the image
// decoders (which the first picture opened waits for otherwise) and reads
// the font configuration with the list of installed fonts (which the first
// text drawn waits for otherwise), while the caller builds its windows.
// Both are shared by the whole program and are the same whichever thread
// loads them first, so nothing drawn changes.
class StartupPreloader {
 public:
  StartupPreloader();
  // Waits for the thread to end.
  ~StartupPreloader();
  StartupPreloader(const StartupPreloader&) = delete;
  StartupPreloader& operator=(const StartupPreloader&) = delete;

 private:
  std::thread thread_;
};

}  // namespace tavik
