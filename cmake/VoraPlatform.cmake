# The engine runtime, platform services, presentation and the game itself.
if(EMSCRIPTEN)
  # The same targets, made from the browser's dependency prefix (cmake/web/VoraWeb.cmake).
  vora_web_dependencies()
else()
  find_package(SQLite3 REQUIRED)
  find_package(CURL REQUIRED)
  find_package(SDL2 REQUIRED)
  find_package(SDL2_image REQUIRED)
  find_package(SDL2_ttf REQUIRED)
  find_package(SDL2_mixer REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
  # Line breaking and script data of the Unicode standard.
  pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
  pkg_check_modules(HTTPLIB IMPORTED_TARGET cpp-httplib)
  # The desktop's settings (its reduce-motion preference).
  pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
endif()

vora_module(engine_di src/engine/di DEPS vora_engine_core)
vora_module(engine_runtime src/engine/runtime DEPS vora_engine_core)
vora_module(engine_platform src/engine/platform
            DEPS vora_engine_core SQLite::SQLite3 CURL::libcurl Threads::Threads SDL2::SDL2 PkgConfig::GIO)
vora_module(engine_tween src/engine/tween DEPS vora_engine_core)
vora_module(engine_render src/engine/render
            DEPS vora_engine_core SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf PkgConfig::FRIBIDI
                 PkgConfig::ICU)
vora_module(engine_audio src/engine/audio DEPS vora_engine_core SDL2::SDL2 SDL2_mixer::SDL2_mixer)
vora_module(engine_haptics src/engine/haptics DEPS vora_engine_core SDL2::SDL2)

vora_module(framework_core src/framework/core DEPS vora_engine_di)
vora_module(framework_utils src/framework/utils DEPS vora_engine_runtime)
vora_module(framework_net src/framework/net DEPS vora_engine_platform vora_engine_render vora_framework_utils)
vora_module(services_config src/services/config DEPS vora_framework_core vora_engine_platform)
vora_module(framework_persistence src/framework/persistence
            DEPS vora_framework_core vora_framework_utils vora_engine_platform)
vora_module(services_ads src/services/ads DEPS vora_framework_core)
vora_module(services_analytics src/services/analytics
            DEPS vora_framework_core vora_framework_persistence vora_services_config vora_engine_platform)
vora_module(services_audio src/services/audio
            DEPS vora_services_ads vora_framework_core vora_framework_persistence vora_services_config vora_engine_audio
                 vora_engine_haptics vora_engine_runtime)
# The reminder plan (the platform's notification driver delivers it).
vora_module(services_local_notifications src/services/local_notifications
            DEPS vora_framework_core vora_framework_utils vora_services_config vora_services_localization
                 vora_engine_platform vora_engine_runtime)
# The country lookup and the install source (the facts the event client sends).
vora_module(services_geo src/services/geo
            DEPS vora_framework_net vora_framework_persistence vora_framework_utils vora_services_config vora_engine_platform
                 vora_engine_runtime)
vora_module(services_install_source src/services/install_source
            DEPS vora_services_geo vora_framework_core vora_framework_persistence vora_framework_utils vora_services_config)
# The Libring event client: install and ad impression events over HTTPS.
vora_module(services_libring src/services/libring
            DEPS vora_services_ads vora_services_geo vora_services_install_source vora_services_config vora_framework_core vora_framework_persistence vora_framework_utils
                 vora_framework_net vora_engine_platform vora_engine_runtime)
vora_module(engine_scene src/engine/scene DEPS vora_engine_runtime vora_engine_render vora_engine_tween)
vora_module(engine_app src/engine/app
            DEPS vora_engine_scene vora_engine_audio vora_engine_haptics vora_engine_platform CLI11::CLI11)
vora_module(ui_back src/ui/back DEPS vora_framework_views vora_engine_scene)
vora_module(ui_motion src/ui/motion DEPS vora_framework_persistence vora_engine_di vora_engine_platform)
vora_module(ui_windows src/ui/windows DEPS vora_ui_motion vora_framework_core vora_framework_utils vora_ui_back vora_engine_scene vora_engine_tween vora_engine_platform)
vora_module(framework_context src/framework/context DEPS vora_framework_utils vora_engine_runtime)
vora_module(framework_views src/framework/views DEPS vora_framework_core vora_framework_utils vora_engine_scene vora_engine_tween)
vora_module(services_localization src/services/localization
            DEPS vora_framework_views vora_services_config vora_engine_platform vora_engine_scene)
# The consent pop-up before the main scene, with its own message files and fonts.
vora_module(services_consent src/services/consent
            DEPS vora_framework_utils vora_engine_scene vora_engine_platform vora_engine_render)
vora_module(ui_utils src/ui/utils DEPS vora_framework_views vora_services_config vora_engine_platform)
vora_module(ui_kit src/ui/kit DEPS vora_ui_windows vora_engine_scene vora_services_localization)
vora_module(progression_packs src/progression/packs DEPS vora_framework_core vora_framework_persistence vora_services_config vora_generation)
vora_module(economy_currency src/economy/currency
            DEPS vora_gameplay_flow vora_framework_core vora_framework_persistence vora_services_config vora_ui_tabs vora_ui_windows)
vora_module(gameplay_views src/gameplay/views DEPS vora_ui_utils vora_engine_scene vora_engine_tween vora_puzzle vora_framework_utils)
vora_module(ui_settings src/ui/settings
            DEPS vora_ui_motion vora_ui_rater vora_ui_cross_promo vora_framework_views vora_ui_kit vora_ui_tabs vora_ui_utils vora_ui_windows vora_services_audio vora_engine_scene)
# The views of the promoted games: the banners, the interstitial window and their builders.
vora_module(ui_cross_promo src/ui/cross_promo DEPS vora_framework_views vora_ui_kit vora_ui_utils vora_ui_windows vora_engine_scene)
vora_module(ui_rater src/ui/rater DEPS vora_framework_views vora_ui_kit vora_ui_utils vora_ui_windows vora_engine_scene)
vora_module(ui_layout src/ui/layout DEPS vora_services_ads vora_framework_views vora_framework_core vora_engine_scene)
vora_module(ui_loader src/ui/loader DEPS vora_framework_core vora_framework_utils vora_ui_kit vora_ui_utils vora_ui_windows vora_engine_scene)
vora_module(ui_tabs src/ui/tabs DEPS vora_framework_views vora_ui_kit vora_ui_utils vora_ui_windows vora_engine_scene)
vora_module(ui_quit src/ui/quit DEPS vora_framework_views vora_ui_back vora_ui_kit vora_ui_utils vora_ui_windows vora_engine_scene)
vora_module(ui_back_to_game src/ui/back_to_game
            DEPS vora_framework_views vora_framework_persistence vora_framework_utils vora_ui_kit vora_ui_tabs vora_ui_utils vora_services_analytics vora_engine_scene)
vora_module(progression_rater src/progression/rater
            DEPS vora_progression_packs vora_ui_rater vora_ui_windows vora_framework_views vora_services_config vora_services_analytics vora_engine_platform)
vora_module(progression_screens src/progression/screens DEPS vora_framework_views vora_ui_kit vora_ui_utils vora_ui_windows vora_progression_packs vora_engine_scene)
vora_module(gameplay_flow src/gameplay/flow
            DEPS vora_framework_views vora_ui_motion vora_ui_utils vora_ui_tabs vora_progression_packs vora_progression_screens vora_services_localization
                 vora_generation vora_engine_scene)
vora_module(gameplay_controller src/gameplay/controller DEPS vora_gameplay_flow vora_gameplay_views vora_ui_kit)
vora_module(gameplay_hud src/gameplay/hud DEPS vora_gameplay_flow vora_gameplay_controller vora_ui_kit vora_ui_tabs vora_ui_settings vora_progression_packs vora_engine_scene)
vora_module(economy_spin src/economy/spin
            DEPS vora_economy_currency vora_services_ads vora_services_analytics vora_services_config vora_ui_kit vora_ui_windows vora_ui_utils
                 vora_ui_tabs vora_framework_views vora_framework_persistence vora_engine_scene vora_engine_platform
                 vora_engine_tween)
vora_module(economy_result src/economy/result DEPS vora_ui_cross_promo vora_gameplay_flow vora_economy_spin vora_gameplay_hud vora_ui_kit vora_ui_windows vora_framework_views vora_ui_utils vora_economy_currency vora_progression_packs vora_engine_scene)
# The promoted games: config, model with its own draws, the mediators of the banners and the window.
vora_module(economy_cross_promo src/economy/cross_promo
            DEPS vora_ui_cross_promo vora_framework_net vora_framework_persistence vora_services_config vora_services_analytics
                 vora_progression_packs vora_economy_spin vora_ui_tabs vora_ui_windows vora_engine_platform)
vora_module(economy_ads src/economy/ads DEPS vora_economy_cross_promo vora_ui_loader vora_services_ads vora_services_config vora_gameplay_flow vora_progression_packs vora_framework_utils vora_engine_platform)
vora_module(economy_packs src/economy/packs DEPS vora_gameplay_flow vora_ui_kit vora_ui_windows vora_ui_utils vora_framework_views vora_economy_currency vora_economy_result vora_progression_packs vora_progression_screens vora_services_ads vora_services_audio vora_services_localization vora_engine_scene)
vora_module(economy_hints src/economy/hints DEPS vora_gameplay_flow vora_gameplay_hud vora_ui_kit vora_ui_utils vora_framework_views vora_economy_currency vora_progression_packs vora_services_analytics vora_engine_scene)
vora_module(economy_skins src/economy/skins DEPS vora_gameplay_flow vora_gameplay_views vora_ui_kit vora_ui_tabs vora_ui_utils vora_framework_views vora_framework_persistence vora_economy_currency vora_engine_scene)
vora_module(economy_notifications src/economy/notifications
            DEPS vora_economy_skins vora_economy_spin vora_economy_currency vora_services_ads vora_ui_kit vora_ui_tabs
                 vora_framework_views vora_framework_persistence vora_engine_scene vora_engine_tween)
vora_module(economy_daily src/economy/daily
            DEPS vora_economy_currency vora_economy_spin vora_gameplay_flow vora_progression_screens vora_ui_kit
                 vora_framework_views vora_framework_persistence vora_engine_scene vora_engine_platform)
vora_module(economy_marketplace src/economy/marketplace
            DEPS vora_economy_notifications vora_economy_spin vora_economy_daily vora_economy_currency vora_services_analytics vora_ui_kit vora_ui_cross_promo
                 vora_ui_utils vora_framework_views vora_engine_scene)
vora_module(economy_analytics src/economy/analytics
            DEPS vora_services_analytics vora_services_local_notifications vora_services_ads vora_services_audio vora_gameplay_flow vora_ui_tabs vora_ui_settings vora_ui_utils vora_ui_windows
                 vora_economy_currency vora_economy_result vora_economy_packs vora_engine_runtime)
# The level editor; its panel uses Dear ImGui with the SDL_Renderer backend the package ships as a source.
if(NOT EMSCRIPTEN)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
endif()
set(VORA_IMGUI_SDLRENDERER /usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp)
add_library(vora_imgui_sdlrenderer STATIC ${VORA_IMGUI_SDLRENDERER})
target_include_directories(vora_imgui_sdlrenderer PUBLIC /usr/include/imgui/backends)
target_link_libraries(vora_imgui_sdlrenderer PUBLIC PkgConfig::IMGUI SDL2::SDL2)
set_source_files_properties(${VORA_IMGUI_SDLRENDERER} PROPERTIES COMPILE_OPTIONS "-w")
vora_module(editor src/editor DEPS vora_ui_kit vora_gameplay_controller vora_progression_packs vora_generation vora_engine_app vora_imgui_sdlrenderer)
file(GLOB_RECURSE vora_game_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/app/*.cpp")
list(REMOVE_ITEM vora_game_sources "${CMAKE_SOURCE_DIR}/src/app/main.cpp")
add_library(vora_game STATIC ${vora_game_sources})
# The game's composition root: every feature module the context lists.
target_link_libraries(vora_game PUBLIC vora_engine_app CLI11::CLI11
                      vora_framework_context vora_framework_core vora_framework_utils vora_framework_net
                      vora_framework_persistence vora_framework_views vora_services_config vora_services_audio vora_services_localization
                      vora_services_consent vora_services_analytics vora_services_local_notifications
                      vora_services_geo vora_services_install_source vora_services_libring
                      vora_ui_utils vora_ui_kit vora_ui_windows vora_ui_tabs vora_ui_settings vora_ui_back vora_ui_quit vora_ui_back_to_game
                      vora_ui_loader vora_ui_layout vora_ui_rater vora_ui_motion
                      vora_progression_packs vora_progression_rater vora_progression_screens
                      vora_gameplay_flow vora_gameplay_controller vora_gameplay_hud vora_economy_currency vora_economy_ads vora_economy_spin vora_economy_result vora_economy_hints
                      vora_economy_packs vora_economy_skins vora_economy_notifications vora_economy_marketplace vora_economy_analytics
                      vora_economy_daily vora_economy_cross_promo vora_ui_cross_promo vora_editor)
add_executable(vora src/app/main.cpp)
target_link_libraries(vora PRIVATE vora_game)
if(EMSCRIPTEN)
  vora_web_game_page()
endif()

function(vora_platform_tests)
  vora_tests(engine_di tests/engine/di DEPS vora_engine_di)
  vora_tests(engine_runtime tests/engine/runtime DEPS vora_engine_runtime)
  if(HTTPLIB_FOUND)
    vora_tests(engine_platform tests/engine/platform DEPS vora_engine_platform PkgConfig::HTTPLIB)
  else()
    vora_tests(engine_platform tests/engine/platform DEPS vora_engine_platform)
  endif()
  vora_tests(engine_tween tests/engine/tween DEPS vora_engine_tween)
  vora_tests(engine_render tests/engine/render DEPS vora_engine_render WINDOW_TESTS WindowRenderDeviceTest.*)
  vora_tests(art tests/art DEPS vora_engine_render)
  vora_tests(engine_audio tests/engine/audio DEPS vora_engine_audio)
  vora_tests(engine_haptics tests/engine/haptics DEPS vora_engine_haptics)
  vora_tests(framework_persistence tests/framework/persistence DEPS vora_framework_persistence)
  vora_tests(engine_scene tests/engine/scene DEPS vora_engine_scene)
  vora_tests(engine_app tests/engine/app DEPS vora_engine_app WINDOW_TESTS ApplicationTest.WindowRunsTheSameScript)
  vora_tests(framework_core tests/framework/core DEPS vora_framework_core)
  vora_tests(ui_back tests/ui/back DEPS vora_ui_back)
  vora_tests(ui_windows tests/ui/windows DEPS vora_ui_windows vora_ui_kit)
  vora_tests(ui_motion tests/ui/motion DEPS vora_ui_motion)
  vora_tests(ui_kit tests/ui/kit DEPS vora_ui_kit)
  if(HTTPLIB_FOUND)
    vora_tests(app tests/app DEPS vora_game PkgConfig::HTTPLIB LISTS_FROM assets/texts/languages.txt)
  else()
    vora_tests(app tests/app DEPS vora_game LISTS_FROM assets/texts/languages.txt)
  endif()
  if(TARGET test_app)
    target_compile_definitions(test_app PRIVATE VORA_GAME_BINARY="$<TARGET_FILE:vora>")
    add_dependencies(test_app vora)
  endif()
  # The game's feature tests talk to the loopback peers of tests/support/fault_peer.hpp.
  if(TARGET test_app AND HTTPLIB_FOUND)
    target_link_libraries(test_app PRIVATE PkgConfig::HTTPLIB)
  endif()
  if(HTTPLIB_FOUND)
    vora_tests(services_config tests/services/config DEPS vora_services_config PkgConfig::HTTPLIB)
  endif()
  vora_tests(framework_utils tests/framework/utils DEPS vora_framework_utils)
  if(HTTPLIB_FOUND)
    vora_tests(services_geo tests/services/geo DEPS vora_services_geo PkgConfig::HTTPLIB)
  endif()
  vora_tests(services_install_source tests/services/install_source DEPS vora_services_install_source)
  vora_tests(services_audio tests/services/audio DEPS vora_services_audio)
  vora_tests(services_localization tests/services/localization DEPS vora_services_localization)
  vora_tests(services_consent tests/services/consent DEPS vora_services_consent)
  vora_tests(services_local_notifications tests/services/local_notifications DEPS vora_services_local_notifications)
  vora_tests(progression_packs tests/progression/packs DEPS vora_progression_packs)
  vora_tests(progression_screens tests/progression/screens DEPS vora_progression_screens)
  vora_tests(economy_currency tests/economy/currency DEPS vora_economy_currency)
  if(HTTPLIB_FOUND)
    vora_tests(framework_net tests/framework/net DEPS vora_framework_net PkgConfig::HTTPLIB)
  endif()
  vora_tests(framework_views tests/framework/views DEPS vora_framework_views)
  vora_tests(ui_utils tests/ui/utils DEPS vora_ui_utils)
  vora_tests(gallery tests/gallery DEPS vora_game)
  if(TARGET test_gallery)
    target_compile_definitions(test_gallery PRIVATE VORA_GAME_BINARY="$<TARGET_FILE:vora>")
    add_dependencies(test_gallery vora)
  endif()
  vora_tests(gameplay_views tests/gameplay/views DEPS vora_gameplay_views)
  vora_tests(ui_tabs tests/ui/tabs DEPS vora_ui_tabs vora_economy_currency vora_progression_packs)
  vora_tests(gameplay_flow tests/gameplay/flow DEPS vora_gameplay_flow)
  vora_tests(gameplay_controller tests/gameplay/controller DEPS vora_gameplay_controller)
  vora_tests(gameplay_hud tests/gameplay/hud DEPS vora_gameplay_hud)
  vora_tests(economy_result tests/economy/result DEPS vora_economy_result)
  vora_tests(economy_hints tests/economy/hints DEPS vora_economy_hints)
  vora_tests(economy_packs tests/economy/packs DEPS vora_economy_packs)
  vora_tests(economy_ads tests/economy/ads DEPS vora_economy_ads)
  vora_tests(economy_skins tests/economy/skins DEPS vora_economy_skins)
  vora_tests(services_analytics tests/services/analytics DEPS vora_services_analytics)
  vora_tests(economy_spin tests/economy/spin DEPS vora_economy_spin)
  vora_tests(economy_marketplace tests/economy/marketplace DEPS vora_economy_marketplace)
  vora_tests(economy_notifications tests/economy/notifications DEPS vora_economy_notifications)
  vora_tests(economy_daily tests/economy/daily DEPS vora_economy_daily)
  vora_tests(economy_cross_promo tests/economy/cross_promo DEPS vora_economy_cross_promo)
  if(HTTPLIB_FOUND)
    vora_tests(services_libring tests/services/libring DEPS vora_services_libring PkgConfig::HTTPLIB)
  endif()
  # The game as a process, killed at random moments (VORA_DURABILITY_KILLS; 30 take under a minute).
  vora_tests(durability tests/durability DEPS vora_engine_platform TIMEOUT 900)
  if(TARGET test_durability)
    target_compile_definitions(test_durability PRIVATE VORA_GAME_BINARY="$<TARGET_FILE:vora>")
    add_dependencies(test_durability vora)
  endif()
  vora_tests(editor tests/editor DEPS vora_game)
  if(TARGET test_editor)
    target_compile_definitions(test_editor PRIVATE VORA_GAME_BINARY="$<TARGET_FILE:vora>")
    add_dependencies(test_editor vora)
  endif()
endfunction()

function(vora_platform_bench)
  vora_bench(engine_di bench/engine/di DEPS vora_engine_di vora_framework_core)
  vora_bench(engine_runtime bench/engine/runtime DEPS vora_engine_runtime vora_framework_utils)
  vora_bench(engine_platform bench/engine/platform DEPS vora_engine_platform)
  vora_bench(engine_tween bench/engine/tween DEPS vora_engine_tween)
  vora_bench(engine_render bench/engine/render DEPS vora_engine_render)
  vora_bench(engine_scene bench/engine/scene DEPS vora_engine_scene)
  vora_bench(services_config bench/services/config DEPS vora_services_config)
  vora_bench(services_localization bench/services/localization DEPS vora_services_localization)
  vora_bench(services_analytics bench/services/analytics DEPS vora_services_analytics)
  vora_bench(app bench/app DEPS vora_game)
  # The upload benchmark posts to the tests' loopback HTTPS server.
  if(HTTPLIB_FOUND)
    vora_bench(services_libring bench/services/libring DEPS vora_services_libring PkgConfig::HTTPLIB)
    target_include_directories(bench_services_libring PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  endif()
endfunction()
