// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/theme.h"

// Turns the colours derived from one seed into the QColor members of a QObject. This constructor
// computes the scheme and delegates to the one below, which copies each role and then derives two
// translucent tints. The seed is read before any member is initialised, so it must not depend on
// one.
Theme::Theme(QObject *parent)
    : Theme(ColorScheme::tonalSpotLight(seed))
{
    // A delegating constructor can have no other initialisers, and the target starts without a
    // parent, so it is set here.
    setParent(parent);
}

// QColor::fromRgb ignores the alpha of its argument, so every role becomes opaque.
Theme::Theme(const ColorScheme &scheme)
    : QObject(nullptr)
    , m_primary(QColor::fromRgb(scheme.primary))
    , m_onPrimary(QColor::fromRgb(scheme.onPrimary))
    , m_primaryContainer(QColor::fromRgb(scheme.primaryContainer))
    , m_onPrimaryContainer(QColor::fromRgb(scheme.onPrimaryContainer))
    , m_secondary(QColor::fromRgb(scheme.secondary))
    , m_onSecondary(QColor::fromRgb(scheme.onSecondary))
    , m_secondaryContainer(QColor::fromRgb(scheme.secondaryContainer))
    , m_onSecondaryContainer(QColor::fromRgb(scheme.onSecondaryContainer))
    , m_tertiary(QColor::fromRgb(scheme.tertiary))
    , m_onTertiary(QColor::fromRgb(scheme.onTertiary))
    , m_tertiaryContainer(QColor::fromRgb(scheme.tertiaryContainer))
    , m_onTertiaryContainer(QColor::fromRgb(scheme.onTertiaryContainer))
    , m_error(QColor::fromRgb(scheme.error))
    , m_onError(QColor::fromRgb(scheme.onError))
    , m_errorContainer(QColor::fromRgb(scheme.errorContainer))
    , m_onErrorContainer(QColor::fromRgb(scheme.onErrorContainer))
    , m_surface(QColor::fromRgb(scheme.surface))
    , m_onSurface(QColor::fromRgb(scheme.onSurface))
    , m_surfaceVariant(QColor::fromRgb(scheme.surfaceVariant))
    , m_onSurfaceVariant(QColor::fromRgb(scheme.onSurfaceVariant))
    , m_surfaceContainerLowest(QColor::fromRgb(scheme.surfaceContainerLowest))
    , m_surfaceContainerLow(QColor::fromRgb(scheme.surfaceContainerLow))
    , m_surfaceContainer(QColor::fromRgb(scheme.surfaceContainer))
    , m_surfaceContainerHigh(QColor::fromRgb(scheme.surfaceContainerHigh))
    , m_surfaceContainerHighest(QColor::fromRgb(scheme.surfaceContainerHighest))
    , m_outline(QColor::fromRgb(scheme.outline))
    , m_outlineVariant(QColor::fromRgb(scheme.outlineVariant))
    , m_inverseSurface(QColor::fromRgb(scheme.inverseSurface))
    , m_inverseOnSurface(QColor::fromRgb(scheme.inverseOnSurface))
    , m_inversePrimary(QColor::fromRgb(scheme.inversePrimary))
{
    // `m_accent` is not among the initialisers above, so the tints do not follow the scheme. Both
    // keep its red, green and blue and differ only in opacity, 8 % and 25 %.
    m_accentTint = m_accent;
    m_accentTint.setAlphaF(0.08f);
    m_accentTintOutline = m_accent;
    m_accentTintOutline.setAlphaF(0.25f);
}
