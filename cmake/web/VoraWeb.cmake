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
# No threads in the browser: the targets that name them link nothing more.
add_library(Threads::Threads INTERFACE IMPORTED)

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
  target_link_options(vora-level PRIVATE "--preload-file=${CMAKE_SOURCE_DIR}/assets/params@/assets/params"
                      "--preload-file=${CMAKE_SOURCE_DIR}/assets/levelpacks@/assets/levelpacks")
endfunction()
