// .xlsx workbooks: the archive unpacked into a temporary folder, the workbook, its relations, the
// shared strings and each sheet read with Qt's XML reader.

#include "accounts/taulukkotiedosto.h"

#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <optional>

namespace zelvo {

namespace {

std::optional<QByteArray> OsaLue(const QString& kansio, const QString& nimi)
{
    QFile tiedosto(kansio + u'/' + nimi);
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

// The 0-based column of a cell reference such as "C12".
int Sarake(QStringView viite)
{
    int sarake = 0;
    for (const QChar merkki : viite) {
        if (!merkki.isLetter())
            break;
        sarake = sarake * 26 + (merkki.toUpper().unicode() - u'A' + 1);
    }
    return sarake - 1;
}

QList<QStringList> TaulukonRivit(const QByteArray& sisältö, const QStringList& jaetut)
{
    QList<QStringList> rivit;
    QXmlStreamReader xml(sisältö);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            const int numero = xml.attributes().value(QLatin1String("r")).toInt();
            const qsizetype rivejä = numero > 0 ? numero : rivit.size() + 1;
            while (rivit.size() < rivejä)
                rivit << QStringList();
        } else if (xml.name() == u"c" && !rivit.isEmpty()) {
            const QString laji = xml.attributes().value(QLatin1String("t")).toString();
            const int sarake = Sarake(xml.attributes().value(QLatin1String("r")));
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
            while (rivi.size() <= paikka)
                rivi << QString();
            rivi[paikka] = arvo;
        }
    }
    return rivit;
}

// The sheets' names and their parts, in workbook order.
QList<std::pair<QString, QString>> Taulukot(const QByteArray& työkirja, const QByteArray& suhteet)
{
    QHash<QString, QString> kohteet;
    QXmlStreamReader suhdeXml(suhteet);
    while (!suhdeXml.atEnd()) {
        if (suhdeXml.readNext() == QXmlStreamReader::StartElement && suhdeXml.name() == u"Relationship") {
            QString kohde = suhdeXml.attributes().value(QLatin1String("Target")).toString();
            kohde = kohde.startsWith(u'/') ? kohde.mid(1) : QStringLiteral("xl/") + kohde;
            kohteet.insert(suhdeXml.attributes().value(QLatin1String("Id")).toString(), kohde);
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
        if (!sisältö)
            return tulos;
        tulos.taulut << nimi;
        tulos.rivit << TaulukonRivit(*sisältö, jaetut);
    }
    tulos.luettu = true;
    return tulos;
}

}  // namespace zelvo
