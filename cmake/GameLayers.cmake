# The game builds as one library per layer, lowest first; each links only the layers
# below it, so a call that runs upward is refused by the linker (see
# peace_link_check) as an include that does is refused by tests/layers.

# A layer's library of every source in its folders; BELOW names the layers it uses.
function(peace_game_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;BELOW" ${ARGN})
  set(sources)
  foreach(folder ${LAYER_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # The program's entry point is the program's, not a layer's.
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/app/main.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${LAYER_BELOW} PRIVATE nlohmann_json::nlohmann_json)
  # The layers share one precompiled header: their flags are the same.
  if(TARGET peace_model AND NOT name STREQUAL "peace_model")
    target_precompile_headers(${name} REUSE_FROM peace_model)
  else()
    target_precompile_headers(${name} PRIVATE ${PEACE_COMMON_HEADERS})
  endif()
endfunction()

# A program made of every object of one layer and what it pulls from the layers below:
# its link fails when the layer calls a function defined above it, which the includes
# need not show (declared in a header below, defined in a folder above).
function(peace_link_check layer)
  set(check ${layer}_link_check)
  add_executable(${check} ${CMAKE_SOURCE_DIR}/cmake/LinkCheckMain.cpp)
  target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  set_target_properties(${check} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link-checks)
  # Nothing runs it: only the link matters, so nothing of it is kept.
  target_link_options(${check} PRIVATE -s)
endfunction()
