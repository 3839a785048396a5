// The desktop's notifications over a private session bus, against python3-dbusmock's
// notification daemon: what Notify carried (sender, summary, escaped body, the default action),
// which service id maps to which reminder, a click reported with the reminder's id, and no bus at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/dbus_notifier.hpp"
#include "support/private_bus.hpp"

namespace vora {
namespace {

/// Dispatches until `done` holds, two seconds at most.
template <class Done>
bool DispatchUntil(DbusNotifier& notifier, Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < until) notifier.Dispatch(50);
    return done();
}

TEST(DbusNotifier, ShowsRemindersAndReportsAClickWithTheReminderId) {
    VORA_ON_PRIVATE_BUS();
    testing::MockNotificationService mock;
    ASSERT_TRUE(mock.Ready()) << mock.error;
    DbusNotifier notifier("Vora");
    ASSERT_TRUE(notifier.Connected());
    std::vector<int> clicked;
    notifier.onClicked = [&clicked](int id) { clicked.push_back(id); };

    ASSERT_TRUE(notifier.Show(201, "Your next level is waiting", "Come back & light <it> up!"));
    ASSERT_TRUE(notifier.Show(1203, "Free coins", "In the shop."));
    const auto calls = mock.NotifyCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].appName, "Vora");
    EXPECT_EQ(calls[0].replacesId, 0u);
    EXPECT_EQ(calls[0].summary, "Your next level is waiting");
    // The mock reads bodies as markup (body-markup): the text's own signs stay text.
    EXPECT_EQ(calls[0].body, "Come back &amp; light &lt;it&gt; up!");
    EXPECT_EQ(calls[0].actions, (std::vector<std::string>{"default", "Open"}));
    EXPECT_EQ(calls[1].summary, "Free coins");
    EXPECT_EQ(notifier.ShownCount(), 2u);

    // The mock numbers its notifications from 1: its 2 is the reminder 1203.
    mock.EmitActionInvoked(2, "default");
    ASSERT_TRUE(DispatchUntil(notifier, [&] { return !clicked.empty(); }));
    EXPECT_EQ(clicked, (std::vector<int>{1203}));
    // An action other than the body's, and a number this connection never showed, are no click.
    mock.EmitActionInvoked(1, "snooze");
    mock.EmitActionInvoked(99, "default");
    mock.EmitActionInvoked(1, "default");
    ASSERT_TRUE(DispatchUntil(notifier, [&] { return clicked.size() == 2; }));
    EXPECT_EQ(clicked, (std::vector<int>{1203, 201}));

    notifier.CloseAll();
    EXPECT_EQ(notifier.ShownCount(), 0u);
    EXPECT_EQ(mock.CloseCalls().size(), 2u);
}

TEST(DbusNotifier, ShowsNothingWithoutANotificationService) {
    VORA_ON_PRIVATE_BUS();
    ScopedLogCapture log;
    DbusNotifier notifier("Vora");
    ASSERT_TRUE(notifier.Connected());
    EXPECT_FALSE(notifier.Show(101, "Title", "Text"));
    EXPECT_TRUE(log.Contains("does not answer"));
}

TEST(DbusNotifier, WithoutASessionBusItStaysUnconnected) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedAddress = address ? address : "", savedRuntime = runtime ? runtime : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    {
        DbusNotifier notifier("Vora");
        EXPECT_FALSE(notifier.Connected());
        EXPECT_FALSE(notifier.Show(101, "Title", "Text"));
        notifier.CloseAll();
        notifier.Dispatch(0);
    }
    if (address) setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
    if (runtime) setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
}

}  // namespace
}  // namespace vora
