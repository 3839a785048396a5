# The browser build: emcmake cmake -S . -B build/web -DVORA_WEB_PREFIX=<prefix> -DCMAKE_BUILD_TYPE=Release
# The pages land in build/web/web/. Nothing here starts a thread, so the pages need no cross-origin
# isolation headers.
set(VORA_TESTS OFF CACHE BOOL "The tests run natively only" FORCE)
set(VORA_BENCH OFF CACHE BOOL "The benchmarks run natively only" FORCE)
set(VORA_WEB_PREFIX "" CACHE PATH "Dependency prefix of scripts/web/deps.sh (include/, lib/)")
set(VORA_WEB_OUT "${CMAKE_BINARY_DIR}/web")
if(NOT VORA_WEB_PREFIX)
  message(STATUS "No VORA_WEB_PREFIX: only the pure core, the level tool and the generation page")
  set(VORA_PURE_ONLY ON)
endif()

# The host's header-only libraries, each folder on its own: /usr/include itself would put the
# host's C library in front of emscripten's.
set(vora_host_include "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${vora_host_include}")
foreach(dir nlohmann CLI)
  if(NOT EXISTS "${vora_host_include}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${vora_host_include}/${dir}" SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${vora_host_include}")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${vora_host_include}")
# The desktop's drivers that have a browser form (*_web.cpp) or none: libcurl's thread, GSettings,
# the reminders over D-Bus and the user's systemd timers.
set(VORA_WEB_EXCLUDE src/engine/platform/curl_web_client.cpp src/engine/platform/desktop_motion.cpp
    src/engine/platform/dbus_notifier.cpp src/engine/platform/desktop_notification_driver.cpp
    src/engine/platform/systemd_timers.cpp)
# No threads in the browser: the targets that name them link nothing more.
add_library(Threads::Threads INTERFACE IMPORTED)

# Debian's emscripten runs its JavaScript optimiser on Debian's node, which finds acorn only there.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs)
# -sUSE_SDL=0 keeps emscripten's own SDL1 headers off the include path; the game's SDL2 comes
# from the prefix. The code throws and catches, so exceptions are on everywhere.
add_compile_options(-sUSE_SDL=0 -fexceptions)
add_link_options(-sUSE_SDL=0 -fexceptions -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sEXIT_RUNTIME=1)
# <coroutine> (cmake/web/include): this libc++ has only the experimental header.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/include")

# Places a page (NAME.html, .js, .wasm, .data) of target TARGET in build/web/web/.
function(vora_web_page TARGET NAME)
  set_target_properties(${TARGET} PROPERTIES OUTPUT_NAME ${NAME} SUFFIX ".html"
                        RUNTIME_OUTPUT_DIRECTORY "${VORA_WEB_OUT}")
endfunction()

function(vora_web_pages)
  # The level generation page: the hashes of the golden level test, computed in the browser.
  add_executable(vora-generate "${CMAKE_SOURCE_DIR}/cmake/web/generate_page.cpp")
  target_link_libraries(vora-generate PRIVATE vora_generation)
  target_link_options(vora-generate PRIVATE "--preload-file=${CMAKE_SOURCE_DIR}/assets/params@/assets/params"
                      "--shell-file=${CMAKE_SOURCE_DIR}/cmake/web/generate_shell.html"
                      "--pre-js=${CMAKE_SOURCE_DIR}/cmake/web/page.js")
  set_property(TARGET vora-generate APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/cmake/web/generate_shell.html"
               "${CMAKE_SOURCE_DIR}/cmake/web/page.js")
  vora_web_page(vora-generate generate)
  # The level tool runs in the browser too (node build/web/vora-level.js ...).
  set_target_properties(vora-level PROPERTIES SUFFIX ".js")
  # Compiled at once: node has fetch, which this emscripten would try on the .wasm file's path.
  target_link_options(vora-level PRIVATE -sWASM_ASYNC_COMPILATION=0
                      "--preload-file=${CMAKE_SOURCE_DIR}/assets/params@/assets/params"
                      "--preload-file=${CMAKE_SOURCE_DIR}/assets/levelpacks@/assets/levelpacks")
endfunction()

# An imported static library of the prefix: the first of the archive names that exists.
function(vora_web_library TARGET)
  cmake_parse_arguments(L "" "" "NAMES;INCLUDES;DEPS" ${ARGN})
  set(found "")
  foreach(name ${L_NAMES})
    if(NOT found AND EXISTS "${VORA_WEB_PREFIX}/lib/lib${name}.a")
      set(found "${VORA_WEB_PREFIX}/lib/lib${name}.a")
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "The prefix ${VORA_WEB_PREFIX} has none of lib{${L_NAMES}}.a (scripts/web/deps.sh builds it)")
  endif()
  add_library(${TARGET} STATIC IMPORTED GLOBAL)
  set(includes "")
  foreach(dir ${L_INCLUDES})
    list(APPEND includes "${VORA_WEB_PREFIX}/include${dir}")
  endforeach()
  set_target_properties(${TARGET} PROPERTIES IMPORTED_LOCATION "${found}" INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                        INTERFACE_LINK_LIBRARIES "${L_DEPS}")
endfunction()

