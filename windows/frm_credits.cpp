#include "windows/frm_credits.h"

#include <QApplication>

#include "platform/text/qstring_bridge.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/program_names.h"
#include "tables/explanations.h"
#include "windows/popup_dialog.h"

namespace velmora {

frmCredits& CreditsForm() { return TheForm<frmCredits>(); }

QWidget* frmCredits::CreateWindow() {
    // The dialog's own background: the popup's colour is the platform's.
    const QColor face = QApplication::palette().color(QPalette::Window);
    const std::uint32_t back = std::uint32_t(face.red()) | std::uint32_t(face.green()) << 8 |
                               std::uint32_t(face.blue()) << 16;
    auto* d = new PopupDialog(5175, 2310, back);
    const auto centre = Qt::AlignHCenter;
    Label1 = d->AddLabel(QStringLiteral("CREDITS"), 1920, 120, 1335, 375, LayoutFont("Arial", 9.75),
                         0x000000, centre);
    Label2 = d->AddLabel(QString(), 240, 600, 4695, 495, LayoutFont("Arial", 9), 0xC00000, centre);
    Label3 = d->AddLabel(FromAnsi(kCreditsBirthdaySource), 240, 1200, 4695, 735,
                         LayoutFont("Arial", 9), 0x000000, centre);
    Label4 = d->AddLabel(FromAnsi(kCreditsSignSource), 240, 1800, 4695, 495, LayoutFont("Arial", 9),
                         0x000000, centre);
    return d;
}

void frmCredits::Form_Load() {
    Label2->SetCaption(QString::fromLatin1(kAppName) +
                       QStringLiteral(" contains information from various sources, including:"));
}

}  // namespace velmora
