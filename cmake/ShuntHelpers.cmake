# The Debian package that provides each pkg-config module the build uses;
# scripts/setup installs them all.
set(SHUNT_MODULE_PACKAGES
    sdl2=libsdl2-dev SDL2_ttf=libsdl2-ttf-dev SDL2_image=libsdl2-image-dev SDL2_mixer=libsdl2-mixer-dev
    fontconfig=libfontconfig-dev nettle=nettle-dev libcurl=libcurl4-openssl-dev imgui=libimgui-dev fmt=libfmt-dev)

# A dependency that is missing stops the configure step with the package to
# install, rather than leaving a target out of the build.
# shunt_find_package(NAME "debian-package..." [find_package arguments...])
macro(shunt_find_package NAME PACKAGES)
  find_package(${NAME} ${ARGN} QUIET)
  if(NOT ${NAME}_FOUND)
    message(FATAL_ERROR "${NAME} not found: install the Debian package(s) ${PACKAGES} (scripts/setup does)")
  endif()
endmacro()

# shunt_check_module(pkg-config-module): the module as PkgConfig::PKG_<module>.
macro(shunt_check_module MODULE)
  if(NOT TARGET PkgConfig::PKG_${MODULE})
    pkg_check_modules(PKG_${MODULE} QUIET IMPORTED_TARGET ${MODULE})
    if(NOT PKG_${MODULE}_FOUND)
      set(package "the package that provides it")
      foreach(entry ${SHUNT_MODULE_PACKAGES})
        if(entry MATCHES "^${MODULE}=(.*)$")
          set(package "the Debian package ${CMAKE_MATCH_1} (scripts/setup does)")
        endif()
      endforeach()
      message(FATAL_ERROR "pkg-config module ${MODULE} not found: install ${package}")
    endif()
  endif()
endmacro()

# shunt_add_library(NAME [DIR dir] [DEPS lib...] [PKG pkg-config-module...]
#                   [EXCLUDE file.cpp...] [SOURCES path.cpp...])
# One static library per folder, from every .cpp in it. The target is
# shunt_<NAME>; include paths are relative to the project root ("board/BoardData.h").
# A platform build leaves out the folder's files it has no use for (EXCLUDE,
# names in the folder) and adds its own forms of them (SOURCES).
function(shunt_add_library NAME)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PKG;EXCLUDE;SOURCES" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(file ${ARG_EXCLUDE})
    list(REMOVE_ITEM srcs ${ARG_DIR}/${file})
  endforeach()
  list(APPEND srcs ${ARG_SOURCES})
  # A folder whose code sits in sub-folders only (data/, services/) still
  # names the whole as one target, which links its parts.
  if(srcs)
    add_library(shunt_${NAME} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(shunt_${NAME} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(shunt_${NAME} ${scope} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(shunt_${NAME} ${scope} ${ARG_DEPS} Threads::Threads)
  foreach(pkg ${ARG_PKG})
    shunt_check_module(${pkg})
    target_link_libraries(shunt_${NAME} ${scope} PkgConfig::PKG_${pkg})
  endforeach()
endfunction()

# shunt_add_test_dir(LABEL [DEPS lib...] [EXTRA_LABELS label...]
#                    [THREADS [regex...]] [TIMEOUT seconds])
# One GoogleTest executable per test folder, from every .cpp in it, each test
# registered with CTest under the folder's label, with a time limit (default
# 60 s, five times that in a sanitizer build) and the SDL drivers that need
# no display or sound card, so `ctest` alone runs like scripts/test.
# Tests that start a thread (a pool, a worker, the hash library's background
# save) carry the label "threads", which scripts/test --tsan runs: THREADS
# alone labels every test of the folder, THREADS with regular expressions
# only the tests whose full names ("Suite.Name") match one of them.
function(shunt_add_test_dir LABEL)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;EXTRA_LABELS;THREADS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${LABEL})
  add_executable(${target} ${srcs})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 120)

  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  if(SHUNT_SANITIZE OR SHUNT_TSAN)
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 5")
  endif()
  if("THREADS" IN_LIST ARG_KEYWORDS_MISSING_VALUES)
    set(ARG_THREADS ".")
  endif()
  # The discovered names exist only when CTest reads the folder, so the
  # properties are set by a script CTest runs after the discovery's own.
  set(labels "${LABEL}" ${ARG_EXTRA_LABELS})
  set(patterns "")
  foreach(pattern ${ARG_THREADS})
    string(APPEND patterns " [==[${pattern}]==]")
  endforeach()
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake")
  file(WRITE ${script}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES TIMEOUT ${ARG_TIMEOUT}\n"
    "    LABELS \"${labels}\" ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")\n"
    "  set(threaded)\n"
    "  foreach(test \${${target}_TESTS})\n"
    "    foreach(pattern${patterns})\n"
    "      if(test MATCHES \"\${pattern}\")\n"
    "        list(APPEND threaded \${test})\n"
    "        break()\n"
    "      endif()\n"
    "    endforeach()\n"
    "  endforeach()\n"
    "  if(threaded)\n"
    "    set_tests_properties(\${threaded} PROPERTIES LABELS \"${labels};threads\")\n"
    "  endif()\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# shunt_add_child_dirs() — adds every child folder of the current one that has
# a CMakeLists.txt, so a new tool, test suite or benchmark needs no edit here.
function(shunt_add_child_dirs)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# shunt_install_programs(target...) — installs executables into P/bin, or into
# /usr/games when the prefix is /usr, where Debian keeps the programs of games
# (the package installs there). Both lie beside P/share/games/shunt, where
# the game finds its resources. The folder is chosen when the install runs,
# so one build installs both ways.
function(shunt_install_programs)
  install(CODE "if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")\n  set(SHUNT_PROGRAM_DIR games)\nelse()\n  set(SHUNT_PROGRAM_DIR bin)\nendif()")
  install(TARGETS ${ARGN} RUNTIME DESTINATION \${SHUNT_PROGRAM_DIR})
endfunction()
