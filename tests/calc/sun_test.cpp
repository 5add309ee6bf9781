#include "calc/sun.h"

#include <gtest/gtest.h>

#include "core_setup.h"

namespace velmora {
namespace {

using test::At;

class Sun : public testing::Test {
protected:
    void SetUp() override { test::SetUpCore(); }
};

TEST_F(Sun, EquinoxesAndTheTropicalYear) {
    EXPECT_NEAR(CalcMarchEquinox(2000, 0), 79.30902778, 1e-8);
    EXPECT_NEAR(EquinoxT, 0.002171362841, 1e-12);
    EXPECT_NEAR(TropicalYear, 365.2421897, 1e-7);
    // The half day changes sign after 2000: one day less than a year later.
    EXPECT_NEAR(CalcMarchEquinox(2001, 0), 443.5512174, 1e-7);
    EXPECT_NEAR(CalcMarchEquinox(2001, 0) - 79.30902778, TropicalYear - 1, 1e-7);
    EXPECT_NEAR(CalcSeptemberEquinox(2000, 0), 265.7201389, 1e-7);
}

TEST_F(Sun, LongitudeAtWorkedMoments) {
    struct Case {
        DateTime ut;
        double expected;
        double tolerance;
    } cases[] = {
        {At(2000, 3, 20, 7, 35), 358.1998261, 1e-7},
        {At(2000, 3, 22, 3, 35), 0.006844767517, 1e-12},
        {At(1990, 6, 15, 12, 0), 83.5626543, 1e-7},
        {At(1975, 12, 25, 6, 0), 273.1841363, 1e-7},
        // The shifted moment passes from 2000 into 2001: one day's motion at once.
        {At(2001, 1, 2, 19, 59, 59), 282.5759484, 1e-7},
        {At(2001, 1, 2, 20, 0, 0), 283.5619122, 1e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ut.Year << "-" << c.ut.Month << "-" << c.ut.Day << " "
                                        << c.ut.Hour << ":" << c.ut.Minute);
        EXPECT_NEAR(CalcSunLongitude(c.ut), c.expected, c.tolerance);
    }
}

TEST_F(Sun, SeasonSineAndDeclination) {
    EXPECT_NEAR(CalcSeasonSine(At(1990, 6, 15, 11, 30), 0), -98.92895272, 1e-8);
    EXPECT_NEAR(CalcSeasonalDeclination(At(1990, 6, 15, 11, 30), 0), -23.24830389, 1e-8);
    EXPECT_NEAR(CalcSeasonSine(At(1975, 12, 25, 5, 30), 0), 99.97701841, 1e-8);
    EXPECT_NEAR(CalcSeasonalDeclination(At(1975, 12, 25, 5, 30), 0), 23.49459933, 1e-8);
    // Zero at the September equinox itself, whatever the year.
    EXPECT_NEAR(CalcSeasonSine(At(2000, 9, 22, 17, 27), 0), 0, 1e-12);
}

TEST_F(Sun, AscendantDependsOnTheSizeOfTheLatitude) {
    struct Case {
        DateTime local;
        double latitude;
        double expected;
        double tolerance;
    } cases[] = {
        {At(1990, 6, 15, 11, 30), 51.5, 115.0492726, 1e-7},
        {At(1990, 6, 15, 11, 30), 0, 164.2654373, 1e-7},
        {At(1990, 6, 15, 11, 30), 33.9, 131.8687774, 1e-7},
        {At(1990, 6, 15, 11, 30), -33.9, 131.8687774, 1e-7},
        {At(1975, 12, 25, 5, 30), 40, 309.723408, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        EXPECT_NEAR(CalcAscendant(c.local, c.latitude), c.expected, c.tolerance);
    }
    EXPECT_EQ(CalcAscendant(At(1990, 6, 15, 11, 30), 33.9),
              CalcAscendant(At(1990, 6, 15, 11, 30), -33.9));
}

}  // namespace
}  // namespace velmora
