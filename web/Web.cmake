# The browser build (scripts/web configures it with emcmake): the same sources, with the
# shims of what emscripten's libc++ 13 and C library lack (src/platform/compat/) and the link
# settings of its two programs. The native build never includes this file.
add_compile_options(-fexceptions
  "SHELL:-include ${PROJECT_SOURCE_DIR}/src/platform/compat/StdCompat.h"
  "SHELL:-include ${PROJECT_SOURCE_DIR}/src/platform/compat/StatxCompat.h")
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Set once the programs exist.
function(slime_web_link_options)
  # JavaScript functions are found only in objects linked whole, not in a library's.
  foreach(program slime slime-headless)
    target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/web/JsNumbers.cpp)
  endforeach()
  # The driver runs under node on the machine's own files, as the native one does.
  target_link_options(slime-headless PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/node-descriptors.js")
  set_property(TARGET slime-headless APPEND PROPERTY LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/web/node-descriptors.js)
  # The window runs in the page; the designer data sit in its virtual file system at the path
  # the native program reads, the font where web/font.js points the game, the saves in
  # IndexedDB (web/saves.js); the sound starts on the first gesture (web/audio.js).
  set(page_scripts ${PROJECT_SOURCE_DIR}/web/saves.js ${PROJECT_SOURCE_DIR}/web/font.js
    ${PROJECT_SOURCE_DIR}/web/audio.js)
  target_link_options(slime PRIVATE -sENVIRONMENT=web -lidbfs.js
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/saves.js"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/font.js"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/audio.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@${PROJECT_SOURCE_DIR}/data"
    "SHELL:--preload-file ${SLIME_WEB_FONT}@/fonts/game.ttf")
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  set_property(TARGET slime APPEND PROPERTY LINK_DEPENDS ${page_scripts} ${data_files}
    ${SLIME_WEB_FONT})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL slime_web_link_options)
