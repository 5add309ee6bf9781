#include "calc/solar_system.h"

#include <cmath>
#include <stdexcept>

#include "calc/day_number.h"
#include "calc/sign_finder.h"
#include "tables/state.h"

namespace velmora {

std::array<PlanetRecord, 11> Planets;
PlanetRecord MoonOrbit;

namespace {

void SetOrbit(PlanetRecord& p, const char* name, double distance, double period,
              double eccentricity, double aphelion, double epoch) {
    p.Name = name;
    p.Distance = distance;
    p.Period = period;
    p.Eccentricity = eccentricity;
    p.Aphelion = aphelion;
    p.Inclination = 0;
    p.Epoch = epoch;
}

double MeanAngle(const PlanetRecord& p, double Days) {
    // Decreasing with time: the bodies go round anticlockwise.
    return p.Epoch - Days / p.Period * 360.0;
}

// Only the Earth and the eight planets have an orbit; the Moon's and the Sun's
// slots have a period of 0. Any other index is a caller's fault and stops the
// calculation instead of dividing by zero or reading past the table.
PlanetRecord& Orbit(std::int16_t Index) {
    if (Index < 0 || Index > 8) throw std::out_of_range("body index without an orbit");
    return Planets[static_cast<std::size_t>(Index)];
}

// The ten sign finders of one reading place the Earth again and again on the
// same day, and every body is asked for X and Y separately. Each orbit keeps
// its last placement, keyed on every input it was made from, so a repeat costs
// a comparison and any change of day or record is computed afresh.
class Placement {
public:
    // The orbit point relative to the centre body, offsets not included.
    double X(const PlanetRecord& p, double Days) {
        Prepare(p, Days);
        if (!hasX_) {
            x_ = CalcOrbitPointX(trueAngle_, p.Distance, p.Eccentricity, p.Aphelion,
                                 p.Inclination);
            hasX_ = true;
        }
        return x_;
    }
    double Y(const PlanetRecord& p, double Days) {
        Prepare(p, Days);
        if (!hasY_) {
            y_ = CalcOrbitPointY(trueAngle_, p.Distance, p.Eccentricity, p.Aphelion,
                                 p.Inclination);
            hasY_ = true;
        }
        return y_;
    }

private:
    void Prepare(const PlanetRecord& p, double Days) {
        if (valid_ && Days == days_ && p.Epoch == epoch_ && p.Period == period_ &&
            p.Aphelion == aphelion_ && p.Eccentricity == eccentricity_ &&
            p.Distance == distance_) {
            return;
        }
        days_ = Days;
        epoch_ = p.Epoch;
        period_ = p.Period;
        aphelion_ = p.Aphelion;
        eccentricity_ = p.Eccentricity;
        distance_ = p.Distance;
        trueAngle_ = CalcTrueAngle(MeanAngle(p, Days), p.Aphelion, p.Eccentricity);
        valid_ = true;
        hasX_ = hasY_ = false;
    }

