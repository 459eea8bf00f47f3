#include "calendar/solar_terms.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double j2000 = 2451545.0; // Julian Ephemeris Day of 2000-01-01 12:00 TT
constexpr double unixEpochJulianDay = 2440587.5;
constexpr double degree = std::numbers::pi / 180.0;
constexpr double arcsecond = degree / 3600.0;

// One periodic term A cos(B + C τ) of a VSOP87 series: A in 1e-8 radians (or astronomical
// units), B in radians, C in radians per Julian millennium τ.
struct VsopTerm
{
    double amplitude;
    double phase;
    double frequency;
};

// Meeus, appendix III, Earth (VSOP87D, heliocentric, mean ecliptic and equinox of the date).
// clang-format off
constexpr VsopTerm L0[] = {
    {175347046, 0, 0}, {3341656, 4.6692568, 6283.07585}, {34894, 4.6261, 12566.1517},
    {3497, 2.7441, 5753.3849}, {3418, 2.8289, 3.5231}, {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194}, {2343, 6.1352, 3930.2097}, {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.691}, {1199, 1.1096, 1577.3435}, {990, 5.233, 5884.927},
    {902, 2.045, 26.298}, {857, 3.508, 398.149}, {780, 1.179, 5223.694},
    {753, 2.533, 5507.553}, {505, 4.583, 18849.228}, {492, 4.205, 775.523},
    {357, 2.92, 0.067}, {317, 5.849, 11790.629}, {284, 1.899, 796.298},
    {271, 0.315, 10977.079}, {243, 0.345, 5486.778}, {206, 4.806, 2544.314},
    {205, 1.869, 5573.143}, {202, 2.458, 6069.777}, {156, 0.833, 213.299},
    {132, 3.411, 2942.463}, {126, 1.083, 20.775}, {115, 0.645, 0.98},
    {103, 0.636, 4694.003}, {102, 0.976, 15720.839}, {102, 4.267, 7.114},
    {99, 6.21, 2146.17}, {98, 0.68, 155.42}, {86, 5.98, 161000.69},
    {85, 1.3, 6275.96}, {85, 3.67, 71430.7}, {80, 1.81, 17260.15},
    {79, 3.04, 12036.46}, {75, 1.76, 5088.63}, {74, 3.5, 3154.69},
    {74, 4.68, 801.82}, {70, 0.83, 9437.76}, {62, 3.98, 8827.39},
    {61, 1.82, 7084.9}, {57, 2.78, 6286.6}, {56, 4.39, 14143.5},
    {56, 3.47, 6279.55}, {52, 0.19, 12139.55}, {52, 1.33, 1748.02},
    {51, 0.28, 5856.48}, {49, 0.49, 1194.45}, {41, 5.37, 8429.24},
    {41, 2.4, 19651.05}, {39, 6.17, 10447.39}, {37, 6.04, 10213.29},
    {37, 2.57, 1059.38}, {36, 1.71, 2352.87}, {36, 1.78, 6812.77},
    {33, 0.59, 17789.85}, {30, 0.44, 83996.85}, {30, 2.74, 1349.87},
    {25, 3.16, 4690.48},
};
constexpr VsopTerm L1[] = {
    {628331966747, 0, 0}, {206059, 2.678235, 6283.07585}, {4303, 2.6351, 12566.1517},
    {425, 1.59, 3.523}, {119, 5.796, 26.298}, {109, 2.966, 1577.344},
    {93, 2.59, 18849.23}, {72, 1.14, 529.69}, {68, 1.87, 398.15},
    {67, 4.41, 5507.55}, {59, 2.89, 5223.69}, {56, 2.17, 155.42},
    {45, 0.4, 796.3}, {36, 0.47, 775.52}, {29, 2.65, 7.11},
    {21, 5.34, 0.98}, {19, 1.85, 5486.78}, {19, 4.97, 213.3},
    {17, 2.99, 6275.96}, {16, 0.03, 2544.31}, {16, 1.43, 2146.17},
    {15, 1.21, 10977.08}, {12, 2.83, 1748.02}, {12, 3.26, 5088.63},
    {12, 5.27, 1194.45}, {12, 2.08, 4694}, {11, 0.77, 553.57},
    {10, 1.3, 6286.6}, {10, 4.24, 1349.87}, {9, 2.7, 242.73},
    {9, 5.64, 951.72}, {8, 5.3, 2352.87}, {6, 2.65, 9437.76},
    {6, 4.67, 4690.48},
};
constexpr VsopTerm L2[] = {
    {52919, 0, 0}, {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152},
    {27, 0.05, 3.52}, {16, 5.19, 26.3}, {16, 3.68, 155.42},
    {10, 0.76, 18849.23}, {9, 2.06, 77713.77}, {7, 0.83, 775.52},
    {5, 4.66, 1577.34}, {4, 1.03, 7.11}, {4, 3.44, 5573.14},
    {3, 5.14, 796.3}, {3, 6.05, 5507.55}, {3, 1.19, 242.73},
    {3, 6.12, 529.69}, {3, 0.31, 398.15}, {3, 2.28, 553.57},
    {2, 4.38, 5223.69}, {2, 3.75, 0.98},
};
constexpr VsopTerm L3[] = {
    {289, 5.844, 6283.076}, {35, 0, 0}, {17, 5.49, 12566.15},
    {3, 5.2, 155.42}, {1, 4.72, 3.52}, {1, 5.3, 18849.23},
    {1, 5.97, 242.73},
};
constexpr VsopTerm L4[] = {
    {114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15},
};
constexpr VsopTerm L5[] = {
    {1, 3.14, 0},
};
constexpr VsopTerm R0[] = {
    {100013989, 0, 0}, {1670700, 3.0984635, 6283.07585}, {13956, 3.05525, 12566.1517},
    {3084, 5.1985, 77713.7715}, {1628, 1.1739, 5753.3849}, {1576, 2.8469, 7860.4194},
    {925, 5.453, 11506.77}, {542, 4.564, 3930.21}, {472, 3.661, 5884.927},
    {346, 0.964, 5507.553}, {329, 5.9, 5223.694}, {307, 0.299, 5573.143},
    {243, 4.273, 11790.629}, {212, 5.847, 1577.344}, {186, 5.022, 10977.079},
    {175, 3.012, 18849.228}, {110, 5.055, 5486.778}, {98, 0.89, 6069.78},
    {86, 5.69, 15720.84}, {86, 1.27, 161000.69}, {65, 0.27, 17260.15},
    {63, 0.92, 529.69}, {57, 2.01, 83996.85}, {56, 5.24, 71430.7},
    {49, 3.25, 2544.31}, {47, 2.58, 775.52}, {45, 5.54, 9437.76},
    {43, 6.01, 6275.96}, {39, 5.36, 4694}, {38, 2.39, 8827.39},
    {37, 0.83, 19651.05}, {37, 4.9, 12139.55}, {36, 1.67, 12036.46},
    {35, 1.84, 2942.46}, {33, 0.24, 7084.9}, {32, 0.18, 5088.63},
    {32, 1.78, 398.15}, {28, 1.21, 6286.6}, {28, 1.9, 6279.55},
    {26, 4.59, 10447.39},
};
constexpr VsopTerm R1[] = {
    {103019, 1.10749, 6283.07585}, {1721, 1.0644, 12566.1517}, {702, 3.142, 0},
    {32, 1.02, 18849.23}, {31, 2.84, 5507.55}, {25, 1.32, 5223.69},
    {18, 1.42, 1577.34}, {10, 5.91, 10977.08}, {9, 1.42, 6275.96},
    {9, 0.27, 5486.78},
};
constexpr VsopTerm R2[] = {
    {4359, 5.7846, 6283.0758}, {124, 5.579, 12566.152}, {12, 3.14, 0},
    {9, 3.63, 77713.77}, {6, 1.87, 5573.14}, {3, 5.47, 18849.23},
};
constexpr VsopTerm R3[] = {
    {145, 4.273, 6283.076}, {7, 3.92, 12566.15},
};
constexpr VsopTerm R4[] = {
    {4, 2.56, 6283.08},
};
// clang-format on

