// GIO's headers use names that Qt's keywords would rewrite; they come first.
#include <gio/gio.h>

#include "platform/default_app.h"

#include <QFile>

namespace velmora {

QString DefaultProgramForFile(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    GFile* file = g_file_new_for_path(local.constData());
    GFileInfo* info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                        G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    g_object_unref(file);
    if (!info) return QString();
    QString program;
    if (const char* type = g_file_info_get_content_type(info)) {
        if (GAppInfo* app = g_app_info_get_default_for_type(type, FALSE)) {
            if (const char* exe = g_app_info_get_executable(app)) program = QFile::decodeName(exe);
            g_object_unref(app);
        }
    }
    g_object_unref(info);
    return program.trimmed();
}

}  // namespace velmora
