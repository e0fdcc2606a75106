// .xlsx workbooks: the workbook, its relations, the sheets asked for and the shared strings their
// cells need, each part parsed with Qt's XML reader as it unpacks from the archive, once and within
// a bound. No part is held whole in memory, nor a text of one past what the window shows, and
// nothing of the archive is written to disk.

#include "accounts/taulukkotiedosto.h"

#include "platform/zip/BoundedXmlStream.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

namespace zelvo {

namespace {

// What one part may unpack to: far more than any sheet the window shows, far less than memory.
constexpr zip::EntryLimits OsanRajat{.maxSize = 64 * 1024 * 1024, .maxRatio = 200};

// Each text, value or name of a part is cut to this many bytes before the XML reader holds it:
// room for the characters a field holds written as entity references, and for any sheet name,
// cell reference or relationship target.
constexpr qsizetype OsanTekstinTavujaEnintään = 4096;

// The XML reader of a part, reading it through the bound on its texts.
struct OsanXml {
    explicit OsanXml(QIODevice& osa) : rajattu(osa, OsanTekstinTavujaEnintään), lukija(&rajattu) {}
    zip::BoundedXmlStream rajattu;
    QXmlStreamReader lukija;
};

// A part of the archive, opened to be parsed as it unpacks; nullptr when it is not there, with the
// reason in `virhe` when it cannot be opened.
std::unique_ptr<zip::EntryStream> OsaAvaa(const zip::ArchiveReader& arkisto, const QString& nimi, QString& virhe)
{
    zip::ZipResult avattu = zip::ZipEntryNotFound;
    std::unique_ptr<zip::EntryStream> osa = nimi.isEmpty() ? nullptr : arkisto.stream(nimi, OsanRajat, avattu);
    if (!osa && avattu != zip::ZipEntryNotFound)
        virhe = QStringLiteral("Työkirjan osa '%1' on vioittunut.").arg(nimi);
    return osa;
}

// After a part was parsed: false with the reason in `virhe` when it passed its bound or was damaged.
// A parse that stopped early on purpose (a reason of its own in `virhe`) keeps that reason.
bool OsaKelpaa(const zip::EntryStream& osa, const QString& nimi, QString& virhe)
{
    if (!virhe.isEmpty())
        return false;
    switch (osa.result()) {
    case zip::ZipOk:
        return true;
    case zip::ZipEntryTooLarge:
        virhe = QStringLiteral("Työkirjan osa '%1' on purettuna liian suuri.").arg(nimi);
        return false;
    default:
        virhe = QStringLiteral("Työkirjan osa '%1' on vioittunut.").arg(nimi);
        return false;
    }
}

// The text inside the element the reader stands on, from its elements named `tekstit` (the runs
// <t> of a shared or inline string) or all of it when `tekstit` is empty, cut to what a field
// holds; the reader is left at the element's end. Text past the cut is passed over, not kept.
QString ElementinTeksti(QXmlStreamReader& xml, QStringView tekstit = u"t")
{
    QString teksti;
    int syvyys = 0;
    int tekstissä = tekstit.isEmpty() ? 1 : 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++syvyys;
            if (xml.name() == tekstit)
                ++tekstissä;
        } else if (xml.isEndElement()) {
            if (syvyys-- == 0)
                break;
            if (xml.name() == tekstit)
                --tekstissä;
        } else if (xml.isCharacters() && tekstissä > 0 && teksti.size() < TaulukonSolunPituusEnintään) {
            teksti += xml.text().left(TaulukonSolunPituusEnintään - teksti.size());
        }
    }
    return teksti;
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

// A number cell as the window shows it; a value that does not read as a number stays as written.
QString numeronTeksti(const QString& arvo)
{
    bool luku = false;
    const double numero = arvo.trimmed().toDouble(&luku);
    return luku ? TaulukonLukuTekstinä(numero) : arvo;
}

// A kept cell that shows a shared string: where it is, and the string's number.
struct JaettuSolu {
    qsizetype taulukko;
    qsizetype rivi;
    qsizetype sarake;
    qsizetype numero;
};

// The rows of a sheet that the window shows (the field names' row and the records after it, each
// its first fields); nullopt with the reason in `virhe` when a row or cell lies past the sheet's
// extent. Rows and cells further on are checked, not kept. A kept cell of a shared string is left
// empty and noted in `jaetut`, to be filled once the strings are read.
std::optional<QList<QStringList>> TaulukonRivit(QIODevice& osa, qsizetype taulukko, const QString& nimi,
                                                QList<JaettuSolu>& jaetut, QString& virhe)
{
    constexpr qsizetype NäytettäviäRivejä = TaulukonTietueitaEnintään + 1;
    QList<QStringList> rivit;
    qsizetype rivinNumero = 0;   // of the row being read, from 1
    qsizetype seuraavaSolu = 0;  // where a cell without its reference goes
    OsanXml osanXml(osa);
    QXmlStreamReader& xml = osanXml.lukija;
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
            const QString arvo = ElementinTeksti(xml, laji == u"inlineStr" ? u"t" : u"v");
            if (rivinNumero > NäytettäviäRivejä || paikka >= TaulukonKenttiäEnintään)
                continue;
            QStringList& rivi = rivit[rivinNumero - 1];
            while (rivi.size() <= paikka)
                rivi << QString();
            bool luku = false;
            const qsizetype numero = arvo.toLongLong(&luku);
            if (laji == u"s" && luku && numero >= 0)
                jaetut.append({taulukko, rivinNumero - 1, paikka, numero});
            else if (laji.isEmpty() || laji == u"n")
                rivi[paikka] = numeronTeksti(arvo);
            else if (laji != u"s")
                rivi[paikka] = arvo;
        }
    }
    return rivit;
}

