#pragma once
// The result window's objects for a portrait phone (1080x1920 canvas units): heading and level name
// at the top, the star arc, the paid amount with its coin, the spin offer, and the two button
// groups at the bottom. Every button is at least 150 units (about 50 points) tall.
//
//   Subscription resultTemplate = WindowTemplateLibrary::Add(MakeResultWindowTemplate(art));
#include <functional>
#include <string>

#include "engine/render/color.hpp"
#include "engine/scene/sprite.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class UIColorConfig;

/// Loads an interface icon by file stem at a pixel size; an empty sprite leaves the plain colour.
using ResultSpriteSource = std::function<Sprite(const std::string& name, int pixelSize)>;

/// What the template draws with.
struct ResultWindowArt {
    /// The interface palette; the shipped palette's colours when none.
    const UIColorConfig* palette = nullptr;
    /// Icons; plain colour boxes when none (headless tests).
    ResultSpriteSource sprites;
};

/// The template of ResultWindow.
WindowTemplate MakeResultWindowTemplate(ResultWindowArt art = {});

}  // namespace vora
