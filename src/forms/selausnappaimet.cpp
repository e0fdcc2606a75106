/*
 * Searches a table from a field on F7, either through the quick lookup or by scanning records for
 * a typed text. TauluEtsi first turns away other keys and unfinished edits, then picks one of
 * three ways: Ctrl with an earlier text goes on from the next record, a named search field opens
 * the lookup, and otherwise the user is asked and the scan starts from the first record. The scan
 * leaves the recordset on the hit, from which the return control is filled.
 */
#include "forms/selausnappaimet.h"

#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ruudukot_etsinta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyCodes.h"

namespace zelvo {

namespace {

constexpr int16_t HaunPituus = 40;

// The lookup's definition: the table, the return and search fields and the optional conditions.
QString pikaselauksenParametrit(const QString& taulu, const QString& paluukenttä, const QString& etsintäkenttä,
                                const QString& parametrit)
{
    QString tulos;
    ToimintopyyntöAseta(tulos, QStringLiteral("Pikaselaus"), QStringLiteral("Taulu"), taulu);
    ToimintopyyntöAseta(tulos, QStringLiteral("Pikaselaus"), QStringLiteral("Kentät"),
                        paluukenttä + QLatin1Char(',') + etsintäkenttä);
    for (const char* avain : {"WhereEhto", "Järjestys"}) {
        const QString tieto = ToimintopyyntöArvo(parametrit, QStringLiteral("Etsintä"), QString::fromUtf8(avain));
        if (!tieto.isEmpty())
            ToimintopyyntöAseta(tulos, QStringLiteral("Pikaselaus"), QString::fromUtf8(avain), tieto);
    }
    // This condition stays under Etsintä, the section it is read from, unlike the two above, which
    // move to Pikaselaus.
    const QString alku = ToimintopyyntöArvo(parametrit, QStringLiteral("Etsintä"), QStringLiteral("AlkukohdanWhereEhto"));
    if (!alku.isEmpty())
        ToimintopyyntöAseta(tulos, QStringLiteral("Etsintä"), QStringLiteral("AlkukohdanWhereEhto"), alku);
    return tulos;
}

// Searches from the current record on; true on a hit. Progress is shown unless `jatko`.
bool etsiTaulusta(jet::Recordset& tietue, const QString& etsintäkenttä, const QString& etsittävä, bool jatko, bool& virhe)
{
    QList<int> kentät;
    // With no field named, every field of the record is compared.
    if (etsintäkenttä.isEmpty()) {
        for (int k = 0; k < tietue.fieldCount(); ++k)
            kentät.append(k);
    } else {
        const int k = tietue.fieldIndex(etsintäkenttä);
        if (k < 0) {
            virhe = true;
            return false;
        }
        kentät.append(k);
    }
    const Etsintä etsintä(etsittävä);
    // At least 1, so that a count of zero cannot become the divisor; 50 records passed of 200 show
    // 25 per cent.
    const double kaikki = double(qMax<qint64>(1, tietue.fullRecordCount()));
    qint64 ohitettu = 0;
    while (tietue.hasCurrentRecord()) {
        // The current record is tested before moving, so a hit leaves the recordset on it.
        for (int k : kentät)
            if (etsintä.osuu(EtsittäväArvo(tietue, k)))
                return true;
        tietue.moveNext();
        ++ohitettu;
        if (!jatko)
            OdotaRuutuNäytä(ohitettu / kaikki * 100.0);
    }
    return false;
}

}  // namespace

int16_t TauluEtsi(ui::Form& form, int16_t& näppäin, int16_t vaihto, int16_t& paikka, QString& etsittävä,
                  const QString& paluukenttä, ui::Control& paluukontrolli, const QString& etsintäkentät,
                  ui::Control* valinnainenPaluukontrolli, const QString& parametrit)
{
    const bool jatko = vaihto == ui::CtrlMask;
    const QString tarkastus =
        ToimintopyyntöArvo(parametrit, QStringLiteral("Etsintä"), QStringLiteral("EiTalletaTarkastusta"));
    // A missing entry reads as 0 and keeps the check on.
    const bool eiTarkastusta = tarkastus.toDouble() != 0;
    // Only the first name counts: "A/B" gives "A".
    const QString etsintäkenttä = etsintäkentät.section(QLatin1Char('/'), 0, 0);
    if (näppäin != ui::KeyF7)
        return 0;
    ui::Control* talleta = form.control(QStringLiteral("Talleta"));
    if (!eiTarkastusta && talleta && talleta->Enabled()) {
        HuomautusNäytä(&form, QStringLiteral("Ei voida etsiä, kun ylläpito on kesken"));
        näppäin = 0;
        return 0;
    }
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue) {
        ErrorShow(QString());
        return 0;
    }
    ui::Control& kohde = valinnainenPaluukontrolli ? *valinnainenPaluukontrolli : paluukontrolli;

