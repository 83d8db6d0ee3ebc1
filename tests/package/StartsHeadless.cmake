# expect_headless_start(PROGRAM WORK_DIR): starts an installed or unpacked
# game headless from an unrelated working directory, with no resource root
# given: it must find its resources beside itself, reach the first scenes
# without errors and write its report.
function(expect_headless_start program work)
  file(MAKE_DIRECTORY ${work}/elsewhere)
  set(ENV{SHUNT_RESOURCE_ROOT} "")
  execute_process(COMMAND ${program} --headless --frames 420 --data-dir ${work}/data --report ${work}/report.json
                  WORKING_DIRECTORY ${work}/elsewhere RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${status}:\n${out}\n${err}")
  endif()
  file(READ ${work}/report.json report)
  string(JSON scene GET "${report}" scene)
  string(JSON errors LENGTH "${report}" errors)
  if(NOT errors EQUAL 0 OR scene STREQUAL "Start")
    message(FATAL_ERROR "${program} did not get past its logo cleanly:\n${report}")
  endif()
  message(STATUS "${program} reached ${scene}")
endfunction()

# expect_files(ROOT FILES): each file of FILES (parted by bars) exists under ROOT.
function(expect_files root files)
  string(REPLACE "|" ";" files "${files}")
  foreach(file ${files})
    if(NOT EXISTS ${root}/${file})
      message(FATAL_ERROR "missing: ${file} (under ${root})")
    endif()
  endforeach()
endfunction()
