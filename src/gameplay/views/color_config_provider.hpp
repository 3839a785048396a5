#pragma once
// The gameplay scene's choice of colour configuration: made when the provider is created, from the
// active skin of the view host then installed, and again by SelectActiveSkin once the scene's own host
// (the gameplay controller, made after the provider) answers; a skin without a configuration gets the
// first one.
#include <memory>

#include "framework/utils/protected_singleton.hpp"
#include "gameplay/views/color_config.hpp"

namespace vora {

/// Hands out the colour configuration of the active skin.
class ColorConfigProvider : public ProtectedSingleton<ColorConfigProvider> {
public:
    explicit ColorConfigProvider(std::shared_ptr<const ColorConfigContainer> container);

    std::shared_ptr<const ColorConfigContainer> colorConfigContainer;
    int index = 0;

    /// Entry `index` of the provider's container; a plain fallback (logged) without provider or entries.
    static const ColorConfig& GetColorConfig();
    /// Chooses the configuration of the current host's active skin again; nothing without a provider.
    static void SelectActiveSkin();

protected:
    void Awake() override;

private:
    void Select();
};

}  // namespace vora
