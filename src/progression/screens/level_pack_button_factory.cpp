/*
 * Makes one filled card per configured pack. GetButtons walks the pack ids, GetInstance takes a
 * card from the base factory, and SetData passes the pack's totals and converted colour to the
 * face.
 */
#include "progression/screens/level_pack_button_factory.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "progression/screens/level_pack_info_view.hpp"

namespace vora {

std::vector<LevelPackButton*> LevelPackButtonFactory::GetButtons() {
    std::vector<LevelPackButton*> buttons;
    const int count = levelPacksConfig ? levelPacksConfig->NumPacks() : 0;
    for (int pack = 0; pack < count; ++pack) buttons.push_back(&GetInstance(pack));
    return buttons;
}

LevelPackButton& LevelPackButtonFactory::GetInstance(int packID) {
    LevelPackButton& button = GetInstance();
    const LevelPackData* data = levelPacksConfig ? levelPacksConfig->GetPack(packID) : nullptr;
    // A card without a face, or an id without pack data, is returned unfilled.
    if (LevelPackInfoView* info = button.Info(); info && data) SetData(*info, *data, packID);
    return button;
}

void LevelPackButtonFactory::SetData(LevelPackInfoView& infoView, const LevelPackData& data, int packID) {
    infoView.SetData(packID, data.title, data.NumLevels(), data.TotalStars(), PackColorToColor(data.color));
}

Color LevelPackButtonFactory::PackColorToColor(const PackColor& color) {
    auto channel = [](float v) {
        // Clamping first keeps the result within a byte: 1.2 becomes 255, and 0.5 gives 127.5,
        // which rounds to 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace vora
