// A library that is loaded at its first use and turns out to be missing: the
// help, the web opener and printing each name it, start nothing, and leave
// the program working. Its own program, so that no other test has loaded them.
#include <QTemporaryDir>
#include <QtTest>

#include "app/frm_main.h"
#include "app/module1.h"
#include "platform/desktop/default_app.h"
#include "platform/desktop/test_seam.h"
#include "platform/help/chm_file.h"
#include "platform/help/help.h"
#include "platform/help/test_seam.h"
#include "platform/print/printing.h"
#include "platform/print/test_seam.h"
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
        test_seam::SetChmLibraryFile(nowhere.filePath("libchm.so.1"));
        test_seam::SetGioLibraryFile(nowhere.filePath("libgio-2.0.so.0"));
        testing::AppFixture::UseProgramFolder();
        QVERIFY(Main("/s"));
        testing::AppFixture::UseProgramFolder();
        test_seam::SetPrintingModuleFolder(nowhere.path());
        app.messages.clear();
    }

    void theHelpNamesItsMissingReader() {
        ShowHelpTopic(kHelpMainWindow);
        QVERIFY(!HelpWindow());
        QCOMPARE(app.messages.size(), std::size_t(1));
        const QString text = app.messages[0].text;
        QCOMPARE(text, "Cannot open the help file " + HelpFilePath() + ": the help reader " +
                           nowhere.filePath("libchm.so.1") + " cannot be loaded (there is no such file)");
        QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
        app.messages.clear();
    }

    void theOpenerFindsNoBrowserAndNamesWhatIsMissing() {
        QTemporaryDir probeFolder;
        SetBrowserProbeFolder(probeFolder.path());
        LaunchBrowser(QStringLiteral("https://www.velmora.example/"), MainForm().Window());
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, "Could not find your Browser: the desktop's look-up " +
                                           nowhere.filePath("libgio-2.0.so.0") +
                                           " cannot be loaded (there is no such file)");
        QCOMPARE(app.messages[0].title, QStringLiteral("Browser Not Found"));
        QVERIFY(!QFile::exists(probeFolder.filePath(kBrowserProbeName)));
        app.messages.clear();
    }

    void printingSaysItIsNotAvailableAndTheWindowGoesOn() {
        QVERIFY(!testing::PrintSmallReport(true));
        frmSummary& summary = SummaryForm();
        QCOMPARE(app.messages.size(), std::size_t(1));
        const QString text = app.messages[0].text;
        QCOMPARE(text, QStringLiteral("Printing is not available: ") + nowhere.filePath("velmora-printing.so") +
                           " cannot be loaded (there is no such file)");
        QCOMPARE(app.messages[0].icon, MsgIcon::Critical);
        QVERIFY(summary.IsLoaded());
        QCOMPARE(summary.TextRTF(), QByteArray("{\\rtf1 A report}"));
        summary.Unload();
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::MissingLibrariesTest)
#include "missing_libraries_test.moc"
