// GIO's headers use names that Qt's keywords would rewrite; they come first.
// Only their declarations are used: the library itself is opened at the first
// look-up, since showing the main window never needs it.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "platform/desktop/default_app.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <thread>

#include "platform/desktop/first_use_library.h"
#include "platform/desktop/test_seam.h"

namespace velmora {
namespace {

struct Gio {
    decltype(&g_file_new_for_path) file_new_for_path = nullptr;
    decltype(&g_file_query_info) file_query_info = nullptr;
    decltype(&g_file_info_get_content_type) file_info_get_content_type = nullptr;
    decltype(&g_app_info_get_default_for_type) app_info_get_default_for_type = nullptr;
    decltype(&g_app_info_launch_uris) app_info_launch_uris = nullptr;
    decltype(&g_desktop_app_info_get_type) desktop_app_info_get_type = nullptr;
    decltype(&g_desktop_app_info_launch_uris_as_manager) desktop_app_info_launch_uris_as_manager = nullptr;
    decltype(&g_type_check_instance_is_a) type_check_instance_is_a = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_error_free) error_free = nullptr;
};

QString& GioLibraryFile() {
    static QString file = QStringLiteral("libgio-2.0.so.0");
    return file;
}

// Null, with the reason in problem, when GIO cannot be loaded. GObject's and
// GLib's functions come with it, as GIO is linked with them.
const Gio* LoadGio(QString* problem = nullptr) {
    static Gio gio;
    static QString why;
    static const bool loaded = [] {
        static QLibrary library(GioLibraryFile());
        why = LoadAtFirstUse(library);
        return why.isEmpty() &&
               ResolveFunction(library, gio.file_new_for_path, "g_file_new_for_path", why) &&
               ResolveFunction(library, gio.file_query_info, "g_file_query_info", why) &&
               ResolveFunction(library, gio.file_info_get_content_type, "g_file_info_get_content_type", why) &&
               ResolveFunction(library, gio.app_info_get_default_for_type, "g_app_info_get_default_for_type", why) &&
               ResolveFunction(library, gio.app_info_launch_uris, "g_app_info_launch_uris", why) &&
               ResolveFunction(library, gio.desktop_app_info_get_type, "g_desktop_app_info_get_type", why) &&
               ResolveFunction(library, gio.desktop_app_info_launch_uris_as_manager,
                               "g_desktop_app_info_launch_uris_as_manager", why) &&
               ResolveFunction(library, gio.type_check_instance_is_a, "g_type_check_instance_is_a", why) &&
               ResolveFunction(library, gio.object_unref, "g_object_unref", why) &&
               ResolveFunction(library, gio.error_free, "g_error_free", why);
    }();
    if (!loaded && problem) *problem = why;
    return loaded ? &gio : nullptr;
}

// A program that cannot be started ends within moments with a failure: a
// wrapper (env, sh -c, a sandbox's launcher) whose program is missing or may
// not be run, or GIO's own launch helper likewise. A browser that opens the
// page keeps running, or hands the page to its running copy and ends well.
constexpr qint64 kStartWatchMs = 500;

// True when the child pid ended with a failure within the watch; one still
// running is left to be reaped when it ends, off the window thread.
bool EndedWithFailure(pid_t pid) {
    QElapsedTimer watch;
    watch.start();
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (ended < 0 && errno != EINTR) return false;  // not a child of ours to watch
        if (watch.elapsed() >= kStartWatchMs) break;
        ::usleep(5000);
    }
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return false;
}

}  // namespace

void test_seam::SetGioLibraryFile(const QString& file) {
    GioLibraryFile() = file.isEmpty() ? QStringLiteral("libgio-2.0.so.0") : file;
}

DefaultApplication DefaultApplication::ForFile(const QString& path) {
    DefaultApplication found;
    const Gio* gio = LoadGio(&found.problem_);
    if (!gio) return found;
    const QByteArray local = QFile::encodeName(path);
    GFile* file = gio->file_new_for_path(local.constData());
    GFileInfo* info = gio->file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                           G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    gio->object_unref(file);
    if (!info) return found;
    if (const char* type = gio->file_info_get_content_type(info))
        found.app_ = gio->app_info_get_default_for_type(type, FALSE);
    gio->object_unref(info);
    return found;
}

DefaultApplication::DefaultApplication(DefaultApplication&& other) noexcept
    : app_(other.app_), problem_(std::move(other.problem_)) {
    other.app_ = nullptr;
}

DefaultApplication::~DefaultApplication() {
    // An application was found, so GIO is loaded.
    if (app_) LoadGio()->object_unref(app_);
}

bool DefaultApplication::Open(const QString& address) const {
    if (!app_) return false;
    const Gio& gio = *LoadGio();
    auto* app = static_cast<GAppInfo*>(app_);
    QByteArray uri = address.toUtf8();
    GList uris{uri.data(), nullptr, nullptr};
    GError* error = nullptr;
    bool started = false;
    GPid pid = 0;
    auto* instance = reinterpret_cast<GTypeInstance*>(app);
    if (gio.type_check_instance_is_a(instance, gio.desktop_app_info_get_type())) {
        // Not reaped by GLib, so that how the child ends can be seen.
        started = gio.desktop_app_info_launch_uris_as_manager(
            reinterpret_cast<GDesktopAppInfo*>(app), &uris, nullptr,
            GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
            [](GDesktopAppInfo*, GPid child, gpointer to) { *static_cast<GPid*>(to) = child; }, &pid,
            &error);
    } else {
        started = gio.app_info_launch_uris(app, &uris, nullptr, &error);
    }
    if (error) gio.error_free(error);
    // An application started through the session bus has no child to watch.
    return started && (pid <= 0 || !EndedWithFailure(pid));
}

}  // namespace velmora
