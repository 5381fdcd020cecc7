#pragma once

// Pavlovsky's formula with the roughness coefficient n = 0.014, as the
// book's tables were computed: v = C sqrt(R i) with C = R^y / n and
// y = 2.5 sqrt(n) - 0.13 - 0.75 sqrt(R) (sqrt(n) - 0.10); q = v A.
// The square root of the slope is taken to four decimals first, which
// matches the book best.

struct Flow {
    double q;  // l/s
    double v;  // m/s
};

// A circular pipe of diameter d (m) running at the relative filling h/d.
Flow pipeFlow(double diameter, double filling, double slopeThousandths);

// A rectangular channel of width b (m) running at the relative filling h/b.
Flow channelFlow(double width, double filling, double slopeThousandths);
