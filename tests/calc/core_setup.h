// What start-up does before the core is used: the angle constants, the degree
// sign, the letter values and the solar-system model.
#pragma once

#include <cmath>

#include "calc/solar_system.h"
#include "platform/text/datetime.h"
#include "tables/reading_tables.h"
#include "tables/state.h"

namespace velmora::test {

inline void SetUpCore() {
    static const bool done = [] {
        Pi = 4 * std::atan(1.0);
        DegToRad = Pi / 180;
        DegSign = "\xBA";
        FillLetterValues();
        InitSolarSystem();
        return true;
    }();
    (void)done;
}

inline DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromFields(y, mo, d, h, mi, s);
}

}  // namespace velmora::test
