# Layer targets that can only include what they are allowed to.
#
# Every library of the game sees the source tree through an include folder of its own in the build
# tree, which holds links to its own source folders only. A target sees its own folders and those of
# the targets it links, so an include that reaches up a layer (the play field including a screen, the
# engine including the game) names a file that is not there and fails to build.

# brickfall_layer_includes(<target> <folder>...): <target> publishes the given source folders
# (relative to the project root) as its include folders.
function(brickfall_layer_includes target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# brickfall_layer_sources(<var> <folder>...): the .cpp files under the given folders.
function(brickfall_layer_sources var)
  set(globs)
  foreach(folder IN LISTS ARGN)
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# brickfall_header_check(<target> <folder>... [EXCLUDE <folder>...]): compiles every header under the
# given folders (relative to the project root; those under an EXCLUDE folder left out) on its own with
# the include folders of <target> and what it links, so a header that only the layers above include is
# held to the same rule (and each header is known to stand on its own). The header is named by its full
# path, so what it includes is found only through those folders.
function(brickfall_header_check target)
  cmake_parse_arguments(PARSE_ARGV 1 check "" "" "EXCLUDE")
  set(globs)
  foreach(folder IN LISTS check_UNPARSED_ARGUMENTS)
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${globs})
  set(excluded_globs)
  foreach(folder IN LISTS check_EXCLUDE)
    list(APPEND excluded_globs ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  if(excluded_globs)
    file(GLOB_RECURSE excluded CONFIGURE_DEPENDS ${excluded_globs})
    if(excluded)
      list(REMOVE_ITEM headers ${excluded})
    endif()
  endif()
  set(checks)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    string(MAKE_C_IDENTIFIER ${relative} id)
    set(check ${CMAKE_BINARY_DIR}/layers/checks/${target}/${id}.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
    list(APPEND checks ${check})
  endforeach()
  if(checks)
    # The target's own include folders and what it links, not the target itself (that would be a cycle).
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links)
    endif()
    add_library(${target}_headers OBJECT ${checks})
    target_include_directories(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_link_libraries(${target}_headers PRIVATE ${links})
    add_dependencies(${target} ${target}_headers)
  endif()
endfunction()
