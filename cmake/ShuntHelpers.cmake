# shunt_add_library(NAME [DIR dir] [DEPS lib...] [PKG pkg-config-module...])
# One static library per folder, from every .cpp in it. The target is
# shunt_<NAME>; include paths are relative to the project root ("board/BoardData.h").
function(shunt_add_library NAME)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PKG" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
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
    pkg_check_modules(PKG_${pkg} REQUIRED IMPORTED_TARGET ${pkg})
    target_link_libraries(shunt_${NAME} ${scope} PkgConfig::PKG_${pkg})
  endforeach()
endfunction()

# shunt_add_test_dir(LABEL [DEPS lib...] [EXTRA_LABELS label...])
# One GoogleTest executable per test folder, from every .cpp in it, each test
# registered with CTest under the folder's label.
function(shunt_add_test_dir LABEL)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_LABELS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${LABEL})
  add_executable(${target} ${srcs})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS "${LABEL};${ARG_EXTRA_LABELS}"
    DISCOVERY_TIMEOUT 120)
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
