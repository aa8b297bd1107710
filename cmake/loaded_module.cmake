# The program's modules: shared libraries it does not link but loads on first use
# (foundation/loaded_module.h). A module lies in <libdir>/vandrel, installed and in the build tree
# alike, and the program finds it from its own folder.
include(GNUInstallDirs)

# Makes the shared library target a module. Every symbol it needs must be in the libraries it names
# (but for the sanitizer runtimes of the fuzz build):
# a missing one fails the build, not the load. The one source that loads it (LOADER_SOURCE of the
# target LOADER_TARGET) learns where it lies as <PREFIX>_MODULE_FOLDER, relative to the program's
# folder, and <PREFIX>_MODULE_FILE; only that source, so that the other sources of the loader's
# target keep sharing their precompiled headers.
function(vandrel_loaded_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LOADER_TARGET;LOADER_SOURCE;PREFIX" "")
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  # clang links its sanitizer runtimes into the program only, so a module of the fuzz build leaves
  # their symbols to the program that loads it.
  if(NOT VANDREL_FUZZ)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  # A module links the static library whose interface it implements, and with it that library's own
  # links (pugixml, Fontconfig, the Qt libraries of the widgets); it takes from them only what it
  # calls and names as needed only the shared libraries it calls, so loading it loads no more.
  target_link_options(${target} PRIVATE -Wl,--as-needed)
  # The linker drops a library that no symbol of the module calls directly (--as-needed, the
  # compiler's default), and an optimized module may call the C library only through Qt and the
  # C++ library: the C library stays named, as every shared library must name it.
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
  set(destination ${CMAKE_INSTALL_LIBDIR}/vandrel)
  file(RELATIVE_PATH folder ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/vandrel)
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${destination})
  set_source_files_properties(${arg_LOADER_SOURCE} TARGET_DIRECTORY ${arg_LOADER_TARGET} PROPERTIES COMPILE_DEFINITIONS
    "${arg_PREFIX}_MODULE_FOLDER=\"${folder}\";${arg_PREFIX}_MODULE_FILE=\"$<TARGET_FILE_NAME:${target}>\"")
  install(TARGETS ${target} LIBRARY DESTINATION ${destination})
endfunction()
