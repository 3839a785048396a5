#pragma once
// The gallery's own small context: the windows feature over the platform's tween engine, and the
// palette that gives buttons their call-to-action colour.
#include "engine/tween/tween_engine.hpp"
#include "framework/core/icontext_initializer.hpp"
#include "framework/core/vora_context.hpp"
#include "framework/views/button_palette.hpp"

namespace vora {

/// Nothing to do once the gallery's context has started.
class GalleryContextInitializer : public IContextInitializer {
public:
    void InitializeContext() override {}
};

/// Context of the gallery scene (windows only).
class GalleryContext : public VoraContext<GalleryContextInitializer> {
public:
    /// Both must outlive the context.
    GalleryContext(TweenEngine& tweens, IButtonPalette& palette) : tweens_(tweens), palette_(palette) {}

protected:
    void AddModules() override;
    void MapBindings() override;

private:
    TweenEngine& tweens_;
    IButtonPalette& palette_;
};

}  // namespace vora
