#pragma once
// A print font as the program names it, and its Qt form. Fonts are kept at 1 pixel = 1 twip, so
// metrics come out in twips whatever device the page is later drawn on.

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace zelvo::print {

struct FontStyle {
    QString name = QStringLiteral("Arial");
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontStyle&) const = default;
};

// The installed family that stands for `name`: the family itself when it is installed, else the
// family fontconfig substitutes for it (metric-compatible ones for the common Windows names), else
// a look-alike of our own list, else the default family.
QString resolveFamily(const QString& name);

// True when `name` is an installed family (without substitution).
bool fontFamilyInstalled(const QString& name);

// A text that tells fonts apart, for tables keyed by font.
QString fontKey(const FontStyle& spec);

// The Qt font of `spec`, sized in twips.
QFont toQFont(const FontStyle& spec);

// Metrics of `spec` in twips; cached, so cheap to call per cell.
const QFontMetricsF& fontMetrics(const FontStyle& spec);

}  // namespace zelvo::print
