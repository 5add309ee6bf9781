#include "calc/trig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core_setup.h"

namespace velmora {
namespace {

class Geometry : public testing::Test {
protected:
    void SetUp() override { test::SetUpCore(); }
};

TEST_F(Geometry, SlopesNeverZero) {
    EXPECT_EQ(CalcLineSlope(0, 0, 2, 1), 0.5);
    EXPECT_EQ(CalcLineSlope(3, 1, 5, 1), 1E-21);  // horizontal
    EXPECT_EQ(CalcLineSlope(2, 2, 2, 2), 1E-21);  // one point twice
    EXPECT_EQ(CalcLineSlope(4, 1, 4, 3), (1.0 - 3.0) / 1E-21);  // vertical
}

TEST_F(Geometry, LinesThroughAPointAndTheirIntercepts) {
    // The line through (2, 3) with slope 0.5 meets the axes at y = 2 and x = -4.
    EXPECT_EQ(CalcLineYIntercept(2, 3, 0.5), 2);
    EXPECT_EQ(CalcLineXIntercept(2, 3, 0.5), -4);
    EXPECT_EQ(CalcLineYAtX(6, 0.5, 2), 5);
    EXPECT_EQ(CalcLineXAtY(5, 0.5, -4), 6);
    EXPECT_EQ(CalcPointDistance(1, 1, 4, -3), 5);
}

TEST_F(Geometry, QuadrantOffsets) {
    struct Case {
        double x2, y2, expected;
    } cases[] = {
        {1, 1, 0}, {1, -1, 180}, {-1, -1, 180}, {-1, 1, 360},
        {0, 1, 0}, {0, -1, 0},   {1, 0, 0},     {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalcQuadrantOffset(0, 0, c.x2, c.y2), c.expected) << c.x2 << ", " << c.y2;
    }
}

TEST_F(Geometry, PointsBeyondTheEndOfASegment) {
    struct Case {
        double x2, y2, ex, ey;
    } cases[] = {
        {1, 1, 71.7107, 71.7107},
        {-1, -1, -71.7107, -71.7107},
        {-1, 1, -71.7107, 71.7107},
        {1, -1, 71.7107, -71.7107},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x2 << ", " << c.y2);
        EXPECT_NEAR(ExtendLineX(0, 0, c.x2, c.y2, 100), c.ex, 1e-4);
        EXPECT_NEAR(ExtendLineY(0, 0, c.x2, c.y2, 100), c.ey, 1e-4);
    }
    // A steep segment still ends up on its own ray.
    EXPECT_NEAR(ExtendLineX(1, 1, 2, 4, std::sqrt(10.0)), 3, 1e-12);
    EXPECT_NEAR(ExtendLineY(1, 1, 2, 4, std::sqrt(10.0)), 7, 1e-12);
}

TEST_F(Geometry, AxisParallelSegmentsGiveNoSoundFarPoint) {
    // Horizontal: the substitute slope magnifies what is left of cos 90 degrees.
    EXPECT_GT(std::fabs(ExtendLineX(0, 0, 1, 0, 100)), 1000 * 100);
    // Vertical: the Y is read off the line at an X that never moved.
    EXPECT_NE(ExtendLineY(0, 0, 0, 1, 100), 101);
}

TEST_F(Geometry, SegmentCrossings) {
    struct Case {
        const char* what;
        double s[8];
        double x, y;
    } cases[] = {
        {"crossing at x = 0 reads as none", {-1, 4, 1, 6, -1, 6, 1, 4}, 0, 5},
        {"shared end point counts", {0, 0, 2, 2, 2, 2, 4, 0}, 2, 2},
        {"crossing inside both", {0, 0, 4, 4, 0, 4, 4, 0}, 2, 2},
        {"lines cross beyond the segments", {0, 0, 1, 1, 3, 0, 2, 1}, 0, 0},
        {"parallel", {0, 0, 2, 2, 0, 1, 2, 3}, 0, 0},
        {"coincident", {0, 0, 2, 2, 1, 1, 3, 3}, 0, 0},
        {"vertical segment hit exactly", {1, 0, 1, 4, 0, 2, 2, 2}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double* s = c.s;
        EXPECT_EQ(IntersectSegmentsX(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.x);
        EXPECT_EQ(IntersectSegmentsY(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.y);
    }
}

}  // namespace
}  // namespace velmora
