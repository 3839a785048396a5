#pragma once
// Builds the consent pop-up in code: the backdrop, the panel with its texts, links and buttons, the
// animators, and the ConsentScreen that runs it, on a root canvas drawn above every other.
#include <string>

#include "engine/render/color.hpp"
#include "engine/runtime/behaviour.hpp"

namespace vora {

class ConsentScreen;
class LinkOpener;
class PreferencesStore;
class SceneManager;
class TextRenderer;

/// The pop-up's backdrop: a vertical gradient from TopColor to BottomColor over the whole screen.
class BackgroundView : public Behaviour {
public:
    Color TopColor{58, 44, 92, 255};
    Color BottomColor{22, 18, 38, 255};
    /// Bands the gradient is drawn in.
    int bands = 48;

protected:
    void Awake() override;
};

/// What the pop-up needs from the platform, and where it goes next.
struct ConsentPopupSetup {
    PreferencesStore* preferences = nullptr;
    LinkOpener* links = nullptr;
    TextRenderer* textMeasure = nullptr;
    std::string sceneToLoad = "Main";
    std::string fadeOnScene = "Main";
};

/// Name of the pop-up's root canvas.
inline constexpr const char* kConsentPopupName = "ConsentPopup";
/// Sorting order of its canvas: above every screen and window of the game.
inline constexpr int kConsentSortingOrder = 10000;
/// The addresses the links open.
inline constexpr const char* kTermsOfServiceAddress = "https://vora.example.com/terms";
inline constexpr const char* kPrivacyPolicyAddress = "https://vora.example.com/privacy";

/// Builds the pop-up into the current scene; its ConsentScreen starts on the next frame.
ConsentScreen& BuildConsentPopup(SceneManager& scenes, const ConsentPopupSetup& setup);

}  // namespace vora
