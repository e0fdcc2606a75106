// .xlsx workbooks: the archive unpacked into a temporary folder, the workbook, its relations, the
// shared strings and each sheet read with Qt's XML reader.

#include "accounts/taulukkotiedosto.h"

#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <optional>

namespace zelvo {

namespace {

// A part of the unpacked archive: only a plain file inside its folder is read.
std::optional<QByteArray> OsaLue(const QString& kansio, const QString& nimi)
{
    const QFileInfo tieto(kansio + u'/' + nimi);
    if (nimi.isEmpty() || !tieto.isFile() || tieto.isSymLink())
        return std::nullopt;
    QFile tiedosto(tieto.filePath());
    if (!tiedosto.open(QIODevice::ReadOnly))
        return std::nullopt;
    return tiedosto.readAll();
}

// The text of an element with its runs (<t> inside <r>), the reader left at its end.
QString ElementinTeksti(QXmlStreamReader& xml)
{
    const QString loppu = xml.name().toString();
    QString teksti;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"t")
            teksti += xml.readElementText();
        else if (xml.isEndElement() && xml.name() == loppu)
            break;
    }
    return teksti;
}

QStringList JaetutTekstit(const QByteArray& sisältö)
{
    QStringList tekstit;
    QXmlStreamReader xml(sisältö);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si")
            tekstit << ElementinTeksti(xml);
    }
    return tekstit;
}

// A sheet's extent: rows 1-1048576 and columns A-XFD.
constexpr qsizetype TaulukonRivejä = 1048576;
constexpr int TaulukonSarakkeita = 16384;

// The 0-based column of a cell reference such as "C12": -1 when it has no letters, nullopt when
// it is past the sheet's last column.
std::optional<int> Sarake(QStringView viite)
{
    int sarake = 0;
    for (const QChar merkki : viite) {
        const char16_t kirjain = merkki.toUpper().unicode();
        if (kirjain < u'A' || kirjain > u'Z')
            break;
        sarake = sarake * 26 + (kirjain - u'A' + 1);
        if (sarake > TaulukonSarakkeita)
            return std::nullopt;
    }
    return sarake - 1;
}

// The rows of a sheet; nullopt with the reason in `virhe` when a row or cell lies past the
// sheet's extent.
std::optional<QList<QStringList>> TaulukonRivit(const QByteArray& sisältö, const QStringList& jaetut, const QString& nimi,
                                                QString& virhe)
{
    QList<QStringList> rivit;
    QXmlStreamReader xml(sisältö);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            const qlonglong numero = r.toLongLong();
            if (numero > TaulukonRivejä || (numero <= 0 && rivit.size() >= TaulukonRivejä)) {
                virhe = QStringLiteral("Taulukon '%1' rivi %2 on taulukon rajojen ulkopuolella.").arg(nimi, r.toString());
                return std::nullopt;
            }
            const qsizetype rivejä = numero > 0 ? qsizetype(numero) : rivit.size() + 1;
            while (rivit.size() < rivejä)
                rivit << QStringList();
        } else if (xml.name() == u"c" && !rivit.isEmpty()) {
            const QString laji = xml.attributes().value(QLatin1String("t")).toString();
            const QStringView viite = xml.attributes().value(QLatin1String("r"));
            const std::optional<int> luettuSarake = Sarake(viite);
            if (!luettuSarake) {
                virhe = QStringLiteral("Taulukon '%1' soluviite '%2' on taulukon rajojen ulkopuolella.").arg(nimi, viite.toString());
                return std::nullopt;
            }
            const int sarake = *luettuSarake;
            QString arvo;
            if (laji == u"inlineStr") {
                arvo = ElementinTeksti(xml);
            } else {
                while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == u"c")) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == u"v")
                        arvo = xml.readElementText();
                }
                if (laji == u"s")
                    arvo = jaetut.value(arvo.toInt());
            }
            QStringList& rivi = rivit.last();
            const int paikka = sarake >= 0 ? sarake : int(rivi.size());
            if (paikka >= TaulukonSarakkeita) {
                virhe = QStringLiteral("Taulukon '%1' rivillä %2 on yli %3 solua.").arg(nimi).arg(rivit.size()).arg(TaulukonSarakkeita);
                return std::nullopt;
            }
            while (rivi.size() <= paikka)
                rivi << QString();
            rivi[paikka] = arvo;
        }
    }
    return rivit;
}

// The part a relationship of the workbook points to, as a path inside the archive: from the
// archive's root when it begins with "/", else from the workbook's folder. Empty when it leads
// out of the archive.
QString OsanPolku(const QString& kohde)
{
    const QString polku = QDir::cleanPath(kohde.startsWith(u'/') ? kohde.mid(1) : QStringLiteral("xl/") + kohde);
    if (polku.isEmpty() || polku == u".." || polku.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(polku))
        return QString();
    return polku;
}

// The sheets' names and their parts, in workbook order.
QList<std::pair<QString, QString>> Taulukot(const QByteArray& työkirja, const QByteArray& suhteet)
{
    QHash<QString, QString> kohteet;
    QXmlStreamReader suhdeXml(suhteet);
    while (!suhdeXml.atEnd()) {
        if (suhdeXml.readNext() == QXmlStreamReader::StartElement && suhdeXml.name() == u"Relationship") {
            const QString kohde = suhdeXml.attributes().value(QLatin1String("Target")).toString();
            kohteet.insert(suhdeXml.attributes().value(QLatin1String("Id")).toString(), OsanPolku(kohde));
        }
    }
    QList<std::pair<QString, QString>> taulukot;
    QXmlStreamReader xml(työkirja);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
            QString tunnus;
            for (const QXmlStreamAttribute& määre : xml.attributes()) {
                if (määre.name() == u"id")
                    tunnus = määre.value().toString();
            }
            taulukot.append({xml.attributes().value(QLatin1String("name")).toString(), kohteet.value(tunnus)});
        }
    }
    return taulukot;
}

}  // namespace

Taulukkotiedosto XlsxTiedostoLue(const QString& polku)
{
    Taulukkotiedosto tulos;
    QTemporaryDir kansio;
    if (!kansio.isValid() || zip::unpackAll(polku, kansio.path()) != zip::ZipOk)
        return tulos;
    const auto työkirja = OsaLue(kansio.path(), QStringLiteral("xl/workbook.xml"));
    const auto suhteet = OsaLue(kansio.path(), QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!työkirja || !suhteet)
        return tulos;
    const QStringList jaetut =
        JaetutTekstit(OsaLue(kansio.path(), QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()));
    for (const auto& [nimi, osa] : Taulukot(*työkirja, *suhteet)) {
        const auto sisältö = OsaLue(kansio.path(), osa);
        if (!sisältö) {
            tulos.virhe = QStringLiteral("Taulukon '%1' osaa ei ole työkirjassa.").arg(nimi);
            return tulos;
        }
        std::optional<QList<QStringList>> rivit = TaulukonRivit(*sisältö, jaetut, nimi, tulos.virhe);
        if (!rivit)
            return tulos;
        tulos.taulut << nimi;
        tulos.rivit << *rivit;
    }
    tulos.luettu = true;
    return tulos;
}

}  // namespace zelvo
