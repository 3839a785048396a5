#pragma once
// Reminders on the desktop's screen through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus, over GDBus): Notify with a default action, so
// that a click on the body comes back as ActionInvoked, which is reported with the application's
// id of the reminder. The bus's signals are delivered only by Dispatch, on the caller's thread.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vora {

/// One connection to the desktop's notification service.
class DbusNotifier {
public:
    /// Connects to the session bus ($DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus); without a
    /// bus it stays unconnected, logged once, and shows nothing. Nothing is started to find one.
    explicit DbusNotifier(std::string appName);
    ~DbusNotifier();
    DbusNotifier(const DbusNotifier&) = delete;
    DbusNotifier& operator=(const DbusNotifier&) = delete;

    bool Connected() const;
    /// Shows `title` and `text` as the reminder `id` (a second Show of the same id replaces it). The
    /// text is escaped for a service that reads markup in bodies. False, logged, when no service answers.
    bool Show(int id, const std::string& title, const std::string& text);
    /// Closes every reminder this connection showed that is still on the screen.
    void CloseAll();
    /// Delivers the signals that arrived, waiting up to `timeoutMs` for the first one (0: none waits).
    void Dispatch(int timeoutMs = 0);
    /// How many reminders of this connection are on the screen.
    std::size_t ShownCount() const;

    /// A shown reminder was clicked: its id.
    std::function<void(int id)> onClicked;
    /// A shown reminder went from the screen (clicked, closed or expired): its id.
    std::function<void(int id)> onClosed;

private:
    struct Bus;
    std::unique_ptr<Bus> bus_;
    std::string appName_;
};

/// Escapes '&', '<' and '>' for a notification body read as markup.
std::string EscapeNotificationMarkup(const std::string& text);

}  // namespace vora
