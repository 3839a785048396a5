#pragma once
// The desktop's own "reduce motion" preference, where one can be read: GNOME's and GTK's
// org.gnome.desktop.interface enable-animations through GSettings. A desktop without that schema
// or key has no answer, and neither has a run that asks none (headless, tests). In a browser the
// page's prefers-reduced-motion answers.
#include <optional>

namespace vora {

/// Where the game asks for the desktop's motion preference.
class DesktopMotionSetting {
public:
    virtual ~DesktopMotionSetting() = default;
    /// True when the desktop asks for reduced motion, false when it asks for full motion, none
    /// when it says nothing.
    virtual std::optional<bool> ReducedMotion() const = 0;
};

/// Says nothing.
class NullDesktopMotionSetting final : public DesktopMotionSetting {
public:
    std::optional<bool> ReducedMotion() const override { return std::nullopt; }
};

/// Reads enable-animations of org.gnome.desktop.interface once, when asked; animations off means
/// reduced motion. No installed schema, or a schema without the key, gives none.
class GSettingsDesktopMotionSetting final : public DesktopMotionSetting {
public:
    std::optional<bool> ReducedMotion() const override;
};

/// The browser's `prefers-reduced-motion` media feature: "reduce" means reduced motion, anything
/// else full motion (browser build only).
class BrowserDesktopMotionSetting final : public DesktopMotionSetting {
public:
    std::optional<bool> ReducedMotion() const override;
};

#ifdef __EMSCRIPTEN__
using PlatformDesktopMotionSetting = BrowserDesktopMotionSetting;
#else
using PlatformDesktopMotionSetting = GSettingsDesktopMotionSetting;
#endif

}  // namespace vora