# A FreeType built with its own copy of zlib (its gzip module) exports some of zlib's names, which
# then clash with zlib's own archive in the link. Such an archive is used without its gzip module:
# a copy in the build folder, and entry points that report gzip as unsupported.
function(vora_web_freetype_without_own_zlib)
  get_target_property(archive vora_web_freetype IMPORTED_LOCATION)
  set(work "${CMAKE_BINARY_DIR}/web-deps")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND "${CMAKE_AR}" x "${archive}" ftgzip.c.o WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc
                  OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${work}/ftgzip.c.o")
    return()
  endif()
  execute_process(COMMAND "${CMAKE_NM}" -g --defined-only "${work}/ftgzip.c.o" OUTPUT_VARIABLE symbols
                  ERROR_QUIET)
  file(REMOVE "${work}/ftgzip.c.o")
  if(NOT symbols MATCHES " inflateInit_")
    return()
  endif()
  message(STATUS "FreeType of the prefix carries zlib's names: linking it without its gzip module")
  file(COPY_FILE "${archive}" "${work}/libfreetype.a")
  execute_process(COMMAND "${CMAKE_AR}" d "${work}/libfreetype.a" ftgzip.c.o COMMAND_ERROR_IS_FATAL ANY)
  add_library(vora_web_freetype_gzip STATIC "${CMAKE_SOURCE_DIR}/cmake/web/freetype_no_gzip.cpp")
  set_target_properties(vora_web_freetype PROPERTIES IMPORTED_LOCATION "${work}/libfreetype.a")
  set_property(TARGET vora_web_freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES vora_web_freetype_gzip)
endfunction()

# The targets the platform modules link, from the prefix. The archives are linked by path: a -l
# name such as -lSDL2_mixer would quietly switch on emscripten's own port of it.
function(vora_web_dependencies)
  # The routines' symmetric transfer (an await_suspend that returns the next coroutine) is a
  # guaranteed tail call, which WebAssembly has only as the tail-call feature. The pure core has no
  # routines and builds without it, so its level tool also runs on a node without the feature.
  add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
  add_link_options(-mtail-call)
  vora_web_library(vora_web_zlib NAMES z)
  vora_web_library(vora_web_png NAMES png16 png DEPS vora_web_zlib)
  vora_web_library(vora_web_freetype NAMES freetype INCLUDES /freetype2 DEPS vora_web_png vora_web_zlib)
  vora_web_freetype_without_own_zlib()
  vora_web_library(vora_web_harfbuzz NAMES harfbuzz INCLUDES /harfbuzz DEPS vora_web_freetype)
  vora_web_library(vora_web_icudata NAMES icudata)
  vora_web_library(PkgConfig::ICU NAMES icuuc INCLUDES /. DEPS vora_web_icudata)
  vora_web_library(PkgConfig::FRIBIDI NAMES fribidi INCLUDES /fribidi /.)
  vora_web_library(SQLite::SQLite3 NAMES sqlite3 INCLUDES /.)
  # SDL2 draws through WebGL (emscripten's GL library) and keeps its own event and audio glue.
  vora_web_library(SDL2::SDL2 NAMES SDL2 INCLUDES /SDL2 /. DEPS "-lGL")
  vora_web_library(SDL2_image::SDL2_image NAMES SDL2_image INCLUDES /SDL2 DEPS SDL2::SDL2 vora_web_png vora_web_zlib)
  vora_web_library(SDL2_ttf::SDL2_ttf NAMES SDL2_ttf INCLUDES /SDL2 DEPS SDL2::SDL2 vora_web_harfbuzz vora_web_freetype)
  vora_web_library(SDL2_mixer::SDL2_mixer NAMES SDL2_mixer INCLUDES /SDL2 DEPS SDL2::SDL2)
  vora_web_library(PkgConfig::IMGUI NAMES imgui INCLUDES /imgui /imgui/backends DEPS SDL2::SDL2)
  # Not in the browser: libcurl (the fetch driver speaks instead) and GSettings (the page's
  # prefers-reduced-motion answers).
  add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
  add_library(PkgConfig::GIO INTERFACE IMPORTED GLOBAL)
  set(HTTPLIB_FOUND FALSE PARENT_SCOPE)
endfunction()

# The game's page: build/web/web/vora.html with the assets preloaded under /assets and the fonts
# the font chain looks for under /usr/share/fonts.
function(vora_web_game_page)
  vora_web_page(vora vora)
  target_link_libraries(vora PRIVATE "-lidbfs.js")
  # The fonts of the font chain and the consent screen, at the paths FontLocator searches. The CJK
  # collections (about 20 MB each) are left out: the page would be several times its size budget.
  set(fonts "")
  foreach(name NotoSans-Regular.ttf NotoSansArabic-Regular.ttf NotoSansArabic-Bold.ttf NotoSansHebrew-Regular.ttf
               NotoSansDevanagari-Regular.ttf NotoSansDevanagari-Bold.ttf NotoSansThai-Regular.ttf
               NotoSansThai-Bold.ttf DejaVuSans.ttf)
    file(GLOB_RECURSE found "/usr/share/fonts/*/${name}")
    foreach(font ${found})
      list(APPEND fonts "--preload-file=${font}@${font}")
    endforeach()
  endforeach()
  target_link_options(vora PRIVATE "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets" ${fonts}
                      "--shell-file=${CMAKE_SOURCE_DIR}/cmake/web/shell.html"
                      "--pre-js=${CMAKE_SOURCE_DIR}/cmake/web/game.js" "--pre-js=${CMAKE_SOURCE_DIR}/cmake/web/page.js"
                      -sFETCH=1 -sMAX_WEBGL_VERSION=2 -sINITIAL_MEMORY=134217728
                      "--js-library=${CMAKE_SOURCE_DIR}/cmake/web/sdl_glue.js"
                      "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['vora_sdl_glue']")
  set_property(TARGET vora APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/cmake/web/shell.html"
               "${CMAKE_SOURCE_DIR}/cmake/web/page.js" "${CMAKE_SOURCE_DIR}/cmake/web/game.js"
               "${CMAKE_SOURCE_DIR}/cmake/web/sdl_glue.js")
endfunction()
