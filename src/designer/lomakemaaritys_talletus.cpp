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
#include <QStringEncoder>

#include <algorithm>

namespace zelvo {

namespace {

// A text holding "," or ";", or a parenthesis (the reader takes the columns after an open one as
// the text's own), or beginning or ending with a blank or a form feed (the reader trims the line),
// goes between quotes unless it holds a quote already; a picture's file name then gets its prefix
// in front.
QString tekstisarake(const LomakeKenttä& kenttä)
{
    QString teksti = kenttä.teksti;
    const bool erottimia = std::any_of(teksti.begin(), teksti.end(), [](QChar merkki) {
        return merkki == u',' || merkki == u';' || merkki == u'(' || merkki == u')';
    }) || (!teksti.isEmpty() && (teksti.front().isSpace() || teksti.back().isSpace()));
    if (!teksti.contains(QLatin1Char('"')) && erottimia)
        teksti = QLatin1Char('"') + teksti + QLatin1Char('"');
    if (kenttä.laji == LajiKuva)
        return QStringLiteral("Kuva=") + teksti;
    if (kenttä.laji == LajiTaustakuva)
        return QStringLiteral("Taustakuva=") + teksti;
    return teksti;
}

QString kenttärivi(const LomakeKenttä& kenttä)
{
    QString rivi = QString::number(kenttä.laji) + QLatin1Char(',') + QString::number(kenttä.ykoord)
                   + QLatin1Char(',') + QString::number(kenttä.xkoord) + QLatin1Char(',')
                   + QString::number(kenttä.korkeus) + QLatin1Char(',') + QString::number(kenttä.leveys)
                   + QLatin1Char(',') + tekstisarake(kenttä);
    if (!kenttä.optiot.isEmpty())
        rivi += QLatin1Char(',') + kenttä.optiot;
    return rivi;
}

// The whole file: the type line, the parameter line, background pictures first, then the rest.
QString tiedostonTeksti(const QString& parametrit)
{
    const QString CrLf = QStringLiteral("\r\n");
    QString teksti = QStringLiteral("LOMAKETYYPPI=") + LomakeTyyppiSana(LomakeTyyppiKoodi) + CrLf;
    if (!parametrit.trimmed().isEmpty())
        teksti += QStringLiteral("Parametrit=") + parametrit + CrLf;
    for (const LomakeKenttä& kenttä : LomakeKentät)
        if (kenttä.laji == LajiTaustakuva)
            teksti += kenttärivi(kenttä) + CrLf;
    for (const LomakeKenttä& kenttä : LomakeKentät)
        if (kenttä.laji != LajiTaustakuva)
            teksti += kenttärivi(kenttä) + CrLf;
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

int16_t LomakemääritysTalleta(const QString& nimi, const QString& parametrit)
{
    if (LomakeTyyppiSana(LomakeTyyppiKoodi).isEmpty()) {
        VIESTI(QStringLiteral("Virheellinen lomakkeen tyyppi:") + LukuPerusmuoto(LomakeTyyppiKoodi));
        return 1;
    }
    PeruslomakeTalteen(nimi);
    Odota();
    const QString levyllä = PolkuLevyllä(nimi);
    QSaveFile tiedosto(levyllä);
    QStringEncoder ansi("windows-1252");
    const QByteArray tavut = ansi.encode(tiedostonTeksti(parametrit));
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
