// The clock window: universal, sidereal, mean and apparent times and the
// longitudes of the Sun and the Moon for the present moment, rewritten ten
// times a second for one fixed observer. It opens at a fixed place on the
// screen and closes only through its close box.
#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>

#include "calc/clock_text.h"
#include "platform/text/datetime.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

// The window's controls, valid while it is loaded.
struct frmInfoControls {
    // Captions.
    Label* Label1 = nullptr;   // "U T (GMT):"
    Label* Label3 = nullptr;   // "U T 1:"
    Label* Label5 = nullptr;   // "G M T+2:"
    Label* Label19 = nullptr;  // "G M S T:"
    Label* Label21 = nullptr;  // "G A S T:"
    Label* Label13 = nullptr;  // "L M S T:"
    Label* Label15 = nullptr;  // "L A S T:"
    Label* Label28 = nullptr;  // "Diff:"
    Label* Label7 = nullptr;   // "L M T:"
    Label* Label9 = nullptr;   // "L A T:"
    Label* Label30 = nullptr;  // "Diff:"
    Label* Label31 = nullptr;  // "Moon meridian:"
    Label* Label25 = nullptr;  // "Sun meridian:"
    Label* Label36 = nullptr;  // "Earth meridian:"
    Label* Label33 = nullptr;  // "Moon longitude:"
    Label* Label38 = nullptr;  // "Sun longitude:"

    // Values.
    Label* Label2 = nullptr;   // universal time
    Label* Label4 = nullptr;   // UT1
    Label* Label6 = nullptr;   // the computer's clock
    Label* Label20 = nullptr;  // GMST
    Label* Label22 = nullptr;  // GAST
    Label* Label14 = nullptr;  // LMST
    Label* Label16 = nullptr;  // LAST
    Label* Label27 = nullptr;  // differences, never written
    Label* Label8 = nullptr;   // LMT
    Label* Label10 = nullptr;  // LAT
    Label* Label29 = nullptr;
    Label* Label12 = nullptr;  // the observer, beside LMST, LAST, LMT and LAT
    Label* Label17 = nullptr;
    Label* Label18 = nullptr;
    Label* Label23 = nullptr;
    Label* Label26 = nullptr;  // Moon's mean longitude
    Label* Label32 = nullptr;  // Sun's mean longitude
    Label* Label35 = nullptr;  // Greenwich apparent sidereal angle
    Label* Label34 = nullptr;  // meridian under the Moon
    Label* Label37 = nullptr;  // meridian under the Sun

    // Controls that do nothing yet.
    Button* Command1 = nullptr;  // "Set displayed time zone"
    Button* Command2 = nullptr;  // "Set displayed longitude"
    TextBox* Text1 = nullptr;

    QTimer* Timer1 = nullptr;
};

class frmInfo : public Form, public frmInfoControls {
public:
    // The computer's clock runs this many hours ahead of universal time,
    // whatever the computer's own zone setting says.
    static constexpr std::int16_t kClockZone = 2;
    // The observer of the local times, degrees east.
    static constexpr double kObserverLongitude = 19.3;

    // Where the present moment comes from: the computer's clock to the second
    // and the fraction of its current second. Each value of a tick reads them
    // afresh. Tests put a fixed moment here.
    std::function<DateTime()> ClockNow = [] { return DateTime::Now(); };
    std::function<double()> TimerFraction = [] { return GetTimerFraction(); };

    void Timer1_Timer();

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;
};

frmInfo& InfoForm();

}  // namespace velmora
