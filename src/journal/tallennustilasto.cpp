/*
 * Shows saving times from Aikaseuranta in a grid, either one row per record or summed per day,
 * with a totals row and a summary in the notice line. Aloitus opens the window, the frame's load
 * calls omatLataukset, which fills the two lists and runs the first query, and later clicks on the
 * choices run TiedotTaulukkoon again. That method turns the choices into a select list, a where
 * part and an ending, and yhteenveto uses the same where part for its own sums. The flag ladattu_
 * holds queries back until the lists are filled.
 */
#include "journal/tallennustilasto.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/kyselylistat.h"
#include "database/rajausehto.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/listat.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/UiServices.h"

#include <cmath>

namespace zelvo {

namespace {

constexpr int16_t TallennustilastoIkkunapaikka = 183;
// The values are the positions of the items in TaulukkoonCombo, so the order of the list given in
// omatLataukset must match them.
enum Näkymä { Kaikki = 0, Ohjelmanajot = 1, Tallennukset = 2 };
// QB colour 13, light magenta.
const QColor Vaaleanpunainen(255, 128, 255);

// Without a row the result is an empty variant, which a numeric conversion reads as 0; Aloitus
// then treats the table as empty.
QVariant ensimmäinenArvo(const QString& sql, int sarake)
{
    auto rivi = Tietokanta->openRecordset(sql);
    return rivi && rivi->hasCurrentRecord() ? rivi->value(sarake).value_or(QVariant()) : QVariant();
}

}  // namespace

Tallennustilastoform::Tallennustilastoform()
    : Selausikkunakehys(TallennustilastoformNimi, QStringLiteral("Tallennustilasto"), TallennustilastoIkkunapaikka)
{
}

void Tallennustilastoform::build()
{
    addControl(ui::ControlKind::ComboBox, QStringLiteral("TaulukkoonCombo")).Move(120, 120, 3400, 300);
    addControl(ui::ControlKind::ComboBox, QStringLiteral("AikavalintaCombo")).Move(3700, 120, 2600, 300);
    ui::Control& päivittäin = addControl(ui::ControlKind::CheckBox, QStringLiteral("PvmYhteenvetoCheck"));
    päivittäin.setCaption(QStringLiteral("Pvm-yhteenveto"));
    päivittäin.Move(6500, 120, 2000, 300);
    kehysRakenna(11000, 7500, 600);
}

void Tallennustilastoform::Aloitus()
{
    if (ensimmäinenArvo(QStringLiteral("Select count(*) from Aikaseuranta"), 0).toLongLong() == 0) {
        ViestiStop(QStringLiteral("Yhtään aikaseurantatietoa ei ole"));
        return;
    }
    Odota();
    FormNäytä(*this);
    OdotaPois();
}

void Tallennustilastoform::omatLataukset()
{
    int32_t valinta = Tallennukset;
    ComboTäytä(c(QStringLiteral("TaulukkoonCombo")),
               QStringLiteral("Kaikki aikaseurantatiedot,Ohjelman käynnistystiedot,Tositteiden tallennustiedot"), valinta);
    int32_t viimeinen = -1;
    // The list begins with "Kaikki kuukaudet", so position 0 means no month limit and the months
    // start from 1.
    ComboTäytä(c(QStringLiteral("AikavalintaCombo")),
               QStringLiteral("Kaikki kuukaudet,")
                   + KausiarvotListaksi(QStringLiteral("Aikaseuranta"), QStringLiteral("Luontipvm"), QStringLiteral("KK"),
                                        QString(), QString(), QString()),
               viimeinen);
    // Both lists are filled only at this point. A click raised while they were being filled would
    // have been ignored by TiedotTaulukkoon.
    ladattu_ = true;
    TiedotTaulukkoon();
    ui::uiServices().processEvents();
    OdotaPois();
}

// Clearing the flag makes TiedotTaulukkoon do nothing until the lists have been filled at the next
// load.
void Tallennustilastoform::onUnload(int16_t& cancel)
{
    Selausikkunakehys::onUnload(cancel);
    ladattu_ = false;
}

void Tallennustilastoform::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("TaulukkoonCombo") || nimi == QStringLiteral("AikavalintaCombo")
        || nimi == QStringLiteral("PvmYhteenvetoCheck"))
        TiedotTaulukkoon();
}

