# torvanel_add_test(<name> SOURCES ... [LIBRARIES ...] LABEL <label> [TIMEOUT seconds]
#                   [PAINTS | DECORATED | SCREENS <config>] [SERIAL] [OWN_MAIN] [SCALED_AT ratios...])
#
# Builds one GoogleTest program <name> and registers each of its tests with
# ctest as <name>.<Suite>.<Case>, labelled <label>. PAINTS runs it on Qt's
# offscreen platform as a display without a window manager (top-level
# windows get no decorations); DECORATED on the offscreen platform as it
# comes, which adds two pixels around them; SCREENS on the offscreen platform
# with the screens of its JSON config file. SERIAL runs it alone; OWN_MAIN
# links no main of GoogleTest's. SCALED_AT registers the tests once for each
# device pixel ratio, as <name>.ratio_<ratio>.<Suite>.<Case> (a dot in the
# ratio becomes _). Tests are listed when they first run, so that a build
# never starts a window system.
include(GoogleTest)

function(torvanel_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "PAINTS;DECORATED;SERIAL;OWN_MAIN" "LABEL;TIMEOUT;SCREENS" "SOURCES;LIBRARIES;SCALED_AT")
  add_executable(${name} ${test_SOURCES})
  target_link_libraries(${name} PRIVATE ${test_LIBRARIES} GTest::gtest)
  if(NOT test_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()

  if(NOT test_TIMEOUT)
    set(test_TIMEOUT 120)
  endif()
  set(properties LABELS ${test_LABEL} TIMEOUT ${test_TIMEOUT})
  if(test_PAINTS)
    list(APPEND properties ENVIRONMENT "${TORVANEL_TEST_ENV}")
  elseif(test_DECORATED)
    list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  elseif(test_SCREENS)
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${test_SCREENS}")
  endif()
  if(test_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(NOT test_SCALED_AT)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." PROPERTIES ${properties} DISCOVERY_MODE PRE_TEST)
  endif()
  foreach(ratio IN LISTS test_SCALED_AT)
    string(REPLACE "." "_" suffix "${ratio}")
    gtest_discover_tests(${name} TEST_PREFIX "${name}.ratio_${suffix}."
      PROPERTIES ${properties} ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:${ratio}" DISCOVERY_MODE PRE_TEST)
  endforeach()
endfunction()
