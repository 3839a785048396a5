/*
 * Keeps one shared list of named functions that open windows. Adding appends an entry and hands
 * back a connection that takes that entry out again, while lookups and listings read whatever the
 * list holds at that moment.
 */
#include "ui/windows/script_window_openers.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace vora {
namespace {

struct Registered {
    std::uint64_t id;
    std::string name;
    ScriptWindowOpeners::Opener open;
};

struct Openers {
    std::vector<Registered> entries;
    std::uint64_t nextId = 1;
};

std::shared_ptr<Openers>& Instance() {
    static std::shared_ptr<Openers> openers = std::make_shared<Openers>();
    return openers;
}

}  // namespace

Connection ScriptWindowOpeners::Add(std::string name, Opener open) {
    std::shared_ptr<Openers>& openers = Instance();
    // The id tells apart entries that share a name, so a dropped connection removes just its own.
    const std::uint64_t id = openers->nextId++;
    openers->entries.push_back({id, std::move(name), std::move(open)});
    // Held weakly, so a connection dropped after the list is gone does nothing.
    std::weak_ptr<Openers> weak = openers;
    return Connection([weak, id] {
        if (auto live = weak.lock())
            std::erase_if(live->entries, [id](const Registered& entry) { return entry.id == id; });
    });
}

ScriptWindowOpeners::Opener ScriptWindowOpeners::Find(const std::string& name) {
    const std::vector<Registered>& entries = Instance()->entries;
    // Searches newest first: of two "settings" entries the second is found, and once it is removed
    // the first is found again.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->name == name) return it->open;
    return {};
}

std::vector<std::string> ScriptWindowOpeners::Names() {
    std::vector<std::string> names;
    for (const Registered& entry : Instance()->entries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    // unique drops only adjacent duplicates, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace vora