double sumSeries(std::span<const VsopTerm> series, double tau)
{
    double sum = 0.0;
    for (const VsopTerm& term : series)
        sum += term.amplitude * std::cos(term.phase + term.frequency * tau);
    return sum;
}

// Σ series_k τ^k, scaled from 1e-8 units.
double evaluate(std::initializer_list<std::span<const VsopTerm>> powers, double tau)
{
    double result = 0.0;
    double factor = 1.0;
    for (const std::span<const VsopTerm> series : powers) {
        result += sumSeries(series, tau) * factor;
        factor *= tau;
    }
    return result * 1e-8;
}

double normalisedDegrees(double angle)
{
    angle = std::fmod(angle, 360.0);
    return angle < 0.0 ? angle + 360.0 : angle;
}

// Days of the mean tropical year, for stepping towards a longitude.
constexpr double tropicalYear = 365.2422;

// The Julian Ephemeris Day, near the estimate, at which the apparent longitude reaches target.
double longitudeCrossing(double targetDegrees, double estimate)
{
    double jde = estimate;
    for (int step = 0; step < 20; ++step) {
        double miss = normalisedDegrees(targetDegrees - SunApparentLongitude(jde));
        if (miss > 180.0)
            miss -= 360.0;
        const double correction = miss * tropicalYear / 360.0;
        jde += correction;
        if (std::abs(correction) < 1e-7) // about 0.01 s
            break;
    }
    return jde;
}

