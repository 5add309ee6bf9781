// A relative XDG_CONFIG_HOME or XDG_RUNTIME_DIR is invalid by the XDG rules
// and ignored: the program started from two folders with such values finds
// the same saved people and the same instance lock, those an unset variable
// gives. Each start is a process of its own, run from a folder of its own.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <string>

#include "app/frm_main.h"
#include "app/program.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/test_seam.h"
#include "tables/state.h"

namespace velmora {
namespace {

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The child: the program, started as a user starts it, then one action.
int RunProgram(char** argv) {
    const std::string action = argv[2];
    test_seam::SetMsgBoxRecorder([](const MsgBoxCall& call) { Say("message: " + call.title + "\t" + call.text); });
    char quiet[] = "/s";
    char* programArgs[] = {argv[0], quiet, nullptr};
    return RunVelmora(2, programArgs, [action] {
        frmMain& m = MainForm();
        if (action == "save") {
            QTest::keyClicks(m.Text1, QStringLiteral("Ann Lee"));
            QTest::keyClicks(m.Text2, QStringLiteral("5"));
            m.Combo1->setCurrentIndex(6);
            QTest::keyClicks(m.Text4, QStringLiteral("1975"));
            QTest::mouseClick(m.Command7, Qt::LeftButton);
        } else if (action == "list") {
            QStringList names;
            for (int n = 1; n <= SavedNameCount; ++n) names << QString::fromStdString(SavedName[n][0]);
            Say("listed: " + names.join(u'|'));
        } else {
            Say(QStringLiteral("running"));
            return;  // until it is ended
        }
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
}

}  // namespace

class RelativeXdgTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString Home() const { return root.filePath("home"); }
    QString Folder(const char* name) const { return root.filePath(QString::fromLatin1(name)); }

    // The program with an action, started from a folder, with relative
    // values for both variables.
    void Start(QProcess& p, const char* folder, const char* action) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Home());
        env.insert("TMPDIR", root.filePath("tmp"));
        env.insert("XDG_CONFIG_HOME", "relcfg");
        env.insert("XDG_RUNTIME_DIR", "relrun");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(Folder(folder));
        p.start(QCoreApplication::applicationFilePath(), {"--run", action});
        QVERIFY(p.waitForStarted());
    }
    QStringList Run(const char* folder, const char* action) {
        QProcess p;
        Start(p, folder, action);
        if (!p.waitForFinished(30000)) return {QStringLiteral("did not end")};
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() {
        for (const char* dir : {"home", "tmp", "first", "second"}) QVERIFY(QDir().mkpath(Folder(dir)));
    }

    void savedPeopleDoNotDependOnTheStartFolder() {
        QCOMPARE(Run("first", "save"), QStringList());
        QCOMPARE(Run("second", "list"), QStringList{"listed: Ann Lee"});
        // Where an unset variable puts the store; nothing made below the start folders.
        QVERIFY(QFileInfo::exists(Home() + "/.config/velmora/settings.sqlite"));
        for (const char* folder : {"first", "second"})
            QVERIFY2(!QFileInfo::exists(Folder(folder) + "/relcfg"), folder);
    }

    void aSecondCopyFromAnotherFolderIsRefused() {
        QProcess first;
        Start(first, "first", "stay");
        QVERIFY(first.waitForReadyRead(30000));
        QCOMPARE(first.readLine().trimmed(), QByteArray("running"));
        const QStringList second = Run("second", "list");
        first.kill();
        first.waitForFinished();
        QCOMPARE(second, QStringList{"message: Application instance\tVelmora is already running."});
        for (const char* folder : {"first", "second"})
            QVERIFY2(!QFileInfo::exists(Folder(folder) + "/relrun"), folder);
    }
};

}  // namespace velmora

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--run") return velmora::RunProgram(argv);
    QApplication app(argc, argv);
    velmora::RelativeXdgTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "relative_xdg_test.moc"
