// The one way the program shows a message box. Tests record the boxes
// instead (test_seam.h).
#pragma once

#include <QString>

class QWidget;

namespace velmora {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

struct MsgBoxCall {
    QString text;
    MsgIcon icon;
    QString title;
};

// An empty title shows the application's title, "Velmora".
void MsgBox(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = QString());

}  // namespace velmora
