// The change file TkMuuta.Dat: field additions and field properties for the upgrade stage, and
// settings values written at once.

#include "database/paivitys.h"

#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"

#include <cmath>

namespace zelvo {

namespace {

QString Argumentti(QString& loput)
{
    QString arvo;
    PalautaAlkuosa(arvo, loput, QStringLiteral(","));
    return arvo;
}

int Tyyppikoodi(const QString& sana)
{
    static const QList<std::pair<QString, int>> tyypit{
        {QStringLiteral("boolean"), 1}, {QStringLiteral("byte"), 2},   {QStringLiteral("integer"), 3},
        {QStringLiteral("long"), 4},    {QStringLiteral("currency"), 5}, {QStringLiteral("single"), 6},
        {QStringLiteral("double"), 7},  {QStringLiteral("date"), 8},   {QStringLiteral("text"), 10},
        {QStringLiteral("longbinary"), 11}, {QStringLiteral("memo"), 12},
    };
    const QString pieni = sana.toLower();
    for (const auto& [nimi, koodi] : tyypit)
        if (nimi == pieni)
            return koodi;
    return 0;
}

void Lisää(QString& loput, const QString& rivi, QString& komennot)
{
    const int16_t taulu = TaulunroNimelläKaikista(Argumentti(loput));
    const QString kenttä = Argumentti(loput).trimmed();
    const int tyyppi = Tyyppikoodi(Argumentti(loput));
    const int pituus = int(std::lround(LukuTekstistä(Argumentti(loput).trimmed())));
    const QString liput = Argumentti(loput);
    if (kenttä.isEmpty() || taulu < 0 || tyyppi <= 0) {
        ViestiStop(QStringLiteral("Virheellinen määritys automaattisessa kentän lisäyksessä:") + rivi);
        return;
    }
    komennot += Kenttälisäyskomento(kenttä, tyyppi, taulu, pituus, liput);
}

void Ominaisuus(QString& loput, const QString& rivi, QString& ominaisuudet)
{
    const QString tauluNimi = Argumentti(loput);
    const int16_t taulu = TaulunroNimelläKaikista(tauluNimi);
    const QString kenttä = Argumentti(loput).trimmed();
    const QString ominaisuus = Argumentti(loput).trimmed();
    const QString arvo = Argumentti(loput).trimmed();
    if (kenttä.isEmpty() || taulu <= 0 || ominaisuus.isEmpty()) {
        ViestiStop(QStringLiteral("Virheellinen määritys automaattisessa kentän ominaisuuden lisäyksessä:") + rivi);
        return;
    }
    ominaisuudet += tauluNimi + u',' + kenttä + u',' + ominaisuus + u',' + arvo + QStringLiteral("\r\n");
}

void Parametriarvo(QString& loput, const QString& rivi)
{
    const int16_t taulu = TaulunroNimelläKaikista(Argumentti(loput));
    const QString kenttä = Argumentti(loput).trimmed();
    const QString osio = Argumentti(loput).trimmed();
    const QString avain = Argumentti(loput).trimmed();
    const QString annettu = Argumentti(loput).trimmed();
    const QString virhe = QStringLiteral("Virheellinen määritys automaattisessa arvon asetuksessa:") + rivi;
    jet::Recordset* tietue = taulu < 0 ? nullptr : TaulupaikanTietue(taulu);
    // A field the table lacks, or a table without records, is reported as a wrong line.
    if (!tietue || tietue->fieldIndex(kenttä) < 0 || !tietue->moveFirst() || !tietue->hasCurrentRecord()
        || !tietue->edit()) {
        ViestiStop(virhe);
        return;
    }
    QString muistio = KenttäArvo(*tietue, tietue->fieldIndex(kenttä)).toString();
    QString arvo;
    ParametriKäsittele(osio, avain, arvo, muistio, QStringLiteral("{Arvo}"));
    arvo = arvo.isEmpty() ? annettu : arvo + QStringLiteral("\r\n") + annettu;
    ParametriKäsittele(osio, avain, arvo, muistio, QStringLiteral("{Aseta}"));
    if (!tietue->setValue(kenttä, muistio) || !tietue->update()) {
        tietue->cancelUpdate();
        ViestiStop(virhe);
    }
}

}  // namespace

void TkMuutaLue(QString& komennot, QString& ominaisuudet)
{
    const QString polku = Käynnistyshakemisto + u'/' + MuutostiedostoNimi;
    QString teksti = OnkoFile(polku, 1) ? FileLueMerkkijonoksi(polku).trimmed() : QString();
    if (teksti.isEmpty())
        return;
    FileVarmuusnimeksi(polku);
    while (!teksti.isEmpty()) {
        QString rivi;
        SeuraavaRivi(rivi, teksti);
        QString loput = rivi;
        const int kommentti = loput.indexOf(u'\'');
        if (kommentti >= 0)
            loput.truncate(kommentti);
        QString avainsana;
        PalautaAlkuosa(avainsana, loput, QStringLiteral("="));
        avainsana = avainsana.toLower();
        if (avainsana == u"lisää")
            Lisää(loput, rivi, komennot);
        else if (avainsana == u"ominaisuus")
            Ominaisuus(loput, rivi, ominaisuudet);
        else if (avainsana == u"parametriarvo")
            Parametriarvo(loput, rivi);
    }
}

}  // namespace zelvo
