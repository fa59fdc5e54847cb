# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` (and so by the Debian package's build): writes
# the launcher with the paths from the games directory to the game's private
# programs and to the shipped data files of this installation, and installs
# it. The caller sets TAVIK_LAUNCH_TEMPLATE, TAVIK_LAUNCH_WORK_DIR and the
# three install directories TAVIK_GAMESDIR, TAVIK_LIBEXECDIR and
# TAVIK_DATADIR.
foreach(kind GAMESDIR LIBEXECDIR DATADIR)
  set(dir "${TAVIK_${kind}}")
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  set(${kind} "${dir}")
endforeach()

file(RELATIVE_PATH TAVIK_GAMES_TO_LIBEXEC "${GAMESDIR}" "${LIBEXECDIR}")
file(RELATIVE_PATH TAVIK_GAMES_TO_DATA "${GAMESDIR}" "${DATADIR}")
foreach(path TAVIK_GAMES_TO_LIBEXEC TAVIK_GAMES_TO_DATA)
  if(${path} STREQUAL "")
    set(${path} .)
  endif()
endforeach()

# One copy per prefix, so that two installations from the same build never
# write the same file.
string(MD5 stamp "${CMAKE_INSTALL_PREFIX}")
set(launcher "${TAVIK_LAUNCH_WORK_DIR}/launcher-${stamp}/tavik98-launch")
configure_file("${TAVIK_LAUNCH_TEMPLATE}" "${launcher}" @ONLY)
file(INSTALL DESTINATION "${GAMESDIR}" TYPE PROGRAM FILES "${launcher}")
