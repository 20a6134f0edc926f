# cmake -DDOXYGEN=<doxygen> -DDOXYFILE=<file> -DHEADERS=<headers and folders>
#       [-DINPUT=<inputs> -DOUTPUT=<folder>] -P CheckedDoxygen.cmake
#
# Runs doxygen on DOXYFILE, whose warnings are errors, after checking that
# every header of HEADERS (a list; folders stand for their *.hpp) opens with
# a \file comment: doxygen passes over the free functions and macros of an
# undocumented file without a word. With INPUT, the same settings are run on
# those inputs instead, writing to OUTPUT: how a test tries a fixture.

set(headers)
foreach(entry IN LISTS HEADERS)
  if(IS_DIRECTORY ${entry})
    file(GLOB found ${entry}/*.hpp)
    list(APPEND headers ${found})
  else()
    list(APPEND headers ${entry})
  endif()
endforeach()

set(failed FALSE)
foreach(header IN LISTS headers)
  file(STRINGS ${header} file_comment REGEX "^[ \t]*(///|/\\*\\*|//!)[ \t]*[\\\\@]file")
  if(NOT file_comment)
    message("${header}: no \\file comment: its free functions and macros would go undocumented unnoticed")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the reference documentation has headers without a \\file comment")
endif()

set(config ${DOXYFILE})
if(DEFINED INPUT)
  string(REPLACE ";" "\" \"" quoted "${INPUT}")
  set(config ${OUTPUT}/Doxyfile)
  file(MAKE_DIRECTORY ${OUTPUT})
  file(WRITE ${config} "@INCLUDE = \"${DOXYFILE}\"\nINPUT = \"${quoted}\"\nOUTPUT_DIRECTORY = \"${OUTPUT}\"\nUSE_MDFILE_AS_MAINPAGE =\n")
endif()

execute_process(COMMAND ${DOXYGEN} ${config} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "doxygen warned (each warning above is an error)")
endif()
