/*
 * Checks what the user enters in the parameters dialog and supplies the defaults of the statements
 * book. The amount rule is checked in two steps, first its prefix and then the entry selector in
 * brackets, with a message box for each kind of mistake. The account length check asks the
 * database, and the rest are fixed lists and texts.
 */
#include "parameters/parametritarkistus.h"

#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace zelvo {

namespace {

// Set while a check is running. It is shared by the whole process, so a second call made while a
// box is open ends at once and does not open another.
bool SummakenttäTarkastuksessa = false;

}  // namespace

int16_t SummakenttäTarkasta(const QString& sääntö)
{
    if (SummakenttäTarkastuksessa)
        return 0;
    SummakenttäTarkastuksessa = true;
    // The destructor clears the flag on every return below; without it one early return would
    // switch the check off for the rest of the run.
    const struct Vapautus {
        ~Vapautus() { SummakenttäTarkastuksessa = false; }
    } vapautus;

    const QString teksti = sääntö.toUpper();
    if (teksti.isEmpty())
        return 0;
    // The report codes carry their number 1 to 4 ("RA2:100"): without it the rule reads code 1.
    static const QRegularExpression etuliite(QStringLiteral("^(RA[1-4]:?|VL:|T:|S:)"));
    if (!etuliite.match(teksti).hasMatch()) {
        ViestiHuutomerkki(QStringLiteral("Summakenttä täytyy olla muotoa S:<summa> tai T:<tilit> tai "
                                         "VL:<verolomakekoodit> tai RA1..4:<raporttiapukoodit>"));
        return -1;
    }
    if (teksti.startsWith(QStringLiteral("S:")))
        return 0;
    QString valinta;
    const int alku = teksti.indexOf(u'[');
    if (alku >= 0) {
        // For "T:3000[VIENNIT]" the brackets are at 6 and 14, so 7 characters are taken from
        // position 7. Without a "]" the length -1 takes the rest of the text.
        const int loppu = teksti.indexOf(u']', alku + 1);
        valinta = teksti.mid(alku + 1, loppu < 0 ? -1 : loppu - alku - 1);
    }
    valinta = valinta.trimmed().toLower();
    // A rule without "[" also ends up here with an empty selector and gets the warning.
    if (valinta != u"debetviennit" && valinta != u"kreditviennit" && valinta != u"viennit")
        ViestiStop(QStringLiteral("Virheellinen määritys: [") + valinta + QStringLiteral("]\r\n")
                   + QStringLiteral("Määrityksessä täytyy olla [viennit] tai [debetviennit] tai [kreditviennit]"));
    return 0;
}

bool PitempiäTilinumeroita(int pituus)
{
    if (!Tietokanta)
        return false;
    // One matching account settles the answer, so nothing is counted.
    auto tilit = Tietokanta->openRecordset(QStringLiteral("Select * from tilit Where Len(Tilinro) > %1").arg(pituus),
                                           jet::RecordsetType::Dynaset);
    return tilit && tilit->hasCurrentRecord();
}

QString TilinumeronPituusKielletty(int pituus)
{
    return QStringLiteral("Tilinumeron pituutta ei muuttaa arvoon %1, koska käytössä on tilejä, joiden tilinumero on pitempi")
        .arg(pituus);
}

const std::vector<TasekirjanTiedosto>& TasekirjanTiedostot()
{
    // The numbers are the Syöttökenttä indexes of the "Tasekirja" rows in ParametriRivit; change
    // both together.
    static const std::vector<TasekirjanTiedosto> tiedostot{
        {38, QStringLiteral("Tasekirjan kansilehti")},
        {39, QStringLiteral("Hallituksen kertomus")},
        {44, QStringLiteral("Tilinpäätöksen liitetiedot")},
        {45, QStringLiteral("Tilinpäätöksen allekirjoitukset")},
        {51, QStringLiteral("Luettelo kirjanpitokirjoista")},
        {52, QStringLiteral("Tilintarkastuskertomus")},
    };
    return tiedostot;
}

QString TasekirjanOletustiedosto(const QString& otsikko)
{
    return QDir(Käynnistyshakemisto).filePath(otsikko + QStringLiteral(".rtf"));
}

const QStringList& TasekirjanOletusmääritykset()
{
    // The order follows ValintalistaCombo 0, 1 and 2.
    static const QStringList nimet{QStringLiteral("Virallinen tuloslaskelma.mää"), QStringLiteral("Virallinen vastaavaa.mää"),
                                   QStringLiteral("Virallinen vastattavaa.mää")};
    return nimet;
}

}  // namespace zelvo
