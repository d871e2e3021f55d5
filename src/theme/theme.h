// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "theme/color_scheme.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

/// The window's look for QML: the light Material 3 colour roles generated from
/// the program's seed colour, plus the seed itself as the accent of logo tiles,
/// progress indicators and primary buttons; the few fixed colours the pages
/// draw beside those roles; the spacing steps; the corner radii; the type scale.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor primary MEMBER m_primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER m_onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER m_primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER m_onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER m_secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER m_onSecondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER m_secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER m_onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER m_tertiary CONSTANT)
    Q_PROPERTY(QColor onTertiary MEMBER m_onTertiary CONSTANT)
    Q_PROPERTY(QColor tertiaryContainer MEMBER m_tertiaryContainer CONSTANT)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER m_onTertiaryContainer CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER m_onError CONSTANT)
    Q_PROPERTY(QColor errorContainer MEMBER m_errorContainer CONSTANT)
    Q_PROPERTY(QColor onErrorContainer MEMBER m_onErrorContainer CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER m_onSurface CONSTANT)
    Q_PROPERTY(QColor surfaceVariant MEMBER m_surfaceVariant CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER m_onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLowest MEMBER m_surfaceContainerLowest CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER m_surfaceContainerLow CONSTANT)
    Q_PROPERTY(QColor surfaceContainer MEMBER m_surfaceContainer CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER m_surfaceContainerHigh CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER m_surfaceContainerHighest CONSTANT)
    Q_PROPERTY(QColor outline MEMBER m_outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER m_outlineVariant CONSTANT)
    Q_PROPERTY(QColor inverseSurface MEMBER m_inverseSurface CONSTANT)
    Q_PROPERTY(QColor inverseOnSurface MEMBER m_inverseOnSurface CONSTANT)
    Q_PROPERTY(QColor inversePrimary MEMBER m_inversePrimary CONSTANT)
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER m_onAccent CONSTANT)
    /// Background of success notifications, and the text on it.
    Q_PROPERTY(QColor success MEMBER m_success CONSTANT)
    Q_PROPERTY(QColor onSuccess MEMBER m_onSuccess CONSTANT)

    // Fixed colours outside the generated roles.
    /// Disabled text and icons, and the container of a disabled filled control.
    Q_PROPERTY(QColor disabledContent MEMBER m_disabledContent CONSTANT)
    Q_PROPERTY(QColor disabledContainer MEMBER m_disabledContainer CONSTANT)
    /// Chat bubbles: the participant's in the accent, the character's pale.
    Q_PROPERTY(QColor bubbleUser MEMBER m_bubbleUser CONSTANT)
    Q_PROPERTY(QColor onBubbleUser MEMBER m_onBubbleUser CONSTANT)
    Q_PROPERTY(QColor bubbleBot MEMBER m_bubbleBot CONSTANT)
    Q_PROPERTY(QColor onBubbleBot MEMBER m_onBubbleBot CONSTANT)
    /// The start-up page's logo tile.
    Q_PROPERTY(QColor logoTile MEMBER m_logoTile CONSTANT)
    /// The set-up page's round logo, a gradient from top left to bottom right.
    Q_PROPERTY(QColor logoGradientStart MEMBER m_logoGradientStart CONSTANT)
    Q_PROPERTY(QColor logoGradientEnd MEMBER m_logoGradientEnd CONSTANT)
    /// A light tint of the accent behind a hint box, and its outline.
    Q_PROPERTY(QColor accentTint MEMBER m_accentTint CONSTANT)
    Q_PROPERTY(QColor accentTintOutline MEMBER m_accentTintOutline CONSTANT)
    /// Opaque colour of card shadows; each layer gives its own opacity.
    Q_PROPERTY(QColor shadow MEMBER m_shadow CONSTANT)
    /// The faint edge of a raised card, in the shadow's colour.
    Q_PROPERTY(QColor cardEdge MEMBER m_cardEdge CONSTANT)

    // Opacities of a state layer, the content colour laid over a control. The
    // full-width tiles take lighter layers than buttons and check boxes.
    Q_PROPERTY(qreal stateLayerHover MEMBER m_stateLayerHover CONSTANT)
    Q_PROPERTY(qreal stateLayerFocus MEMBER m_stateLayerFocus CONSTANT)
    Q_PROPERTY(qreal stateLayerPressed MEMBER m_stateLayerPressed CONSTANT)
    Q_PROPERTY(qreal stateLayerTileHover MEMBER m_stateLayerTileHover CONSTANT)
    Q_PROPERTY(qreal stateLayerTileFocus MEMBER m_stateLayerTileFocus CONSTANT)
    Q_PROPERTY(qreal stateLayerTilePressed MEMBER m_stateLayerTilePressed CONSTANT)
    /// Opacity of a whole control while it is disabled.
    Q_PROPERTY(qreal disabledOpacity MEMBER m_disabledOpacity CONSTANT)

    // Spacing steps (pixels) for margins, paddings and the gaps in layouts.
    Q_PROPERTY(int spacingXXS MEMBER m_spacingXXS CONSTANT)
    Q_PROPERTY(int spacingXS MEMBER m_spacingXS CONSTANT)
    Q_PROPERTY(int spacingS MEMBER m_spacingS CONSTANT)
    Q_PROPERTY(int spacingM MEMBER m_spacingM CONSTANT)
    Q_PROPERTY(int spacingL MEMBER m_spacingL CONSTANT)
    Q_PROPERTY(int spacingXL MEMBER m_spacingXL CONSTANT)
    Q_PROPERTY(int spacingXXL MEMBER m_spacingXXL CONSTANT)

    // Corner radii (pixels): the Material 3 shape scale, only the steps used, and
    // two shapes of their own. A fully round end is half the item's height, computed.
    /// Check boxes.
    Q_PROPERTY(int radiusCheckBox MEMBER m_radiusCheckBox CONSTANT)
    /// Menus, the notification bar, a message bubble's corner on the sender's side.
    Q_PROPERTY(int radiusExtraSmall MEMBER m_radiusExtraSmall CONSTANT)
    /// Boxes inside a card, small icon tiles.
    Q_PROPERTY(int radiusSmall MEMBER m_radiusSmall CONSTANT)
    /// Cards, tiles and rows.
    Q_PROPERTY(int radiusMedium MEMBER m_radiusMedium CONSTANT)
    /// A page's main card, message bubbles.
    Q_PROPERTY(int radiusLarge MEMBER m_radiusLarge CONSTANT)
    /// Dialogs.
    Q_PROPERTY(int radiusExtraLarge MEMBER m_radiusExtraLarge CONSTANT)
    /// The start-up page's large logo tile.
    Q_PROPERTY(int radiusLogo MEMBER m_radiusLogo CONSTANT)

    // The Material 3 type scale: font pixel size per role, only the roles used.
    Q_PROPERTY(int headlineLarge MEMBER m_headlineLarge CONSTANT)
    Q_PROPERTY(int headlineMedium MEMBER m_headlineMedium CONSTANT)
    Q_PROPERTY(int headlineSmall MEMBER m_headlineSmall CONSTANT)
    Q_PROPERTY(int titleLarge MEMBER m_titleLarge CONSTANT)
    /// Headings of cards and of the set-up steps; between titleLarge and titleMedium.
    Q_PROPERTY(int cardTitle MEMBER m_cardTitle CONSTANT)
    Q_PROPERTY(int titleMedium MEMBER m_titleMedium CONSTANT)
    Q_PROPERTY(int titleSmall MEMBER m_titleSmall CONSTANT)
    Q_PROPERTY(int bodyLarge MEMBER m_bodyLarge CONSTANT)
    Q_PROPERTY(int bodyMedium MEMBER m_bodyMedium CONSTANT)
    Q_PROPERTY(int bodySmall MEMBER m_bodySmall CONSTANT)
    Q_PROPERTY(int labelLarge MEMBER m_labelLarge CONSTANT)

