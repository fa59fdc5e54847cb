// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the score files a fresh installation holds: the cleared table for
// each word length, tavik98.SC6 and tavik98.SC7, into the directory given
// (the working directory when none is given).
#include <cstdio>
#include <string>

#include "scores/score_table.h"
#include "text/paths.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [directory]\n", argv[0]);
    return 2;
  }
  const std::string directory = argc == 2 ? argv[1] : ".";
  const tavik::ScoreTable cleared = tavik::ClearedScoreTable();
  for (const int length : {6, 7}) {
    const std::string path = tavik::DataPath(directory, tavik::ScoreFileName(length));
    if (!tavik::WriteScoreFile(path, cleared)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
