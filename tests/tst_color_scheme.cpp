// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/color_scheme.h"

#include <QTest>

#include <map>

namespace {

using Role = QRgb ColorScheme::*;

// Maps role names to pointers to members, so data rows can carry a role as plain text and a single
// test body can read whichever field it names. A role used in a row but absent here makes at()
// throw std::out_of_range.
const std::map<QString, Role> &roles()
{
    // Built on the first call and kept until program exit, which keeps the returned reference
    // valid.
    static const std::map<QString, Role> byName{
        {"primary", &ColorScheme::primary},
        {"onPrimary", &ColorScheme::onPrimary},
        {"primaryContainer", &ColorScheme::primaryContainer},
        {"onPrimaryContainer", &ColorScheme::onPrimaryContainer},
        {"secondary", &ColorScheme::secondary},
        {"secondaryContainer", &ColorScheme::secondaryContainer},
        {"tertiary", &ColorScheme::tertiary},
        {"tertiaryContainer", &ColorScheme::tertiaryContainer},
        {"error", &ColorScheme::error},
        {"surface", &ColorScheme::surface},
        {"onSurface", &ColorScheme::onSurface},
        {"onSurfaceVariant", &ColorScheme::onSurfaceVariant},
        {"surfaceContainerLow", &ColorScheme::surfaceContainerLow},
        {"surfaceContainer", &ColorScheme::surfaceContainer},
        {"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh},
        {"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest},
        {"outline", &ColorScheme::outline},
        {"outlineVariant", &ColorScheme::outlineVariant},
        {"inverseSurface", &ColorScheme::inverseSurface},
        {"inversePrimary", &ColorScheme::inversePrimary},
    };
    return byName;
}

QString hex(QRgb color)
{
    // The mask drops alpha, and the zero-padded width of 6 keeps leading zeros: 0xFF001A43 becomes
    // 001A43, not 1A43. Upper case is needed to match the expected strings, as arg() writes hex
    // digits in lower case.
    return QStringLiteral("%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TestColorScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with lightTonalSpotRoles through the _data suffix and runs that test once
    // per row. Column names and types must match its QFETCH lines.
    void lightTonalSpotRoles_data()
    {
        QTest::addColumn<QRgb>("seed");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("expected");

        // Putting the seed in the row tag, as in "6750A4 primary", keeps tags distinct when both
        // seeds check the same role.
        const auto add = [](QRgb seed, const QList<std::pair<const char *, const char *>> &values) {
            for (const auto &[role, expected] : values)
                QTest::addRow("%s %s", qPrintable(hex(seed)), role)
                    << seed << QString::fromLatin1(role) << QString::fromLatin1(expected);
        };
        add(0xFF6750A4,
            {{"primary", "65558F"},
             {"secondary", "625B71"},
             {"tertiary", "7E5260"},
             {"surface", "FDF7FF"},
             {"onSurface", "1D1B20"}});
        // This seed covers every entry in roles(), so a role added there needs a row here to stay
        // covered.
        add(0xFF4F8CFF,
            {{"primary", "465D91"},
             {"onPrimary", "FFFFFF"},
             {"primaryContainer", "D9E2FF"},
             {"onPrimaryContainer", "001A43"},
             {"secondary", "575E71"},
             {"secondaryContainer", "DBE2F9"},
             {"tertiary", "725573"},
             {"tertiaryContainer", "FCD7FB"},
             {"error", "BA1A1A"},
             {"surface", "FAF9FF"},
             {"onSurface", "1A1B20"},
             {"onSurfaceVariant", "44474F"},
             {"surfaceContainerLow", "F3F3FA"},
             {"surfaceContainer", "EEEDF4"},
             {"surfaceContainerHigh", "E8E7EF"},
             {"surfaceContainerHighest", "E2E2E9"},
             {"outline", "757780"},
             {"outlineVariant", "C5C6D0"},
             {"inverseSurface", "2F3036"},
             {"inversePrimary", "AFC6FF"}});
    }

    void lightTonalSpotRoles()
    {
        QFETCH(QRgb, seed);
        QFETCH(QString, role);
        QFETCH(QString, expected);
        const ColorScheme scheme = ColorScheme::tonalSpotLight(seed);
        // The call binds tighter than .*, so the member pointer is looked up first and then
        // applied to scheme. Comparing text makes a failure print readable hex colours.
        QCOMPARE(hex(scheme.*roles().at(role)), expected);
    }

    // Tones are CIE L*: the extremes are pure black and white whatever the hue.
    void extremeTonesAreBlackAndWhite()
    {
        // Alpha is masked out, so only the colour channels are checked. The u suffix matches the
        // unsigned QRgb, since QCOMPARE expects both sides to have the same type.
        QCOMPARE(ColorScheme::fromHct(120.0, 40.0, 0.0) & 0xFFFFFF, 0x000000u);
        QCOMPARE(ColorScheme::fromHct(120.0, 40.0, 100.0) & 0xFFFFFF, 0xFFFFFFu);
    }
};

// Runs the tests without creating an application object, so tests added here cannot rely on one.
QTEST_APPLESS_MAIN(TestColorScheme)
#include "tst_color_scheme.moc"