public:
    /// The program's seed colour.
    static constexpr QRgb seed = 0xFF4F8CFF;

    explicit Theme(QObject *parent = nullptr);

private:
    explicit Theme(const ColorScheme &scheme);

    QColor m_primary;
    QColor m_onPrimary;
    QColor m_primaryContainer;
    QColor m_onPrimaryContainer;
    QColor m_secondary;
    QColor m_onSecondary;
    QColor m_secondaryContainer;
    QColor m_onSecondaryContainer;
    QColor m_tertiary;
    QColor m_onTertiary;
    QColor m_tertiaryContainer;
    QColor m_onTertiaryContainer;
    QColor m_error;
    QColor m_onError;
    QColor m_errorContainer;
    QColor m_onErrorContainer;
    QColor m_surface;
    QColor m_onSurface;
    QColor m_surfaceVariant;
    QColor m_onSurfaceVariant;
    QColor m_surfaceContainerLowest;
    QColor m_surfaceContainerLow;
    QColor m_surfaceContainer;
    QColor m_surfaceContainerHigh;
    QColor m_surfaceContainerHighest;
    QColor m_outline;
    QColor m_outlineVariant;
    QColor m_inverseSurface;
    QColor m_inverseOnSurface;
    QColor m_inversePrimary;
    QColor m_accent = QColor::fromRgba(seed);
    QColor m_onAccent = QColor(Qt::white);
    QColor m_success = QColor(0x2E, 0x7D, 0x32);
    QColor m_onSuccess = QColor(Qt::white);

    QColor m_disabledContent = QColor::fromRgbF(0.11f, 0.11f, 0.13f, 0.38f);
    QColor m_disabledContainer = QColor::fromRgbF(0.11f, 0.11f, 0.13f, 0.12f);
    QColor m_bubbleUser = QColor::fromRgba(seed);
    QColor m_onBubbleUser = QColor(Qt::white);
    QColor m_bubbleBot = QColor(0xF1, 0xF5, 0xFB);
    QColor m_onBubbleBot = QColor(0x2D, 0x37, 0x48);
    QColor m_logoTile = QColor::fromRgba(seed);
    QColor m_logoGradientStart = QColor::fromRgba(seed);
    QColor m_logoGradientEnd = QColor(0x63, 0x66, 0xF1);
    QColor m_accentTint;
    QColor m_accentTintOutline;
    QColor m_shadow = QColor::fromRgbF(0.12f, 0.16f, 0.3f);
    QColor m_cardEdge = QColor::fromRgbF(0.12f, 0.16f, 0.3f, 0.08f);

    qreal m_stateLayerHover = 0.08;
    qreal m_stateLayerFocus = 0.08;
    qreal m_stateLayerPressed = 0.12;
    qreal m_stateLayerTileHover = 0.04;
    qreal m_stateLayerTileFocus = 0.06;
    qreal m_stateLayerTilePressed = 0.10;
    qreal m_disabledOpacity = 0.38;

    int m_spacingXXS = 2;
    int m_spacingXS = 4;
    int m_spacingS = 8;
    int m_spacingM = 12;
    int m_spacingL = 16;
    int m_spacingXL = 20;
    int m_spacingXXL = 24;

    int m_radiusCheckBox = 2;
    int m_radiusExtraSmall = 4;
    int m_radiusSmall = 8;
    int m_radiusMedium = 12;
    int m_radiusLarge = 16;
    int m_radiusExtraLarge = 28;
    int m_radiusLogo = 24;

    int m_headlineLarge = 32;
    int m_headlineMedium = 28;
    int m_headlineSmall = 24;
    int m_titleLarge = 22;
    int m_cardTitle = 18;
    int m_titleMedium = 16;
    int m_titleSmall = 14;
    int m_bodyLarge = 16;
    int m_bodyMedium = 14;
    int m_bodySmall = 12;
    int m_labelLarge = 14;
};
