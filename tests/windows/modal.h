// Drives a modal window from inside its own loop.
#pragma once

#include <QApplication>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "platform/help/help.h"

namespace velmora::testing {

// Runs `open`, which shows a window modal and returns when it has closed. `body`
// runs inside the window's loop with the window; if it leaves the window open,
// the window is closed afterwards so that a failed check never hangs the test.
// Returns whether a modal window was there to drive.
inline bool WhileModal(const std::function<void()>& open,
                       const std::function<void(QWidget*)>& body) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        seen = true;
        body(w);
        if (QApplication::activeModalWidget() == w) w->close();
    });
    open();
    QCoreApplication::processEvents();
    return seen;
}

// The page the help viewer shows, which is then closed; empty without a viewer.
inline QString TakeShownHelpPage() {
    const QString page = HelpBrowser() ? HelpBrowser()->source().path() : QString();
    if (HelpWindow()) HelpWindow()->close();
    return page;
}

}  // namespace velmora::testing
