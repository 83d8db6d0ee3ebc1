# The browser build's settings, read by the top-level CMakeLists under
# emscripten. scripts/build --web configures it with the libraries of
# scripts/web-deps on the pkg-config path.

# The JSON library is headers only: the host's copy serves, seen through a
# folder of its own so no other host header is on the path.
set(shunt_json_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${shunt_json_include})
if(NOT EXISTS ${shunt_json_include}/nlohmann)
  if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install the Debian package nlohmann-json3-dev (scripts/setup does)")
  endif()
  file(CREATE_LINK /usr/include/nlohmann ${shunt_json_include}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${shunt_json_include})

# A few callers log a failure they catch (a bad event message, a broken
# preview) rather than end the game, so the browser build catches too.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
# EM_ASM blocks name their arguments $0, $1.
add_compile_options(-Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)
# A routine that resumes another hands over with a tail call.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# Where scripts/web-deps put the libraries; pkg-config looks there and
# nowhere else, so no host library's headers reach the browser build.
set(SHUNT_WEB_PREFIX "" CACHE STRING "The prefix of the browser build's libraries")
if(NOT SHUNT_WEB_PREFIX)
  message(FATAL_ERROR "SHUNT_WEB_PREFIX is not set: build the page with scripts/build --web")
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${SHUNT_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# The libraries are linked by their paths: emcc reads a bare -lSDL2 as a
# request for its own SDL2 port, which would be downloaded.
list(APPEND CMAKE_FIND_ROOT_PATH ${SHUNT_WEB_PREFIX})

# The toolchain's own gaps in C++20, filled for the code that uses them.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
