// Plane geometry of the sign finder: lines through two points, their
// intercepts, distances, bearings by quadrant, points beyond a segment and the
// crossing of two segments. X to the right, Y up; bearings in degrees from +Y
// towards +X. 1E-21 stands in for zero wherever a division would need it.
#pragma once

namespace velmora {

// Slope of the line through the two points; never 0 (1E-21 for a level line).
double CalcLineSlope(double X1, double Y1, double X2, double Y2);
double CalcLineYAtX(double X, double Slope, double YIntercept);
double CalcLineXAtY(double Y, double Slope, double XIntercept);
double CalcLineXIntercept(double X, double Y, double Slope);
double CalcLineYIntercept(double X, double Y, double Slope);
double CalcPointDistance(double X1, double Y1, double X2, double Y2);

// 0, 180 or 360: what turns the arctangent of 1/slope into the bearing from
// the first point to the second.
double CalcQuadrantOffset(double X1, double Y1, double X2, double Y2);

// The point Distance beyond (X2, Y2) on the ray from (X1, Y1) through it.
// Each coordinate is read off the line at the other one, so a segment parallel
// to an axis gives a meaningless far point.
double ExtendLineX(double X1, double Y1, double X2, double Y2, double Distance);
double ExtendLineY(double X1, double Y1, double X2, double Y2, double Distance);

// One coordinate of the crossing of segment 1-2 with segment 3-4, or 0 when
// that coordinate lies outside either segment's range (ends included). A real
// crossing needs both answers non-zero.
double IntersectSegmentsX(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                          double X4, double Y4);
double IntersectSegmentsY(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                          double X4, double Y4);

// Both answers above from one computation of the crossing.
struct SegmentCrossing {
    double X;
    double Y;
};
SegmentCrossing IntersectSegments(double X1, double Y1, double X2, double Y2, double X3,
                                  double Y3, double X4, double Y4);

}  // namespace velmora
