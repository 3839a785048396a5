#include "ui/windows/sibling_order.hpp"

#include <algorithm>
#include <vector>

namespace vora {
namespace {

/// Detaches and re-attaches the object, which puts it last. An object under an inactive parent
/// would wake up for a moment while detached, so it is switched off around the move.
void Reattach(SceneObject& object, SceneObject& parent) {
    const bool quiet = !parent.ActiveInHierarchy() && object.ActiveSelf();
    if (quiet) object.SetActive(false);
    object.SetParent(nullptr);
    object.SetParent(&parent);
    if (quiet) object.SetActive(true);
}

}  // namespace

std::optional<std::size_t> SiblingIndex(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) return std::nullopt;
    const auto& children = parent->Children();
    const auto it = std::find(children.begin(), children.end(), &object);
    return static_cast<std::size_t>(it - children.begin());
}

void SetSiblingIndex(SceneObject& object, std::size_t index) {
    SceneObject* parent = object.Parent();
    if (!parent) return;
    std::vector<SceneObject*> order = parent->Children();
    std::erase(order, &object);
    index = std::min(index, order.size());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(index), &object);
    if (order == parent->Children()) return;
    // Re-attaching appends, so re-attaching the tail in its new order yields the whole order.
    for (std::size_t i = index; i < order.size(); ++i) Reattach(*order[i], *parent);
}

void SetAsLastSibling(SceneObject& object) {
    if (SceneObject* parent = object.Parent()) SetSiblingIndex(object, parent->Children().size());
}

}  // namespace vora
