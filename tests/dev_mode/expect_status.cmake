# Runs TOOL with the ;-separated ARGUMENTS and fails unless it exits with STATUS.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${TOOL} ${arguments} RESULT_VARIABLE actual OUTPUT_QUIET ERROR_VARIABLE message)
if(NOT actual STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit ${STATUS}, got ${actual}: ${message}")
endif()
message(STATUS "exit ${actual}: ${message}")
