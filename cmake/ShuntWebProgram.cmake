# The game as a page's program (app/shunt under emscripten): shunt.js,
# shunt.wasm and shunt.data, the resources and the font packed in a file
# system image that the page loads before the game starts.
set(SHUNT_WEB_FONT "" CACHE FILEPATH "The font the page packs (scripts/build --web cuts it to the game's characters)")
if(NOT SHUNT_WEB_FONT)
  message(FATAL_ERROR "SHUNT_WEB_FONT is not set: build the page with scripts/build --web")
endif()
set_target_properties(shunt PROPERTIES SUFFIX ".js")
target_sources(shunt PRIVATE ${CMAKE_SOURCE_DIR}/app/shunt/PageHooks.cpp)
target_link_options(shunt PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sDISABLE_EXCEPTION_CATCHING=0 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS,ENV,IDBFS,addRunDependency,removeRunDependency,UTF8ToString]
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/Assets/Resources@/Assets/Resources"
  "SHELL:--preload-file ${SHUNT_WEB_FONT}@/fonts/shunt-cjk.ttf")
set_property(TARGET shunt APPEND PROPERTY LINK_DEPENDS ${SHUNT_WEB_FONT})
