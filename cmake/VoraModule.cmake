# One library per source folder: every .cpp below DIR goes into vora_NAME.
# A folder with headers only becomes an INTERFACE library.
# A file ending in _web.cpp is a browser driver: it is built only for the browser, where the files
# VORA_WEB_EXCLUDE lists (drivers of the desktop) are left out.
function(vora_module NAME DIR)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${DIR}/*.cpp")
  if(EMSCRIPTEN)
    foreach(excluded ${VORA_WEB_EXCLUDE})
      list(REMOVE_ITEM srcs "${CMAKE_SOURCE_DIR}/${excluded}")
    endforeach()
  else()
    list(FILTER srcs EXCLUDE REGEX "_web\\.cpp$")
  endif()
  if(srcs)
    add_library(vora_${NAME} STATIC ${srcs})
    target_include_directories(vora_${NAME} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(vora_${NAME} PUBLIC ${M_DEPS})
    target_compile_definitions(vora_${NAME} PUBLIC VORA_ASSETS_DIR="${VORA_ASSETS_DIR}")
  else()
    add_library(vora_${NAME} INTERFACE)
    target_include_directories(vora_${NAME} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(vora_${NAME} INTERFACE ${M_DEPS})
    target_compile_definitions(vora_${NAME} INTERFACE VORA_ASSETS_DIR="${VORA_ASSETS_DIR}")
  endif()
endfunction()

# One GoogleTest executable per test folder; TIMEOUT (seconds, default 120) for each of its tests.
# WINDOW_TESTS (a gtest filter) names the tests that open a real window: they leave the per-test
# list and run together as NAME.window on a virtual X server (xvfb-run), one such server at a time.
# LISTS_FROM names data files the test list is made from (a test per shipped language, per pack
# level): a change to one relinks the binary, so ctest lists its tests again.
function(vora_tests NAME DIR)
  cmake_parse_arguments(T "" "WINDOW_TESTS;TIMEOUT" "DEPS;LISTS_FROM" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  if(NOT IS_ABSOLUTE "${DIR}")
    set(DIR "${CMAKE_SOURCE_DIR}/${DIR}")
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${DIR}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${NAME} ${srcs})
  target_link_libraries(test_${NAME} PRIVATE ${T_DEPS} GTest::gtest_main GTest::gmock)
  target_include_directories(test_${NAME} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(test_${NAME} PRIVATE VORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             VORA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  foreach(data ${T_LISTS_FROM})
    set_property(TARGET test_${NAME} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/${data}")
  endforeach()
  set(filter "")
  if(T_WINDOW_TESTS)
    set(filter TEST_FILTER "-${T_WINDOW_TESTS}")
  endif()
  # NO_PRETTY_VALUES: a parameterised test is named by its name generator ("Suite.Test/de"), never
  # by GoogleTest's print of its value ("# GetParam() = 32-byte object <E0-...>").
  gtest_discover_tests(test_${NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${filter}
                       PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy" TIMEOUT ${T_TIMEOUT})
  if(T_WINDOW_TESTS)
    # Without xvfb-run the tests look for a display of their own: they skip without one, and fail
    # on CI (CI=true).
    find_program(VORA_XVFB_RUN xvfb-run)
    set(launcher "")
    if(VORA_XVFB_RUN)
      # -noreset: a test that checks for a display and lets go must not reset the server under the next.
      set(launcher "${VORA_XVFB_RUN}" -a -s "-screen 0 1280x1280x24 -noreset")
    endif()
    add_test(NAME ${NAME}.window COMMAND ${launcher} $<TARGET_FILE:test_${NAME}> "--gtest_filter=${T_WINDOW_TESTS}")
    set_tests_properties(${NAME}.window PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy"
                         TIMEOUT 120 LABELS window RESOURCE_LOCK xvfb SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endif()
endfunction()

# One Google Benchmark executable per bench folder.
function(vora_bench NAME DIR)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${DIR}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(bench_${NAME} ${srcs})
  target_link_libraries(bench_${NAME} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(bench_${NAME} PRIVATE "${CMAKE_SOURCE_DIR}/bench")
  target_compile_definitions(bench_${NAME} PRIVATE VORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()
