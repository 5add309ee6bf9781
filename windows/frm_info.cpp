#include "windows/frm_info.h"

#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>

#include "calc/day_number.h"
#include "calc/sidereal.h"
#include "platform/text/qstring_bridge.h"
#include "platform/widgets/fonts.h"

namespace velmora {
namespace {

// A window of its own (so it has a task-bar button) with a fixed border and
// only a close box. It takes no keys: Esc and Enter do not close it.
class ClockWindow : public QDialog {
public:
    ClockWindow()
        : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}
    QTimer* timer = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
    void closeEvent(QCloseEvent* e) override {
        QDialog::closeEvent(e);
        // The window is deleted only later; its timer must not tick on into
        // controls the form has already forgotten.
        if (e->isAccepted() && timer) timer->stop();
    }
};

const QString kDesignClock = QStringLiteral("24:00:00");
const QString kDesignObserver = QStringLiteral("(0\u00BA0')");
const QString kDesignLongitude = QStringLiteral("180:00:00");

Label* Caption(QWidget* w, const char* text, int left, int top, int width) {
    return MakeLabel(w, QString::fromLatin1(text), left, top, width, 255,
                     LayoutFont("Tahoma", 9, true), 0xE0E0E0, Qt::AlignRight);
}

Label* ClockValue(QWidget* w, int left, int top, std::uint32_t colour) {
    return MakeLabel(w, kDesignClock, left, top, 975, 255, LayoutFont("Fixedsys", 9), colour,
                     Qt::AlignRight);
}

Label* ObserverValue(QWidget* w, int left, int top) {
    return MakeLabel(w, kDesignObserver, left, top, 855, 255, LayoutFont("Tahoma", 8.25), 0xFFFFFF);
}

Label* LongitudeValue(QWidget* w, int left, int top) {
    return MakeLabel(w, kDesignLongitude, left, top, 1215, 255, LayoutFont("Arial", 9, true),
                     0xC0FFFF);
}

// The longitude texts may rewrite the variable they are given; the results
// of the core are passed as copies so that nothing else sees the change.
QString LongitudeText(double longitude) { return FromAnsi(FormatLongitudeDMS(longitude)); }

}  // namespace

frmInfo& InfoForm() { return TheForm<frmInfo>(); }

