# Makes the Debian package of the build, has lintian judge it, unpacks it
# with dpkg-deb into a fresh folder and starts the unpacked game headless
# from an unrelated working directory, as a player's system would run it.
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -DCPACK=… -DVERSION=… -DFILES=a|b|… -P DebianPackage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/StartsHeadless.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK_DIR}/out --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status}):\n${out}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${WORK_DIR}/out/shunt_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${WORK_DIR}/out/*.deb)
  message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
endif()

# The package's version is the project's, and its dependencies were read
# from the binaries.
execute_process(COMMAND dpkg-deb -f ${deb} Version Depends OUTPUT_VARIABLE fields)
if(NOT fields MATCHES "Version: ${VERSION}\n" OR NOT fields MATCHES "libsdl2-2\\.0-0 \\(>= ")
  message(FATAL_ERROR "unexpected control fields:\n${fields}")
endif()

execute_process(COMMAND lintian --tag-display-limit 0 ${deb} RESULT_VARIABLE status OUTPUT_VARIABLE report
                ERROR_VARIABLE report)
if(report MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian found errors:\n${report}")
endif()
message(STATUS "lintian:\n${report}")

execute_process(COMMAND dpkg-deb -x ${deb} ${WORK_DIR}/root RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed: ${status}")
endif()
expect_files(${WORK_DIR}/root/usr "${FILES}|games/shunt|games/shunt-editor|games/shunt-tool")

# Every program says the package's version.
foreach(call "shunt;--version" "shunt-editor;--version" "shunt-tool;version")
  list(POP_FRONT call program)
  execute_process(COMMAND ${WORK_DIR}/root/usr/games/${program} ${call} OUTPUT_VARIABLE said
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT said STREQUAL "${program} ${VERSION}")
    message(FATAL_ERROR "${program} says '${said}', the package is ${VERSION}")
  endif()
endforeach()

expect_headless_start(${WORK_DIR}/root/usr/games/shunt ${WORK_DIR})

# The package, its staging tree and its unpacked copy take hundreds of
# megabytes in a debug build; a failed run keeps them to look at.
file(REMOVE_RECURSE ${WORK_DIR})
