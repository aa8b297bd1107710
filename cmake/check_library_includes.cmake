# Checks that every library of src/ includes only its own headers and those of the libraries it links:
# a source or header of src/<folder>/ that includes "<other>/<name>.h" needs the target of <other>
# among the targets its folder's target links, directly or through the PUBLIC (or INTERFACE) links of
# those. The targets and their links are read from the CMakeLists.txt of each folder of src/; a
# folder's target is the one library or program it defines. Headers of the tests and the fuzz
# harnesses are not library headers and are not checked, nor are the includes of tests/ and fuzz/.
#
#   cmake -DSOURCE_DIR=<checkout> -P cmake/check_library_includes.cmake
#
# Ends with an error that lists every include out of place, or a summary when there is none.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give the checkout to check: -DSOURCE_DIR=<folder>")
endif()
set(src ${SOURCE_DIR}/src)

# The target a folder's CMakeLists.txt defines, and its links by kind: <target>_ALL (every link) and
# <target>_PUBLIC (the links that those who link it get as well).
file(GLOB_RECURSE listfiles ${src}/*/CMakeLists.txt)
set(folders)
foreach(listfile ${listfiles})
  get_filename_component(dir ${listfile} DIRECTORY)
  file(RELATIVE_PATH folder ${src} ${dir})
  file(READ ${listfile} text)
  # Comments go; quoted texts (definitions, messages) hold no target or link.
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  string(REGEX REPLACE "\"[^\"]*\"" "" text "${text}")
  string(REPLACE ";" " " text "${text}")
  string(REGEX MATCHALL "(vandrel_library|add_library|add_executable)[ \t\n]*\\([ \t\n]*[A-Za-z0-9_]+" defined
         "${text}")
  list(LENGTH defined count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "src/${folder}/CMakeLists.txt defines ${count} targets; the check knows a folder by its one target")
  endif()
  string(REGEX REPLACE ".*\\([ \t\n]*" "" target "${defined}")
  list(APPEND folders ${folder})
  set(target_of_${folder} ${target})
  list(APPEND targets ${target})

  string(REGEX MATCHALL "target_link_libraries[ \t\n]*\\([^)]*\\)" calls "${text}")
  foreach(call ${calls})
    string(REGEX REPLACE "^target_link_libraries[ \t\n]*\\(|\\)$" "" call "${call}")
    string(REGEX REPLACE "[ \t\n]+" ";" words "${call}")
    list(FILTER words EXCLUDE REGEX "^$")
    list(POP_FRONT words linker)
    set(kind PUBLIC) # the plain form, without a keyword, passes its links on
    foreach(word ${words})
      if(word MATCHES "^(PUBLIC|PRIVATE|INTERFACE|LINK_PUBLIC|LINK_PRIVATE)$")
        set(kind ${word})
      elseif(NOT word MATCHES "::") # the system's libraries (Qt6::Core, pugixml::pugixml) hold no header of ours
        list(APPEND ${linker}_ALL ${word})
        if(kind MATCHES "^(PUBLIC|INTERFACE|LINK_PUBLIC)$")
          list(APPEND ${linker}_PUBLIC ${word})
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# The folder whose library holds a header: the longest folder of src/ its path begins with.
function(owner_folder path out)
  set(best "")
  foreach(folder ${folders})
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if((path MATCHES "^${folder}/") AND length GREATER best_length)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Every target a target reaches: its own links, then the PUBLIC links of each reached target.
function(reached_targets target out)
  set(reached ${${target}_ALL})
  set(queue ${reached})
  while(queue)
    list(POP_FRONT queue next)
    foreach(passed ${${next}_PUBLIC})
      if(NOT passed IN_LIST reached)
        list(APPEND reached ${passed})
        list(APPEND queue ${passed})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

set(faults)
set(checked 0)
foreach(folder ${folders})
  set(target ${target_of_${folder}})
  foreach(linked ${${target}_ALL})
    if(NOT linked IN_LIST targets)
      message(FATAL_ERROR "${target} (src/${folder}) links ${linked}, which no folder of src/ defines")
    endif()
  endforeach()
  reached_targets(${target} reached)
  file(GLOB files ${src}/${folder}/*.h ${src}/${folder}/*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      if(NOT DEFINED owner_of_${header})
        owner_folder("${header}" owner_of_${header})
      endif()
      set(owner "${owner_of_${header}}")
      if(owner STREQUAL "")
        continue()
      endif()
      math(EXPR checked "${checked} + 1")
      set(owner_target ${target_of_${owner}})
      if(NOT owner_target STREQUAL target AND NOT owner_target IN_LIST reached)
        list(APPEND faults "${shown}: ${target} includes \"${header}\" of ${owner_target}, which it does not link")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH folders folder_count)
if(faults)
  list(LENGTH faults fault_count)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "${fault_count} includes of a library that is not linked:\n  ${listed}")
endif()
message(STATUS "${checked} includes of ${folder_count} libraries of src/ checked: each library includes only what it links")
