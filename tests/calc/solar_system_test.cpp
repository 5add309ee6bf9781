#include "calc/solar_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core_setup.h"

namespace velmora {
namespace {

constexpr double kEarthEccentricity = 0.03343166175025;

class SolarSystem : public testing::Test {
protected:
    void SetUp() override { test::SetUpCore(); }
};

TEST_F(SolarSystem, RecordsFilledAtStartUp) {
    EXPECT_EQ(Planets[0].Name, "Earth");
    EXPECT_EQ(Planets[1].Distance, 149.59787 * 0.387);
    EXPECT_EQ(Planets[8].Name, "Pluto");
    EXPECT_EQ(Planets[8].OffsetX, 89.758722);
    EXPECT_EQ(Planets[8].OffsetY, 134.638083);
    EXPECT_EQ(Planets[7].OffsetX, 0);
    EXPECT_EQ(Planets[9].Name, "Moon");
    EXPECT_EQ(Planets[9].Period, 0);
    EXPECT_EQ(Planets[10].Name, "Sun");
    EXPECT_EQ(MoonOrbit.Name, "");
    EXPECT_EQ(MoonOrbit.Period, 27.3216667);
}

TEST_F(SolarSystem, TrueAngle) {
    struct Case {
        double mean, aphelion, eccentricity, expected, tolerance;
    } cases[] = {
        {219, 39, 0.39870405993723, 219, 0},        // A = 180: no correction
        {166, 166, 0.5, 526, 0},                    // A = 360: none, and 360 + 166
        {166, 166, 0, 526, 0},
        {342.085, 166, kEarthEccentricity, 342.00006084, 1e-8},
        {90, 0, 0.3, 87.48316627, 1e-8},
        {436, 166, kEarthEccentricity, 436.32768594, 1e-8},  // 436 taken as 76
        {-50, 20, 0, 310, 1e-12},                   // circular: the mean angle itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mean << ", " << c.aphelion);
        EXPECT_NEAR(CalcTrueAngle(c.mean, c.aphelion, c.eccentricity), c.expected, c.tolerance);
    }
}

TEST_F(SolarSystem, PositionsAtTheStartOf2000) {
    struct Case {
        double days, earthX, earthY;
    } cases[] = {{0, -45.5704, 139.4980}, {0.5, -46.8102, 139.0888}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_NEAR(CalcPlanetX(0, c.days), c.earthX, 1e-4);
        EXPECT_NEAR(CalcPlanetY(0, c.days), c.earthY, 1e-4);
        EXPECT_EQ(Planets[0].PosX, CalcPlanetX(0, c.days));
        EXPECT_EQ(Planets[0].PosY, CalcPlanetY(0, c.days));
    }
    EXPECT_NEAR(CalcMoonX(0), -45.8393, 1e-4);
    EXPECT_NEAR(CalcMoonY(0), 139.2243, 1e-4);
}

TEST_F(SolarSystem, TheMoonMovesTheEarthsLastPosition) {
    CalcPlanetX(0, 1000);
    CalcPlanetY(0, 1000);
    const double moonX = CalcMoonX(0);
    const double moonY = CalcMoonY(0);
    EXPECT_EQ(MoonOrbit.PosX, moonX);
    EXPECT_EQ(MoonOrbit.PosY, moonY);
    EXPECT_NEAR(Planets[0].PosX, -45.5704, 1e-4);
    EXPECT_NEAR(Planets[0].PosY, 139.4980, 1e-4);
}

TEST_F(SolarSystem, APositionIsTheOrbitPointOfTheTrueAngle) {
    // Asked in different orders and after other days and bodies, every position
    // is the same as the one composed directly from the record.
    for (std::int16_t i = 0; i <= 8; ++i) {
        const PlanetRecord& p = Planets[i];
        for (double days : {-36524.5, 0.5, 0.5, 1234.25, 36524.5}) {
            SCOPED_TRACE(testing::Message() << i << " at " << days);
            const double t = CalcTrueAngle(p.Epoch - days / p.Period * 360, p.Aphelion,
                                           p.Eccentricity);
            const double y = CalcPlanetY(i, days);
            EXPECT_EQ(CalcPlanetX(i, days),
                      CalcOrbitPointX(t, p.Distance, p.Eccentricity, p.Aphelion, 0) + p.OffsetX);
            EXPECT_EQ(y, CalcOrbitPointY(t, p.Distance, p.Eccentricity, p.Aphelion, 0) + p.OffsetY);
            CalcMoonX(days + 3);
        }
    }
}

TEST_F(SolarSystem, AChangedRecordIsPlacedAfresh) {
    const double before = CalcPlanetX(3, 100);
    const double saved = Planets[3].Eccentricity;
    Planets[3].Eccentricity = 0;
    const double circular = CalcPlanetX(3, 100);
    Planets[3].Eccentricity = saved;
    EXPECT_NE(circular, before);
    EXPECT_EQ(CalcPlanetX(3, 100), before);
}

TEST_F(SolarSystem, OnlyBodiesWithAnOrbitCanBePlaced) {
    for (std::int16_t index : {-1, 9, 10, 11}) {
        EXPECT_THROW(CalcPlanetX(index, 0), std::out_of_range) << index;
        EXPECT_THROW(CalcPlanetY(index, 0), std::out_of_range) << index;
    }
}

}  // namespace
}  // namespace velmora
