# SPDX-License-Identifier: GPL-3.0-or-later
# Optimised builds compile and link with Debian's hardening flags, as
# dpkg-buildflags gives them with every hardening feature on: fortified
# functions, the strong stack protector, format checks, read-only relocations
# bound at start-up (relro, bind-now) and position-independent executables;
# hardening-check (devscripts) checks the game of the package.
# The build type keeps its own optimisation and debug-information flags.
option(TAVIK_HARDENING "Build with Debian's hardening flags (optimised builds)" ON)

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
# Two protections newer Debian releases add to the same set: stack clash
# protection, and control-flow protection where the processor has it.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TAVIK_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(${TAVIK_HARDENING_LDFLAGS})

# Position-independent executables (the compiler's default on Debian, asked
# for all the same so that another compiler gives the same).
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