QWidget* frmInfo::CreateWindow() {
    auto* w = new ClockWindow;
    w->setWindowTitle(QStringLiteral("Times"));
    w->setWindowIcon(QIcon(QStringLiteral(":/art/clock32.png")));
    w->setFixedSize(Twips(9795), Twips(4515));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BgrColor(0xC00000));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    // The text box comes first so that it is first in the tab order.
    Text1 = new TextBox(w);
    PlaceTwips(Text1, 7920, 2400, 1095, 285);
    Text1->SetColors(0xFFFFFF, 0xC00000);
    Command1 = new Button(w, QStringLiteral("Set displayed time zone"));
    PlaceTwips(Command1, 2280, 2400, 1935, 255);
    Command2 = new Button(w, QStringLiteral("Set displayed longitude"));
    PlaceTwips(Command2, 4920, 2400, 1935, 255);
    QWidget::setTabOrder(Text1, Command1);
    QWidget::setTabOrder(Command1, Command2);

    Label1 = Caption(w, "U T (GMT):", 240, 360, 1935);
    Label3 = Caption(w, "U T 1:", 3480, 360, 1335);
    Label5 = Caption(w, "G M T+2:", 6600, 360, 1215);
    Label19 = Caption(w, "G M S T:", 360, 840, 1815);
    Label21 = Caption(w, "G A S T:", 3480, 840, 1335);
    Label13 = Caption(w, "L M S T:", 360, 1320, 1815);
    Label15 = Caption(w, "L A S T:", 3480, 1320, 1335);
    Label28 = Caption(w, "Diff:", 6960, 1320, 855);
    Label7 = Caption(w, "L M T:", 360, 1800, 1815);
    Label9 = Caption(w, "L A T:", 3480, 1800, 1335);
    Label30 = Caption(w, "Diff:", 6960, 1800, 855);
    Label31 = Caption(w, "Moon meridian:", 600, 2880, 1575);
    Label25 = Caption(w, "Sun meridian:", 3360, 2880, 1455);
    Label36 = Caption(w, "Earth meridian:", 6240, 2880, 1575);
    Label33 = Caption(w, "Moon longitude:", 360, 3360, 1815);
    Label38 = Caption(w, "Sun longitude:", 3360, 3360, 1455);

    Label2 = ClockValue(w, 2280, 360, 0x00FFFF);
    Label4 = ClockValue(w, 4920, 360, 0xC0FFFF);
    Label6 = ClockValue(w, 7920, 360, 0xC0FFFF);
    Label20 = ClockValue(w, 2280, 840, 0xC0FFFF);
    Label22 = ClockValue(w, 4920, 840, 0xC0FFFF);
    Label14 = ClockValue(w, 2280, 1320, 0xC0FFFF);
    Label16 = ClockValue(w, 4920, 1320, 0xC0FFFF);
    Label8 = ClockValue(w, 2280, 1800, 0xC0FFFF);
    Label10 = ClockValue(w, 4920, 1800, 0xC0FFFF);
    Label27 = ClockValue(w, 7920, 1320, 0xFFC0C0);
    Label29 = ClockValue(w, 7920, 1800, 0xFFC0C0);
    Label12 = ObserverValue(w, 3340, 1320);
    Label17 = ObserverValue(w, 5980, 1320);
    Label18 = ObserverValue(w, 3340, 1800);
    Label23 = ObserverValue(w, 5980, 1800);
    Label26 = LongitudeValue(w, 2280, 2880);
    Label32 = LongitudeValue(w, 4920, 2880);
    Label35 = LongitudeValue(w, 7920, 2880);
    Label34 = LongitudeValue(w, 2280, 3360);
    Label37 = LongitudeValue(w, 4920, 3360);

    Timer1 = new QTimer(w);
    Timer1->setInterval(100);
    w->timer = Timer1;
    // Only the timer of the window on screen writes into the form's controls.
    QObject::connect(Timer1, &QTimer::timeout, [this, timer = Timer1] {
        if (timer == Timer1) Timer1_Timer();
    });

    // A fixed place on the screen, not centred on the main window.
    w->move(Twips(2775), Twips(4335));
    return w;
}

void frmInfo::Form_Load() {
    ObserverLongitude = kObserverLongitude;
    double shown = ObserverLongitude;
    const QString observer = QStringLiteral("(") + FromAnsi(FormatLongitudeDM(shown)) +
                             QStringLiteral(")");
    for (Label* label : {Label12, Label17, Label18, Label23}) label->SetCaption(observer);
    Text1->setFocus();
    Timer1->start();
}

void frmInfo::Timer1_Timer() {
    // Every value reads the clock afresh, as a panel of live readings would.
    auto ut = [this] { return ConvertToUniversalTime(ClockNow(), kClockZone); };
    auto f = [this] { return TimerFraction(); };
    auto clock = [](double angle) { return FromAnsi(FormatAngleAsClock(angle)); };

    Label2->SetCaption(FromAnsi(FormatTimeAsClock(ut())));
    Label4->SetCaption(clock(CalcLAT(ut(), f(), 0)));
    Label6->SetCaption(FromAnsi(FormatTimeAsClock(ClockNow())));
    Label8->SetCaption(clock(CalcLMT(ut(), f(), ObserverLongitude)));
    Label10->SetCaption(clock(CalcLAT(ut(), f(), ObserverLongitude)));
    Label14->SetCaption(clock(CalcLMST(ut(), f(), ObserverLongitude)));
    Label16->SetCaption(clock(CalcLAST(ut(), f(), ObserverLongitude)));
    Label20->SetCaption(clock(CalcGMST(ut(), f())));
    Label22->SetCaption(clock(CalcGAST(ut(), f())));
    Label26->SetCaption(LongitudeText(CalcMoonMeanLongitude(ut(), f())));
    Label32->SetCaption(LongitudeText(CalcSunMeanLongitude(ut(), f())));
    Label34->SetCaption(LongitudeText(CalcMoonOverheadLongitude(ut(), f())));
    Label35->SetCaption(LongitudeText(CalcGAST(ut(), f())));
    Label37->SetCaption(LongitudeText(CalcSunOverheadLongitude(ut(), f())));
}

void frmInfo::Form_Destroyed() {
    // The timer went with the window.
    static_cast<frmInfoControls&>(*this) = frmInfoControls{};
}

}  // namespace velmora
