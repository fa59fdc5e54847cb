# Run by `cmake --install` (and by CPack): writes the launcher with the paths
# from the bin directory to the game and to the shipped data files of this
# installation, and installs it. The caller sets TAVIK_LAUNCH_TEMPLATE,
# TAVIK_LAUNCH_WORK_DIR and the three install directories.
foreach(kind BINDIR LIBEXECDIR DATADIR)
  set(dir "${TAVIK_${kind}}")
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  set(${kind} "${dir}")
endforeach()

file(RELATIVE_PATH TAVIK_BIN_TO_LIBEXEC "${BINDIR}" "${LIBEXECDIR}")
file(RELATIVE_PATH TAVIK_BIN_TO_DATA "${BINDIR}" "${DATADIR}/tavik98")
if(TAVIK_BIN_TO_LIBEXEC STREQUAL "")
  set(TAVIK_BIN_TO_LIBEXEC .)
endif()

# One copy per prefix, so that two installations from the same build never
# write the same file.
string(MD5 stamp "${CMAKE_INSTALL_PREFIX}")
set(launcher "${TAVIK_LAUNCH_WORK_DIR}/launcher-${stamp}/tavik98-launch")
configure_file("${TAVIK_LAUNCH_TEMPLATE}" "${launcher}" @ONLY)
file(INSTALL DESTINATION "${BINDIR}" TYPE PROGRAM FILES "${launcher}")
