// The web opener with browsers installed as desktops install them: behind a
// desktop entry whose Exec line has an env prefix, a sandbox's run line, a
// shell wrapper or a quoted path with a blank, or names a program that is
// missing or may not be run. Each case opens the address in a process of its
// own, as GIO reads the desktop's entries once per process.
#include <signal.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <string>

#include "platform/widgets/msgbox.h"
#include "platform/widgets/test_seam.h"
#include "tests/windows/stand_in_browser.h"
#include "windows/launch_browser.h"

namespace velmora {
namespace {

// Blanks and the characters a shell would take are all part of it.
const QString kAddress = QStringLiteral("  https://www.velmora.example/a page?x=1&y=2;$HOME 'q' ");
const QString kNotFound = QStringLiteral("Browser Not Found\tCould not find your Browser");
const QString kNotOpened = QStringLiteral("URL Failed\tWeb Page Not Opened");

// The child: opens the address and writes each message it shows on a line.
int OpenInChild(int argc, char** argv) {
    QApplication app(argc, argv);
    test_seam::SetMsgBoxRecorder([](const MsgBoxCall& call) {
        std::printf("message: %s\t%s\n", qPrintable(call.title), qPrintable(call.text));
    });
    QTemporaryDir probeFolder;
    SetBrowserProbeFolder(probeFolder.path());
    LaunchBrowser(QString::fromLocal8Bit(argv[2]), nullptr);
    return 0;
}

// Opens the address on the desktop in a child and gives the messages it showed.
QStringList OpenOn(const testing::StandInDesktop& desktop) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    desktop.UseIn(env);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), kAddress});
    if (!child.waitForFinished(20000) || child.exitCode() != 0) return {QStringLiteral("the child failed")};
    QStringList messages;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("message: ")) messages << QString::fromUtf8(line.mid(9));
    return messages;
}

}  // namespace

class BrowserEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void eachFormOfEntryGetsTheAddressAsOneArgumentOrTheMessage() {
        const QStringList sandboxed = {"run",         "--branch=stable",     "--arch=x86_64",
                                       "--command=browser", "--file-forwarding", "org.example.Browser",
                                       "@@u",         kAddress,              "@@"};
        struct Case {
            const char* what;
            QByteArray exec;
            bool failing;         // the stand-in ends at once with a failure
            QString program;      // what starts, in the stand-ins' folder; empty: the message
            QStringList arguments;
            QString message;
        };
        const Case cases[] = {
            {"a plain path", "{folder}/browser %u", false, "browser", {kAddress}, {}},
            {"an env prefix",
             "env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/browser_browser.desktop "
             "{folder}/browser %u",
             false, "browser", {kAddress}, {}},
            {"a sandbox's run line",
             "{folder}/flatpak run --branch=stable --arch=x86_64 --command=browser --file-forwarding "
             "org.example.Browser @@u %u @@",
             false, "flatpak", sandboxed, {}},
            {"a shell wrapper", "sh -c \"exec {folder}/browser \\\\\"\\\\$1\\\\\"\" sh %u", false, "browser",
             {kAddress}, {}},
            {"a quoted path with a blank", "\"{folder}/My Browser/browser\" %u", false, "My Browser/browser",
             {kAddress}, {}},
            {"a missing program", "{folder}/missing-browser %u", false, {}, {}, kNotFound},
            {"a program that may not be run", "{folder}/not-executable %u", false, {}, {}, kNotFound},
            {"an env prefix to a missing program", "env A=1 {folder}/missing-browser %u", false, {}, {},
             kNotOpened},
            {"a shell wrapper of a program that may not be run",
             "sh -c \"exec {folder}/not-executable \\\\\"\\\\$1\\\\\"\" sh %u", false, {}, {}, kNotOpened},
            {"a sandbox's app that is not installed",
             "{folder}/flatpak run org.example.Missing @@u %u @@", true, {}, {}, kNotOpened},
        };
        for (const Case& c : cases) {
            testing::StandInDesktop desktop;
            desktop.SetDefault(c.exec);
            desktop.FailStarts(c.failing);
            const QStringList messages = OpenOn(desktop);
            const QList<testing::BrowserStart> starts = desktop.Starts();
            const QString seen = QStringLiteral("%1: %2 started, messages [%3]")
                                     .arg(QLatin1String(c.what)).arg(starts.size()).arg(messages.join(" | "));
            if (c.message.isEmpty()) {
                QVERIFY2(messages.isEmpty() && starts.size() == 1, qPrintable(seen));
                QCOMPARE(starts[0].program, desktop.Folder() + "/" + c.program);
                QCOMPARE(starts[0].arguments, c.arguments);
            } else {
                QVERIFY2(starts.isEmpty() && messages == QStringList{c.message}, qPrintable(seen));
            }
        }
    }

    void theOpenerDoesNotWaitForTheBrowserToEnd() {
        testing::StandInDesktop desktop;
        desktop.SetDefault("{folder}/browser %u");
        desktop.Linger(30);
        QCOMPARE(OpenOn(desktop), QStringList());
        const QList<testing::BrowserStart> starts = desktop.Starts();
        QCOMPARE(starts.size(), qsizetype(1));
        // The program has ended; the browser it started goes on.
        QCOMPARE(::kill(pid_t(starts[0].pid), 0), 0);
        ::kill(pid_t(starts[0].pid), SIGTERM);
    }
};

}  // namespace velmora

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--open") return velmora::OpenInChild(argc, argv);
    QApplication app(argc, argv);
    velmora::BrowserEntriesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "browser_entries_test.moc"
