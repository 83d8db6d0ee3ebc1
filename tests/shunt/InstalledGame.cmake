# Installs the build into a fresh prefix and starts the installed game
# headless from an unrelated working directory: it must find its resources
# beside itself, reach the first scenes without errors and write its report.
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -P InstalledGame.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(file bin/shunt bin/shunt-tool share/applications/shunt.desktop share/icons/hicolor/256x256/apps/shunt.png
             share/shunt/Assets/Resources/Xml/Strings.bytes share/shunt/Assets/Resources/Levels/1.bytes)
  if(NOT EXISTS ${WORK_DIR}/prefix/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
set(ENV{SHUNT_RESOURCE_ROOT} "")
execute_process(COMMAND ${WORK_DIR}/prefix/bin/shunt --headless --frames 420 --data-dir ${WORK_DIR}/data
                        --report ${WORK_DIR}/report.json
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game ended with ${status}:\n${out}\n${err}")
endif()
file(READ ${WORK_DIR}/report.json report)
string(JSON scene GET "${report}" scene)
string(JSON errors LENGTH "${report}" errors)
if(NOT errors EQUAL 0 OR scene STREQUAL "Start")
  message(FATAL_ERROR "the installed game did not get past its logo cleanly:\n${report}")
endif()
message(STATUS "installed game reached ${scene}")
