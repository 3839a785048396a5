#pragma once
// Makes the pack cards, one per configured pack, each filled with its pack.
#include <vector>

#include "engine/render/color.hpp"
#include "framework/views/vora_factory.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/screens/level_pack_button.hpp"

namespace vora {

class LevelPackInfoView;

/// Factory of pack cards.
class LevelPackButtonFactory : public VoraFactory<LevelPackButton> {
public:
    using VoraFactory<LevelPackButton>::VoraFactory;
    using VoraFactory<LevelPackButton>::GetInstance;

    LevelPacksConfig* levelPacksConfig = nullptr;
    VORA_INJECT(levelPacksConfig)

    /// One card per configured pack, in pack order.
    std::vector<LevelPackButton*> GetButtons();
    /// A card filled with pack `packID`.
    LevelPackButton& GetInstance(int packID);
    /// Fills a card face with a pack.
    static void SetData(LevelPackInfoView& infoView, const LevelPackData& data, int packID);
    /// A pack colour (0..1 channels) as a drawing colour.
    static Color PackColorToColor(const PackColor& color);

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
