#pragma once
// The game's config asset classes, made fresh for each input.
#include <memory>
#include <vector>

#include "economy/currency/economy_config.hpp"
#include "economy/skins/skins_config.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/haptics_config.hpp"
#include "services/localization/localization_config.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora::fuzz {

inline constexpr int kGameConfigCount = 7;

/// A fresh asset of config class `index` (0 to kGameConfigCount - 1).
inline std::unique_ptr<AbstractConfig> MakeGameConfig(int index) {
    switch (index) {
        case 0:
            return std::make_unique<UIColorConfig>();
        case 1:
            return std::make_unique<EconomyConfig>();
        case 2:
            return std::make_unique<AudioClipsConfig>();
        case 3:
            return std::make_unique<HapticsConfig>();
        case 4:
            return std::make_unique<LocalizationConfig>();
        case 5:
            return std::make_unique<SkinsConfig>();
        default:
            return std::make_unique<LevelPacksConfig>();
    }
}

/// Reads every value the game reads from a loaded asset.
inline void UseConfig(const AbstractConfig& config, const Resources& resources) {
    if (auto* colors = dynamic_cast<const UIColorConfig*>(&config)) {
        for (ColorType type :
             {ColorType::Normal, ColorType::Accent, ColorType::CTA, ColorType::CTA2, ColorType::Currency})
            colors->Get(type);
        colors->Cta1Color();
    } else if (auto* economy = dynamic_cast<const EconomyConfig*>(&config)) {
        for (int used = -1; used <= static_cast<int>(economy->hintPrices.size()); ++used)
            economy->GetHintPrice(used);
    } else if (auto* clips = dynamic_cast<const AudioClipsConfig*>(&config)) {
        for (int star = -1; star <= static_cast<int>(clips->resultStars.size()); ++star)
            clips->GetResultStarClip(star);
    } else if (auto* haptics = dynamic_cast<const HapticsConfig*>(&config)) {
        PulseOf(haptics->DefaultHapticType());
        HapticTypeName(haptics->DefaultHapticType());
    } else if (auto* tables = dynamic_cast<const LocalizationConfig*>(&config)) {
        // A lookup in each table as the model makes it: the first equal language, then the key.
        for (const LanguageData& data : tables->languages) {
            const LanguageData* found = tables->GetLanguageData(data.language);
            if (!found || data.idsList.empty()) continue;
            found->Find(data.idsList.back().key);
            (void)data.language.IsRightToLeft();
        }
    } else if (auto* skins = dynamic_cast<const SkinsConfig*>(&config)) {
        // The shop's look-ups: every item by its category and over all categories, and a bad index.
        (void)skins->CheckValues();
        for (int c = -1; c <= skins->NumCategories(); ++c) skins->GetSkinItem(c, "default");
        for (const SkinShopCategory& category : skins->SkinCategories())
            for (const SkinShopItem& item : category.skinItems) {
                (void)item.Price();
                skins->GetSkinItem(item.id);
            }
    } else if (auto* packs = dynamic_cast<const LevelPacksConfig*>(&config)) {
        // The shipped pack file loads in every run; only a changed name is worth the read.
        if (packs->levelPacksFile != LevelPacksConfig().levelPacksFile) {
            LevelPacksConfig copy;
            copy.levelPacksFile = packs->levelPacksFile;
            copy.Load(resources);
            for (int p = -1; p <= copy.NumPacks(); ++p) copy.NumLevels(p);
        }
    }
}

}  // namespace vora::fuzz
