/*
 * Looks for the toggle before touching the palette, so an object without one returns without
 * triggering the palette's first load.
 */
#include "ui/utils/tab_toggle_color.hpp"

#include "engine/runtime/scene_object.hpp"
#include "ui/utils/itab_toggle_colors.hpp"

namespace vora {

void TabToggleColor::Apply() {
    ITabToggleColors* toggle = Object().GetComponent<ITabToggleColors>();
    if (!toggle) return;
    toggle->SetColors(Colors().Get(ColorType::Normal), Colors().Get(ColorType::Accent));
}

}  // namespace vora
