/*
 * Reads and writes the lines of a statement definition and turns its name into a path. Rows pass
 * between text and Omalaskelmarivi, while the sign switch is kept in the option line under one
 * shared section and key, so that reading finds what writing stored. A name is checked before a
 * path is built from it, and the path uses the name as given, without adding the file ending.
 */
#include "reports/omalaskelmatiedosto.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

const QString Osio = QStringLiteral("OmaLaskelma");
const QString Avain = QStringLiteral("Summienkääntö");

}  // namespace

std::optional<Omalaskelmarivi> OmalaskelmariviLue(const QString& rivi)
{
    const qsizetype kommentti = rivi.indexOf(u'\'');
    const QString teksti = (kommentti < 0 ? rivi : rivi.left(kommentti)).trimmed();
    if (teksti.isEmpty())
        return std::nullopt;
    const QStringList kentät = teksti.split(u'|');
    Omalaskelmarivi tulos;
    tulos.taso = int(std::lround(LukuAlusta(kentät[0])));
    // A missing field reads as empty, so "2|Sales" is a valid heading without accounts.
    tulos.teksti = kentät.value(1).trimmed();
    tulos.tilit = kentät.value(2);
    return tulos;
}

QString OmalaskelmariviTekstiksi(const Omalaskelmarivi& rivi)
{
    return LukuTekstinä(double(rivi.taso)) + u'|' + rivi.teksti.trimmed() + u'|' + rivi.tilit;
}

int OmalaskelmanSummienKääntö(const QString& optiorivi)
{
    QString arvo;
    QString varasto = optiorivi;
    // The parameter routine works on a copy, leaving the caller's line as it was.
    ParametriKäsittele(Osio, Avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return int(std::lround(LukuAlusta(arvo)));
}

QString OmalaskelmanOptiorivi(int summienKääntö)
{
    QString arvo = LukuTekstinä(double(summienKääntö));
    QString varasto;
    ParametriKäsittele(Osio, Avain, arvo, varasto, QStringLiteral("{Aseta}"));
    return varasto;
}

bool OmalaskelmanNimiKelpaa(const QString& nimi)
{
    if (nimi.trimmed().isEmpty() || nimi.contains(u'/') || nimi.contains(u'\\') || nimi.contains(QLatin1String(".."))
        || nimi.contains(u':'))
        return false;
    return std::none_of(nimi.begin(), nimi.end(), [](QChar merkki) { return merkki.category() == QChar::Other_Control; });
}

QString OmalaskelmanTiedostonimi(const QString& nimi)
{
    if (nimi.right(OmalaskelmanTarkenne.size()).compare(OmalaskelmanTarkenne, Qt::CaseInsensitive) == 0)
        return nimi;
    return nimi + OmalaskelmanTarkenne;
}

// Without a start folder the bare name is returned, relative to the current directory.
QString OmalaskelmanPolku(const QString& nimi)
{
    if (!OmalaskelmanNimiKelpaa(nimi))
        return QString();
    return Käynnistyshakemisto.isEmpty() ? nimi : Käynnistyshakemisto + u'/' + nimi;
}

}  // namespace zelvo
