#pragma once
// The colours of the gallery: the default tile palette of assets/visual/color_configs.json plus
// the interface's panel shades derived from its board colour.
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/color.hpp"
#include "framework/views/button_palette.hpp"
#include "ui/kit/panel_palette.hpp"

namespace vora {

/// Tile and interface colours of the gallery; also the buttons' call-to-action palette.
class GalleryPalette : public IButtonPalette {
public:
    /// The resource that holds the tile palettes.
    static constexpr const char* kResourceName = "visual/color_configs.json";

    /// Energy colours, palette entry k - 1 for colour k.
    std::vector<Color> energy;
    /// Tint of tiles that carry no energy.
    Color off{74, 85, 104, 255};
    /// The board behind everything (`panels.screen`), panels a little lighter (list, switch row),
    /// raised surfaces and the window lighter still.
    PanelPalette panels = BuiltInPanels();
    /// Text on dark panels.
    Color text{236, 240, 245, 255};
    Color textDim{150, 162, 180, 255};
    /// Colour the call-to-action pulse blends towards.
    Color cta{255, 255, 255, 255};

    /// The built-in palette, used when the resource cannot be read.
    GalleryPalette();

    /// Reads the first palette of `json` (the resource's form); ArgumentError naming what is wrong.
    static GalleryPalette FromJson(const Json& json);
    /// Loads the resource; logs a warning and keeps the built-in palette when it is missing or bad.
    static GalleryPalette Load(const Resources& resources);

    /// Energy colour `index` (wraps around the palette).
    Color Energy(int index) const;
    Color Cta1Color() const override { return cta; }

private:
    static PanelPalette BuiltInPanels();
};

}  // namespace vora
