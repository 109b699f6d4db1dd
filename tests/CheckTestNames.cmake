# Fails when a test's name carries its parameter's printed value, "# GetParam()
# = 24-byte object <50-39 A8-37 ...>" and the like: such names change from run
# to run with the pointers in them, and no one can type them after ctest -R.
# Every parameterised suite names its cases with a name generator instead.
#   cmake -D CTEST=<ctest> -D BUILD_DIR=<build folder> -P CheckTestNames.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${status}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(bad "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  math(EXPR count "${count} + 1")
  if(name MATCHES "GetParam\\(\\)|TypeParam =|-byte object|[ \t#]")
    string(APPEND bad "\n  ${name}")
  endif()
endforeach()

if(count EQUAL 0)
  message(FATAL_ERROR "ctest -N listed no tests in ${BUILD_DIR}")
endif()
if(bad)
  message(FATAL_ERROR "test names with a printed parameter (give the suite a name generator):${bad}")
endif()
message(STATUS "${count} test names, all readable")
