// The clock window: universal, sidereal, mean and apparent times and the
// longitudes of the Sun and the Moon for the present moment, rewritten ten
// times a second for one fixed observer. It opens at a fixed place on the
// screen and closes only through its close box.
#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>

#include "calc/clock_text.h"
#include "calc/datetime.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace velmora {

// The window's controls, valid while it is loaded.
struct frmInfoControls {
    // Captions.
    VbLabel* Label1 = nullptr;   // "U T (GMT):"
    VbLabel* Label3 = nullptr;   // "U T 1:"
    VbLabel* Label5 = nullptr;   // "G M T+2:"
    VbLabel* Label19 = nullptr;  // "G M S T:"
    VbLabel* Label21 = nullptr;  // "G A S T:"
    VbLabel* Label13 = nullptr;  // "L M S T:"
    VbLabel* Label15 = nullptr;  // "L A S T:"
    VbLabel* Label28 = nullptr;  // "Diff:"
    VbLabel* Label7 = nullptr;   // "L M T:"
    VbLabel* Label9 = nullptr;   // "L A T:"
    VbLabel* Label30 = nullptr;  // "Diff:"
    VbLabel* Label31 = nullptr;  // "Moon meridian:"
    VbLabel* Label25 = nullptr;  // "Sun meridian:"
    VbLabel* Label36 = nullptr;  // "Earth meridian:"
    VbLabel* Label33 = nullptr;  // "Moon longitude:"
    VbLabel* Label38 = nullptr;  // "Sun longitude:"

    // Values.
    VbLabel* Label2 = nullptr;   // universal time
    VbLabel* Label4 = nullptr;   // UT1
    VbLabel* Label6 = nullptr;   // the computer's clock
    VbLabel* Label20 = nullptr;  // GMST
    VbLabel* Label22 = nullptr;  // GAST
    VbLabel* Label14 = nullptr;  // LMST
    VbLabel* Label16 = nullptr;  // LAST
    VbLabel* Label27 = nullptr;  // differences, never written
    VbLabel* Label8 = nullptr;   // LMT
    VbLabel* Label10 = nullptr;  // LAT
    VbLabel* Label29 = nullptr;
    VbLabel* Label12 = nullptr;  // the observer, beside LMST, LAST, LMT and LAT
    VbLabel* Label17 = nullptr;
    VbLabel* Label18 = nullptr;
    VbLabel* Label23 = nullptr;
    VbLabel* Label26 = nullptr;  // Moon's mean longitude
    VbLabel* Label32 = nullptr;  // Sun's mean longitude
    VbLabel* Label35 = nullptr;  // Greenwich apparent sidereal angle
    VbLabel* Label34 = nullptr;  // meridian under the Moon
    VbLabel* Label37 = nullptr;  // meridian under the Sun

    // Controls that do nothing yet.
    VbButton* Command1 = nullptr;  // "Set displayed time zone"
    VbButton* Command2 = nullptr;  // "Set displayed longitude"
    VbTextBox* Text1 = nullptr;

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
