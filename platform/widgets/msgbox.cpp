#include "platform/widgets/msgbox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/widgets/program_names.h"
#include "platform/widgets/test_seam.h"

namespace velmora {
namespace {

test_seam::MsgBoxRecorder& Recorder() {
    static test_seam::MsgBoxRecorder recorder;
    return recorder;
}

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void MsgBox(const QString& text, MsgIcon icon, const QString& title) {
    MsgBoxCall call{text, icon, title.isEmpty() ? QString::fromLatin1(kAppName) : title};
    if (Recorder()) {
        Recorder()(call);
        return;
    }
    QMessageBox box(ToQt(icon), call.title, call.text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void test_seam::SetMsgBoxRecorder(MsgBoxRecorder recorder) { Recorder() = std::move(recorder); }

}  // namespace velmora
