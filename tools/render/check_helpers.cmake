# The helpers of the render tool's command-line checks.

# run(<expected status> <text the output must hold> <args...>)
function(run status text)
  execute_process(COMMAND ${RENDER} ${ARGN} WORKING_DIRECTORY ${DIR}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL status)
    message(SEND_ERROR "vemlo_render ${ARGN}: status ${rc}, expected ${status}\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "vemlo_render ${ARGN}: output lacks '${text}':\n${out}${err}")
  endif()
endfunction()

# Nothing but the listed files may be in DIR (no temporary files left over).
function(expect_files)
  file(GLOB present RELATIVE ${DIR} ${DIR}/* ${DIR}/.*)
  list(SORT present)
  set(expected ${ARGN})
  list(SORT expected)
  if(NOT "${present}" STREQUAL "${expected}")
    message(SEND_ERROR "files in ${DIR}: '${present}', expected '${expected}'")
  endif()
endfunction()
