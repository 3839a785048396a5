#pragma once
// The visible interface as data: every object the render pass draws under the active root
// canvases, in drawing order, with where it is on screen and what it shows. Scripts write it to a
// file ("dump-ui") so tests can assert on what a player sees, not only on pictures.
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/scene/vec2.hpp"

namespace vora {

class SceneManager;

/// One drawn interface object.
struct UiDumpEntry {
    /// Names from the root down, joined by '/'.
    std::string path;
    /// Active in the hierarchy (always true for drawn objects; kept for readers of the file).
    bool active = true;
    /// Takes touches: its canvas groups let rays and handlers through and it has a raycast target.
    bool interactable = false;
    /// Alpha of the canvas groups above times the element's own colour alpha (1 without a graphic).
    float alpha = 1.0f;
    /// Bounding box of the object's rectangle in screen pixels (y down).
    Rect2D screenRect;
    /// The text it shows, if it is a text.
    std::string text;
    /// The font file a text asks for first (UiText::font), if it names one.
    std::string font;
    /// The label of the picture it draws, if it draws one.
    std::string sprite;
    /// The element's tint as "#rrggbbaa", if it has a graphic.
    std::string color;
};

/// Every drawn interface object, root canvases in drawing order.
std::vector<UiDumpEntry> DumpUi(const SceneManager& scenes);

/// {"screen":{"width","height"},"objects":[{"path","active","interactable","alpha","rect":{"x","y",
/// "width","height"},"text","font","sprite","color"}...]} (the last four only where present).
Json UiDumpToJson(const std::vector<UiDumpEntry>& entries);

}  // namespace vora
