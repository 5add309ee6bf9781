// What start-up loads: none of the libraries of the help, the web opener and
// printing, and no image plugin; each library comes in when it is first used.
// Its own program: it must not link printing itself.
#include <link.h>

#include <QTemporaryDir>
#include <QtTest>

#include "app/frm_main.h"
#include "app/module1.h"
#include "platform/help/help.h"
#include "tests/app/app_fixture.h"
#include "tests/app/print_small_report.h"
#include "windows/frm_summary.h"
#include "windows/launch_browser.h"

namespace velmora {
namespace {

// The file names of every object loaded in the process.
QStringList LoadedObjects() {
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<QStringList*>(out)->append(QString::fromLocal8Bit(info->dlpi_name));
            return 0;
        },
        &names);
    return names;
}

// The loaded objects whose file name holds any of the parts.
QStringList Loaded(const QStringList& parts) {
    QStringList found;
    for (const QString& name : LoadedObjects())
        for (const QString& part : parts)
            if (name.contains(part)) found << name;
    return found;
}

// The parts of which no loaded object's file name holds one.
QStringList NotLoaded(const QStringList& parts) {
    QStringList missing;
    for (const QString& part : parts)
        if (Loaded({part}).isEmpty()) missing << part;
    return missing;
}

}  // namespace

class StartupLibrariesTest : public QObject {
    Q_OBJECT

    testing::AppFixture app;

private slots:
    void startUpLoadsNothingTheMainWindowDoesNotShow() {
        testing::AppFixture::UseProgramFolder();
        QVERIFY(Main("/s"));
        QTRY_VERIFY(MainForm().Window()->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(Loaded({"libgio-2.0", "libgobject-2.0", "libchm", "libQt6PrintSupport", "libcups",
                         "velmora-printing", "/imageformats/", "/iconengines/"}),
                 QStringList());
        // What it shows it has: the window's icon and the hand over a clickable result.
        QCOMPARE(MainForm().Window()->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        QCOMPARE(MainForm().Label9->cursor().pixmap().size(), QSize(32, 32));
    }

    void eachLibraryComesInAtItsFirstUse() {
        testing::AppFixture::UseProgramFolder();
        ShowHelpTopic(kHelpMainWindow);
        QVERIFY(HelpWindow());
        QCOMPARE(NotLoaded({"libchm"}), QStringList());
        HelpWindow()->close();

        // A desktop of no applications: nothing is started, and the opener says so.
        QTemporaryDir probeFolder, noApplications;
        qputenv("XDG_DATA_HOME", noApplications.path().toUtf8());
        qputenv("XDG_DATA_DIRS", noApplications.path().toUtf8());
        SetBrowserProbeFolder(probeFolder.path());
        LaunchBrowser(QStringLiteral("https://www.velmora.example/"), MainForm().Window());
        QCOMPARE(NotLoaded({"libgio-2.0"}), QStringList());
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("Could not find your Browser"));
        app.messages.clear();

        // A cancelled choice: the module is loaded, nothing is printed.
        QVERIFY(testing::PrintSmallReport(false));
        QCOMPARE(NotLoaded({"velmora-printing", "libQt6PrintSupport", "libcups"}), QStringList());
        QVERIFY2(app.messages.empty(), app.messages.empty() ? "" : qPrintable(app.messages[0].text));
        SummaryForm().Unload();
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::StartupLibrariesTest)
#include "startup_libraries_test.moc"
