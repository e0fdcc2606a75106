// The repairs that databases of older versions need after their upgrade, and the record of the
// repairs still owed, which lets an open that was killed after the upgrade's commit finish them at
// the next open.

#include "database/paivitys.h"

#include "core/loki.h"
#include "core/parametriteksti.h"
#include "database/avaus_palvelut.h"
#include "database/taulut.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

const QString MuistioKenttä = QStringLiteral("ParametriMemo");
const QString KorjausOsio = QStringLiteral("Versiopäivitys");
const QString KorjausAvain = QStringLiteral("KorjauksetVersiosta");
// The checking run is owed below this version, the previous years' indexes below the next.
const QString TarkastusajoVersioon = QStringLiteral("1.10");
const QString IndeksitVersioon = QStringLiteral("1.13");

std::unique_ptr<jet::Recordset> parametritietue()
{
    auto tietue = Tietokanta ? Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table) : nullptr;
    return tietue && tietue->moveFirst() && tietue->hasCurrentRecord() ? std::move(tietue) : nullptr;
}

QString muistionKorjaukset(const QString& muistio)
{
    QString arvo, varasto = muistio;
    ParametriKäsittele(KorjausOsio, KorjausAvain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo.trimmed();
}

// Whether the table has every index of its family's live table, by name.
bool indeksitOnJo(const QString& perhe, const QString& taulu)
{
    const jet::TableSchema* lähde = Tietokanta->table(perhe);
    const jet::TableSchema* kohde = Tietokanta->table(taulu);
    if (!lähde || !kohde)
        return false;
    for (const jet::IndexDef& indeksi : lähde->indexes)
        if (kohde->indexIndex(indeksi.name) < 0)
            return false;
    return true;
}

// The previous years' copies of Vienti, Tosite and Tilit get their family's indexes, and the owed
// record goes, in one transaction: a kill, or a copy that cannot take its indexes, leaves all of it
// for the next open.
void edellistenVuosienIndeksit()
{
    for (Taulupaikka& paikka : Taulupaikat)
        paikka.sulje();
    TaulujenNimet.clear();
    TaulujenNimitykset.clear();
    TaulurekisteriAseta();
    TaulutAvaa();
    PääavaimetAseta();
    QStringList taulut[3];
    const QString perheet[3] = {QStringLiteral("Vienti"), QStringLiteral("Tosite"), QStringLiteral("Tilit")};
    for (int p = 0; p < 3; ++p) {
        const QString alku = perheet[p].toLower() + u'_';
        for (int16_t i = 0; i < TaulupaikkojenLkm; ++i) {
            const QString nimi = TaulunNimi(i);
            if (!nimi.isEmpty() && nimi.toLower().startsWith(alku))
                taulut[p] << nimi;
        }
    }
    if (!Tietokanta->beginTrans())
        return;
    bool tehty = true;
    for (int p = 0; p < 3; ++p) {
        for (const QString& nimi : taulut[p]) {
            if (!indeksitOnJo(perheet[p], nimi) && !IndeksitKopioi(perheet[p], nimi)) {
                LokiKirjoita(QStringLiteral("Indeksien kopiointi tauluun ") + nimi + QStringLiteral(" ei onnistunut"));
                tehty = false;
            }
        }
    }
    if (tehty && KorjauksetVersiostaAseta(QString()) && Tietokanta->commitTrans())
        return;
    Tietokanta->rollback();
}

}  // namespace

QString KorjauksetVersiosta()
{
    auto tietue = parametritietue();
    return tietue ? muistionKorjaukset(tietue->value(MuistioKenttä).value_or(QVariant()).toString()) : QString();
}

QString KorjauksetTarvitaan(const QString& vanhaVersio, const QString& aiempiVelka)
{
    QString versio = vanhaVersio < IndeksitVersioon ? vanhaVersio : QString();
    if (!aiempiVelka.isEmpty() && (versio.isEmpty() || aiempiVelka < versio))
        versio = aiempiVelka;
    return versio;
}

bool KorjausmerkintäMuistioon(jet::Recordset& parametrit, const QString& versio)
{
    QString muistio = parametrit.value(MuistioKenttä).value_or(QVariant()).toString();
    QString arvo = versio;
    ParametriKäsittele(KorjausOsio, KorjausAvain, arvo, muistio, QStringLiteral("{AsetaTaiPoista}"));
    return muistionKorjaukset(muistio) == versio && parametrit.setValue(MuistioKenttä, muistio);
}

bool KorjauksetVersiostaAseta(const QString& versio)
{
    auto tietue = parametritietue();
    return tietue && tietue->edit() && KorjausmerkintäMuistioon(*tietue, versio) && tietue->update();
}

void TietokantaKorjauksetAvattaessa()
{
    const QString versio = KorjauksetVersiosta();
    if (versio.isEmpty())
        return;
    if (versio < TarkastusajoVersioon) {
        // The checking run of the year-end maintenance installs this hook; without it there is none to run.
        if (TarkastusajoKoukku)
            TarkastusajoKoukku();
        if (!KorjauksetVersiostaAseta(TarkastusajoVersioon))
            return;
    }
    if (versio < IndeksitVersioon)
        edellistenVuosienIndeksit();
    else
        KorjauksetVersiostaAseta(QString());
}

}  // namespace zelvo
