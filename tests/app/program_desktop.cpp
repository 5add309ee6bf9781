// The program itself, started as a user starts it, on desktops with a window
// manager: its splash while the main window loads, and its end when the X
// server goes away under it, which a next start must not notice.
#include <sqlite3.h>
#include <sys/resource.h>

#include <QDirIterator>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "platform/store/settings_store.h"

namespace velmora {

namespace {

const QString kProgram = qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR") + QStringLiteral("/velmora");

struct XWindow {
    WId id = 0;
    QRect geometry;  // the client area on the screen
    QString name;
};

// An X display of the test's own with a window manager, which the test may
// take away; or the desktop the test runs on.
class Display {
public:
    // The desktop the test itself runs on.
    Display() : name_(qEnvironmentVariable("DISPLAY")) {}

    // A display of its own; name() is empty when it could not start.
    static std::unique_ptr<Display> Own() {
        auto d = std::unique_ptr<Display>(new Display(QString()));
        d->server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        d->server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                   QStringLiteral("-screen"), QStringLiteral("0"),
                                                   QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                                   QStringLiteral("tcp")});
        if (!d->server_.waitForStarted() ||
            !QTest::qWaitFor([&] { return d->server_.canReadLine(); }, 10000))
            return d;
        d->name_ = QStringLiteral(":") + QString::fromLatin1(d->server_.readLine().trimmed());
        QProcessEnvironment env = d->Environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), d->wmConfig_.path());
        d->wm_.setProcessEnvironment(env);
        d->wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        const bool managed = QTest::qWaitFor(
            [&] { return d->Run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); },
            10000);
        if (!managed) d->name_.clear();
        return d;
    }

    ~Display() {
        for (QProcess* p : {&wm_, &server_}) {
            p->kill();
            p->waitForFinished();
        }
    }

    const QString& name() const { return name_; }

    // The server dies, as when the user's session ends.
    void KillServer() {
        server_.kill();
        server_.waitForFinished();
    }

    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name_);
        return env;
    }

    QByteArray Run(const QString& tool, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(tool, args);
        p.waitForFinished(10000);
        return p.readAllStandardOutput();
    }
    bool Input(const QStringList& xdotoolArgs) const {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(QStringLiteral("xdotool"), xdotoolArgs);
        return p.waitForFinished(10000) && p.exitCode() == 0;
    }

    // The windows of a process that are on the screen.
    QList<XWindow> WindowsOf(qint64 pid) const {
        QList<XWindow> out;
        const QByteArray ids = Run(QStringLiteral("xdotool"),
                                   {"search", "--onlyvisible", "--pid", QString::number(pid)});
        for (const QByteArray& line : ids.split('\n')) {
            if (line.trimmed().isEmpty()) continue;
            XWindow w;
            w.id = line.trimmed().toULongLong();
            int x = 0, y = 0, width = 0, height = 0;
            for (const QByteArray& v : Run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::number(w.id)}).split('\n')) {
                const QList<QByteArray> kv = v.split('=');
                if (kv.size() != 2) continue;
                const int n = kv[1].toInt();
                if (kv[0] == "X") x = n;
                else if (kv[0] == "Y") y = n;
                else if (kv[0] == "WIDTH") width = n;
                else if (kv[0] == "HEIGHT") height = n;
            }
            w.geometry = QRect(x, y, width, height);
            QByteArray name = Run(QStringLiteral("xdotool"), {"getwindowname", QString::number(w.id)});
            if (name.endsWith('\n')) name.chop(1);
            w.name = QString::fromUtf8(name);
            out << w;
        }
        return out;
    }

    std::optional<XWindow> WaitForWindow(qint64 pid, const std::function<bool(const XWindow&)>& which,
                                         int ms = 10000) const {
        std::optional<XWindow> found;
        // Whether one came is what the caller checks.
        (void)QTest::qWaitFor([&] {
            for (const XWindow& w : WindowsOf(pid))
                if (which(w)) found = w;
            return found.has_value();
        }, ms);
        return found;
    }

    // Clicks a point of a window's client area, in twips as the layouts give them.
    bool ClickTwips(const XWindow& w, int left, int top, int width, int height) const {
        return Input({"mousemove", "--window", QString::number(w.id), QString::number((left + width / 2) / 15),
                      QString::number((top + height / 2) / 15), "click", "1"});
    }

private:
    explicit Display(const QString& name) : name_(name) {}

    QString name_;
    QProcess server_;
    QProcess wm_;
    QTemporaryDir wmConfig_;
};

bool IsMainWindow(const XWindow& w) { return w.name == QStringLiteral(" Velmora"); }

// The program with the user's folders of a test, on a display.
class Program {
public:
    Program(const Display& display, const QString& config, const QString& runtime, const QStringList& args,
            bool onWayland = false) {
        QProcessEnvironment env = display.Environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (onWayland) {
            // A Wayland desktop whose X server is the display: the program
            // chooses X11 itself.
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("velmora-test-no-compositor"));
        }
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workDir.path());
        // A crash would leave its core here.
        process.setChildProcessModifier([] {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_CORE, &unlimited);
        });
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(kProgram, args);
        process.waitForStarted();
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    qint64 pid() const { return process.processId(); }
    QStringList Cores() const { return QDir(workDir.path()).entryList({QStringLiteral("core*")}, QDir::Files); }

    QProcess process;
    QTemporaryDir workDir;
};

