// A print queue of the desktop's print system for one test run: a private CUPS
// scheduler, run as the current user with its own configuration, spool and
// socket in a temporary folder, and one queue on it. Everything in this
// process that prints talks to it (CUPS_SERVER names its socket).
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cups/cups.h>
#include <csignal>
#include <sys/prctl.h>
#include <map>

namespace velmora::testing {

class CupsQueue {
public:
    static constexpr const char* kName = "velmora-test";

    ~CupsQueue() {
        if (scheduler_.state() != QProcess::NotRunning) {
            scheduler_.terminate();
            if (!scheduler_.waitForFinished(5000)) scheduler_.kill();
            scheduler_.waitForFinished(2000);
        }
    }

    // Starts the scheduler and makes the queue, the default printer; empty on
    // success, otherwise why no queue could be had on this machine. Call it
    // before anything in the process has printed or listed printers.
    QString Start() {
        const QStringList system = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                    QStringLiteral("/usr/local/sbin")};
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), system);
        if (cupsd.isEmpty()) return QStringLiteral("no cupsd on this machine (package cups)");
        for (const char* tool : {"lpadmin", "lpstat", "cupsreject", "cupsaccept", "cupsdisable"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty() &&
                QStandardPaths::findExecutable(QString::fromLatin1(tool), system).isEmpty())
                return QStringLiteral("no %1 on this machine (packages cups-client, cups-bsd)")
                    .arg(QString::fromLatin1(tool));
        if (!dir_.isValid()) return QStringLiteral("no temporary folder");
        for (const char* sub : {"conf", "spool", "cache", "state", "log", "tmp"})
            QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
        const QString d = dir_.path();
        socket_ = d + QStringLiteral("/cups.sock");
        Write(QStringLiteral("conf/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                             "DefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                             "    Allow all\n  </Limit>\n</Policy>\n")
                  .arg(socket_));
        Write(QStringLiteral("conf/cups-files.conf"),
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                             "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                             "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                             "FileDevice Yes\n")
                  .arg(d));
        qputenv("CUPS_SERVER", socket_.toUtf8());
        scheduler_.setProcessChannelMode(QProcess::MergedChannels);
        // A test that crashes takes its scheduler with it.
        scheduler_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        scheduler_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d + "/conf/cupsd.conf",
                                 QStringLiteral("-s"), d + "/conf/cups-files.conf"});
        if (!scheduler_.waitForStarted(5000)) return QStringLiteral("cupsd did not start");
        bool up = false;
        for (int i = 0; i < 200 && !up; ++i) {
            if (scheduler_.state() == QProcess::NotRunning)
                return QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(scheduler_.readAll()) +
                       Log();
            up = QFile::exists(socket_) && Run(QStringLiteral("lpstat"), {QStringLiteral("-r")});
            if (!up) QThread::msleep(50);
        }
        if (!up) return QStringLiteral("cupsd did not answer on its socket") + Log();
        const QString name = QString::fromLatin1(kName);
        if (!Run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"),
                                             QStringLiteral("-v"), QStringLiteral("file:///dev/null")}) ||
            !Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}))
            return QStringLiteral("lpadmin could not make the queue: ") + output_ + Log();
        return QString();
    }

    // The queue's two switches: whether it takes jobs, and whether it prints
    // them (a stopped queue keeps what it takes, so it can be looked at).
    bool Reject() { return Run(QStringLiteral("cupsreject"), {QString::fromLatin1(kName)}); }
    bool Accept() { return Run(QStringLiteral("cupsaccept"), {QString::fromLatin1(kName)}); }
    bool Stop() { return Run(QStringLiteral("cupsdisable"), {QString::fromLatin1(kName)}); }

    // The jobs waiting in the queue, one line each.
    QStringList Jobs() {
        if (!Run(QStringLiteral("lpstat"), {QStringLiteral("-o"), QString::fromLatin1(kName)})) return {};
        return output_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The ids of the jobs waiting in the queue, oldest first.
    QList<int> JobIds() {
        QList<int> ids;
        for (const QString& line : Jobs()) ids << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), -1).toInt();
        return ids;
    }
    // A job's attributes as the scheduler holds them, each value as IPP spells
    // it (several values joined by commas).
    static std::map<QString, QString> JobAttributes(int id) {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        std::map<QString, QString> out;
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
            if (!ippGetName(a) || ippGetGroupTag(a) != IPP_TAG_JOB) continue;
            char value[1024];
            ippAttributeString(a, value, sizeof value);
            out[QString::fromUtf8(ippGetName(a))] = QString::fromUtf8(value);
        }
        ippDelete(response);
        return out;
    }
    // The document of a queued job as the scheduler keeps it.
    QString SpooledFile(int id) const {
        return dir_.filePath(QStringLiteral("spool/d%1-001").arg(id, 5, 10, QLatin1Char('0')));
    }

private:
    bool Run(const QString& tool, const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        p.start(program, args);
        const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit &&
                        p.exitCode() == 0;
        output_ = QString::fromLocal8Bit(p.readAll());
        return ok;
    }
    void Write(const QString& name, const QString& text) {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toUtf8());
    }
    QString Log() const {
        QFile f(dir_.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QStringLiteral("\n") + QString::fromLocal8Bit(f.readAll())
                                           : QString();
    }

    QTemporaryDir dir_;
    QString socket_;
    QString output_;
    QProcess scheduler_;
};

}  // namespace velmora::testing
