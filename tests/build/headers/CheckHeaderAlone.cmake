# Compiles SOURCE, which includes HEADER and nothing else, with the public
# include directories (and Qt's), and fails when it does not compile or,
# unless QT_ALLOWED, when the compiler's include trace shows a header from Qt.
include(${INCLUDE_DIRECTORIES})

set(flags -std=c++20 -fPIC -fsyntax-only -H)
# The system's own include directory stays last, where the compiler keeps it.
list(REMOVE_DUPLICATES QT_INCLUDES)
list(REMOVE_ITEM QT_INCLUDES /usr/include)
foreach(directory IN LISTS PUBLIC_INCLUDES QT_INCLUDES)
  list(APPEND flags -I${directory})
endforeach()

execute_process(COMMAND ${COMPILER} ${flags} ${SOURCE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE trace)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} does not compile on its own:\n${output}${trace}")
endif()

if(QT_ALLOWED)
  message(STATUS "${HEADER} compiles on its own")
  return()
endif()

# -H prints one line per included file, dots first, then its path.
string(REGEX MATCHALL "[^\n]*/(Qt[A-Za-z]*|qt6)/[^\n]*" qtHeaders "${trace}")
if(qtHeaders)
  list(GET qtHeaders 0 first)
  string(REGEX REPLACE "^[. ]+" "" first "${first}")
  message(FATAL_ERROR "${HEADER} pulls in Qt: ${first}")
endif()
message(STATUS "${HEADER} compiles on its own without Qt")
