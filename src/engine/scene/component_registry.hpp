#pragma once
// Lists of the live, enabled components of one kind, so the render pass and the input system find
// cameras, canvases, renderers, colliders and raycasters without scanning every scene object.
// Components add themselves in OnEnable and remove themselves in OnDisable; one engine exists at a
// time, so the lists are process-wide.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace vora {

/// The registered components of type T, in registration order.
template <typename T>
class ComponentRegistry {
public:
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) { std::erase(Items(), item); }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

/// A process-wide increasing number that orders registered components by creation.
inline std::uint64_t NextSceneSequence() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace vora
