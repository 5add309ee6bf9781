#include "app/frm_splash.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QPainter>

#include "platform/widgets/fonts.h"
#include "platform/widgets/paint_now.h"
#include "platform/widgets/program_names.h"

namespace velmora {
namespace {

// A fixed dialog without a title bar: the splash has no caption and no
// control box. No window manager frames a splash, so the window draws its
// dialog edge on its own outermost pixels, where the frame inside leaves
// them bare.
class SplashWindow : public QDialog {
public:
    SplashWindow() : QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

// The frame draws an etched rectangle as its border.
class EtchedFrame : public QFrame {
public:
    explicit EtchedFrame(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Box | QFrame::Sunken);
        setLineWidth(1);
        setAutoFillBackground(true);
    }
};

// Longer than any window manager takes to show a window; a desktop that
// shows none by then does not hold start-up up any further.
constexpr int kExposeWaitMs = 1000;

}  // namespace

frmSplash& SplashForm() { return TheForm<frmSplash>(); }

QWidget* frmSplash::CreateWindow() {
    auto* w = new SplashWindow;
    w->setFixedSize(Twips(7545), Twips(4365));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BgrColor(0x808080));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    auto* frame = new EtchedFrame(w);
    frame->setGeometry(TwipsRect(30, -15, 7450, 4350));
    frame->setPalette(pal);

    auto* image2 = new Picture(frame);
    PlaceTwips(image2, 50, 120, 7400, 4215);
    image2->SetStretch(true);
    image2->SetPicture(QPixmap(QStringLiteral(":/art/splash.png")));

    auto* picLogo = new Picture(frame);
    PlaceTwips(picLogo, 480, 855, 1575, 1440);
    picLogo->SetBackColor(0x5BB4FB);
    auto* image1 = new Picture(picLogo);
    PlaceTwips(image1, 120, 120, 1275, 1170);
    image1->SetStretch(true);
    image1->SetPicture(QPixmap(QStringLiteral(":/art/logo.png")));

    lblProductName = MakeLabel(frame, QStringLiteral("-"), 2400, 1200, 4875, 555,
                               LayoutFont("Arial", 24, true), 0x81DCEF, Qt::AlignLeft);
    lblProductName->SetAutoSize(true, true);
    Label2 = MakeLabel(frame, QStringLiteral("Star Sign and Numerology calculator"), 2400, 1800,
                       4875, 750, LayoutFont("Tahoma", 15.75, true), 0x81DCEF, Qt::AlignLeft);
    Label2->SetAutoSize(true, true);
    lblPlatform = MakeLabel(frame, QStringLiteral("Windows 95/98/ME/NT/2000/XP"), 3360, 2880, 3645,
                            285, LayoutFont("Arial", 12.75, true), 0xC0C0C0, Qt::AlignRight);
    lblPlatform->SetAutoSize(true, false);
    lblVersion = MakeLabel(frame, QStringLiteral("1"), 6840, 3240, 135, 285,
                           LayoutFont("Arial", 12, true), 0xC0C0C0, Qt::AlignRight);
    lblVersion->SetAutoSize(true, false);
    lblCompany = MakeLabel(frame, QString::fromLatin1(kCompanyName), 4560, 3810, 2415, 255,
                           LayoutFont("Arial", 8.25), 0xE0E0E0, Qt::AlignRight);

    CentreOnOwner(w);
    return w;
}

void frmSplash::Form_Load() {
    Window()->setCursor(Qt::WaitCursor);
    lblVersion->SetCaption(QString::fromLatin1(kVersionText));
    lblProductName->SetCaption(QString::fromLatin1(kAppName));
}

void frmSplash::Form_Destroyed() {
    lblProductName = Label2 = lblPlatform = lblVersion = lblCompany = nullptr;
}

void frmSplash::SetVersionCaption(const QString& text) {
    Load();
    lblVersion->SetCaption(text);
}

void frmSplash::Repaint() {
    if (!IsLoaded()) return;
    // Nothing else is handled until start-up returns, so the splash reaches
    // the screen now. A window manager shows the window a moment after it is
    // asked to: painted before that, the window would stay black.
    PaintOnScreenNow(Window(), kExposeWaitMs);
}

}  // namespace velmora
