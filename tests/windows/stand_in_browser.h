// A desktop of the test's own whose default application for HTML files is a
// stand-in browser behind a desktop entry, as desktops install browsers. The
// stand-in notes each start: its process id, the name it was started by and
// each of its arguments. Told so, it fails at once, or stays a while as a
// browser that is left open does.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace velmora::testing {

struct BrowserStart {
    qint64 pid = 0;
    QString program;
    QStringList arguments;
};

class StandInDesktop {
public:
    StandInDesktop() {
        QDir(Data()).mkpath(QStringLiteral("mime"));
        QDir(Data()).mkpath(QStringLiteral("applications"));
        QDir().mkpath(Config());
        Write(Data() + "/mime/globs2", "50:text/html:*.htm\n50:text/html:*.html\n");
        const QByteArray folder = QFile::encodeName(Folder());
        const QByteArray script = "#!/bin/sh\n"
                                  "[ -e '" + folder + "/fail' ] && exit 1\n"
                                  "printf '%s\\0' \"$$\" \"$0\" \"$@\" >> '" + folder + "/starts'\n"
                                  "printf '\\n' >> '" + folder + "/starts'\n"
                                  "[ -e '" + folder + "/linger' ] && sleep \"$(cat '" + folder + "/linger')\"\n"
                                  "exit 0\n";
        QDir().mkpath(Folder() + "/My Browser");
        for (const QString& name : {Browser(), Folder() + "/flatpak", Folder() + "/My Browser/browser"})
            WriteProgram(name, script);
        // A browser that may not be run.
        Write(Folder() + "/not-executable", script);
    }

    // The stand-ins' folder, the data folder (XDG_DATA_HOME and the only one
    // of XDG_DATA_DIRS) and the configuration folder (XDG_CONFIG_HOME).
    QString Folder() const { return root_.path(); }
    QString Data() const { return root_.filePath(QStringLiteral("data")); }
    QString Config() const { return root_.filePath(QStringLiteral("config")); }
    // The stand-in that the plain entry starts.
    QString Browser() const { return Folder() + "/browser"; }

    // Makes the entry with this Exec line the default for HTML files, with the
    // choice in configFolder (the configuration folder above by default).
    // "{folder}" in the line stands for the stand-ins' folder.
    void SetDefault(QByteArray exec, const QString& configFolder = QString()) {
        exec.replace("{folder}", QFile::encodeName(Folder()));
        Write(Data() + "/applications/velmora-test-browser.desktop",
              "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + exec +
                  "\nMimeType=text/html;\n");
        Write((configFolder.isEmpty() ? Config() : configFolder) + "/mimeapps.list",
              "[Default Applications]\ntext/html=velmora-test-browser.desktop\n");
    }

    // This process's look-ups go to this desktop (GIO reads the variables once).
    void UseHere() const {
        qputenv("XDG_DATA_HOME", QFile::encodeName(Data()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(Data()));
    }
    void UseIn(QProcessEnvironment& env) const {
        env.insert(QStringLiteral("XDG_DATA_HOME"), Data());
        env.insert(QStringLiteral("XDG_DATA_DIRS"), Data());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Config());
    }

    // Each stand-in fails at once while this is on.
    void FailStarts(bool on) const {
        if (on) Write(Folder() + "/fail", "");
        else QFile::remove(Folder() + "/fail");
    }
    // Each stand-in stays that many seconds after noting its start; 0 ends it at once.
    void Linger(int seconds) const {
        if (seconds > 0) Write(Folder() + "/linger", QByteArray::number(seconds));
        else QFile::remove(Folder() + "/linger");
    }

    QList<BrowserStart> Starts() const {
        QFile f(Folder() + "/starts");
        QList<BrowserStart> starts;
        if (!f.open(QIODevice::ReadOnly)) return starts;
        for (const QByteArray& line : f.readAll().split('\n')) {
            QList<QByteArray> fields = line.split('\0');
            if (fields.size() < 3) continue;
            fields.removeLast();  // after the last field's NUL
            BrowserStart s{fields[0].toLongLong(), QFile::decodeName(fields[1]), {}};
            for (qsizetype i = 2; i < fields.size(); ++i) s.arguments << QString::fromUtf8(fields[i]);
            starts << s;
        }
        return starts;
    }
    void ForgetStarts() const { QFile::remove(Folder() + "/starts"); }

private:
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    }
    static void WriteProgram(const QString& path, const QByteArray& bytes) {
        Write(path, bytes);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir root_;
};

}  // namespace velmora::testing
