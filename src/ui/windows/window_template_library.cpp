/*
 * Keeps the registered window templates in one process-wide list, in the order they were added.
 * Each Add returns a Connection that takes out just its own entry, found by an id that is not
 * handed out twice.
 */
#include "ui/windows/window_template_library.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace vora {
namespace {

struct Registered {
    std::uint64_t id;
    WindowTemplate windowTemplate;
};

struct Library {
    std::vector<Registered> entries;
    std::uint64_t nextId = 1;
};

std::shared_ptr<Library>& Instance() {
    static std::shared_ptr<Library> library = std::make_shared<Library>();
    return library;
}

}  // namespace

Connection WindowTemplateLibrary::Add(WindowTemplate windowTemplate) {
    std::shared_ptr<Library>& library = Instance();
    const std::uint64_t id = library->nextId++;
    library->entries.push_back({id, std::move(windowTemplate)});
    // Held weakly, so a Connection that outlives the static list at process exit finds nothing to
    // lock and does nothing.
    std::weak_ptr<Library> weak = library;
    return Connection([weak, id] {
        if (auto live = weak.lock())
            std::erase_if(live->entries, [id](const Registered& entry) { return entry.id == id; });
    });
}

std::vector<WindowTemplate> WindowTemplateLibrary::All() {
    std::vector<WindowTemplate> all;
    for (const Registered& entry : Instance()->entries) all.push_back(entry.windowTemplate);
    return all;
}

}  // namespace vora
