// A flat, schematic solar system: the Earth, Mercury to Pluto and the Moon on
// slightly off-centre circles, positions in millions of kilometres with the
// Sun at the origin. Days counts from 2000-01-01 00:00 universal time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

struct PlanetRecord {
    std::string Name;
    double Distance = 0;      // orbit radius
    double Radius = 0;        // body radius; the model leaves it 0
    double Period = 0;        // days per revolution
    double Eccentricity = 0;  // off-centre ratio
    double Aphelion = 0;      // orbit angle of the far point, degrees
    double Inclination = 0;   // always 0
    double Epoch = 0;         // mean orbit angle at Days = 0
    double PosX = 0;          // last position computed
    double PosY = 0;
    double OffsetX = 0;       // shift of the whole orbit
    double OffsetY = 0;
};

// By body index: 0 Earth, 1 Mercury .. 8 Pluto, 9 Moon and 10 Sun (names only).
extern std::array<PlanetRecord, 11> Planets;
// The Moon's orbit around the Earth.
extern PlanetRecord MoonOrbit;

// Fills the records and builds the zodiac polygon; DegToRad must be set first.
void InitSolarSystem();

// The true orbit angle for a mean one; not reduced (it may exceed 360).
double CalcTrueAngle(double MeanAngle, double Aphelion, double Eccentricity);

// The orbit point at Angle relative to the orbit's centre body. Inclination is
// part of the call but has no effect on a flat model.
double CalcOrbitPointX(double Angle, double Radius, double Eccentricity, double Aphelion,
                       double Inclination);
double CalcOrbitPointY(double Angle, double Radius, double Eccentricity, double Aphelion,
                       double Inclination);

// Position of Planets[Index], Index 0..8 (any other throws std::out_of_range);
// also kept in its PosX / PosY.
double CalcPlanetX(std::int16_t Index, double Days);
double CalcPlanetY(std::int16_t Index, double Days);
// Position of the Moon (Sun at the origin); also moves the Earth's PosX / PosY.
double CalcMoonX(double Days);
double CalcMoonY(double Days);

}  // namespace velmora
