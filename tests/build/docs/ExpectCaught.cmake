# cmake -DCHECKED=<CheckedDoxygen.cmake> -DDOXYGEN=<doxygen> -DDOXYFILE=<file>
#       -DFIXTURE=<header> -DOUTPUT=<folder> -DEXPECTED=<regex> -P ExpectCaught.cmake
# Passes when the documentation check fails on FIXTURE and says EXPECTED.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DDOXYGEN=${DOXYGEN} -DDOXYFILE=${DOXYFILE} -DHEADERS=${FIXTURE} -DINPUT=${FIXTURE}
          -DOUTPUT=${OUTPUT} -P ${CHECKED}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the documentation check let the fixture through")
endif()
if(NOT output MATCHES "${EXPECTED}")
  message(FATAL_ERROR "the documentation check failed, but without saying: ${EXPECTED}")
endif()