    const bool seuraava = jatko && !etsittävä.isEmpty();
    // Steps off the last hit, which would otherwise be found again. This is tested first, so a
    // repeated search scans on even when a search field is named.
    if (seuraava) {
        tietue->moveNext();
    } else if (!etsintäkenttä.isEmpty()) {
        // The choice reaches the control through the lookup window, so this returns without a
        // scan; the key code stays F7.
        if (PikaselausKoukku)
            PikaselausKoukku(pikaselauksenParametrit(tietue->name(), paluukenttä, etsintäkenttä, parametrit), form, kohde);
        return -1;
    } else {
        KysymysOtsikko = QStringLiteral("Etsintä");
        KysymysTeksti = QStringLiteral("Anna etsittävä tieto:");
        KysymysOletus = etsittävä;
        KenttäTyyppi = 0;
        KenttäPituus = HaunPituus;
        KenttäIsotKirjaimet = 0;
        KenttäSallitutMerkit.clear();
        KysymysruutuNäytä(0);
        // Cancelling empties the text, so the search below is skipped, 0 is returned, and a later
        // Ctrl+F7 asks again.
        if (KysymysPeruttu != 0) {
            etsittävä.clear();
        } else {
            etsittävä = KysymysVastaus;
            if (!tietue->moveFirst() || !tietue->hasCurrentRecord()) {
                ErrorShow(QString());
                return 0;
            }
        }
    }

    Odota();
    int16_t tulos = 0;
    if (!etsittävä.isEmpty()) {
        if (!seuraava) {
            OdotusTeksti = QStringLiteral("Etsitään '") + etsittävä + QLatin1Char('\'');
            OdotaRuutuNäytä(0);
        }
        // Written back to the caller's variable, so the next Ctrl+F7 finds the text ready.
        etsittävä = etsittävä.trimmed().toUpper();
        bool virhe = false;
        const bool löytyi = etsiTaulusta(*tietue, etsintäkenttä, etsittävä, seuraava, virhe);
        // An unknown search field leaves the key code and returns 0, unlike a miss, which counts
        // as a search done.
        if (virhe) {
            ErrorShow(QString());
        } else if (löytyi) {
            HuomautusNäytä(&form, QStringLiteral("Löytyi etsittävä tieto: '") + etsittävä + QLatin1Char('\''));
            näppäin = 0;
            const int k = tietue->fieldIndex(paluukenttä);
            // An unknown return field empties the control.
            kohde.setText(k >= 0 ? KenttäArvo(*tietue, k).toString() : QString());
            tulos = -1;
        } else {
            HuomautusNäytä(&form, QStringLiteral("Ei löytynyt etsittävää tietoa: '") + etsittävä + QLatin1Char('\''));
            näppäin = 0;
            tulos = -1;
        }
    }
    OdotaRuutuNäytä(-1);
    OdotaPois();
    return tulos;
}

}  // namespace zelvo
