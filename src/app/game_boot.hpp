#pragma once
// Installs the game into an application: the boot and main scenes and what the
// platform lends the context. Shared by the game binary and its start-up benchmark.
#include <memory>
#include <set>
#include <string>

#include "app/game_navigation.hpp"
#include "app/game_sound_set.hpp"
#include "app/game_sounds.hpp"
#include "engine/app/application.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/font_chain.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/render_pass.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/views/color_config.hpp"
#include "gameplay/views/tile_sprite_config.hpp"
#include "gameplay/views/tile_sprite_source.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_controller.hpp"
#include "services/audio/audio_manager.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/config/remote_config_settings.hpp"
#include "services/localization/ilanguage_provider.hpp"

namespace vora {

/// What the platform lends the context for the whole run.
struct GamePlatform {
    TweenEngine tweens;
    Resources resources;
    RemoteConfigSettings remoteConfig;
    /// A level code to play at start (--level); empty: none.
    std::string levelCode;
    /// Where the editor saves levels (--custom-levels); empty: assets/levels/custom.
    std::string customLevelDir;
    /// The language to show (--lang, "ar", "pt-BR"); empty: the device's.
    std::string language;
    /// The player's language for the whole run, made from `language` at start-up.
    std::unique_ptr<ILanguageProvider> languageProvider;
    Connection tweenHook;
    // Drawing, made once the renderer exists (in the first start hook).
    std::unique_ptr<FontChain> fonts;
    std::unique_ptr<TextRenderer> texts;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<RenderPass> renderPass;
    // Views animate with the game's tween engine.
    std::unique_ptr<ViewTweens::Scope> viewTweens;
    /// Replaces the application's link driver when set.
    std::unique_ptr<LinkOpener> links;
    GameLevelPackNavigation navigation;
    /// Regenerates baked pack levels from their seeds (one for the whole run).
    std::unique_ptr<LevelGeneratorWrapper> levelGenerator;
    /// The renderer of the run (the gameplay picture is made on it).
    RenderDevice* device = nullptr;
    // The gameplay scene's look: skins' colours, tile sprites and their loader.
    std::shared_ptr<const ColorConfigContainer> colors;
    std::shared_ptr<const TileSpriteConfigContainer> tileSprites;
    std::unique_ptr<TileSpriteLoader> tileSpriteLoader;
    /// The game's synthesised clips (the context's audio feature plays them too).
    GameSoundSet& soundSet = GameSoundSet::Shared();
    // The puzzle sounds of scenes played without the context (the editor): the same clips and
    // mixer, the default clip configuration, no haptics. The context installs its own over them.
    std::unique_ptr<AudioManager> audioManager;
    AudioPlayerModel player;
    AudioController puzzle;
    AudioClipsConfig clips;
    GameSounds sounds;
    std::unique_ptr<PuzzleSounds::Scope> puzzleSounds;

    /// Sprites that could not be loaded (each logged once).
    std::set<std::string> missingSprites;

    /// A sprite file of assets/sprites rasterised at `pixels` square (cached); none, with one error
    /// line a name, when it cannot be loaded.
    TextureRef SpriteTexture(const std::string& name, int pixels);
};

/// Makes the drawing side of `platform` for `app`'s renderer; texts stay off without fonts.
void StartPresentation(Application& app, GamePlatform& platform);

/// Registers the game's scenes and start-up on `app`; `platform` must outlive the run.
void InstallGame(Application& app, GamePlatform& platform);

}  // namespace vora
