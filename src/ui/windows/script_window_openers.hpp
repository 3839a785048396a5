#pragma once
// Windows a script opens by name (`open-window NAME [ARG...]`): each feature adds the windows it
// owns while its module lives, so scripts and tests reach every window the way the game builds it.
//
//   // in a module's Initialize, kept in a member:
//   opener_ = ScriptWindowOpeners::Add("settings", [this](const std::vector<std::string>&) {
//       GetInstance<WindowFactory>().CreateWindow<SettingsWindow>().Show();
//   });
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace vora {

class ScriptWindowOpeners {
public:
    /// Opens the window with the script's arguments; throws ArgumentError saying what an argument lacks.
    using Opener = std::function<void(const std::vector<std::string>& args)>;

    /// Adds an opener until the subscription goes; a later one of the same name hides the earlier.
    static Connection Add(std::string name, Opener open);
    /// The opener of that name, or an empty function.
    static Opener Find(const std::string& name);
    /// The names that open a window now, sorted.
    static std::vector<std::string> Names();
};

}  // namespace vora
