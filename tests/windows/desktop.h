// What the window manager of the test's own X desktop shows of our windows,
// read with the desktop's own tools, and the waits a real desktop needs.
#pragma once

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "app/program.h"
#include "platform/widgets/form.h"

namespace velmora::testing {

// One property of an X window as xprop prints it: the text of a string
// property, the whole line of any other; nothing when the window lacks it.
inline std::optional<QString> XProperty(WId window, const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"),
                 QString::fromLatin1(name)});
    if (!xprop.waitForFinished(5000)) return std::nullopt;
    const QByteArray out = xprop.readAllStandardOutput().trimmed();
    const qsizetype eq = out.indexOf(" = ");
    if (eq < 0) {
        // "NAME = " with nothing after it is an empty string.
        return out.endsWith(" =") ? std::optional<QString>(QString()) : std::nullopt;
    }
    QByteArray value = out.mid(eq + 3);
    if (!value.startsWith('"')) return QString::fromUtf8(value);
    // A quoted string: backslash escapes, octal for bytes beyond ASCII.
    QByteArray bytes;
    for (qsizetype i = 1; i < value.size() - 1; ++i) {
        const char c = value[i];
        if (c != '\\' || i + 1 >= value.size() - 1) {
            bytes += c;
            continue;
        }
        const char next = value[i + 1];
        if (next >= '0' && next <= '7' && i + 3 < value.size()) {
            bytes += static_cast<char>(value.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            bytes += next;
            ++i;
        }
    }
    return QString::fromUtf8(bytes);
}

// Runs `body` with the window of `form` once it is the active modal window,
// then closes it if the body left it open. Polls, so that windows opened one
// after another inside a single click can each be met in turn.
inline void WhenModal(Form& form, std::function<void(QWidget*)> body) {
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, started, &form, body = std::move(body)] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool there = form.IsLoaded() && modal && Form::OfWindow(modal) == &form;
        if (!there && started->elapsed() < 10000) return;
        timer->stop();
        timer->deleteLater();
        if (!there) return;
        body(modal);
        if (QApplication::activeModalWidget() == modal) modal->close();
    });
    timer->start(20);
}

// The active modal window that is not a window of any form (a message box).
inline void WhenMessageBox(std::function<void(QWidget*)> body) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, body = std::move(body)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || Form::OfWindow(modal)) return;
        timer->stop();
        timer->deleteLater();
        body(modal);
        if (QApplication::activeModalWidget() == modal) modal->close();
    });
    timer->start(20);
}

// Starts the program as a user starts it (without the splash) and runs the
// test object once its main window is on screen; the exit code is the tests'.
template <class Test>
int RunWithProgram(int argc, char** argv) {
    // Outlives the program's instance lock, which lives in it until exit.
    static QTemporaryDir runtime;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    char quiet[] = "/s";
    char* programArgs[] = {argv[0], quiet, nullptr};
    int programArgc = 2;
    int result = 1;
    RunVelmora(programArgc, programArgs, [&] {
        Test test;
        result = QTest::qExec(&test, argc, argv);
        QTimer::singleShot(0, [&] { QCoreApplication::exit(result); });
    });
    return result;
}

}  // namespace velmora::testing
