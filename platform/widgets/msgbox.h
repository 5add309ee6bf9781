// The one way the program shows a message box. Tests install a recorder so
// that no box ever blocks them.
#pragma once

#include <QString>
#include <functional>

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

using MsgBoxRecorder = std::function<void(const MsgBoxCall&)>;
// Replaces the real box; an empty recorder restores it.
void SetMsgBoxRecorder(MsgBoxRecorder recorder);

}  // namespace velmora
