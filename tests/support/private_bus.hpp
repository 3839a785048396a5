#pragma once
// Desktop notifications against a private session bus: VORA_ON_PRIVATE_BUS() runs the current test
// again inside `dbus-run-session` (without HOME, so nothing finds the user's systemd or settings),
// and MockNotificationService starts Debian's python3-dbusmock with its notification-daemon
// template on that bus and reads back the calls the code under test made.
//
//   TEST(X, Y) {
//       VORA_ON_PRIVATE_BUS();          // the outer run stops here with the inner run's verdict
//       testing::MockNotificationService mock;
//       ASSERT_TRUE(mock.Ready()) << mock.error;
//       ...
//   }
#include <fcntl.h>
#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_process.hpp"

// POSIX leaves this declaration to the program. The mock's child is started with it, so it
// inherits the bus address that dbus-run-session set.
extern char** environ;

namespace vora::testing {

/// The outer run of a test on a private bus.
struct PrivateBusRun {
    bool outer = false;
    bool missing = false;
    // Stays -1 when nothing was started, and is also -1 when the command did not end by a normal
    // exit.
    int exit = -1;
    std::string output;
};

// Looks through PATH piece by piece, as the shell will when it runs the command. "/a:/b" gives
// "/a" (start 0, end 2), then "/b" (start 3, no further colon), and the loop breaks.
inline bool ProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // With a trailing colon start equals the size on the last round; substr still accepts that and
    // yields an empty piece, which is skipped.
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

/// Outside the private bus: runs this test inside one and returns its verdict (outer = true).
/// Inside: outer = false, and the test goes on.
inline PrivateBusRun RunOnPrivateBus() {
    PrivateBusRun run;
    // This marker ends the recursion: without it the inner run would start yet another run of
    // itself.
    if (const char* inside = std::getenv("VORA_PRIVATE_BUS"); inside && std::string(inside) == "1")
        return run;
    run.outer = true;
    if (!ProgramOnPath("dbus-run-session")) {
        run.missing = true;
        return run;
    }
    // Null outside a running test, so this function may only be called from a test body.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    // One folder per test, because RunProcess writes a stderr.txt into it and tests may run as
    // parallel processes.
    const std::filesystem::path scratch = std::filesystem::path(VORA_BINARY_DIR) / "private_bus" /
                                          (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::create_directories(scratch);
    // The filter names exactly one test, so the exit code is that test's verdict alone. The marker
    // is set through env and so reaches only the inner run.
    const ProcessResult result = RunProcess(
        "dbus-run-session -- env -u HOME -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR "
        "VORA_PRIVATE_BUS=1 '" +
            self + "' --gtest_filter='" + test->test_suite_name() + "." + test->name() + "' 2>&1",
        scratch);
    run.exit = result.exit;
    // Standard output first, then standard error: the two are not interleaved in the order they
    // were written.
    run.output = result.out + result.err;
    return run;
}

#if defined(__SANITIZE_THREAD__)
/// GLib is not built for ThreadSanitizer: the atomics of its D-Bus worker thread read as races.
inline constexpr bool kPrivateBusUnderTsan = true;
#else
inline constexpr bool kPrivateBusUnderTsan = false;
#endif

// Use it directly in a void test body: the skip, the assertions and the plain return leave only
// the function they stand in, so from a helper the test would go on outside the bus. Exit code 0
// is not enough, since GoogleTest can also end with 0 when no test ran or the test was skipped;
// hence the search for the "1 test" summary line.
#define VORA_ON_PRIVATE_BUS()                                                                             \
    if (::vora::testing::kPrivateBusUnderTsan)                                                            \
        GTEST_SKIP() << "GLib's D-Bus thread is not built for ThreadSanitizer";                           \
    if (const ::vora::testing::PrivateBusRun busRun = ::vora::testing::RunOnPrivateBus(); busRun.outer) { \
        if (busRun.missing) GTEST_SKIP() << "dbus-run-session is not installed";                          \
        ASSERT_EQ(busRun.exit, 0) << busRun.output;                                                       \
        ASSERT_NE(busRun.output.find("[  PASSED  ] 1 test"), std::string::npos)                           \
            << "the run on the private bus ran no test:\n"                                                \
            << busRun.output;                                                                             \
        return;                                                                                           \
    }

/// The notification service of python3-dbusmock on the session bus, for as long as it lives.
class MockNotificationService {
public:
    static constexpr const char* kName = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";

    // The arguments of one Notify call that tests look at; the icon, the hints and the timeout are
    // left out.
    struct NotifyCall {
        std::string appName;
        // In the notification protocol 0 asks for a new notification, another value replaces the
        // one with that id.
        uint32_t replacesId = 0;
        std::string summary;
        std::string body;
        // Flat list in which each action's key is followed by its label.
        std::vector<std::string> actions;
    };

    // Failures do not throw: they leave a reason in error and ready_ false, so check Ready()
    // before any other call. May block for about 20 seconds.
    MockNotificationService() {
        GError* gerror = nullptr;
        bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &gerror);
        if (!bus_) {
            error = std::string("no session bus: ") + (gerror ? gerror->message : "");
            if (gerror) g_error_free(gerror);
            return;
        }
        // Debian's module, whatever python3 comes first on PATH.
        const char* python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
        std::vector<const char*> args = {python, "-m", "dbusmock", "--template", "notification_daemon",
                                         nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child would otherwise inherit standard output, which in the inner run is the pipe
        // the outer run reads to its end.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // Returns an error number instead of setting errno, and the pid is unspecified after a
        // failure, hence the reset to 0.
        if (posix_spawnp(&pid_, python, &actions, nullptr, const_cast<char**>(args.data()), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        if (pid_ == 0) {
            error = "python3 could not be started";
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            // WNOHANG gives 0 while the child lives. Once it has ended this call reaps it, so pid_
            // is cleared to keep the destructor from signalling a number the system may have
            // reused.
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                error =
                    "python3-dbusmock ended at once: is it installed? (scripts/setup.sh installs "
                    "python3-dbusmock)";
                return;
            }
            // The spawn returns long before Python has claimed the name; owning it is the sign
            // that calls can be answered.
            if (NameHasOwner()) {
                ready_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // The child may still be running here; pid_ stays set so that the destructor stops it.
        error = "python3-dbusmock did not take " + std::string(kName) + " in 20 s";
    }

    ~MockNotificationService() {
        // The guard matters: kill with pid 0 would signal the whole process group, the test
        // included. Waiting afterwards leaves no zombie.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (bus_) g_object_unref(bus_);
    }
    // A copy would stop the same child and release the same bus reference a second time.
    MockNotificationService(const MockNotificationService&) = delete;
    MockNotificationService& operator=(const MockNotificationService&) = delete;

    bool Ready() const { return ready_; }
    std::string error;

    /// The Notify calls the service received, oldest first.
    std::vector<NotifyCall> NotifyCalls() {
        std::vector<NotifyCall> calls;
        for (GVariant* args : Calls("Notify")) {
            NotifyCall call;
            GVariant* v = nullptr;
            // Positions follow the Notify signature, where 2 is the icon. The string belongs to v,
            // so it is copied before v is released.
            v = Child(args, 0), call.appName = g_variant_get_string(v, nullptr), g_variant_unref(v);
            v = Child(args, 1), call.replacesId = g_variant_get_uint32(v), g_variant_unref(v);
            v = Child(args, 3), call.summary = g_variant_get_string(v, nullptr), g_variant_unref(v);
            v = Child(args, 4), call.body = g_variant_get_string(v, nullptr), g_variant_unref(v);
            v = Child(args, 5);
            // Only the array is allocated here, the strings still belong to v: g_free suffices,
            // and v must outlive the copying.
            const gchar** strings = g_variant_get_strv(v, nullptr);
            for (const gchar** s = strings; s && *s; ++s) call.actions.push_back(*s);
            g_free(strings);
            g_variant_unref(v);
            g_variant_unref(args);
            calls.push_back(std::move(call));
        }
        return calls;
    }
    /// The ids of the CloseNotification calls, oldest first.
    std::vector<uint32_t> CloseCalls() {
        std::vector<uint32_t> ids;
        for (GVariant* args : Calls("CloseNotification")) {
            GVariant* v = Child(args, 0);
            // The getter demands a signed 32-bit value; the cast gives the id type that
            // EmitActionInvoked takes.
            ids.push_back(static_cast<uint32_t>(g_variant_get_int32(v)));
            g_variant_unref(v);
            g_variant_unref(args);
        }
        return ids;
    }
    /// The service says the player clicked the notification `id` (its own number).
    void EmitActionInvoked(uint32_t id, const std::string& action) {
        GVariantBuilder args;
        g_variant_builder_init(&args, G_VARIANT_TYPE("av"));
        g_variant_builder_add(&args, "v", g_variant_new_uint32(id));
        g_variant_builder_add(&args, "v", g_variant_new_string(action.c_str()));
        // "us" is the signature of the signal itself, id and action key, while the values travel
        // as an array of variants. g_variant_new consumes the builder.
        CallMock("EmitSignal", g_variant_new("(sssav)", kName, "ActionInvoked", "us", &args));
    }

private:
    // Asks the bus daemon, not the mock, so it works before the mock is up. A failed call counts
    // as "not owned" and the constructor polls again.
    bool NameHasOwner() {
        GVariant* reply = g_dbus_connection_call_sync(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "NameHasOwner",
                                                      g_variant_new("(s)", kName), G_VARIANT_TYPE("(b)"),
                                                      G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
        if (!reply) return false;
        // Must be a gboolean, which is an int: g_variant_get would write past a C++ bool.
        gboolean owned = FALSE;
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
        return owned;
    }

    // Calls the control interface that dbusmock offers beside the mocked one, under the same name
    // and path. A failed call marks the test as failed without ending it and returns null.
    GVariant* CallMock(const char* method, GVariant* parameters) {
        GError* gerror = nullptr;
        GVariant* reply =
            g_dbus_connection_call_sync(bus_, kName, kPath, "org.freedesktop.DBus.Mock", method, parameters,
                                        nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerror);
        if (!reply) {
            ADD_FAILURE() << "org.freedesktop.DBus.Mock." << method << ": "
                          << (gerror ? gerror->message : "");
            if (gerror) g_error_free(gerror);
        }
        return reply;
    }

    // Each argument sits boxed in a variant, so it takes two steps to reach. The value has its own
    // reference, which the caller releases.
    static GVariant* Child(GVariant* args, gsize index) {
        GVariant* boxed = g_variant_get_child_value(args, index);
        GVariant* value = g_variant_get_variant(boxed);
        g_variant_unref(boxed);
        return value;
    }

    /// The argument lists (av) of every call of `method`.
    std::vector<GVariant*> Calls(const char* method) {
        std::vector<GVariant*> found;
        // The log is not cleared by reading: a later read returns the earlier calls again. In each
        // entry, child 1 is the method name and child 2 its arguments.
        GVariant* reply = CallMock("GetCalls", nullptr);
        if (!reply) return found;
        GVariant* calls = g_variant_get_child_value(reply, 0);
        for (gsize i = 0; i < g_variant_n_children(calls); ++i) {
            GVariant* call = g_variant_get_child_value(calls, i);
            GVariant* name = g_variant_get_child_value(call, 1);
            // The list pushed here holds its own reference, so it stays valid after the entry and
            // the reply are released; the caller releases it.
            if (g_strcmp0(g_variant_get_string(name, nullptr), method) == 0)
                found.push_back(g_variant_get_child_value(call, 2));
            g_variant_unref(name);
            g_variant_unref(call);
        }
        g_variant_unref(calls);
        g_variant_unref(reply);
        return found;
    }

    GDBusConnection* bus_ = nullptr;
    // 0 means there is no child to stop.
    pid_t pid_ = 0;
    bool ready_ = false;
};

}  // namespace vora::testing
