// GIO's headers use names that Qt's keywords would rewrite; they come first.
// Only their declarations are used: the library itself is opened at the first
// look-up, since showing the main window never needs it.
#include <gio/gio.h>

#include "platform/default_app.h"

#include <QFile>

#include "platform/lazy_library.h"

namespace velmora {
namespace {

struct Gio {
    decltype(&g_file_new_for_path) file_new_for_path = nullptr;
    decltype(&g_file_query_info) file_query_info = nullptr;
    decltype(&g_file_info_get_content_type) file_info_get_content_type = nullptr;
    decltype(&g_app_info_get_default_for_type) app_info_get_default_for_type = nullptr;
    decltype(&g_app_info_get_executable) app_info_get_executable = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
};

// Null when GIO cannot be loaded; the reason goes to the log once.
const Gio* LoadGio() {
    static LazyLibrary library(QStringLiteral("libgio-2.0.so.0"));
    static Gio gio;
    static const bool loaded = [] {
        const bool ok = library.Load() &&
                        library.Resolve(gio.file_new_for_path, "g_file_new_for_path") &&
                        library.Resolve(gio.file_query_info, "g_file_query_info") &&
                        library.Resolve(gio.file_info_get_content_type, "g_file_info_get_content_type") &&
                        library.Resolve(gio.app_info_get_default_for_type, "g_app_info_get_default_for_type") &&
                        library.Resolve(gio.app_info_get_executable, "g_app_info_get_executable") &&
                        library.Resolve(gio.object_unref, "g_object_unref");
        if (!ok) qWarning("The default browser cannot be looked up: %s", qPrintable(library.Error()));
        return ok;
    }();
    return loaded ? &gio : nullptr;
}

}  // namespace

QString DefaultProgramForFile(const QString& path) {
    const Gio* gio = LoadGio();
    if (!gio) return QString();
    const QByteArray local = QFile::encodeName(path);
    GFile* file = gio->file_new_for_path(local.constData());
    GFileInfo* info = gio->file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                           G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    gio->object_unref(file);
    if (!info) return QString();
    QString program;
    if (const char* type = gio->file_info_get_content_type(info)) {
        if (GAppInfo* app = gio->app_info_get_default_for_type(type, FALSE)) {
            if (const char* exe = gio->app_info_get_executable(app)) program = QFile::decodeName(exe);
            gio->object_unref(app);
        }
    }
    gio->object_unref(info);
    return program.trimmed();
}

}  // namespace velmora
