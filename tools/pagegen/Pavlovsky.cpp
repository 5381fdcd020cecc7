/*
 * Computes the flow and velocity of a round pipe or a rectangular channel. pipeFlow and
 * channelFlow reduce each shape to a wetted area and a wetted perimeter, and flowOf applies the
 * roughness formula to them.
 */
#include "tools/pagegen/Pavlovsky.h"

#include <cmath>

namespace {

constexpr double kRoughness = 0.014;

Flow flowOf(double area, double wettedPerimeter, double slopeThousandths)
{
    const double radius = area / wettedPerimeter;
    const double rootN = std::sqrt(kRoughness);
    const double y = 2.5 * rootN - 0.13 - 0.75 * std::sqrt(radius) * (rootN - 0.10);
    const double chezy = std::pow(radius, y) / kRoughness;
    // The root of the slope is rounded to four decimals first: a slope of 5 thousandths gives
    // sqrt(0.005) = 0.070710…, which is used as 0.0707.
    const double rootSlope = std::round(std::sqrt(slopeThousandths / 1000) * 1e4) / 1e4;
    const double velocity = chezy * std::sqrt(radius) * rootSlope;
    // Area in square metres times velocity gives cubic metres per second, and the factor 1000
    // turns that into l/s.
    return {velocity * area * 1000, velocity};
}

}  // namespace

Flow pipeFlow(double diameter, double filling, double slopeThousandths)
{
    // A filling of 0.5 gives acos(0) = π/2, so the angle is π and the area is πd²/8, which is half
    // the circle.
    const double angle = 2 * std::acos(1 - 2 * filling);  // central angle of the wetted segment
    const double area = diameter * diameter / 8 * (angle - std::sin(angle));
    return flowOf(area, diameter * angle / 2, slopeThousandths);
}

Flow channelFlow(double width, double filling, double slopeThousandths)
{
    const double depth = width * filling;
    return flowOf(width * depth, width + 2 * depth, slopeThousandths);
}
