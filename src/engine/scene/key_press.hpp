#pragma once
// The keys the game listens to, with the modifiers held, and their names in scripts ("left",
// "space", "shift+space", "ctrl+z"). The device back key (Escape on desktops) is Key::Back.
#include <optional>
#include <string>
#include <string_view>

namespace vora {

/// Keys the game listens to.
enum class Key {
    Back,  ///< the device back key (Escape on desktops)
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    R,
    H,
    Z,
};

/// One press of a key with the modifiers held at that moment.
struct KeyPress {
    Key key = Key::Back;
    bool shift = false;
    bool ctrl = false;
    bool operator==(const KeyPress&) const = default;
};

/// The press a script names ("r", "space", "shift+space", "ctrl+z"; case-insensitive), or none.
std::optional<KeyPress> ParseKeyPress(std::string_view name);
/// The script name of `press` ("shift+space").
std::string KeyPressName(KeyPress press);
/// The key names a script may use, for error messages ("back, left, ...").
std::string KnownKeyNames();

}  // namespace vora
