#pragma once
// Base of the components that paint a view from the interface palette. The palette is taken
// on first use: the one set on the component, else the asset "config/UIColorConfig.json".
#include "framework/views/scene_view.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {

class Resources;

/// A view coloured from the palette.
class UIColor : public SceneView {
public:
    /// The palette; loaded on first use when unset.
    const UIColorConfig* colors = nullptr;

    /// Paints the view from the palette.
    virtual void Apply() = 0;

    /// The palette in use (loading the shared one when none is set).
    const UIColorConfig& Colors();
    /// The palette asset loaded once from the resources (defaults, with an error logged, when
    /// the asset is missing or does not fit).
    static const UIColorConfig& SharedPalette();
    /// Loads a palette asset from `resources`; defaults and an error log when it cannot.
    static void LoadPalette(const Resources& resources, UIColorConfig& into);
};

}  // namespace vora
