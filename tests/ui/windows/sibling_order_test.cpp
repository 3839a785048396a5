/*
 * Checks that a child can be moved to another place among its siblings while the rest keep their
 * order, and that the move leaves behaviours undisturbed. One parent holds four children, and
 * their names joined in order give a string such as "bcad" to compare. The target index counts
 * places in the finished list, and one past the end means last.
 */
#include "ui/windows/sibling_order.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/runtime_fixture.hpp"

namespace vora::testing {
namespace {

/// Counts its enable and disable calls.
class Watcher : public Behaviour {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class SiblingOrderTest : public RuntimeTest {
protected:
    SiblingOrderTest() {
        for (const char* name : {"a", "b", "c", "d"}) engine.Scenes().CreateObject(name, &parent);
    }
    std::string Order() const {
        std::string names;
        for (SceneObject* child : parent.Children()) names += child->Name();
        return names;
    }
    SceneObject& Child(std::size_t i) const { return *parent.Children()[i]; }
    /// Back to a, b, c, d by re-attaching in name order.
    void ResetOrder() {
        for (const char* name : {"a", "b", "c", "d"}) {
            SceneObject* child = engine.Scenes().FindObject(name);
            // Detaching first makes the second call append the child at the end. After four passes
            // the order is a, b, c, d whatever it was before.
            child->SetParent(nullptr);
            child->SetParent(&parent);
        }
    }

    // Initialised before the constructor body, which needs it as the parent of the new children.
    SceneObject& parent = engine.Scenes().CreateObject("parent");
};

TEST_F(SiblingOrderTest, MovesOneChildAndKeepsTheOthersInOrder) {
    struct Case {
        std::size_t from;
        std::size_t to;
        const char* expected;
    };
    // For 0 to 2, taking out a leaves bcd and putting it back at 2 gives bcad. For 3 to 1, d lands
    // between a and b. Index 99 is beyond the end, so a goes last.
    for (const Case& c : {Case{0, 2, "bcad"}, Case{3, 1, "adbc"}, Case{1, 1, "abcd"}, Case{0, 99, "bcda"}}) {
        ResetOrder();
        SetSiblingIndex(Child(c.from), c.to);
        EXPECT_EQ(Order(), c.expected) << c.from << " -> " << c.to;
    }
    // The last case left bcda, so this moves b to the end, index 3. The parent has no parent of
    // its own and hence no sibling index.
    SetAsLastSibling(Child(0));
    EXPECT_EQ(*SiblingIndex(*parent.Children().back()), 3u);
    EXPECT_FALSE(SiblingIndex(parent).has_value());
}

TEST_F(SiblingOrderTest, ReorderingDoesNotWakeOrDisturbBehaviours) {
    Watcher& active = Child(0).AddComponent<Watcher>();
    SetSiblingIndex(Child(0), 3);
    // The single enable comes from adding the component; a move by detaching and re-attaching
    // could have added more.
    EXPECT_EQ(active.enables, 1);
    EXPECT_EQ(active.disables, 0);

    parent.SetActive(false);
    // After the first move, index 0 holds b, not a. Its watcher is added under an inactive parent
    // and has never been enabled.
    Watcher& sleeping = Child(0).AddComponent<Watcher>();
    SetSiblingIndex(Child(0), 3);
    EXPECT_EQ(sleeping.enables, 0) << "an object under an inactive parent stays asleep";
    // Index 3 is where b now stands: its own active flag survived the move even though its parent
    // is inactive.
    EXPECT_TRUE(Child(3).ActiveSelf());
}

}  // namespace
}  // namespace vora::testing
