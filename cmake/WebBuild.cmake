# The browser build, configured by scripts/build-web with emcmake: SDL2 and its
# libraries come from the prefix that scripts/web/build-libraries filled (static
# libraries built with emcc from Debian's sources), never from emscripten's ports.
#   PEACE_WEB_PREFIX     that prefix
#   PEACE_WEB_RESOURCES  the resources as the page ships them (scripts/web/pack-resources)
set(PEACE_WEB_PREFIX "" CACHE PATH "Libraries built with emcc (scripts/web/build-libraries)")
set(PEACE_WEB_RESOURCES "" CACHE PATH "The resources packed into the page")
if(NOT PEACE_WEB_PREFIX OR NOT PEACE_WEB_RESOURCES)
  message(FATAL_ERROR "The browser build is made by scripts/build-web (PEACE_WEB_PREFIX and PEACE_WEB_RESOURCES)")
endif()
list(PREPEND CMAKE_PREFIX_PATH ${PEACE_WEB_PREFIX})
list(PREPEND CMAKE_FIND_ROOT_PATH ${PEACE_WEB_PREFIX})

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
add_library(peace_sdl INTERFACE)
target_link_libraries(peace_sdl INTERFACE SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
  SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
# The header-only libraries (fast_float) are copied into the prefix from Debian's packages.
target_include_directories(peace_sdl SYSTEM INTERFACE ${PEACE_WEB_PREFIX}/include)

# The game catches a few exceptions (malformed numbers in data); emscripten leaves
# catching off unless asked.
# The game is written against GCC's warnings; clang also reports init overloads that
# the create functions rely on.
add_compile_options(-fexceptions -Wno-overloaded-virtual)
add_link_options(-fexceptions)

# The page: DIR/peace.html with peace.js, peace.wasm and peace.data (the first
# download's resources, preloaded into /resources before the game starts). The
# second package (scripts/build-web makes it with emscripten's file packager) is put
# into the same file system later, through the functions exported for it.
function(peace_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  set(shell ${CMAKE_SOURCE_DIR}/host/web/shell.html)
  target_link_options(${target} PRIVATE
    --shell-file ${shell}
    --preload-file ${PEACE_WEB_RESOURCES}@/resources
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sEXIT_RUNTIME=0
    -sFORCE_FILESYSTEM=1
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency
    -sEXPORTED_FUNCTIONS=_main
    -sMIN_WEBGL_VERSION=1
    # What SDL's audio calls from its own script (emscripten adds them only for its SDL port).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/host/web/sdl_library_functions.json
    -sENVIRONMENT=web
    # The page is small; Debian has no htmlmin to shrink it further.
    -sMINIFY_HTML=0)
  # A changed resource packs the data file again.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${PEACE_WEB_RESOURCES}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${packed})
endfunction()
