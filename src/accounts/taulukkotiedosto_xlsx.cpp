// .xlsx workbooks: the workbook, its relations, the shared strings and the sheets the window can
// offer read from the archive into memory, each part once and within a bound, and parsed with Qt's
// XML reader. Nothing of the archive is written to disk.

#include "accounts/taulukkotiedosto.h"

#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

#include <optional>

namespace zelvo {

namespace {

// What one part may unpack to: far more than any sheet the window shows, far less than memory.
constexpr zip::EntryLimits OsanRajat{.maxSize = 64 * 1024 * 1024, .maxRatio = 200};

// A part of the archive; nullopt when it is not there, with the reason in `virhe` when it is too
// large or damaged.
std::optional<QByteArray> OsaLue(const zip::ArchiveReader& arkisto, const QString& nimi, QString& virhe)
{
    QByteArray sisältö;
    switch (nimi.isEmpty() ? zip::ZipEntryNotFound : arkisto.read(nimi, OsanRajat, sisältö)) {
    case zip::ZipOk:
        return sisältö;
    case zip::ZipEntryNotFound:
        break;
    case zip::ZipEntryTooLarge:
        virhe = QStringLiteral("Työkirjan osa '%1' on purettuna liian suuri.").arg(nimi);
        break;
    default:
        virhe = QStringLiteral("Työkirjan osa '%1' on vioittunut.").arg(nimi);
        break;
    }
    return std::nullopt;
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

// The rows of a sheet that the window shows (the field names' row and the records after it, each
// its first fields); nullopt with the reason in `virhe` when a row or cell lies past the sheet's
// extent. Rows and cells further on are checked, not kept.
std::optional<QList<QStringList>> TaulukonRivit(const QByteArray& sisältö, const QStringList& jaetut, const QString& nimi,
                                                QString& virhe)
{
    constexpr qsizetype NäytettäviäRivejä = TaulukonTietueitaEnintään + 1;
    QList<QStringList> rivit;
    qsizetype rivinNumero = 0;   // of the row being read, from 1
    qsizetype seuraavaSolu = 0;  // where a cell without its reference goes
    QXmlStreamReader xml(sisältö);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            const qlonglong numero = r.toLongLong();
            if (numero > TaulukonRivejä || (numero <= 0 && rivinNumero >= TaulukonRivejä)) {
                virhe = QStringLiteral("Taulukon '%1' rivi %2 on taulukon rajojen ulkopuolella.").arg(nimi, r.toString());
                return std::nullopt;
            }
            rivinNumero = numero > 0 ? qsizetype(numero) : rivinNumero + 1;
            seuraavaSolu = 0;
            while (rivit.size() < qMin(rivinNumero, NäytettäviäRivejä))
                rivit << QStringList();
        } else if (xml.name() == u"c" && rivinNumero > 0) {
            const QString laji = xml.attributes().value(QLatin1String("t")).toString();
            const QStringView viite = xml.attributes().value(QLatin1String("r"));
            const std::optional<int> luettuSarake = Sarake(viite);
            if (!luettuSarake) {
                virhe = QStringLiteral("Taulukon '%1' soluviite '%2' on taulukon rajojen ulkopuolella.").arg(nimi, viite.toString());
                return std::nullopt;
            }
            const qsizetype paikka = *luettuSarake >= 0 ? *luettuSarake : seuraavaSolu;
            if (paikka >= TaulukonSarakkeita) {
                virhe = QStringLiteral("Taulukon '%1' rivillä %2 on yli %3 solua.").arg(nimi).arg(rivinNumero).arg(TaulukonSarakkeita);
                return std::nullopt;
            }
            seuraavaSolu = paikka + 1;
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
            if (rivinNumero > NäytettäviäRivejä || paikka >= TaulukonKenttiäEnintään)
                continue;
            QStringList& rivi = rivit[rivinNumero - 1];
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
    const zip::ArchiveReader arkisto(polku);
    if (arkisto.opened() != zip::ZipOk)
        return tulos;
    const auto työkirja = OsaLue(arkisto, QStringLiteral("xl/workbook.xml"), tulos.virhe);
    const auto suhteet = OsaLue(arkisto, QStringLiteral("xl/_rels/workbook.xml.rels"), tulos.virhe);
    if (!työkirja || !suhteet)
        return tulos;
    const auto jaetutOsa = OsaLue(arkisto, QStringLiteral("xl/sharedStrings.xml"), tulos.virhe);
    if (!tulos.virhe.isEmpty())
        return tulos;
    const QStringList jaetut = JaetutTekstit(jaetutOsa.value_or(QByteArray()));
    // The table list offers the first sheets only: the others are not read. A part that several
    // sheets name is read once.
    QHash<QString, QList<QStringList>> luetut;
    for (const auto& [nimi, osa] : Taulukot(*työkirja, *suhteet).mid(0, TaulukkotiedostonTaulujaEnintään)) {
        if (!luetut.contains(osa)) {
            const auto sisältö = OsaLue(arkisto, osa, tulos.virhe);
            if (!sisältö) {
                if (tulos.virhe.isEmpty())
                    tulos.virhe = QStringLiteral("Taulukon '%1' osaa ei ole työkirjassa.").arg(nimi);
                return tulos;
            }
            std::optional<QList<QStringList>> rivit = TaulukonRivit(*sisältö, jaetut, nimi, tulos.virhe);
            if (!rivit)
                return tulos;
            luetut.insert(osa, *rivit);
        }
        tulos.taulut << nimi;
        tulos.rivit << luetut.value(osa);
    }
    tulos.luettu = true;
    return tulos;
}

}  // namespace zelvo
