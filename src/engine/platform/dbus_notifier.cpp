/*
 * Sends desktop notifications over a private GDBus connection and turns the service's signals into
 * onClicked and onClosed. The constructor connects and subscribes, and without a bus bus_ stays
 * null and the other methods do nothing. Show, OnSignal and CloseAll share the map from the
 * service's ids to the application's: Show adds an entry, NotificationClosed removes it and
 * CloseAll empties it. Method calls block the caller until the answer or the time limit. Signals
 * wait on a context of their own until Dispatch runs it, so the callbacks run inside Dispatch.
 */
#include "engine/platform/dbus_notifier.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/log.hpp"

namespace vora {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
/// A call the service does not answer in this time counts as failed; the game waits no longer.
constexpr int kCallTimeoutMs = 2000;

// Returns an address GDBus can connect to, or an empty string when there is none. With
// XDG_RUNTIME_DIR set to /run/user/1000 and a socket there, it gives unix:path=/run/user/1000/bus.
std::string BusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        // With an error code a folder that cannot be examined counts as having no socket, instead
        // of throwing.
        std::error_code ec;
        if (std::filesystem::exists(socket, ec)) return "unix:path=" + socket.string();
    }
    return {};
}

// Takes ownership of the error: the message is copied, then the error is freed, so the caller must
// not touch it afterwards. Null is accepted.
std::string ErrorText(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return EscapeControlBytes(text);
}

}  // namespace

// Works in one pass over the input, so the ampersands it writes are not escaped again: R&D becomes
// R&amp;D.
std::string EscapeNotificationMarkup(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// Everything that lives as long as one connection. Its address is the signal handlers' user data,
// so it stays on the heap and is never copied.
struct DbusNotifier::Bus {
    GMainContext* context = nullptr;
    GDBusConnection* connection = nullptr;
    guint actionSubscription = 0;
    guint closedSubscription = 0;
    bool markupBodies = false;
    /// The service's notification id -> the application's id, while on the screen.
    std::map<guint32, int> shown;
    DbusNotifier* owner = nullptr;

    // The order matters: the handlers go first because they hold a pointer to this object, then
    // the connection, and the context last because the clean-ups still run on it. After a failed
    // connect only the context is there to release.
    ~Bus() {
        if (connection) {
            if (actionSubscription) g_dbus_connection_signal_unsubscribe(connection, actionSubscription);
            if (closedSubscription) g_dbus_connection_signal_unsubscribe(connection, closedSubscription);
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        if (context) {
            // Unsubscribing leaves the handlers' clean-ups queued on the context.
            while (g_main_context_iteration(context, FALSE)) {
            }
            g_main_context_unref(context);
        }
    }

    // The parameter types are checked before unpacking, because g_variant_get needs a matching
    // format. Service ids that are not in the map are ignored. A click leaves the entry in place;
    // only NotificationClosed removes it.
    static void OnSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal,
                         GVariant* parameters, gpointer data) {
        auto* bus = static_cast<Bus*>(data);
        guint32 serviceId = 0;
        if (g_strcmp0(signal, "ActionInvoked") == 0 &&
            g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
            const gchar* action = nullptr;
            // The & borrows the string from the parameters: it is not freed, and it is valid only
            // during this call.
            g_variant_get(parameters, "(u&s)", &serviceId, &action);
            const auto found = bus->shown.find(serviceId);
            if (found != bus->shown.end() && g_strcmp0(action, "default") == 0 && bus->owner->onClicked)
                bus->owner->onClicked(found->second);
        } else if (g_strcmp0(signal, "NotificationClosed") == 0 &&
                   g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
            guint32 reason = 0;
            g_variant_get(parameters, "(uu)", &serviceId, &reason);
            const auto found = bus->shown.find(serviceId);
            if (found == bus->shown.end()) return;
            // The id is copied and the entry erased before the callback, which may call Show or
            // CloseAll and change the map.
            const int id = found->second;
            bus->shown.erase(found);
            if (bus->owner->onClosed) bus->owner->onClosed(id);
        }
    }
};

DbusNotifier::DbusNotifier(std::string appName) : appName_(std::move(appName)) {
    const std::string address = BusAddress();
    if (address.empty()) {
        Log::Info("[Notifications] No session bus: reminders are not shown on this desktop");
        return;
    }
    // Held locally until everything is set up, so an early return releases the context and leaves
    // the notifier unconnected.
    auto bus = std::make_unique<Bus>();
    bus->owner = this;
    bus->context = g_main_context_new();
    GError* error = nullptr;
    bus->connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus->connection) {
        Log::Warning("[Notifications] Cannot reach the session bus: " + ErrorText(error));
        return;
    }
    // Losing the session bus must not end the game, which GDBus would otherwise do on a connection
    // with this flag set.
    g_dbus_connection_set_exit_on_close(bus->connection, FALSE);
    // The handlers run in the context that is the thread's default while subscribing: ours, which
    // only Dispatch iterates.
    g_main_context_push_thread_default(bus->context);
    // The raw pointer stays valid when the unique_ptr moves into bus_ below, and needs no free
    // function because ~Bus unsubscribes first.
    bus->actionSubscription = g_dbus_connection_signal_subscribe(
        bus->connection, nullptr, kInterface, "ActionInvoked", kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        &Bus::OnSignal, bus.get(), nullptr);
    bus->closedSubscription = g_dbus_connection_signal_subscribe(
        bus->connection, nullptr, kInterface, "NotificationClosed", kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        &Bus::OnSignal, bus.get(), nullptr);
    g_main_context_pop_thread_default(bus->context);
    bus_ = std::move(bus);
}

