// The sign in which a planet, the Moon or the Sun stands as seen from the
// Earth: a sight line from the Earth through the body, carried far beyond it,
// crosses one edge of a twelve-sided zodiac polygon around the Sun.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

struct EdgeRecord {
    double X1 = 0, Y1 = 0;  // start vertex
    double X2 = 0, Y2 = 0;  // end vertex, where the edge's sign begins
};

// Edges 1..12; edge j stands for sign 13 - j. Entry 0 stays zero.
extern std::array<EdgeRecord, 13> ZodiacEdge;

// The last sight segment: from the body to the far point beyond it.
extern double SightFromX, SightFromY, SightToX, SightToY;

// Builds the polygon of the given radius, Aries beginning at 81.667 degrees.
void BuildZodiacEdges(double Radius);

// The sight segment from the body (X2, Y2) to Distance beyond it, seen from
// the observer (X1, Y1).
void ExtendSightLine(double X1, double Y1, double X2, double Y2, double Distance);

// The sign position where the current sight segment crosses the polygon: the
// first edge 1..12 on which both coordinates of the crossing are non-zero.
double FindSightLineSign();

// Sign positions: whole part the sign 1..12, fraction the place in it along the
// edge; 13 at the very start of Aries reached through edge 1; 0 when no edge
// is accepted. Index 1..8 = Mercury .. Pluto.
double CalcPlanetSignPosition(std::int16_t Index, double Days);
double CalcMoonSignPosition(double Days);
double CalcSunSignPosition(double Days);

}  // namespace velmora
