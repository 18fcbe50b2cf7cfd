# The browser build (scripts/web configures it with emcmake): the same sources, with the
# standard-library shims that emscripten's libc++ 13 needs and the link settings of its two
# programs. The native build never includes this file.
add_compile_options(-fexceptions -include ${PROJECT_SOURCE_DIR}/src/platform/compat/StdCompat.h)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Set once the programs exist.
function(slime_web_link_options)
  # The driver runs under node on the machine's own files, as the native one does.
  target_link_options(slime-headless PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  # The window runs in the page; the designer data and the font sit in its virtual file system
  # at the paths the native program looks at.
  target_link_options(slime PRIVATE -sENVIRONMENT=web
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@${PROJECT_SOURCE_DIR}/data"
    "SHELL:--preload-file ${SLIME_WEB_FONT}@${SLIME_WEB_FONT}")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL slime_web_link_options)