    bool valid_ = false, hasX_ = false, hasY_ = false;
    double days_ = 0, epoch_ = 0, period_ = 0, aphelion_ = 0, eccentricity_ = 0, distance_ = 0;
    double trueAngle_ = 0, x_ = 0, y_ = 0;
};

std::array<Placement, 9> PlanetPlacements;
Placement MoonPlacement;

}  // namespace

void InitSolarSystem() {
    // The Earth first: the other distances are multiples of its own.
    SetOrbit(Planets[0], "Earth", 149.59787, 365.2424, 0.03343166175025, 166, 342.085);
    const double au = Planets[0].Distance;
    SetOrbit(Planets[1], "Mercury", au * 0.387, 87.859, 0.34261241970021, 192, 188.61);
    SetOrbit(Planets[2], "Venus", au * 0.723, 224.704, 0.01373626373626, 180, 259.469);
    SetOrbit(Planets[3], "Mars", au * 1.524, 687.41, 0.17046818727491, 289, 85.57);
    SetOrbit(Planets[4], "Jupiter", au * 5.202, 4333, 0.09169264624977, 260, 49.885);
    SetOrbit(Planets[5], "Saturn", au * 9.554, 10770, 0.10605610070374, 203, 31.26);
    SetOrbit(Planets[6], "Uranus", au * 19.218, 30730, 0.08794269797055, 90, 127.335);
    SetOrbit(Planets[7], "Neptune", au * 30.109, 59500, 0.01784009742931, 23, 138.52);
    SetOrbit(Planets[8], "Pluto", au * 39.54, 75900, 0.39870405993723, 39, 200.127);
    // Only Pluto's orbit is shifted off the Sun.
    Planets[8].OffsetX = 89.758722;
    Planets[8].OffsetY = 134.638083;
    Planets[9].Name = "Moon";
    Planets[10].Name = "Sun";
    SetOrbit(MoonOrbit, "", 0.384401, 27.3216667, 0.12378294649882, 135, 229.713);
    BuildZodiacEdges(900000);
}

double CalcTrueAngle(double MeanAngle, double Aphelion, double Eccentricity) {
    const double N = NormalizeAngle(MeanAngle);
    const double A = NormalizeAngle(N - Aphelion);
    // At the far point itself (A of 0 or 360) the correction is left out.
    if (!(A > 0 && A < 360)) return A + Aphelion;

    const double exponent = 1.0 / 1.05;
    static const double K = 180.0 / std::pow(100.0, exponent);
    double B;
    if (A > 180) {
        B = K * std::pow((A - 180.0) / 1.8, exponent) + 180.0 - A;
    } else {
        B = 180.0 - K * std::pow((180.0 - A) / 1.8, exponent) - A;
    }
    const double F = 1.0 + Eccentricity / 0.6;
    return A + B * F - B / F + Aphelion;
}

double CalcOrbitPointX(double Angle, double Radius, double Eccentricity, double Aphelion,
                       double /*Inclination*/) {
    return Radius * std::sin(Angle * DegToRad) +
           std::sin(Aphelion * DegToRad) * Radius * Eccentricity / 1.8 -
           std::sin((Angle - 2.0 * Aphelion) * DegToRad) * Radius * (Eccentricity / 60.0);
}

double CalcOrbitPointY(double Angle, double Radius, double Eccentricity, double Aphelion,
                       double /*Inclination*/) {
    return Radius * std::cos(Angle * DegToRad) +
           std::cos(Aphelion * DegToRad) * Radius * Eccentricity / 1.8 -
           std::cos((Angle - 2.0 * Aphelion) * DegToRad) * Radius * (Eccentricity / 60.0);
}

double CalcPlanetX(std::int16_t Index, double Days) {
    PlanetRecord& p = Orbit(Index);
    const double X = PlanetPlacements[static_cast<std::size_t>(Index)].X(p, Days) + p.OffsetX;
    p.PosX = X;
    return X;
}

double CalcPlanetY(std::int16_t Index, double Days) {
    PlanetRecord& p = Orbit(Index);
    const double Y = PlanetPlacements[static_cast<std::size_t>(Index)].Y(p, Days) + p.OffsetY;
    p.PosY = Y;
    return Y;
}

double CalcMoonX(double Days) {
    const double p = MoonPlacement.X(MoonOrbit, Days);
    const double e = CalcPlanetX(0, Days);
    const double X = e + p + MoonOrbit.OffsetX;
    MoonOrbit.PosX = X;
    return X;
}

double CalcMoonY(double Days) {
    const double p = MoonPlacement.Y(MoonOrbit, Days);
    const double e = CalcPlanetY(0, Days);
    const double Y = e + p + MoonOrbit.OffsetY;
    MoonOrbit.PosY = Y;
    return Y;
}

}  // namespace velmora
