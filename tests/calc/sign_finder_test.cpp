#include "calc/sign_finder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/solar_system.h"
#include "core_setup.h"

namespace velmora {
namespace {

class SignFinder : public testing::Test {
protected:
    void SetUp() override { test::SetUpCore(); }

    static void ExpectVertex(double x, double y, double degrees) {
        EXPECT_NEAR(x, 900000 * std::sin(degrees * DegToRad), 1e-6);
        EXPECT_NEAR(y, 900000 * std::cos(degrees * DegToRad), 1e-6);
    }

    static void Sight(double fromX, double fromY, double toX, double toY) {
        SightFromX = fromX;
        SightFromY = fromY;
        SightToX = toX;
        SightToY = toY;
    }
};

TEST_F(SignFinder, ThePolygonStartsAriesAt81Point667Degrees) {
    ExpectVertex(ZodiacEdge[1].X1, ZodiacEdge[1].Y1, 81.667);
    ExpectVertex(ZodiacEdge[1].X2, ZodiacEdge[1].Y2, 111.667);
    ExpectVertex(ZodiacEdge[12].X1, ZodiacEdge[12].Y1, 411.667);
    ExpectVertex(ZodiacEdge[12].X2, ZodiacEdge[12].Y2, 81.667);
    for (int j = 1; j < 12; ++j) {
        EXPECT_EQ(ZodiacEdge[j].X2, ZodiacEdge[j + 1].X1) << j;
        EXPECT_EQ(ZodiacEdge[j].Y2, ZodiacEdge[j + 1].Y1) << j;
    }
    EXPECT_EQ(ZodiacEdge[0].X1, 0);
    EXPECT_EQ(ZodiacEdge[0].Y2, 0);
}

TEST_F(SignFinder, TheSunAtNoonOnTheFirstDayOf2000IsInCapricorn) {
    const double position = CalcSunSignPosition(0.5);
    EXPECT_EQ(std::floor(position), 10);
    // The sight segment runs from the Sun away from the Earth.
    EXPECT_EQ(SightFromX, 0);
    EXPECT_EQ(SightFromY, 0);
    EXPECT_NEAR(std::atan2(SightToX, SightToY), std::atan2(46.8102, -139.0888), 1e-6);
    EXPECT_NEAR(std::hypot(SightToX, SightToY), 1500000, 1);
    // Edge 3 (141.667 to 171.667 degrees) is crossed; the fraction counts from
    // its end vertex, where Capricorn begins, roughly as the angle does.
    const double bearing = std::atan2(SightToX, SightToY) / DegToRad;
    EXPECT_GT(bearing, 141.667);
    EXPECT_LT(bearing, 171.667);
    EXPECT_NEAR(position, 10 + (171.667 - bearing) / 30, 0.02);
}

TEST_F(SignFinder, CrossingsAtVerticesAndOnTheAxes) {
    // Straight down from the Sun: the crossing on edge 4 has X = 0, which reads
    // as no crossing, and no other edge is crossed.
    Sight(0, 0, 0, -1500000);
    EXPECT_EQ(FindSightLineSign(), 0);
    // Through the vertex shared by edges 2 and 3: found on edge 2, at its end.
    Sight(0, 0, ZodiacEdge[2].X2 * 1.5, ZodiacEdge[2].Y2 * 1.5);
    EXPECT_NEAR(FindSightLineSign(), 11, 1e-9);
}

TEST_F(SignFinder, SightLineFarPointsAreBounded) {
    ExtendSightLine(-100, 0, -50, 0, 1500000);  // level: the X would run off
    EXPECT_EQ(SightFromX, -50);
    EXPECT_EQ(SightToX, 1500000 - 50);
    EXPECT_LT(std::fabs(SightToY), 1E7);
    ExtendSightLine(10, 20, 40, 60, 1500000);
    EXPECT_NEAR(SightToX, 40 + 0.6 * 1500000, 1e-3);
    EXPECT_NEAR(SightToY, 60 + 0.8 * 1500000, 1e-3);
}

TEST_F(SignFinder, PlanetsAndTheMoonAtTheStartOf2000) {
    for (std::int16_t index = 1; index <= 8; ++index) {
        const double p = CalcPlanetSignPosition(index, 0.5);
        EXPECT_GE(p, 1) << index;
        EXPECT_LT(p, 13) << index;
    }
    const double moon = CalcMoonSignPosition(0.5);
    EXPECT_GE(moon, 1);
    EXPECT_LT(moon, 13);
    // The Earth seen from itself: the sight segment is a point.
    EXPECT_EQ(CalcPlanetSignPosition(0, 0.5), 0);
}

}  // namespace
}  // namespace velmora
