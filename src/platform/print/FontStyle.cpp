#include "platform/print/FontStyle.h"

#include "platform/print/Units.h"

#include <QFontDatabase>
#include <QHash>

#include <memory>

namespace zelvo::print {

namespace {

// Families tried, in order, for the Windows names reports use.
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
    } else {
        for (const Substitute& s : substitutes) {
            if (key != QLatin1String(s.name))
                continue;
            for (const char* candidate : s.families) {
                if (QFontDatabase::hasFamily(QString::fromLatin1(candidate))) {
                    family = QString::fromLatin1(candidate);
                    break;
                }
            }
            break;
        }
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
