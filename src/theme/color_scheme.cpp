// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/color_scheme.h"

#include <optional>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

// Colours are handled in CAM16 under the standard viewing conditions (D65 white,
// 50 L* grey background, average surround, adapting luminance of a 50 L* grey
// at 200 lux). "Tone" is CIE L*. Linear RGB and XYZ use the 0..100 range.

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr double pi = std::numbers::pi;

constexpr Mat3 xyzFromLinearRgb{{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

constexpr Mat3 cam16FromXyz{{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};

constexpr Vec3 whiteD65{95.047, 100.0, 108.883};

Vec3 multiply(const Mat3 &m, const Vec3 &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Mat3 multiply(const Mat3 &a, const Mat3 &b)
{
    Mat3 product{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int k = 0; k < 3; ++k)
                product[row][column] += a[row][k] * b[k][column];
    return product;
}

Mat3 inverse(const Mat3 &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Mat3 result{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cofactor of the transposed position.
            const int r1 = (column + 1) % 3, r2 = (column + 2) % 3;
            const int c1 = (row + 1) % 3, c2 = (row + 2) % 3;
            result[row][column] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    return result;
}

double wrapDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double wrapRadians(double radians)
{
    radians = std::fmod(radians, 2 * pi);
    return radians < 0 ? radians + 2 * pi : radians;
}

// sRGB transfer function, channel 0..255 <-> linear 0..100.
double linearized(double channel)
{
    const double normalized = channel / 255.0;
    const double linear = normalized <= 0.040449936 ? normalized / 12.92 : std::pow((normalized + 0.055) / 1.055, 2.4);
    return linear * 100.0;
}

double delinearized(double linear)
{
    const double normalized = linear / 100.0;
    const double encoded =
        normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return encoded * 255.0;
}

int toChannel(double linear)
{
    return std::clamp(static_cast<int>(std::round(delinearized(linear))), 0, 255);
}

QRgb rgbFromLinear(const Vec3 &linear)
{
    return qRgb(toChannel(linear[0]), toChannel(linear[1]), toChannel(linear[2]));
}

// CIE L* <-> relative luminance Y (0..100).
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

double yFromTone(double tone)
{
    const double ft = (tone + 16.0) / 116.0;
    const double cube = ft * ft * ft;
    return 100.0 * (cube > labEpsilon ? cube : (116.0 * ft - 16.0) / labKappa);
}

QRgb greyOfTone(double tone)
{
    const double y = yFromTone(tone);
    return rgbFromLinear({y, y, y});
}

/// The CAM16 constants of the standard viewing conditions, and the matrices
/// between linear sRGB and the cone responses already scaled by the degree of
/// adaptation and the luminance level adaptation factor.
struct Viewing {
    double n, aw, nbb, ncb, c, nc, fl, z;
    Vec3 rgbD;
    Mat3 scaledFromLinear, linearFromScaled;

    Viewing()
    {
        const double adaptingLuminance = 200.0 / pi * yFromTone(50.0) / 100.0;
        const double surround = 2.0;
        const Vec3 white = multiply(cam16FromXyz, whiteD65);

        const double f = 0.8 + surround / 10.0;
        c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0) : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
        nc = f;
        const double d = std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
        for (int i = 0; i < 3; ++i)
            rgbD[i] = d * (100.0 / white[i]) + 1.0 - d;

        const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
        const double k4 = k * k * k * k;
        const double k4f = 1.0 - k4;
        fl = k4 * adaptingLuminance + 0.1 * k4f * k4f * std::cbrt(5.0 * adaptingLuminance);

        n = yFromTone(50.0) / whiteD65[1];
        z = 1.48 + std::sqrt(n);
        nbb = 0.725 / std::pow(n, 0.2);
        ncb = nbb;

        Vec3 whiteAdapted;
        for (int i = 0; i < 3; ++i) {
            const double factor = std::pow(fl * rgbD[i] * white[i] / 100.0, 0.42);
            whiteAdapted[i] = 400.0 * factor / (factor + 27.13);
        }
        aw = (2.0 * whiteAdapted[0] + whiteAdapted[1] + 0.05 * whiteAdapted[2]) * nbb;

        const Mat3 scale{{{rgbD[0] * fl / 100.0, 0, 0}, {0, rgbD[1] * fl / 100.0, 0}, {0, 0, rgbD[2] * fl / 100.0}}};
        scaledFromLinear = multiply(scale, multiply(cam16FromXyz, xyzFromLinearRgb));
        linearFromScaled = inverse(scaledFromLinear);
    }
};

const Viewing &viewing()
{
    static const Viewing conditions;
    return conditions;
}

double adapted(double scaled)
{
    const double factor = std::pow(std::abs(scaled), 0.42);
    return std::copysign(400.0 * factor / (factor + 27.13), scaled);
}

double unadapted(double response)
{
    const double magnitude = std::abs(response);
    const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
    return std::copysign(std::pow(base, 1.0 / 0.42), response);
}

/// Opponent colour dimensions a and b of post-adaptation cone responses.
std::pair<double, double> opponent(const Vec3 &response)
{
    return {(11.0 * response[0] - 12.0 * response[1] + response[2]) / 11.0,
            (response[0] + response[1] - 2.0 * response[2]) / 9.0};
}

/// CAM16 hue of a linear sRGB colour, in radians.
double hueRadians(const Vec3 &linear)
{
    const Vec3 scaled = multiply(viewing().scaledFromLinear, linear);
    const auto [a, b] = opponent({adapted(scaled[0]), adapted(scaled[1]), adapted(scaled[2])});
    return std::atan2(b, a);
}

/// Step 1 of solving: at fixed hue and chroma, Newton's method on CAM16 J until
/// the colour has the wanted luminance. Gives nothing when the colour leaves the
/// sRGB cube on the way.
std::optional<QRgb> solveByLightness(double hue, double chroma, double y)
{
    const Viewing &vc = viewing();
    const double hueSin = std::sin(hue);
    const double hueCos = std::cos(hue);
    const double eccentricity = 0.25 * (std::cos(hue + 2.0) + 3.8);
    const double p1 = eccentricity * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double tInner = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);

    // Y grows roughly with the square of J, which gives a close first guess.
    double j = std::sqrt(y) * 11.0;
    for (int iteration = 0; iteration < 5; ++iteration) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInner, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hueCos + 108.0 * t * hueSin);
        const double a = gamma * hueCos;
        const double b = gamma * hueSin;
        const Vec3 response{(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                            (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                            (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
        const Vec3 linear =
            multiply(vc.linearFromScaled, Vec3{unadapted(response[0]), unadapted(response[1]), unadapted(response[2])});
        if (linear[0] < 0 || linear[1] < 0 || linear[2] < 0)
            return std::nullopt;
        const double luminance = multiply(xyzFromLinearRgb, linear)[1];
        if (luminance <= 0)
            return std::nullopt;
        if (iteration == 4 || std::abs(luminance - y) < 0.002) {
            if (linear[0] > 100.01 || linear[1] > 100.01 || linear[2] > 100.01)
                return std::nullopt;
            return rgbFromLinear(linear);
        }
        // Newton step on Y(J), taking Y as proportional to J squared.
        j -= (luminance - y) * j / (2.0 * luminance);
    }
    return std::nullopt;
}

bool cyclicallyOrdered(double a, double b, double c)
{
    return wrapRadians(b - a) < wrapRadians(c - a);
}

/// The n-th of the twelve points where the plane of constant luminance y may cut
/// an edge of the RGB cube; nothing when that edge is not cut.
std::optional<Vec3> edgePoint(double y, int n)
{
    const Vec3 &k = xyzFromLinearRgb[1];
    const double first = n % 4 <= 1 ? 0.0 : 100.0;
    const double second = n % 2 == 0 ? 0.0 : 100.0;
    Vec3 point;
    int free;
    if (n < 4) {
        point = {0.0, first, second};
        free = 0;
    } else if (n < 8) {
        point = {second, 0.0, first};
        free = 1;
    } else {
        point = {first, second, 0.0};
        free = 2;
    }
    double rest = y;
    for (int i = 0; i < 3; ++i)
        if (i != free)
            rest -= point[i] * k[i];
    point[free] = rest / k[free];
    if (point[free] < 0.0 || point[free] > 100.0)
        return std::nullopt;
    return point;
}

Vec3 lerp(const Vec3 &from, double t, const Vec3 &to)
{
    return {from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t};
}

/// Linear values at which an 8-bit sRGB channel changes its rounded value.
const std::array<double, 255> &channelBoundaries()
{
    static const auto boundaries = [] {
        std::array<double, 255> planes{};
        for (int i = 0; i < 255; ++i)
            planes[i] = linearized(i + 0.5);
        return planes;
    }();
    return boundaries;
}

/// Step 2 of solving, when the wanted chroma does not fit: on the polygon where
/// the plane of luminance y cuts the RGB cube, the point with the wanted hue. It
/// is the most colourful colour of that hue and luminance.
QRgb solveOnCubeSurface(double y, double hue)
{
    // 1. Find the two neighbouring corners of the polygon whose hues enclose the target.
    Vec3 left, right;
    double leftHue = 0.0, rightHue = 0.0;
    bool found = false, cut = false;
    for (int n = 0; n < 12; ++n) {
        const auto point = edgePoint(y, n);
        if (!point)
            continue;
        const double pointHue = hueRadians(*point);
        if (!found) {
            left = right = *point;
            leftHue = rightHue = pointHue;
            found = true;
            continue;
        }
        if (!cut || cyclicallyOrdered(leftHue, pointHue, rightHue)) {
            cut = true;
            if (cyclicallyOrdered(leftHue, hue, pointHue)) {
                right = *point;
                rightHue = pointHue;
            } else {
                left = *point;
                leftHue = pointHue;
            }
        }
    }

    // 2. Bisect the segment between them along each axis, stepping only on the
    //    boundaries between 8-bit channel values, since finer steps change nothing.
    const auto &planes = channelBoundaries();
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis])
            continue;
        const bool rising = left[axis] < right[axis];
        int leftPlane = rising ? static_cast<int>(std::floor(delinearized(left[axis]) - 0.5))
                               : static_cast<int>(std::ceil(delinearized(left[axis]) - 0.5));
        int rightPlane = rising ? static_cast<int>(std::ceil(delinearized(right[axis]) - 0.5))
                                : static_cast<int>(std::floor(delinearized(right[axis]) - 0.5));
        for (int step = 0; step < 8 && std::abs(rightPlane - leftPlane) > 1; ++step) {
            const int middlePlane = static_cast<int>(std::floor((leftPlane + rightPlane) / 2.0));
            const double coordinate = planes[static_cast<size_t>(middlePlane)];
            const Vec3 middle = lerp(left, (coordinate - left[axis]) / (right[axis] - left[axis]), right);
            const double middleHue = hueRadians(middle);
            if (cyclicallyOrdered(leftHue, hue, middleHue)) {
                right = middle;
                rightPlane = middlePlane;
            } else {
                left = middle;
                leftHue = middleHue;
                leftPlane = middlePlane;
            }
        }
    }
    return rgbFromLinear(lerp(left, 0.5, right));
}

} // namespace

double ColorScheme::hueOf(QRgb color)
{
    const Vec3 linear{linearized(qRed(color)), linearized(qGreen(color)), linearized(qBlue(color))};
    return wrapDegrees(hueRadians(linear) * 180.0 / pi);
}

QRgb ColorScheme::fromHct(double hue, double chroma, double tone)
{
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return greyOfTone(tone);
    const double hueRad = wrapDegrees(hue) * pi / 180.0;
    const double y = yFromTone(tone);
    if (const auto exact = solveByLightness(hueRad, chroma, y))
        return *exact;
    return solveOnCubeSurface(y, hueRad);
}

ColorScheme ColorScheme::tonalSpotLight(QRgb seed)
{
    const double hue = hueOf(seed);
    const auto primary = [hue](double tone) { return fromHct(hue, 36.0, tone); };
    const auto secondary = [hue](double tone) { return fromHct(hue, 16.0, tone); };
    const auto tertiary = [hue](double tone) { return fromHct(hue + 60.0, 24.0, tone); };
    const auto neutral = [hue](double tone) { return fromHct(hue, 6.0, tone); };
    const auto neutralVariant = [hue](double tone) { return fromHct(hue, 8.0, tone); };
    const auto error = [](double tone) { return fromHct(25.0, 84.0, tone); };

    ColorScheme scheme{};
    scheme.primary = primary(40);
    scheme.onPrimary = primary(100);
    scheme.primaryContainer = primary(90);
    scheme.onPrimaryContainer = primary(10);
    scheme.secondary = secondary(40);
    scheme.onSecondary = secondary(100);
    scheme.secondaryContainer = secondary(90);
    scheme.onSecondaryContainer = secondary(10);
    scheme.tertiary = tertiary(40);
    scheme.onTertiary = tertiary(100);
    scheme.tertiaryContainer = tertiary(90);
    scheme.onTertiaryContainer = tertiary(10);
    scheme.error = error(40);
    scheme.onError = error(100);
    scheme.errorContainer = error(90);
    scheme.onErrorContainer = error(10);
    scheme.surface = neutral(98);
    scheme.onSurface = neutral(10);
    scheme.surfaceVariant = neutralVariant(90);
    scheme.onSurfaceVariant = neutralVariant(30);
    scheme.surfaceContainerLowest = neutral(100);
    scheme.surfaceContainerLow = neutral(96);
    scheme.surfaceContainer = neutral(94);
    scheme.surfaceContainerHigh = neutral(92);
    scheme.surfaceContainerHighest = neutral(90);
    scheme.outline = neutralVariant(50);
    scheme.outlineVariant = neutralVariant(80);
    scheme.inverseSurface = neutral(20);
    scheme.inverseOnSurface = neutral(95);
    scheme.inversePrimary = primary(80);
    return scheme;
}