// The row-by-row and the daily form have different column names, so each branch below also sets
// the names of the columns to be totalled. Those names must match the select list, or the column
// gets no total.
void Tallennustilastoform::TiedotTaulukkoon()
{
    if (!ladattu_)
        return;
    grid::FlexGrid& taulukko = FlexKontrolli();
    FlexPerusasetukset(taulukko);
    // A list with nothing selected gives -1, which is taken as Kaikki.
    const int laji = qMax(0, c(QStringLiteral("TaulukkoonCombo")).ListIndex());
    const bool päivittäin = c(QStringLiteral("PvmYhteenvetoCheck")).Value() != 0;

    QString valinnat, summasarakkeet, loppu;
    if (!päivittäin) {
        valinnat = QStringLiteral("Toiminto,Toimintanimi,Alkuaika,Loppuaika,Aika_sek,Tositelkm,Vientilkm,Selitystekstiä");
        summasarakkeet = QStringLiteral("Aika_sek,Tositelkm,Vientilkm");
        loppu = QStringLiteral(" order by Alkuaika ");
    } else {
        // The date format drops the time of day, so the records of one day fall into one group.
        // The same expression has to stand in the group by part below.
        valinnat = QStringLiteral("Toiminto,Toimintanimi,format(Alkuaika,'yyyy/mm/dd') as Pvm,sum(Aika_sek) as Yht_aika_sek,"
                                  "Sum(Tositelkm) as Yht_tositelkm,sum(Vientilkm) as Yht_vientilkm");
        // Int cuts these averages to whole seconds: 95 seconds over 10 vouchers gives 9.
        if (laji == Tallennukset)
            valinnat += QStringLiteral(",int(sum(Aika_sek)/sum(Tositelkm)) as Sek_per_tos")
                        + QStringLiteral(",int(sum(Aika_sek)/sum(Vientilkm)) as Sek_per_vienti");
        summasarakkeet = QStringLiteral("Yht_aika_sek,Yht_tositelkm,Yht_vientilkm");
        loppu = QStringLiteral(" group by Toiminto,Toimintanimi,format(Alkuaika,'yyyy/mm/dd')");
    }

    // Kaikki sets no condition, so ehto may be empty from here on, and the month and the where
    // part both have to allow for that.
    QString ehto = laji == Ohjelmanajot ? QStringLiteral("Toiminto=1") : laji == Tallennukset ? QStringLiteral("Toiminto=2") : QString();
    ui::Control& kuukaudet = c(QStringLiteral("AikavalintaCombo"));
    if (kuukaudet.ListIndex() > 0) {
        QString kuukausi;
        QString kenttä = QStringLiteral("Aikaseuranta.Luontipvm");
        RajausehtoSqlksi(kuukausi, kenttä, u'=' + kuukaudet.Text(), QString());
        // The month's condition starts with " and". Those four characters are cut when it stands
        // alone and kept when it follows a condition such as Toiminto=2.
        ehto = ehto.isEmpty() ? kuukausi.mid(4) : ehto + kuukausi;
    }
    const QString where = ehto.isEmpty() ? QString() : QStringLiteral(" where ") + ehto;
    if (!kyselyAja(QStringLiteral("Select ") + valinnat + QStringLiteral(" from Aikaseuranta ") + where + loppu)) {
        c(QStringLiteral("FlexKontrolli")).setVisible(false);
        HuomautusNäytä(this, QStringLiteral("Rajausehdoilla ei ollut yhtään tietoa"));
        return;
    }
    c(QStringLiteral("FlexKontrolli")).setVisible(true);
    HuomautusNäytä(this, yhteenveto(where, laji));
    // A column that is not found, or is found at position 0, gets no total. The totals are added
    // before taulukkoMuotoile so that the column widths take them into account.
    for (const QString& sarake : summasarakkeet.split(u',')) {
        const int s = FlexSarakeNimellä(taulukko, sarake);
        if (s > 0)
            taulukko.Subtotal(-1, s, QStringLiteral("#######0"), QColor(), Vaaleanpunainen, false,
                              QStringLiteral("Kaikki yhteensä"));
    }
    taulukkoMuotoile({0, 1});
}

// Asks for its own sums over the ungrouped rows, so the text is the same with and without the
// daily summary. Averages are left out for Kaikki and for a zero count, which also avoids a
// division by zero. They are cut to whole seconds: 100 seconds over 8 vouchers shows 12.
QString Tallennustilastoform::yhteenveto(const QString& ehto, int laji) const
{
    auto summat = Tietokanta->openRecordset(QStringLiteral("Select sum(Aika_sek),sum(Tositelkm),sum(Vientilkm) from Aikaseuranta ") + ehto);
    const auto luku = [&](int sarake) {
        // An SQL sum over no rows is Null, and that is read as 0 here.
        return summat && summat->hasCurrentRecord() ? std::round(summat->value(sarake).value_or(QVariant()).toDouble()) : 0.0;
    };
    const double aika = luku(0), tositteet = luku(1), viennit = luku(2);
    QString teksti = QStringLiteral("Aika yhteensä ") + AikaTekstiksi(2, aika);
    if (laji != Kaikki) {
        if (tositteet != 0)
            teksti += QStringLiteral(", tositteen tallennusaika keskimäärin ") + LukuTekstinä(std::trunc(aika / tositteet))
                      + QStringLiteral(" sek");
        if (viennit != 0)
            teksti += QStringLiteral(", ja viennin tallennusaika ") + LukuTekstinä(std::trunc(aika / viennit)) + QStringLiteral(" sek");
    }
    return teksti;
}

// The window adds no commands of its own to the menu, so the choice is just cleared and the wait
// ended.
void Tallennustilastoform::PopupToimintoSuorita()
{
    PopupValittu = 0;
    OdotaPois();
}

}  // namespace zelvo