// Defined here because destroying the unique_ptr needs the complete Bus, which the header only
// declares.
DbusNotifier::~DbusNotifier() = default;

// Tells whether the constructor got a connection, not whether the bus still answers; a bus lost
// later shows up as failed calls.
bool DbusNotifier::Connected() const {
    return bus_ && bus_->connection;
}

bool DbusNotifier::Show(int id, const std::string& title, const std::string& text) {
    if (!Connected()) return false;
    GError* error = nullptr;
    // Asked only while nothing is shown, so one answer serves until the map is empty again. With
    // this question Show can block for two calls, about 4 seconds at 2000 ms each.
    if (bus_->shown.empty()) {
        // The capabilities of whichever service answers now (it may have been restarted).
        GVariant* caps = g_dbus_connection_call_sync(bus_->connection, kService, kPath, kInterface,
                                                     "GetCapabilities", nullptr, G_VARIANT_TYPE("(as)"),
                                                     G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
        if (!caps) {
            Log::Warning("[Notifications] The notification service does not answer: " + ErrorText(error));
            return false;
        }
        GVariantIter* iter = nullptr;
        const gchar* cap = nullptr;
        bus_->markupBodies = false;
        g_variant_get(caps, "(as)", &iter);
        while (g_variant_iter_next(iter, "&s", &cap))
            if (g_strcmp0(cap, "body-markup") == 0) bus_->markupBodies = true;
        g_variant_iter_free(iter);
        g_variant_unref(caps);
    }
    // Zero asks for a new notification. If the map holds 41 -> 7, Show(7) sends 41 and the service
    // replaces that one in place.
    guint32 replaces = 0;
    for (const auto& [serviceId, shownId] : bus_->shown)
        if (shownId == id) replaces = serviceId;
    const std::string body = bus_->markupBodies ? EscapeNotificationMarkup(text) : text;
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    // Actions go as pairs of key and label; this key is the one OnSignal compares with.
    g_variant_builder_add(&actions, "s", "default");
    g_variant_builder_add(&actions, "s", "Open");
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    // Texts that are not UTF-8 would be refused by the bus: they go with their bad bytes replaced.
    gchar* safeTitle = g_utf8_make_valid(title.c_str(), static_cast<gssize>(title.size()));
    gchar* safeBody = g_utf8_make_valid(body.c_str(), static_cast<gssize>(body.size()));
    // The call consumes the floating parameter tuple, and building the tuple consumes both
    // builders, so only the two strings and the reply are released here.
    GVariant* reply = g_dbus_connection_call_sync(
        bus_->connection, kService, kPath, kInterface, "Notify",
        g_variant_new("(susssasa{sv}i)", appName_.c_str(), replaces, "", safeTitle, safeBody, &actions,
                      &hints, -1),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
    g_free(safeTitle);
    g_free(safeBody);
    if (!reply) {
        Log::Warning("[Notifications] The reminder " + std::to_string(id) +
                     " could not be shown: " + ErrorText(error));
        return false;
    }
    guint32 serviceId = 0;
    g_variant_get(reply, "(u)", &serviceId);
    g_variant_unref(reply);
    // Recorded only after a reply, so a failed Show leaves the map as it was.
    bus_->shown[serviceId] = id;
    return true;
}

// Each call may take the full time limit: three reminders and a silent service block for up to 6
// seconds. A failure is logged and the rest are still tried.
void DbusNotifier::CloseAll() {
    if (!Connected()) return;
    std::vector<guint32> ids;
    for (const auto& [serviceId, id] : bus_->shown) ids.push_back(serviceId);
    for (const guint32 serviceId : ids) {
        GError* error = nullptr;
        GVariant* reply =
            g_dbus_connection_call_sync(bus_->connection, kService, kPath, kInterface, "CloseNotification",
                                        g_variant_new("(u)", serviceId), nullptr, G_DBUS_CALL_FLAGS_NONE,
                                        kCallTimeoutMs, nullptr, &error);
        if (reply)
            g_variant_unref(reply);
        else
            Log::Warning("[Notifications] A reminder could not be closed: " + ErrorText(error));
    }
    // The NotificationClosed signals for these ids find no entry later, so onClosed does not run
    // for them.
    bus_->shown.clear();
}

void DbusNotifier::Dispatch(int timeoutMs) {
    if (!bus_ || !bus_->context) return;
    if (timeoutMs > 0 && !g_main_context_pending(bus_->context)) {
        // Waits for the first source to be ready, then handles everything that is.
        GSource* timeout = g_timeout_source_new(static_cast<guint>(timeoutMs));
        g_source_set_callback(
            timeout, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
        g_source_attach(timeout, bus_->context);
        g_main_context_iteration(bus_->context, TRUE);
        // Needed when a signal came first and the timer is still attached; otherwise it would fire
        // in a later Dispatch.
        g_source_destroy(timeout);
        g_source_unref(timeout);
    }
    // Runs until nothing is ready. The callbacks run inside this loop, which reads bus_ again, so
    // they must not destroy the notifier.
    while (g_main_context_iteration(bus_->context, FALSE)) {
    }
}

std::size_t DbusNotifier::ShownCount() const {
    return bus_ ? bus_->shown.size() : 0;
}

}  // namespace vora
