#include "platform/print/FontStyle.h"

#include "platform/print/Units.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

#include <memory>

namespace zelvo::print {

namespace {

// Families tried, in order, for Windows names that fontconfig has no metric-compatible family for.
struct Substitute {
    const char* name;
    const char* families[3];
};

const Substitute substitutes[] = {
    {"arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"helvetica", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"ms sans serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"verdana", {"DejaVu Sans", "Liberation Sans", "Arimo"}},
    {"tahoma", {"DejaVu Sans", "Liberation Sans", "Arimo"}},
    {"times new roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    {"times", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    {"courier new", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
    {"courier", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
    {"calibri", {"Carlito", "Liberation Sans", "DejaVu Sans"}},
    {"cambria", {"Caladea", "Liberation Serif", "DejaVu Serif"}},
};

QString defaultFamily()
{
    static const QString family = [] {
        for (const char* candidate : {"Liberation Sans", "DejaVu Sans"})
            if (QFontDatabase::hasFamily(QString::fromLatin1(candidate)))
                return QString::fromLatin1(candidate);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

// The family the font matching (fontconfig's substitution rules underneath) gives for `name`.
QString matchedFamily(const QString& name)
{
    QFont font(name);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return QFontInfo(font).family();
}

// What the matching gives for a name it knows nothing of: its last resort, no real substitute.
QString lastResortFamily()
{
    static const QString family = matchedFamily(QStringLiteral("zelvo-no-such-family"));
    return family;
}

QString listedSubstitute(const QString& key)
{
    for (const Substitute& s : substitutes) {
        if (key != QLatin1String(s.name))
            continue;
        for (const char* candidate : s.families)
            if (QFontDatabase::hasFamily(QString::fromLatin1(candidate)))
                return QString::fromLatin1(candidate);
        break;
    }
    return QString();
}

}  // namespace

QString fontKey(const FontStyle& spec)
{
    return spec.name + u'\x1f' + QString::number(spec.size) + u'\x1f' + QChar(u'0' + spec.bold)
           + QChar(u'0' + spec.italic) + QChar(u'0' + spec.underline);
}

bool fontFamilyInstalled(const QString& name)
{
    return !name.trimmed().isEmpty() && QFontDatabase::hasFamily(name.trimmed());
}

QString resolveFamily(const QString& name)
{
    static QHash<QString, QString> resolved;
    const QString key = name.trimmed().toLower();
    if (auto it = resolved.constFind(key); it != resolved.constEnd())
        return *it;
    QString family;
    if (fontFamilyInstalled(name)) {
        family = name.trimmed();
    } else if (!key.isEmpty()) {
        // A metric-compatible family that fontconfig substitutes (Liberation Sans for Arial,
        // Carlito for Calibri) keeps the widths the reports were laid out with.
        const QString matched = matchedFamily(name.trimmed());
        family = matched != lastResortFamily() && fontFamilyInstalled(matched) ? matched : listedSubstitute(key);
    }
    if (family.isEmpty())
        family = defaultFamily();
    resolved.insert(key, family);
    return family;
}

QFont toQFont(const FontStyle& spec)
{
    QFont font(resolveFamily(spec.name));
    font.setPixelSize(qMax(1, qRound(spec.size * TwipsPerPoint)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Unhinted outlines scale linearly, so the layout measured here holds on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Latin text goes glyph by glyph as the characters map, with no ligatures: a text is as wide as
    // its glyphs' advances, on every device and in the PDF writer, which places glyphs by them.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

const QFontMetricsF& fontMetrics(const FontStyle& spec)
{
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    // Table cells mostly ask for the font asked for last.
    static FontStyle lastSpec;
    static const QFontMetricsF* last = nullptr;
    if (last && spec == lastSpec)
        return *last;
    const QString key = fontKey(spec);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::make_shared<QFontMetricsF>(toQFont(spec)));
    lastSpec = spec;
    last = it->get();
    return *last;
}

}  // namespace zelvo::print
