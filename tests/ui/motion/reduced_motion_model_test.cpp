// The reduced-motion switch: the desktop's preference until the player sets one, the saved value
// afterwards whatever the desktop says, and one change notice a real change.
#include "ui/motion/reduced_motion_model.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/preferences_store.hpp"

namespace vora {
namespace {

/// A desktop that answers what the test says.
class FixedDesktop final : public DesktopMotionSetting {
public:
    explicit FixedDesktop(std::optional<bool> answer) : answer_(answer) {}
    std::optional<bool> ReducedMotion() const override { return answer_; }

private:
    std::optional<bool> answer_;
};

struct DefaultCase {
    std::optional<bool> desktop;
    std::optional<bool> saved;  // none: the player never set it
    bool expected;
};

TEST(ReducedMotionModel, FollowsTheDesktopUntilThePlayerSetsItThenTheSavedValue) {
    const DefaultCase cases[] = {
        {std::nullopt, std::nullopt, false},
        {true, std::nullopt, true},
        {false, std::nullopt, false},
        {true, false, false},
        {false, true, true},
        {std::nullopt, true, true},
    };
    for (const DefaultCase& c : cases) {
        PreferencesStore store = PreferencesStore::InMemory();
        if (c.saved) store.SetInt(ReducedMotionModel::kKey, *c.saved ? 1 : 0);
        FixedDesktop desktop(c.desktop);
        ReducedMotionModel model;
        model.store = &store;
        model.desktopMotion = &desktop;
        EXPECT_EQ(model.ReducedMotion(), c.expected)
            << "desktop " << (c.desktop ? (*c.desktop ? "on" : "off") : "silent") << ", saved "
            << (c.saved ? (*c.saved ? "on" : "off") : "none");
    }
}

TEST(ReducedMotionModel, ASetIsSavedAndAnnouncedOnceAndTheSameValueChangesNothing) {
    PreferencesStore store = PreferencesStore::InMemory();
    FixedDesktop desktop(true);
    ReducedMotionModel model;
    model.store = &store;
    model.desktopMotion = &desktop;
    int changes = 0;
    Connection changed = model.OnChanged.AddListener([&changes] { ++changes; });
    model.SetReducedMotion(true);  // already on by the desktop
    EXPECT_EQ(changes, 0);
    model.SetReducedMotion(false);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(store.GetInt(ReducedMotionModel::kKey, -1), 0);
    // A later start reads the player's choice, not the desktop's.
    ReducedMotionModel later;
    later.store = &store;
    later.desktopMotion = &desktop;
    EXPECT_FALSE(later.ReducedMotion());
}

TEST(ReducedMotionModel, WithoutAStoreMotionIsFullAndASetStillAnnounces) {
    ReducedMotionModel model;
    EXPECT_FALSE(model.ReducedMotion());
    int changes = 0;
    Connection changed = model.OnChanged.AddListener([&changes] { ++changes; });
    model.SetReducedMotion(true);
    EXPECT_TRUE(model.ReducedMotion());
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace vora
