# Checks that every header of one folder of src/ compiles on its own: each is compiled alone, with
# the flags its library's sources are compiled with but without the precompiled headers and the
# batches of the unity build, which would hand it what it does not include itself.
#
#   cmake -DSOURCE_DIR=<checkout> -DFOLDER=<folder of src/> -DTARGET=<its library>
#         -DCOMMANDS=<build>/compile_commands.json -P cmake/check_headers_alone.cmake
#
# A header of a subfolder that has a library of its own (src/windows/horse/) is checked with that
# folder, not with its parent. Ends with an error that lists every header that does not compile alone
# with the compiler's first error, or a summary when all do.
cmake_minimum_required(VERSION 3.25)

foreach(needed SOURCE_DIR FOLDER TARGET COMMANDS)
  if(NOT ${needed})
    message(FATAL_ERROR "Give -D${needed}=...: see the head of this script")
  endif()
endforeach()

# The compile command of one of the library's own sources.
file(READ ${COMMANDS} commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(command "")
foreach(index RANGE ${last})
  string(JSON entry_command GET "${commands}" ${index} command)
  if(entry_command MATCHES "CMakeFiles/${TARGET}\\.dir/")
    set(command "${entry_command}")
    break()
  endif()
endforeach()
if(command STREQUAL "")
  message(FATAL_ERROR "${COMMANDS} holds no compile command of ${TARGET}")
endif()

# Its flags without the source, the object, the dependency file and the precompiled headers.
separate_arguments(words UNIX_COMMAND "${command}")
set(flags)
set(skip_next FALSE)
foreach(word ${words})
  if(skip_next)
    set(skip_next FALSE)
  elseif(word MATCHES "^(-o|-c|-MF|-MT|-MQ|-include|-Xclang)$")
    set(skip_next TRUE)
  elseif(word MATCHES "^(-MD|-MMD|-Winvalid-pch)$" OR word MATCHES "cmake_pch" OR word MATCHES "ccache$")
  else()
    list(APPEND flags "${word}")
  endif()
endforeach()
list(POP_FRONT flags compiler)

file(GLOB headers ${SOURCE_DIR}/src/${FOLDER}/*.h)
list(SORT headers)
set(failed 0)
set(report "")
foreach(header ${headers})
  execute_process(COMMAND ${compiler} ${flags} -fsyntax-only -x c++ -include ${header} /dev/null
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    math(EXPR failed "${failed} + 1")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${header})
    string(REGEX MATCH "[^\n]*error:[^\n]*" first_error "${errors}")
    string(APPEND report "\n  ${shown}: ${first_error}")
  endif()
endforeach()

list(LENGTH headers checked)
if(failed GREATER 0)
  message(FATAL_ERROR "${failed} of ${checked} headers of src/${FOLDER} do not compile on their own:${report}")
endif()
message(STATUS "${checked} headers of src/${FOLDER} compile on their own")
