/*
 * Converts between key presses and their script names, with one table serving parsing, printing
 * and the list of known names. Parsing lowercases the text, strips the modifier prefixes and then
 * needs an exact table match for what is left.
 */
#include "engine/scene/key_press.hpp"

#include <array>
#include <utility>

namespace vora {
namespace {

constexpr std::array<std::pair<Key, std::string_view>, 10> kNames = {{
    {Key::Back, "back"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Space, "space"},
    {Key::Enter, "enter"},
    {Key::R, "r"},
    {Key::H, "h"},
    {Key::Z, "z"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::optional<KeyPress> ParseKeyPress(std::string_view name) {
    std::string rest = Lower(name);
    KeyPress press;
    // Takes the prefixes in either order but each only once: "Ctrl+Shift+Z" leaves "z", while
    // "shift+shift+z" leaves "shift+z", which matches no key and gives none.
    for (;;) {
        if (rest.starts_with("shift+") && !press.shift) {
            press.shift = true;
            rest.erase(0, 6);
        } else if (rest.starts_with("ctrl+") && !press.ctrl) {
            press.ctrl = true;
            rest.erase(0, 5);
        } else {
            break;
        }
    }
    for (const auto& [key, keyName] : kNames) {
        if (rest != keyName) continue;
        press.key = key;
        return press;
    }
    return std::nullopt;
}

std::string KeyPressName(KeyPress press) {
    std::string name;
    if (press.ctrl) name += "ctrl+";
    if (press.shift) name += "shift+";
    for (const auto& [key, keyName] : kNames)
        if (key == press.key) return name + std::string(keyName);
    // Reached for a key without a row in kNames; ParseKeyPress does not accept "?", so such a name
    // cannot be read back.
    return name + "?";
}

std::string KnownKeyNames() {
    std::string names;
    for (const auto& [key, keyName] : kNames) {
        if (!names.empty()) names += ", ";
        names += keyName;
    }
    return names;
}

}  // namespace vora