// The computed moment falls on another day than the calendar's term day, each within minutes of
// midnight, China Standard Time. Most of the table's days there are those of the local mean time
// kept before 1928, a quarter of an hour behind.
constexpr BorderlineSolarTerm borderlineTerms[] = {
    {1912, 22, 23}, // 小雪 1912-11-22 23:48
    {1913, 18, 24}, // 秋分 1913-09-23 23:53
    {1917, 23, 7},  // 大雪 1917-12-08 00:01
    {1923, 4, 19},  // 雨水 1923-02-20 00:00
    {1927, 17, 8},  // 白露 1927-09-09 00:05
    {1928, 12, 21}, // 夏至 1928-06-22 00:07
};

} // namespace

double SunApparentLongitude(double julianEphemerisDay)
{
    const double tau = (julianEphemerisDay - j2000) / 365250.0; // Julian millennia
    const double t = tau * 10.0;                                // Julian centuries
    const double heliocentric = evaluate({L0, L1, L2, L3, L4, L5}, tau);
    const double radius = evaluate({R0, R1, R2, R3, R4}, tau);

    // Geocentric longitude in the FK5 frame (Meeus 25.9).
    const double geocentric = heliocentric / degree + 180.0;
    const double fk5 = -0.09033 * arcsecond / degree;

    // Nutation in longitude, the four largest terms (Meeus ch. 22, good to 0.5″).
    const double node = (125.04452 - 1934.136261 * t) * degree;
    const double sunMean = (280.4665 + 36000.7698 * t) * degree;
    const double moonMean = (218.3165 + 481267.8813 * t) * degree;
    const double nutation = (-17.20 * std::sin(node) - 1.32 * std::sin(2 * sunMean) -
                             0.23 * std::sin(2 * moonMean) + 0.21 * std::sin(2 * node)) /
                            3600.0;

    const double aberration = -20.4898 / radius / 3600.0;
    return normalisedDegrees(geocentric + fk5 + nutation + aberration);
}

double DeltaTSeconds(double y)
{
    // Espenak and Meeus, by era; only the stretches the calendar needs, plus a margin.
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) -
               0.00037436 * std::pow(t, 4) + 0.0000121272 * std::pow(t, 5) -
               0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) -
               0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) -
               0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) +
               0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    if (y < 2150) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

QTimeZone ChinaStandardTime()
{
    return QTimeZone(8 * 3600);
}

int SolarTermLongitude(int term)
{
    return (285 + 15 * (term - 1)) % 360;
}

QDateTime SolarTermMoment(int year, int term)
{
    // Terms come every 365.2422 / 24 days from 小寒, which falls near 6 January.
    const double estimate = QDate(year, 1, 6).toJulianDay() + (term - 1) * tropicalYear / 24.0;
    const double jde = longitudeCrossing(SolarTermLongitude(term), estimate);
    const double decimalYear = 2000.0 + (jde - j2000) / 365.25;
    const double universal = jde - DeltaTSeconds(decimalYear) / 86400.0;
    const qint64 seconds = std::llround((universal - unixEpochJulianDay) * 86400.0);
    const qint64 minutes = static_cast<qint64>(std::floor((seconds + 30) / 60.0)); // rounded
    return QDateTime::fromSecsSinceEpoch(minutes * 60, ChinaStandardTime());
}

std::span<const BorderlineSolarTerm> BorderlineSolarTerms()
{
    return borderlineTerms;
}
