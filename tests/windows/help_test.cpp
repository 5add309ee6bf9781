// The help chooser, the F1 key, the help viewer reading the compiled help
// file, and the web-page opener on a desktop that has no web browser.
#include <QDialog>
#include <QFile>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "platform/help/chm_file.h"
#include "platform/help/help.h"
#include "tests/app/main_window_driver.h"
#include "windows/frm_about.h"
#include "windows/frm_hselect.h"
#include "windows/launch_browser.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

namespace {

// A desktop that knows HTML files by their name but has no program for them.
class DesktopWithoutBrowser {
public:
    DesktopWithoutBrowser() {
        QDir(data_.path()).mkpath(QStringLiteral("mime"));
        QFile globs(data_.filePath(QStringLiteral("mime/globs2")));
        if (globs.open(QIODevice::WriteOnly)) globs.write("50:text/html:*.htm\n50:text/html:*.html\n");
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        qputenv("XDG_DATA_DIRS", data_.path().toUtf8());
    }

private:
    QTemporaryDir data_;
};

// A window with a help topic of its own, as the planet-signs window and the
// drawing have.
class TopicForm : public Form {
public:
    explicit TopicForm(int topic) { HelpContextID = topic; }

protected:
    QWidget* CreateWindow() override {
        auto* d = new QDialog(OwnerWindow());
        d->resize(200, 100);
        return d;
    }
};

QString ShownPage() { return HelpBrowser() ? HelpBrowser()->source().path() : QString(); }

void CloseHelp() {
    if (HelpWindow()) HelpWindow()->close();
    QCoreApplication::processEvents();
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
    AppFixture app;
    DesktopWithoutBrowser desktop;
    MainWindowDriver ui;
    frmMain& m = ui.m;
    const QString helpFile = qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR") + "/help.chm";

    // Presses "?" and runs whileOpen inside the chooser's modal showing.
    void WithChooser(const std::function<void(QWidget*)>& whileOpen) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            QWidget* w = QApplication::activeModalWidget();
            QVERIFY(w);
            QCOMPARE(w, HselectForm().Window());
            // The offscreen platform does not activate a new window by itself.
            w->activateWindow();
            QVERIFY(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
            whileOpen(w);
            if (HselectForm().IsLoaded()) HselectForm().Unload();
        });
        QTest::mouseClick(m.Command9, Qt::LeftButton);
        QVERIFY(ran);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        ui.Start(app);
        // Main names the file beside the test program; the built one lies in the program's folder.
        QVERIFY(QFile::exists(helpFile));
        SetHelpFile(helpFile);
    }

    void cleanup() {
        CloseHelp();
        app.messages.clear();
    }

    void theChooserOffersHelpAndAbout() {
        WithChooser([&](QWidget* w) {
            QVERIFY(w->windowTitle().isEmpty());
            QCOMPARE(w->size(), QSize(177, 55));
            QCOMPARE(w->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
            QVERIFY(w->windowFlags() & Qt::Tool);
            QCOMPARE(HselectForm().Command1->text(), QStringLiteral("&Help"));
            QCOMPARE(HselectForm().Command2->text(), QStringLiteral("&About"));
            QCOMPARE(HselectForm().Command1->geometry(), TwipsRect(240, 240, 975, 375));
            QCOMPARE(HselectForm().Command2->geometry(), TwipsRect(1440, 240, 975, 375));
            // The button that takes the focus when the chooser becomes active.
            QCOMPARE(w->focusWidget(), HselectForm().Command1);
        });
    }

    void helpOpensTopicOneOnceTheChooserHasGone() {
        // By a click, and by Enter on the button that has the focus.
        for (bool byEnter : {false, true}) {
            CloseHelp();
            WithChooser([&](QWidget*) {
                QVERIFY(!HelpWindow());
                if (byEnter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                else QTest::mouseClick(HselectForm().Command1, Qt::LeftButton);
                QVERIFY(!HselectForm().IsLoaded());
            });
            QVERIFY(!HselectForm().IsLoaded());
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(HelpWindow() && HelpWindow()->isVisible());
            QCOMPARE(ShownPage(), QStringLiteral("/main_window.htm"));
            QVERIFY(HelpBrowser()->toPlainText().contains("NAMES or NUMBERS:"));
            // Help from the main window leaves the main window usable beside it.
            QCOMPARE(HelpWindow()->windowModality(), Qt::NonModal);
        }
        QVERIFY(app.messages.empty());
    }

    void escClosesTheChooserAndOpensNothing() {
        WithChooser([&](QWidget* w) {
            QTest::keyClick(w, Qt::Key_X);
            QTest::keyClick(HselectForm().Command2, Qt::Key_A);
            QVERIFY(HselectForm().IsLoaded());
            QTest::keyClick(HselectForm().Command2, Qt::Key_Escape);
            QVERIFY(!HselectForm().IsLoaded());
        });
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!HelpWindow());
        QVERIFY(!AboutForm().IsLoaded());
        QVERIFY(app.messages.empty());
    }

    void f1OpensTheTopicOfTheWindowItIsPressedIn() {
        QTest::keyClick(m.Text1, Qt::Key_F1);
        QCOMPARE(ShownPage(), QStringLiteral("/main_window.htm"));
        CloseHelp();

        // In the modal chooser the help comes up above it, usable, and the
        // chooser is still there when the help closes.
        WithChooser([&](QWidget*) {
            QTest::keyClick(HselectForm().Command2, Qt::Key_F1);
            QCOMPARE(ShownPage(), QStringLiteral("/main_window.htm"));
            QCOMPARE(QApplication::activeModalWidget(), HelpWindow());
            CloseHelp();
            QVERIFY(HselectForm().IsLoaded());
            QCOMPARE(QApplication::activeModalWidget(), HselectForm().Window());
        });

        const std::pair<int, QString> windows[] = {{kHelpPlanetSigns, "/planet_signs.htm"},
                                                   {kHelpSolarSystem, "/solar_system.htm"}};
        for (const auto& [topic, page] : windows) {
            TopicForm form(topic);
            form.Show();
            QTest::keyClick(form.Window(), Qt::Key_F1);
            QCOMPARE(ShownPage(), page);
            CloseHelp();
            form.Unload();
        }

        // A window without a topic leaves F1 to itself.
        TopicForm none(0);
        none.Show();
        QTest::keyClick(none.Window(), Qt::Key_F1);
        QVERIFY(!HelpWindow());
        none.Unload();
        QVERIFY(app.messages.empty());
    }

    void theViewerShowsTopicPagesFromTheHelpFile() {
        const std::tuple<int, QString, QString> topics[] = {
            {kHelpMainWindow, "/main_window.htm", "The main window"},
            {kHelpPlanetSigns, "/planet_signs.htm", "Signs of Planets"},
            {kHelpSolarSystem, "/solar_system.htm", "The solar-system drawing"},
            {99, "/index.htm", "Velmora Help"},  // no such topic: the first page
            {0, "/index.htm", "Velmora Help"}};
        for (const auto& [topic, page, heading] : topics) {
            ShowHelpTopic(topic);
            QCOMPARE(ShownPage(), page);
            QVERIFY2(HelpBrowser()->toPlainText().startsWith(heading), qPrintable(page));
        }
        QCOMPARE(HelpWindow()->windowTitle(), QStringLiteral("Velmora Help"));

        // Links lead from page to page inside the file, never out of it.
        QTextBrowser* pages = HelpBrowser();
        emit pages->anchorClicked(QUrl(QStringLiteral("results.htm")));
        QCOMPARE(ShownPage(), QStringLiteral("/results.htm"));
        QVERIFY(pages->toPlainText().startsWith("Reading the results"));
        emit pages->anchorClicked(QUrl(QStringLiteral("https://www.velmora.example/")));
        emit pages->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(ShownPage(), QStringLiteral("/results.htm"));
        pages->backward();
        QCOMPARE(ShownPage(), QStringLiteral("/index.htm"));
    }

    void theHelpFileMapsItsThreeTopics() {
        ChmFile chm;
        QVERIFY(chm.Open(helpFile));
        const std::map<std::uint32_t, QString> expected = {
            {1, "/main_window.htm"}, {2, "/planet_signs.htm"}, {3, "/solar_system.htm"}};
        QCOMPARE(chm.Topics(), expected);
        QCOMPARE(chm.DefaultPage(), QStringLiteral("/index.htm"));
        QVERIFY(!chm.Read(QStringLiteral("/no_such_page.htm")));
        // Every page that a page links to is in the file.
        for (const char* page : {"/index.htm", "/main_window.htm", "/planet_signs.htm"}) {
            const QString html = QString::fromUtf8(*chm.Read(QString::fromLatin1(page)));
            static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
            for (auto it = href.globalMatch(html); it.hasNext();) {
                const QString target = "/" + it.next().captured(1);
                QVERIFY2(chm.Contains(target), qPrintable(page + (" -> " + target)));
            }
        }
    }

    void aHelpFileThatCannotBeReadIsReported() {
        QTemporaryDir dir;
        const QString notHelp = dir.filePath("help.chm");
        QFile f(notHelp);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 not a help file}");
        f.close();
        for (const QString& path : {dir.filePath("missing.chm"), notHelp, dir.path()}) {
            app.messages.clear();
            SetHelpFile(path);
            ShowHelpTopic(kHelpMainWindow);
            QVERIFY(!HelpWindow());
            QCOMPARE(app.messages.size(), std::size_t(1));
            QCOMPARE(app.messages[0].text, "Cannot open the help file " + path);
            QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
        }
        SetHelpFile(helpFile);
        ShowHelpTopic(kHelpMainWindow);
        QCOMPARE(ShownPage(), QStringLiteral("/main_window.htm"));
    }

    void withoutABrowserTheOpenerSaysSoAndStartsNothing() {
        QTemporaryDir folder;
        SetBrowserProbeFolder(folder.path());
        const QString probe = folder.filePath(kBrowserProbeName);

        LaunchBrowser(QString::fromLatin1(kProductWebPage), m.Window());
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("Could not find your Browser"));
        QCOMPARE(app.messages[0].title, QStringLiteral("Browser Not Found"));
        QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
        QVERIFY(!QFile::exists(probe));

        // Blanks only: nothing at all, not even the file (one left there stays as it is).
        app.messages.clear();
        QFile left(probe);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("kept");
        left.close();
        for (const QString& address : {QString(), QStringLiteral("   ")})
            LaunchBrowser(address, m.Window());
        QVERIFY(app.messages.empty());
        QVERIFY(left.open(QIODevice::ReadOnly));
        QCOMPARE(left.readAll(), QByteArray("kept"));

        SetBrowserProbeFolder(QString());
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::HelpTest)
#include "help_test.moc"
