/*
 * Hands notifications from the frame thread to a worker thread that shows them through libnotify,
 * and brings clicks back the other way. Show posts a job that runs ShowOne on the worker; a click
 * reaches OnAction there, travels as a worker result and lands in clickedOnFrame once TakeClicked
 * runs the results on the frame thread. Without a Desktop object, or once logOnly is set,
 * notifications go to the log. The flags and waitingForClose belong to the worker thread alone, so
 * they need no lock.
 */
#include "engine/device/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/thread/Worker.h"

namespace engine {
namespace {

void LogInstead(const LocalNotification& n) {
    Debug::Log("local notification " + std::to_string(n.id) + " (not shown on the desktop): " + n.title + ": " +
               n.text);
}

}  // namespace

// The notifier thread talks to the service; between notifications it waits in its own GLib context,
// where the service's replies and clicks arrive.
struct DesktopNotifier::Desktop {
    // The worker runs its whole loop inside Serve. When idle it blocks in the context's iteration,
    // and the wakeup call ends that wait so that a newly posted job is noticed.
    explicit Desktop(Options o)
        : options(std::move(o)),
          context(g_main_context_new()),
          worker({.threadScope = [this](const std::function<void()>& run) { Serve(run); },
                  .eventLoop = Worker::EventLoop{[this] { g_main_context_iteration(context, TRUE); },
                                                 [this] { g_main_context_wakeup(context); }}}) {}
    // Shows what was handed over first.
    ~Desktop() {
        // The thread iterates the context until it ends, so it must be stopped before the
        // reference is dropped.
        worker.Stop();
        g_main_context_unref(context);
    }

    void Serve(const std::function<void()>& run) {
        // Makes this context the thread's default, so that asynchronous D-Bus work started here
        // calls back here and not on the global main context.
        g_main_context_push_thread_default(context);
        if (!notify_init(options.appName.c_str())) {
            Debug::LogWarning("desktop notifications: cannot start libnotify; notifications are logged instead");
            logOnly = true;
        }
        run();
        // Notifications still on screen will get no more callbacks; their references are dropped
        // while libnotify is still initialised.
        for (NotifyNotification* n : waitingForClose) g_object_unref(n);
        waitingForClose.clear();
        if (notify_is_initted()) notify_uninit();
        // The D-Bus connection lets go of what it kept for this thread (its signal subscriptions) in
        // callbacks on this thread's context: run them before it goes.
        while (g_main_context_iteration(context, FALSE)) {
        }
        g_main_context_pop_thread_default(context);
    }

    bool ServerHasActions() {
        // The service is asked once, since the question is a D-Bus round trip. If it gives no
        // list, the loop finds nothing and the answer stays false.
        if (checkedActions) return actions;
        checkedActions = true;
        GList* caps = notify_get_server_caps();
        for (GList* c = caps; c; c = c->next) {
            if (g_strcmp0(static_cast<const char*>(c->data), "actions") == 0) actions = true;
        }
        g_list_free_full(caps, g_free);
        return actions;
    }

    void ShowOne(const LocalNotification& n) {
        if (logOnly) {
            LogInstead(n);
            return;
        }
        NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
        const bool clickable = options.reportClicks && ServerHasActions();
        if (clickable) {
            // The action named "default" is the one a click on the notification itself triggers.
            // The note owns the Clicked copy and frees it through the last argument, on the
            // failure path below too.
            notify_notification_add_action(note, "default", "Open", &Desktop::OnAction, new Clicked{this, n},
                                           [](gpointer data) { delete static_cast<Clicked*>(data); });
            g_signal_connect(note, "closed", G_CALLBACK(&Desktop::OnClosed), this);
        }
        GError* error = nullptr;
        if (!notify_notification_show(note, &error)) {
            Debug::LogWarning(std::string("desktop notifications: no notification service answers (") +
                              (error ? error->message : "unknown error") + "); notifications are logged instead");
            if (error) g_error_free(error);
            g_object_unref(note);
            // One failure turns the desktop off for the rest of this notifier's life; the
            // notification that failed is logged, so it is not lost.
            logOnly = true;
            LogInstead(n);
            return;
        }
        Debug::Log("local notification " + std::to_string(n.id) + " shown on the desktop: " + n.text);
        if (clickable) {
            // The list takes over the reference from notify_notification_new; OnClosed or the end
            // of Serve gives it back.
            waitingForClose.push_back(note);  // the click can still come
        } else {
            g_object_unref(note);
        }
    }

    struct Clicked {
        Desktop* desktop;
        LocalNotification notification;
    };

    // A click is a result for the frame thread.
    static void OnAction(NotifyNotification*, char*, gpointer data) {
        auto* clicked = static_cast<Clicked*>(data);
        Desktop* desktop = clicked->desktop;
        // Captures a copy of the notification, because the note may free its Clicked before the
        // frame thread runs this.
        desktop->worker.Deliver([desktop, n = clicked->notification] { desktop->clickedOnFrame.push_back(n); });
    }

    // Drops the list's reference to the closed note. GLib holds its own during the signal, so the
    // note outlives this call.
    static void OnClosed(NotifyNotification* n, gpointer self) {
        auto& list = static_cast<Desktop*>(self)->waitingForClose;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == n) {
                list.erase(it);
                g_object_unref(n);
                return;
            }
        }
    }

    const Options options;
    GMainContext* const context;

    // The frame thread's: the clicks delivered, until TakeClicked moves them out.
    std::vector<LocalNotification> clickedOnFrame;

    // The notifier thread's own.
    bool logOnly = false;
    bool checkedActions = false;
    bool actions = false;
    std::vector<NotifyNotification*> waitingForClose;

    Worker worker;  // last: its thread uses the members above until it ends
};

bool DesktopNotifier::SessionBusKnown() {
    // An address in the environment is enough. Otherwise the usual socket is looked for: with
    // XDG_RUNTIME_DIR at /run/user/1000, that is /run/user/1000/bus. The error code keeps a failed
    // lookup from throwing.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

DesktopNotifier::DesktopNotifier(Options options) {
    if (!options.desktop) return;
    if (!SessionBusKnown()) {
        Debug::Log("desktop notifications: no session bus; notifications are logged instead");
        return;
    }
    mDesktop = std::make_unique<Desktop>(std::move(options));
}

// Defined here because unique_ptr needs the complete Desktop type to delete it.
DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::Show(const LocalNotification& notification) {
    if (mDesktop) {
        // The job owns a copy of the notification; the raw pointer holds because Desktop's
        // destructor stops the worker first.
        mDesktop->worker.Post([desktop = mDesktop.get(), notification] { desktop->ShowOne(notification); });
    } else {
        LogInstead(notification);
    }
}

void DesktopNotifier::WaitUntilShown() {
    if (mDesktop) mDesktop->worker.Drain();
}

void DesktopNotifier::TakeClicked(std::vector<LocalNotification>& out) {
    if (!mDesktop) return;
    // Runs the closures queued by OnAction on the calling thread, which is what fills
    // clickedOnFrame. The clicks are then appended to out, whose earlier content stays.
    mDesktop->worker.DeliverResults();
    if (mDesktop->clickedOnFrame.empty()) return;
    for (auto& n : mDesktop->clickedOnFrame) out.push_back(std::move(n));
    mDesktop->clickedOnFrame.clear();
}

}  // namespace engine