QStringList LockFilesIn(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, {QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    return out;
}

// Holds the settings store locked, as another program writing to it would:
// the program's load of the saved people waits on it meanwhile.
class StoreLock {
public:
    explicit StoreLock(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) == SQLITE_OK)
            locked_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock() {
        Release();
        sqlite3_close(db_);
    }
    bool Locked() const { return locked_; }
    void Release() {
        if (locked_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        locked_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

// Closes the main window as the user does, and waits for the program's end.
bool CloseNormally(const Display& display, Program& program, const XWindow& main) {
    return display.Input({"windowactivate", "--sync", QString::number(main.id)}) &&
           display.Input({"key", "--clearmodifiers", "alt+F4"}) && program.process.waitForFinished(20000);
}

}  // namespace

class ProgramDesktopTest : public QObject {
    Q_OBJECT
    QTemporaryDir config, runtime;

private slots:
    void initTestCase() {
        QVERIFY(QFile::exists(kProgram));
        // The store, with someone in it, where the program will look for it.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QCoreApplication::setApplicationName(QStringLiteral("velmora"));
        SettingsStore store(SettingsStore::UserStorePath());
        QVERIFY(store.SaveSetting("Velmora", "Names", "ANN", std::string("01/02/1990 10:00 ") + "\x0c\x03\x5a"));
    }

    void theSplashIsOnTheScreenWhileTheMainWindowLoads() {
        const Display desktop;
        StoreLock busy(SettingsStore::UserStorePath());
        QVERIFY(busy.Locked());
        Program program(desktop, config.path(), runtime.path(), {});
        const auto splash = desktop.WaitForWindow(program.pid(), [](const XWindow& w) { return !IsMainWindow(w); });
        QVERIFY(splash);
        // The client area of 7545 x 4365 twips.
        QCOMPARE(splash->geometry.size(), QSize(503, 291));
        // The program waits for the store now; what the screen shows of the
        // splash is what it painted before it went on to load.
        QImage shot;
        auto logoBox = [&] { return shot.pixelColor(36, 58); };
        // The last picture is checked below.
        (void)QTest::qWaitFor([&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(splash->id).toImage();
            return logoBox() == QColor(0xFB, 0xB4, 0x5B);
        }, 1500);
        // A screen that shows something else is kept for a look.
        const QString saved = QDir::temp().filePath(QStringLiteral("velmora-splash.png"));
        if (logoBox() != QColor(0xFB, 0xB4, 0x5B)) shot.save(saved);
        QVERIFY2(logoBox() == QColor(0xFB, 0xB4, 0x5B),
                 qPrintable(QStringLiteral("the logo's box shows %1 (screen in %2)").arg(logoBox().name(), saved)));
        // Grey round the picture, as the window's background is.
        QCOMPARE(shot.pixelColor(1, 150), QColor(0x80, 0x80, 0x80));
        QVERIFY(program.process.state() == QProcess::Running);
        busy.Release();

        const auto main = desktop.WaitForWindow(program.pid(), IsMainWindow);
        QVERIFY(main);
        QVERIFY(QTest::qWaitFor([&] { return program.process.state() != QProcess::Running ||
                                             desktop.WindowsOf(program.pid()).size() == 1; }, 10000));
        QVERIFY(CloseNormally(desktop, program, *main));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        QCOMPARE(LockFilesIn(runtime.path()), QStringList());
    }

    void aLostDisplayEndsTheProgramCleanlyAndTheNextStartWorks() {
        const std::unique_ptr<Display> doomed = Display::Own();
        QVERIFY(!doomed->name().isEmpty());
        {
            Program program(*doomed, config.path(), runtime.path(), {QStringLiteral("/s")});
            const auto main = doomed->WaitForWindow(program.pid(), IsMainWindow);
            QVERIFY(main);
            // A reading with an Ascendant, and its summary.
            QVERIFY(doomed->ClickTwips(*main, 360, 600, 2775, 375));
            QVERIFY(doomed->Input({"type", "--delay", "20", "Mary Jones"}));
            QVERIFY(doomed->ClickTwips(*main, 5280, 600, 415, 355));
            QVERIFY(doomed->Input({"type", "--delay", "20", "15"}));
            QVERIFY(doomed->Input({"key", "--delay", "20", "Tab", "Down", "Down", "Down", "Down", "Down", "Down", "Tab"}));
            QVERIFY(doomed->Input({"type", "--delay", "20", "1990"}));
            QVERIFY(doomed->Input({"key", "Tab"}));
            QVERIFY(doomed->Input({"type", "--delay", "20", "10:30"}));
            QVERIFY(doomed->ClickTwips(*main, 8160, 6720, 1695, 375));  // Calculate
            QTest::qWait(300);
            QVERIFY(doomed->ClickTwips(*main, 360, 1560, 1320, 325));   // Summary
            QVERIFY(doomed->WaitForWindow(program.pid(), [](const XWindow& w) {
                return w.name == QStringLiteral(" Mary Jones");
            }));
            QCOMPARE(LockFilesIn(runtime.path()).size(), 1);

            doomed->KillServer();
            QVERIFY(program.process.waitForFinished(20000));
            QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
            // Qt's own code for a lost display; no crash, no core.
            QCOMPARE(program.process.exitCode(), 1);
            QCOMPARE(program.Cores(), QStringList());
            QCOMPARE(LockFilesIn(runtime.path()), QStringList());
        }

        // The next start finds no other instance and runs as usual (here on
        // a Wayland desktop, through its X server).
        const Display desktop;
        Program next(desktop, config.path(), runtime.path(), {QStringLiteral("/s")}, true);
        const auto main = desktop.WaitForWindow(next.pid(), IsMainWindow);
        QVERIFY(main);
        QCOMPARE(desktop.WindowsOf(next.pid()).size(), 1);
        QVERIFY(CloseNormally(desktop, next, *main));
        QCOMPARE(next.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(next.process.exitCode(), 0);
        QCOMPARE(LockFilesIn(runtime.path()), QStringList());
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::ProgramDesktopTest)
#include "program_desktop.moc"
