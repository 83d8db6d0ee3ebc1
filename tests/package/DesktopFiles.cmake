# The desktop entry and the metainfo pass the validators the software centres
# and distributions run, and the manual pages render with no warning.
#   cmake -DSOURCE_DIR=… -DBUILD_DIR=… -P DesktopFiles.cmake
function(expect_silent_success what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${what} (status ${status}):\n${out}\n${err}")
  endif()
endfunction()

expect_silent_success("desktop-file-validate found faults"
                      desktop-file-validate ${SOURCE_DIR}/packaging/com.shuntgame.shunt.desktop)
# --pedantic too: the software centres show what it warns about.
execute_process(COMMAND appstreamcli validate --no-net --pedantic --no-color
                        ${BUILD_DIR}/packaging/com.shuntgame.shunt.metainfo.xml
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate found faults:\n${out}")
endif()

# As lintian renders them: UTF-8, 80 columns, every groff warning on.
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANROFFSEQ} "")
set(ENV{MANWIDTH} 80)
foreach(program shunt shunt-editor shunt-tool)
  expect_silent_success("man warns about ${program}(6)" man --warnings -E UTF-8 -l -Tutf8 -Z
                        ${BUILD_DIR}/packaging/man/${program}.6)
endforeach()
