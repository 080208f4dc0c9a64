# The page of the browser build: index.html, index.js, index.wasm and index.data in
# TALLGRASS_WEB_PAGE_DIR (build/web), each with a gzipped twin the page's server sends.
# index.data holds the resources at /resources and the fonts at the paths the game
# looks for them on Debian: Quicksand as shipped, Noto Color Emoji cut down to the
# glyphs the game draws.

set(TALLGRASS_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the browser build's page goes")
set(web_src ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web)
set(web_fonts ${CMAKE_BINARY_DIR}/web-fonts)
set(system_fonts /usr/share/fonts/truetype)
set(emoji_font ${system_fonts}/noto/NotoColorEmoji.ttf)
foreach(font IN ITEMS ${emoji_font} ${system_fonts}/quicksand/Quicksand-Regular.ttf ${system_fonts}/quicksand/Quicksand-Bold.ttf)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "The page needs ${font} (Debian's fonts-noto-color-emoji and fonts-quicksand)")
  endif()
endforeach()

# The emoji the game can draw: the sprite manifest's, and any a text or a source names.
file(GLOB_RECURSE emoji_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/*.json ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${web_fonts}/NotoColorEmoji.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_fonts}
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/emoji-text.py ${CMAKE_CURRENT_SOURCE_DIR} > ${web_fonts}/emoji.txt
  COMMAND /usr/bin/python3 -m fontTools.subset ${emoji_font} --text-file=${web_fonts}/emoji.txt
          --layout-features=* --output-file=${web_fonts}/NotoColorEmoji.ttf
  DEPENDS ${emoji_sources} ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/emoji-text.py
  COMMENT "Cutting the emoji font down to the game's glyphs"
  VERBATIM)
add_custom_target(tallgrass_web_fonts DEPENDS ${web_fonts}/NotoColorEmoji.ttf)
add_dependencies(tallgrass tallgrass_web_fonts)

# Library functions the page needs that nothing in C names: SDL's audio resumes its
# context on the first tap (browsers start audio only after one). In a file, since a
# '$' does not survive the shell and Ninja's quoting.
set(web_library_funcs ${CMAKE_BINARY_DIR}/web-library-funcs.json)
file(WRITE ${web_library_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

file(GLOB_RECURSE web_resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/*)
set_target_properties(tallgrass PROPERTIES
  OUTPUT_NAME index
  SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${TALLGRASS_WEB_PAGE_DIR}
  LINK_DEPENDS "${web_src}/shell.html;${web_src}/page.js;${web_fonts}/NotoColorEmoji.ttf;${web_resources}")
target_link_options(tallgrass PRIVATE
  --shell-file ${web_src}/shell.html
  --pre-js ${web_src}/page.js
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/resources@/resources"
  "SHELL:--preload-file ${web_fonts}/NotoColorEmoji.ttf@${emoji_font}"
  "SHELL:--preload-file ${system_fonts}/quicksand/Quicksand-Regular.ttf@${system_fonts}/quicksand/Quicksand-Regular.ttf"
  "SHELL:--preload-file ${system_fonts}/quicksand/Quicksand-Bold.ttf@${system_fonts}/quicksand/Quicksand-Bold.ttf"
  -lidbfs.js
  -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sMINIFY_HTML=0
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','FS']"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_library_funcs})

# The gzipped twins: the server sends them to browsers that take gzip.
add_custom_command(TARGET tallgrass POST_BUILD
  COMMAND /bin/sh -c "for f in index.html index.js index.wasm index.data; do gzip -9 -n -k -f \"$f\"; done"
  WORKING_DIRECTORY ${TALLGRASS_WEB_PAGE_DIR}
  VERBATIM)
