// Writing the field table as a definition file, keeping the delivered and the previous versions.

#include "designer/lomakemaaritys.h"

#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "printing/peruslomake.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The line as the reader takes it back from the file, through the file's code page.
QString luettuna(const QString& rivi)
{
    QStringEncoder koodaaja("windows-1252");
    QStringDecoder purkaja("windows-1252");
    return LomakemääritysRiviLuettuna(purkaja.decode(koodaaja.encode(rivi)));
}

// The ways to write a field's text column, the usual one first: a text holding "," or ";", a
// parenthesis (the reader takes the columns after an open one as the text's own), or beginning or
// ending with a blank or a form feed (the reader trims the line), goes between quotes unless it
// holds a quote already. Then the text between quotes whatever it holds, and that with one more
// closing quote, which the reader drops with the others: one of them gets quotes and brackets
// inside the text through. A picture's file name gets its prefix in front.
QStringList tekstisarakkeet(const LomakeKenttä& kenttä)
{
    const QString& teksti = kenttä.teksti;
    const bool erottimia = std::any_of(teksti.begin(), teksti.end(), [](QChar merkki) {
        return merkki == u',' || merkki == u';' || merkki == u'(' || merkki == u')';
    }) || (!teksti.isEmpty() && (teksti.front().isSpace() || teksti.back().isSpace()));
    const QString lainattu = QLatin1Char('"') + teksti + QLatin1Char('"');
    QStringList muodot{!teksti.contains(QLatin1Char('"')) && erottimia ? lainattu : teksti, lainattu,
                       lainattu + QLatin1Char('"')};
    const QString etuliite = kenttä.laji == LajiKuva         ? QStringLiteral("Kuva=")
                             : kenttä.laji == LajiTaustakuva ? QStringLiteral("Taustakuva=")
                                                             : QString();
    for (QString& muoto : muodot)
        muoto.prepend(etuliite);
    return muodot;
}

bool samaKenttä(const LomakeKenttä& a, const LomakeKenttä& b)
{
    return a.laji == b.laji && a.ykoord == b.ykoord && a.xkoord == b.xkoord && a.korkeus == b.korkeus
           && a.leveys == b.leveys && a.teksti == b.teksti && a.optiot == b.optiot;
}

// The field's line in the first form that reads back as the same field; empty when none does.
QString kenttärivi(const LomakeKenttä& kenttä)
{
    const QString alku = QString::number(kenttä.laji) + QLatin1Char(',') + QString::number(kenttä.ykoord)
                         + QLatin1Char(',') + QString::number(kenttä.xkoord) + QLatin1Char(',')
                         + QString::number(kenttä.korkeus) + QLatin1Char(',') + QString::number(kenttä.leveys)
                         + QLatin1Char(',');
    for (const QString& sarake : tekstisarakkeet(kenttä)) {
        QString rivi = alku + sarake;
        if (!kenttä.optiot.isEmpty())
            rivi += QLatin1Char(',') + kenttä.optiot;
        if (samaKenttä(LomakemääritysKenttärivi(luettuna(rivi)), kenttä))
            return rivi;
    }
    return QString();
}

// The whole file: the type line, the parameter line, background pictures first, then the rest.
// Nothing when a line would not read back as it is, after telling which.
std::optional<QString> tiedostonTeksti(const QString& parametrit)
{
    QString teksti = QStringLiteral("LOMAKETYYPPI=") + LomakeTyyppiSana(LomakeTyyppiKoodi) + CrLf;
    if (!parametrit.trimmed().isEmpty()) {
        const QString rivi = QStringLiteral("Parametrit=") + parametrit;
        if (luettuna(rivi) != rivi.trimmed()) {
            VIESTI(QStringLiteral("Lomakkeen asetuksissa on heittomerkki (') tai merkki, jota määritystiedostoon ei "
                                  "voi kirjoittaa. Määritystä ei tallenneta."));
            return std::nullopt;
        }
        teksti += rivi + CrLf;
    }
    for (const bool taustakuvat : {true, false})
        for (int i = 0; i < LomakeKentät.size(); ++i) {
            const LomakeKenttä& kenttä = LomakeKentät[i];
            if ((kenttä.laji == LajiTaustakuva) != taustakuvat)
                continue;
            const QString rivi = kenttärivi(kenttä);
            if (rivi.isEmpty()) {
                VIESTI(QStringLiteral("Kentän %1 (%2) arvoa tai asetuksia ei voi kirjoittaa määritystiedostoon "
                                      "muuttumattomina. Määritystä ei tallenneta.")
                           .arg(i)
                           .arg(kenttä.teksti));
                return std::nullopt;
            }
            teksti += rivi + CrLf;
        }
    return teksti;
}

// The previous version becomes "<name>.Bak" as a whole copy that replaces an older one only once it
// is written; the file itself stays until the new one is renamed over it.
void edellinenTalteen(const QString& levyllä)
{
    QFile vanha(levyllä);
    if (!vanha.open(QIODevice::ReadOnly))
        return;
    QSaveFile bak(PolkuLevyllä(FileVaihdaTarkenne(levyllä, QStringLiteral("Bak"))));
    const QByteArray tavut = vanha.readAll();
    if (bak.open(QIODevice::WriteOnly) && bak.write(tavut) == tavut.size())
        bak.commit();
}

}  // namespace

bool LomakemääritysTekstiKelpaa(int16_t laji, const QString& teksti)
{
    return !kenttärivi({laji, 0, 0, 0, 0, teksti, QStringLiteral("Reunat=1"), {}}).isEmpty();
}

int16_t LomakemääritysTalleta(const QString& nimi, const QString& parametrit)
{
    if (LomakeTyyppiSana(LomakeTyyppiKoodi).isEmpty()) {
        VIESTI(QStringLiteral("Virheellinen lomakkeen tyyppi:") + LukuPerusmuoto(LomakeTyyppiKoodi));
        return 1;
    }
    const std::optional<QString> teksti = tiedostonTeksti(parametrit);
    if (!teksti)
        return 1;
    PeruslomakeTalteen(nimi);
    Odota();
    const QString levyllä = PolkuLevyllä(nimi);
    QSaveFile tiedosto(levyllä);
    QStringEncoder ansi("windows-1252");
    const QByteArray tavut = ansi.encode(*teksti);
    // Nothing of the old versions is touched before the new text is on disk.
    bool kirjoitettu = tiedosto.open(QIODevice::WriteOnly) && tiedosto.write(tavut) == tavut.size()
                       && tiedosto.flush();
    if (kirjoitettu) {
        edellinenTalteen(levyllä);
        kirjoitettu = tiedosto.commit();
    } else {
        tiedosto.cancelWriting();
    }
    OdotaPois();
    return kirjoitettu ? 0 : 1;
}

}  // namespace zelvo
