/*
 * Turns the settings line of the automatic backups into an AutovarAsetukset and back, and builds
 * the paths that go with it. AutovarAsetuksetLue passes the text of the file to
 * AutovarAsetuksetTekstistä, and AutovarHakemisto then picks the folder from the result. The
 * parser and AutovarRivi share the two marker strings, so what one writes the other can read. The
 * file paths are put together from Datahakemisto at each call, so nothing is cached here.
 */
#include "backup/autovarmistus_asetukset.h"

#include "core/polut.h"
#include "core/tiedostot.h"
#include "forms/runkoyhteydet.h"

#include <QFile>

namespace zelvo {

namespace {

const QString ViimeisetMerkki = QStringLiteral("/Viimeiset");
const QString HakemistoMerkki = QStringLiteral("/Hakemisto:");

QString kansioLopullaan(QString kansio)
{
    if (!kansio.isEmpty() && !kansio.endsWith(u'/') && !kansio.endsWith(u'\\'))
        kansio += u'/';
    return kansio;
}

}  // namespace

AutovarAsetukset AutovarAsetuksetTekstistä(const QString& rivi)
{
    AutovarAsetukset asetukset;
    const qsizetype hakemistoKohta = rivi.indexOf(HakemistoMerkki, 0, Qt::CaseInsensitive);
    // The folder is cut off before anything else is looked for: in "/pp/Viimeiset
    // 5/Hakemisto:/b/kk" the "/kk" belongs to the path and must not switch the months on.
    const QString ennenHakemistoa = hakemistoKohta < 0 ? rivi : rivi.left(hakemistoKohta);
    if (hakemistoKohta >= 0) {
        QString kansio = rivi.mid(hakemistoKohta + HakemistoMerkki.size());
        // The line end of the file would otherwise become part of the folder name.
        kansio.remove(u'\r');
        kansio.remove(u'\n');
        asetukset.hakemisto = kansio;
    }
    const qsizetype viimeisetKohta = ennenHakemistoa.indexOf(ViimeisetMerkki, 0, Qt::CaseInsensitive);
    const QString liput = viimeisetKohta < 0 ? ennenHakemistoa : ennenHakemistoa.left(viimeisetKohta);
    asetukset.päivittäin = liput.contains(QStringLiteral("/pp"));
    asetukset.viikoittain = liput.contains(QStringLiteral("/vk"));
    asetukset.kuukausittain = liput.contains(QStringLiteral("/kk"));
    asetukset.vuosittain = liput.contains(QStringLiteral("/vv"));
    if (viimeisetKohta >= 0) {
        QString luku = ennenHakemistoa.mid(viimeisetKohta + ViimeisetMerkki.size());
        // The number ends at the next "/" or at the end of the text.
        luku = luku.left(luku.indexOf(u'/') < 0 ? luku.size() : luku.indexOf(u'/')).trimmed();
        qsizetype numeroita = 0;
        // Nine digits at the most, so toInt cannot overflow; without a digit the count is 0.
        while (numeroita < luku.size() && luku.at(numeroita).isDigit() && numeroita < 9)
            ++numeroita;
        asetukset.viimeiset = luku.left(numeroita).toInt();
    }
    return asetukset;
}

QString AutovarRivi(const AutovarAsetukset& asetukset)
{
    QString rivi;
    if (asetukset.päivittäin)
        rivi += QStringLiteral("/pp");
    if (asetukset.viikoittain)
        rivi += QStringLiteral("/vk");
    if (asetukset.kuukausittain)
        rivi += QStringLiteral("/kk");
    if (asetukset.vuosittain)
        rivi += QStringLiteral("/vv");
    // The folder goes last because the parser takes everything after its marker. Daily, 5 kept and
    // "/b" give "/pp/Viimeiset 5/Hakemisto:/b".
    return rivi + ViimeisetMerkki + u' ' + QString::number(asetukset.viimeiset) + HakemistoMerkki
        + asetukset.hakemisto;
}

QString AutovarTiedosto() { return Datahakemisto + QStringLiteral("Autovar.dat"); }

QString AutovarLoki() { return Datahakemisto + QStringLiteral("Autovar.Lok"); }

QString AutomaattisetVarmistuksetHakemisto()
{
    return Datahakemisto + QStringLiteral("Automaattiset_varmistukset/");
}

AutovarAsetukset AutovarAsetuksetLue()
{
    return AutovarAsetuksetTekstistä(FileLueMerkkijonoksi(AutovarTiedosto()));
}

QString AutovarHakemisto(const AutovarAsetukset& asetukset)
{
    // A folder of mere spaces counts as none.
    const QString kansio = asetukset.hakemisto.trimmed();
    return kansio.isEmpty() ? AutomaattisetVarmistuksetHakemisto() : kansioLopullaan(kansio);
}

void AutovarLokiin(const QString& rivi)
{
    // Read in the desktop's own editor: written in UTF-8, a line each.
    QFile loki(PolkuLevyllä(AutovarLoki()));
    if (loki.open(QIODevice::WriteOnly | QIODevice::Append))
        loki.write(rivi.toUtf8() + "\r\n");
}

}  // namespace zelvo
