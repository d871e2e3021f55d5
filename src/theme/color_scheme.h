// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

/// The light Material 3 colour roles that the "tonal spot" rule derives from one
/// seed colour. Each role is an opaque ARGB value.
struct ColorScheme {
    QRgb primary, onPrimary, primaryContainer, onPrimaryContainer;
    QRgb secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QRgb tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QRgb error, onError, errorContainer, onErrorContainer;
    QRgb surface, onSurface, surfaceVariant, onSurfaceVariant;
    QRgb surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh, surfaceContainerHighest;
    QRgb outline, outlineVariant;
    QRgb inverseSurface, inverseOnSurface, inversePrimary;

    /// The light scheme of the tonal spot rule for the seed.
    static ColorScheme tonalSpotLight(QRgb seed);

    /// The CAM16 hue of a colour under standard viewing conditions, in degrees.
    static double hueOf(QRgb color);
    /// The sRGB colour with the given CAM16 hue and chroma and the given L* tone;
    /// when that chroma lies outside sRGB at this hue and tone, the most
    /// colourful one that does not.
    static QRgb fromHct(double hue, double chroma, double tone);
};
