# Installs the build into a fresh prefix and starts the installed game
# headless from an unrelated working directory.
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -DFILES=… -P InstalledGame.cmake
include(${CMAKE_CURRENT_LIST_DIR}/StartsHeadless.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
expect_files(${WORK_DIR}/prefix "${FILES}|bin/shunt|bin/shunt-editor|bin/shunt-tool")
expect_headless_start(${WORK_DIR}/prefix/bin/shunt ${WORK_DIR})
