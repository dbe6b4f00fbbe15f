# Pictures and sprite sheets, drawn from the descriptions in art/ by
# tools/art/build.py (SVG rendered with rsvg-convert, sheets packed by
# peace_pack). One build step per sheet or picture group, so they run in
# parallel; each step keeps its rendered pictures in ART_WORK and draws again
# only those whose drawing changed.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ART_TOOL ${CMAKE_SOURCE_DIR}/tools/art/build.py)
set(ART_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(ART_WORK ${CMAKE_BINARY_DIR}/art-work)
file(GLOB ART_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/art/build.py ${CMAKE_SOURCE_DIR}/tools/art/peaceart/*.py ${ART_DIR}/*.toml
  ${CMAKE_CURRENT_SOURCE_DIR}/lists/db_stage_parameter.plist)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ART_SOURCES})

execute_process(
  COMMAND ${Python3_EXECUTABLE} ${ART_TOOL} list --art ${ART_DIR}
  OUTPUT_VARIABLE ART_GROUPS RESULT_VARIABLE ART_LIST_RESULT ERROR_VARIABLE ART_LIST_ERROR
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT ART_LIST_RESULT EQUAL 0)
  message(FATAL_ERROR "tools/art/build.py list failed: ${ART_LIST_ERROR}")
endif()

string(REGEX MATCHALL "[^\n]+" ART_GROUP_LINES "${ART_GROUPS}")
set(ART_OUTPUTS)
foreach(line IN LISTS ART_GROUP_LINES)
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 group)
  list(SUBLIST fields 1 -1 relative_outputs)
  set(outputs)
  foreach(relative IN LISTS relative_outputs)
    list(APPEND outputs ${PEACE_RESOURCE_DIR}/${relative})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env RSVG_CONVERT=${RSVG_CONVERT}
      ${Python3_EXECUTABLE} ${ART_TOOL} build ${group} --art ${ART_DIR} --out ${PEACE_RESOURCE_DIR}
      --work ${ART_WORK} --packer $<TARGET_FILE:peace_pack>
    DEPENDS ${ART_SOURCES} peace_pack
    COMMENT "Drawing ${group}"
    VERBATIM)
  list(APPEND ART_OUTPUTS ${outputs})
endforeach()
add_custom_target(resources_art ALL DEPENDS ${ART_OUTPUTS})
