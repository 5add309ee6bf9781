// A library that is loaded at its first use and turns out to be missing: the
// help, the web opener and printing each say so, start nothing, and leave the
// program working. Its own program, so that no other test has loaded them.
#include <QTemporaryDir>
#include <QtTest>

#include "app/frm_main.h"
#include "app/module1.h"
#include "platform/help.h"
#include "platform/lazy_library.h"
#include "platform/printing.h"
#include "platform/start_program.h"
#include "tests/app/app_fixture.h"
#include "tests/app/print_small_report.h"
#include "windows/frm_summary.h"
#include "windows/launch_browser.h"

namespace velmora {

class MissingLibrariesTest : public QObject {
    Q_OBJECT

    testing::AppFixture app;
    QTemporaryDir nowhere;

private slots:
    void initTestCase() {
        RedirectLibrary(QStringLiteral("libchm.so.1"), nowhere.filePath("libchm.so.1"));
        RedirectLibrary(QStringLiteral("libgio-2.0.so.0"), nowhere.filePath("libgio-2.0.so.0"));
        testing::AppFixture::UseProgramFolder();
        QVERIFY(Main("/s"));
        testing::AppFixture::UseProgramFolder();
        SetPrintingModuleFolder(nowhere.path());
        app.messages.clear();
    }

    void theHelpNamesItsMissingReader() {
        ShowHelpTopic(kHelpMainWindow);
        QVERIFY(!HelpWindow());
        QCOMPARE(app.messages.size(), std::size_t(1));
        const QString text = app.messages[0].text;
        QVERIFY2(text.startsWith("Cannot open the help file " + HelpFilePath() +
                                 ": the help reader libchm.so.1 cannot be loaded ("),
                 qPrintable(text));
        QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
        app.messages.clear();
    }

    void theOpenerFindsNoBrowserAndStartsNothing() {
        QTemporaryDir probeFolder;
        SetBrowserProbeFolder(probeFolder.path());
        int started = 0;
        SetProgramStarter([&](const QString&, const QStringList&) {
            ++started;
            return true;
        });
        LaunchBrowser(QStringLiteral("https://www.velmora.example/"), MainForm().Window());
        SetProgramStarter({});
        QCOMPARE(started, 0);
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("Could not find your Browser"));
        app.messages.clear();
    }

    void printingSaysItIsNotAvailableAndTheWindowGoesOn() {
        QVERIFY(!testing::PrintSmallReport(true));
        frmSummary& summary = SummaryForm();
        QCOMPARE(app.messages.size(), std::size_t(1));
        const QString text = app.messages[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Printing is not available: ") +
                                 nowhere.filePath("velmora-printing.so") + " cannot be loaded ("),
                 qPrintable(text));
        QCOMPARE(app.messages[0].icon, MsgIcon::Critical);
        QVERIFY(summary.IsLoaded());
        QCOMPARE(summary.TextRTF(), QByteArray("{\\rtf1 A report}"));
        summary.Unload();
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::MissingLibrariesTest)
#include "missing_libraries_test.moc"
