#pragma once
// The gameplay scene's choice of colour configuration: made once, when the provider is created,
// from the active skin; a skin without a configuration gets the first one.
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

protected:
    void Awake() override;
};

}  // namespace vora
