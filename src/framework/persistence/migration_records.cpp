/*
 * Edits a skins record in memory only. Unlocking and activating are independent, so making a skin
 * active does not unlock it.
 */
#include "framework/persistence/migration_records.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/core/error.hpp"

namespace vora {

void SkinsSaveLayout::UnlockSkin(const std::string& id) {
    if (id == "default") return;
    if (std::find(unlockedSkins.begin(), unlockedSkins.end(), id) == unlockedSkins.end())
        unlockedSkins.push_back(id);
}

void SkinsSaveLayout::SetActiveSkin(int categoryIndex, const std::string& id) {
    if (categoryIndex < 0) throw ArgumentError("Skin category index cannot be negative.");
    const auto index = static_cast<std::size_t>(categoryIndex);
    // The list only grows: category 2 on an empty list gives "default", "default", id, while a
    // smaller index leaves later entries alone.
    if (activeSkins.size() <= index) activeSkins.resize(index + 1, "default");
    activeSkins[index] = id;
}

}  // namespace vora
