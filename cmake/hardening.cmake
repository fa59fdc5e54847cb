# SPDX-License-Identifier: GPL-3.0-or-later
# Optimised builds compile and link with Debian's hardening flags, as
# dpkg-buildflags gives them with every hardening feature on: fortified
# functions, the strong stack protector, format checks, read-only relocations
# bound at start-up (relro, bind-now) and position-independent executables;
# hardening-check (devscripts) checks the game of the package.
# The build type keeps its own optimisation and debug-information flags.
option(TAVIK_HARDENING "Build with Debian's hardening flags (optimised builds)" ON)
# Whether this build has them: the package test needs a hardened game.
set(TAVIK_HARDENED OFF)

if(NOT TAVIK_HARDENING OR TAVIK_FUZZ
   OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  return()
endif()

find_program(TAVIK_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TAVIK_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "TAVIK_HARDENING needs dpkg-buildflags (package dpkg-dev), "
                      "or configure with -DTAVIK_HARDENING=OFF")
endif()

# One flag list from dpkg-buildflags, without -g and -O<n>.
function(tavik_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${TAVIK_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9sgz]?)$")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

tavik_buildflags(CPPFLAGS TAVIK_HARDENING_CPPFLAGS)
tavik_buildflags(CXXFLAGS TAVIK_HARDENING_CXXFLAGS)
tavik_buildflags(LDFLAGS TAVIK_HARDENING_LDFLAGS)
add_compile_options(${TAVIK_HARDENING_CPPFLAGS} ${TAVIK_HARDENING_CXXFLAGS})
# Stack clash protection, which newer Debian releases add to the same set.
# (Their control-flow protection is left out: Debian 12's C library start
# files carry no marking for it, so the game could never be marked.)
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection TAVIK_HAS_STACK_CLASH_PROTECTION)
if(TAVIK_HAS_STACK_CLASH_PROTECTION)
  add_compile_options(-fstack-clash-protection)
endif()
add_link_options(${TAVIK_HARDENING_LDFLAGS})

# Position-independent executables (the compiler's default on Debian, asked
# for all the same so that another compiler gives the same).
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(TAVIK_HARDENED ON)
