#pragma once
// The named drivers of one backend kind (render, audio, web, links): a name, a factory, and the
// driver taken when no name is given. Every kind chooses its drivers through one of these.
//
//   DriverRegistry<AudioDriver> drivers("Audio", "audio");
//   drivers.Add("sdl", [] { return std::make_unique<SdlAudioDriver>(); }).Add("null", ...);
//   drivers.Create("sdl");   // "" takes the default, the first added unless SetDefault says
//   drivers.Create("pipe");  // ArgumentError "[Audio] Unknown audio driver 'pipe' (known: sdl, null)"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.hpp"

namespace vora {

/// Name -> factory of the drivers of `Interface`; factories take `Args`.
template <class Interface, class... Args>
class DriverRegistry {
public:
    using Factory = std::function<std::unique_ptr<Interface>(Args...)>;

    /// `tag` prefixes errors ("Render" gives "[Render] ..."); `kind` names the drivers in them.
    DriverRegistry(std::string tag, std::string kind) : tag_(std::move(tag)), kind_(std::move(kind)) {}

    /// Adds a driver; ArgumentError for an empty or repeated name or a missing factory.
    DriverRegistry& Add(std::string name, Factory factory) {
        if (name.empty() || Find(name) != nullptr || !factory)
            throw ArgumentError("[" + tag_ + "] Cannot add the " + kind_ + " driver '" + name + "'");
        entries_.push_back({std::move(name), std::move(factory)});
        return *this;
    }
    /// Makes a known driver the default; ArgumentError with the known names otherwise.
    DriverRegistry& SetDefault(std::string_view name) {
        if (Find(name) == nullptr) throw ArgumentError(UnknownError(name));
        default_ = std::string(name);
        return *this;
    }

    /// The names in the order they were added.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : entries_) names.push_back(e.name);
        return names;
    }
    /// The driver an empty name takes; empty while no driver is added.
    const std::string& DefaultName() const {
        static const std::string kNone;
        if (!default_.empty()) return default_;
        return entries_.empty() ? kNone : entries_.front().name;
    }
    /// True for a known name, and for the empty name when a default exists.
    bool Has(std::string_view name) const { return Find(Resolve(name)) != nullptr; }
    /// "[Tag] Unknown kind driver 'name' (known: a, b)".
    std::string UnknownError(std::string_view name) const {
        std::string known;
        for (const Entry& e : entries_) known += (known.empty() ? "" : ", ") + e.name;
        return "[" + tag_ + "] Unknown " + kind_ + " driver '" + std::string(name) + "' (known: " + known +
               ")";
    }

    /// Makes the named driver (the default for ""); ArgumentError naming the known drivers for an
    /// unknown name. What the factory throws passes through.
    std::unique_ptr<Interface> Create(std::string_view name, Args... args) const {
        const Entry* entry = Find(Resolve(name));
        if (entry == nullptr) throw ArgumentError(UnknownError(name));
        return entry->factory(std::forward<Args>(args)...);
    }

private:
    struct Entry {
        std::string name;
        Factory factory;
    };

    std::string_view Resolve(std::string_view name) const { return name.empty() ? DefaultName() : name; }
    const Entry* Find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }

    std::string tag_;
    std::string kind_;
    std::string default_;
    std::vector<Entry> entries_;
};

}  // namespace vora
