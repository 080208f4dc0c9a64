# The browser build (emcmake cmake ... -DTALLGRASS_WEB_DEPS=PREFIX): the libraries come
# from the prefix tools/web/build-deps.sh fills, linked as static archives by path (a
# -l name would make emcc reach for its own ports, which download at build time). The
# targets carry the names the native build finds through pkg-config, so the layers
# below link the same way in both builds. Fonts are preloaded at known paths instead of
# fontconfig, and SHA-1 is our own instead of OpenSSL's.

set(TALLGRASS_WEB_DEPS "" CACHE PATH "Prefix of the browser build's libraries (tools/web/build-deps.sh)")
if(NOT TALLGRASS_WEB_DEPS OR NOT EXISTS "${TALLGRASS_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "TALLGRASS_WEB_DEPS must name the prefix tools/web/build-deps.sh prints")
endif()
set(web_lib ${TALLGRASS_WEB_DEPS}/lib)

# Exceptions are off by default in emcc; the game reports data errors with them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 lacks <coroutine> and the floating-point <charconv>: small headers stand in.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_SOURCE_DIR}/src/core/libcxx)
# Its clang 14 takes coroutines from std::experimental whatever std names, and says
# that a later clang will not: this toolchain stays at 14.
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${TALLGRASS_WEB_DEPS}/include/SDL2;${TALLGRASS_WEB_DEPS}/include"
  INTERFACE_LINK_LIBRARIES
    "${web_lib}/libSDL2_mixer.a;${web_lib}/libSDL2_image.a;${web_lib}/libSDL2_ttf.a;${web_lib}/libharfbuzz.a;${web_lib}/libfreetype.a;${web_lib}/libSDL2.a;${web_lib}/libpng16.a;${web_lib}/libz.a")
set(SDL2_INCLUDE_DIRS ${TALLGRASS_WEB_DEPS}/include/SDL2)
add_library(PkgConfig::PNG INTERFACE IMPORTED)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(OpenSSL::Crypto INTERFACE IMPORTED)

# nlohmann's JSON is header-only: its folder alone, not the whole of /usr/include, whose
# C library headers would shadow Emscripten's.
find_path(TALLGRASS_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(web_json_dir ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_json_dir})
file(CREATE_LINK ${TALLGRASS_NLOHMANN_DIR}/nlohmann ${web_json_dir}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_json_dir})
set_property(TARGET nlohmann_json::nlohmann_json PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${web_json_dir})

set(TALLGRASS_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(TALLGRASS_BUILD_BENCH OFF CACHE BOOL "" FORCE)