// The shared strings that the noted cells show, read in order as far as the last of them; the
// others are passed over.
void JaetutTekstit(QIODevice& osa, const QList<JaettuSolu>& solut, QList<QList<QStringList>>& rivit)
{
    QHash<qsizetype, QString> tarvitut;
    qsizetype viimeinen = -1;
    for (const JaettuSolu& solu : solut) {
        tarvitut.insert(solu.numero, QString());
        viimeinen = qMax(viimeinen, solu.numero);
    }
    OsanXml osanXml(osa);
    QXmlStreamReader& xml = osanXml.lukija;
    qsizetype numero = 0;
    while (numero <= viimeinen && !xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"si")
            continue;
        if (tarvitut.contains(numero))
            tarvitut[numero] = ElementinTeksti(xml);
        else
            xml.skipCurrentElement();
        ++numero;
    }
    for (const JaettuSolu& solu : solut)
        rivit[solu.taulukko][solu.rivi][solu.sarake] = tarvitut.value(solu.numero);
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

// The relationships' targets by their ids.
QHash<QString, QString> Suhteet(QIODevice& osa)
{
    QHash<QString, QString> kohteet;
    OsanXml osanXml(osa);
    QXmlStreamReader& xml = osanXml.lukija;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            const QString kohde = xml.attributes().value(QLatin1String("Target")).toString();
            kohteet.insert(xml.attributes().value(QLatin1String("Id")).toString(), OsanPolku(kohde));
        }
    }
    return kohteet;
}

// The sheets' names and their parts, in workbook order: those that the table list offers.
QList<std::pair<QString, QString>> Taulukot(QIODevice& työkirja, const QHash<QString, QString>& kohteet)
{
    QList<std::pair<QString, QString>> taulukot;
    OsanXml osanXml(työkirja);
    QXmlStreamReader& xml = osanXml.lukija;
    while (!xml.atEnd() && taulukot.size() < TaulukkotiedostonTaulujaEnintään) {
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

Taulukkotiedosto XlsxTiedostoLue(const QString& polku, int luettavat)
{
    Taulukkotiedosto tulos;
    const zip::ArchiveReader arkisto(polku);
    if (arkisto.opened() != zip::ZipOk)
        return tulos;
    const QString työkirjanNimi = QStringLiteral("xl/workbook.xml");
    const QString suhteidenNimi = QStringLiteral("xl/_rels/workbook.xml.rels");
    const std::unique_ptr<zip::EntryStream> suhdeosa = OsaAvaa(arkisto, suhteidenNimi, tulos.virhe);
    if (!suhdeosa)
        return tulos;
    const QHash<QString, QString> kohteet = Suhteet(*suhdeosa);
    if (!OsaKelpaa(*suhdeosa, suhteidenNimi, tulos.virhe))
        return tulos;
    const std::unique_ptr<zip::EntryStream> työkirja = OsaAvaa(arkisto, työkirjanNimi, tulos.virhe);
    if (!työkirja)
        return tulos;
    const QList<std::pair<QString, QString>> taulukot = Taulukot(*työkirja, kohteet);
    if (!OsaKelpaa(*työkirja, työkirjanNimi, tulos.virhe))
        return tulos;

    // Only the sheets asked for are read; a part that several sheets name is read once. Every
    // listed sheet's part must be there.
    QList<JaettuSolu> jaetut;
    QHash<QString, qsizetype> luetut;
    for (const auto& [nimi, osa] : taulukot) {
        const qsizetype taulukko = tulos.taulut.size();
        tulos.taulut << nimi;
        tulos.rivit << QList<QStringList>();
        const bool luettava = luettavat == KaikkiTaulut || luettavat == taulukko;
        if (luettava && luetut.contains(osa)) {
            const qsizetype aiempi = luetut.value(osa);
            tulos.rivit.last() = tulos.rivit[aiempi];
            for (qsizetype i = 0, n = jaetut.size(); i < n; ++i)
                if (jaetut[i].taulukko == aiempi)
                    jaetut.append({taulukko, jaetut[i].rivi, jaetut[i].sarake, jaetut[i].numero});
            continue;
        }
        const std::unique_ptr<zip::EntryStream> sisältö = OsaAvaa(arkisto, osa, tulos.virhe);
        if (!sisältö) {
            if (tulos.virhe.isEmpty())
                tulos.virhe = QStringLiteral("Taulukon '%1' osaa ei ole työkirjassa.").arg(nimi);
            return tulos;
        }
        if (!luettava)
            continue;
        std::optional<QList<QStringList>> rivit = TaulukonRivit(*sisältö, taulukko, nimi, jaetut, tulos.virhe);
        if (!OsaKelpaa(*sisältö, osa, tulos.virhe) || !rivit)
            return tulos;
        tulos.rivit.last() = *rivit;
        luetut.insert(osa, taulukko);
    }
    if (!jaetut.isEmpty()) {
        const QString jaettujenNimi = QStringLiteral("xl/sharedStrings.xml");
        const std::unique_ptr<zip::EntryStream> jaettujenOsa = OsaAvaa(arkisto, jaettujenNimi, tulos.virhe);
        if (!tulos.virhe.isEmpty())
            return tulos;
        if (jaettujenOsa) {
            JaetutTekstit(*jaettujenOsa, jaetut, tulos.rivit);
            if (!OsaKelpaa(*jaettujenOsa, jaettujenNimi, tulos.virhe))
                return tulos;
        }
    }
    tulos.luettu = true;
    return tulos;
}

}  // namespace zelvo
