#include "calc/sidereal.h"

#include <gtest/gtest.h>

#include "calc/day_number.h"
#include "core_setup.h"

namespace velmora {
namespace {

using test::At;

class Sidereal : public testing::Test {
protected:
    void SetUp() override { test::SetUpCore(); }
};

TEST_F(Sidereal, MeanAngles) {
    EXPECT_NEAR(CalcSiderealAngle(0), 280.46061837, 1e-12);
    EXPECT_NEAR(CalcSiderealAngle(0.5), 100.953442053145, 1e-12);
    EXPECT_NEAR(CalcSiderealAngleAt(0.5, 15), 115.953442053145, 1e-12);
}

TEST_F(Sidereal, SiderealTimes) {
    EXPECT_NEAR(CalcGMST(At(2000, 1, 1, 12), 0), 99.036434553145, 1e-11);
    EXPECT_NEAR(CalcLMST(At(2000, 1, 1, 12), 0, 15), 114.036434553145, 1e-11);
    EXPECT_NEAR(CalcGMST(At(2000, 1, 1, 0), 0), 278.54361087, 1e-8);
    // Just past the start of the turn the lag takes the angle below 0: it wraps.
    const DateTime wrap = At(2000, 1, 1, 5, 18);
    EXPECT_NEAR(CalcSiderealAngle(CalcDayNumber(wrap, 0) + 0.5), 0.178282, 1e-6);
    EXPECT_NEAR(CalcGMST(wrap, 0), 358.261275, 1e-6);
}

TEST_F(Sidereal, ApparentTimesDifferByTheNutationCorrection) {
    const DateTime t = At(1990, 6, 15, 10, 30);
    const double days = CalcDayNumber(t, 0) + 0.5;
    const double c = CalcNutationCorrection(days);
    EXPECT_NEAR(c, 0, 17.3 / 3600);
    EXPECT_NE(c, 0);
    EXPECT_EQ(CalcApparentSiderealAngle(days), CalcSiderealAngle(days) + c);
    EXPECT_NEAR(CalcGAST(t, 0), CalcGMST(t, 0) + c, 1e-9);
    EXPECT_NEAR(CalcLAST(t, 0, 19.3), CalcLMST(t, 0, 19.3) + c, 1e-9);
}

TEST_F(Sidereal, NutationAtJ2000) {
    const Nutation n = CalcNutation(0);
    EXPECT_NEAR(n.Longitude, -14.031357, 1e-6);
    EXPECT_NEAR(n.Obliquity, -5.761368, 1e-6);
}

TEST_F(Sidereal, ClockAngles) {
    EXPECT_EQ(CalcTimeOfDayAngle(At(2000, 1, 1, 6), 0), 90);
    EXPECT_NEAR(CalcTimeOfDayAngle(At(2000, 1, 1, 23, 59, 59), 0.5), 359.9979166666667, 1e-12);
    EXPECT_NEAR(CalcLMT(At(2000, 1, 1, 12), 0, 19.3), 199.3, 1e-12);
    EXPECT_NEAR(CalcLMT(At(2000, 1, 1, 23), 0, 19.3), 4.3, 1e-12);
    const DateTime t = At(2000, 1, 1, 12);
    EXPECT_NEAR(CalcLAT(t, 0, 0), 180 + CalcNutationCorrection(0), 1e-12);
}

TEST_F(Sidereal, MeanLongitudesAndMeridians) {
    const DateTime t = At(2000, 1, 1, 12);
    EXPECT_NEAR(CalcSunMeanLongitude(t, 0), 280.4665, 1e-12);
    EXPECT_NEAR(CalcMoonMeanLongitude(t, 0), 218.3165, 1e-12);
    EXPECT_NEAR(CalcSunOverheadLongitude(t, 0), ReduceAngle(360 - CalcGAST(t, 0) + 280.4665),
                1e-12);
    EXPECT_NEAR(CalcMoonOverheadLongitude(t, 0), ReduceAngle(360 - CalcGAST(t, 0) + 218.3165),
                1e-12);
}

TEST_F(Sidereal, Midheaven) {
    struct Case {
        DateTime ut;
        std::int16_t zone;
        double expected;
    } cases[] = {
        {At(1990, 6, 15, 10, 30), 1, 250.725474},
        {At(1975, 12, 25, 5, 30), 0, 168.663602},
        {At(2000, 1, 1, 12, 0), 0, 93.314092},
        {At(1966, 2, 1, 8, 0), -5, 169.378333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ut.Year);
        EXPECT_NEAR(CalcMidheaven(c.ut, c.zone), c.expected, 1e-6);
    }
    EXPECT_NEAR(CalcLMST(At(1990, 6, 15, 10, 30), 0, 15), 254.522465, 1e-6);
}

TEST_F(Sidereal, NorthNode) {
    EXPECT_NEAR(CalcNorthNode(At(2000, 1, 1, 12)), 125.040164903, 1e-9);
    EXPECT_NEAR(CalcNorthNode(At(1990, 6, 15, 12)), 309.863486458, 1e-9);
}

}  // namespace
}  // namespace velmora
