/*
 * Puts one list file's selection dialog on the screen, reads its answers back and opens the list
 * query they lead to. Each field has a row number, and the row's from-value, to-value, flags, type
 * and display format sit in the RajausArvo, RajausLippu and RajausTyyppi arrays under that number.
 * The order of calls matters: rajausikkunaValmistele loads the form, rajausrivitTäytä builds the
 * rows, rajausKysy fills the boxes and waits, and kyselyAvaa uses what was answered.
 * RajausruudunTila ties the dialog to the wait: 1 while it is open, 2 when accepted, and another
 * value counts as cancelled.
 */
#include "lists/listarajaus.h"

#include "lists/kentanotsikko.h"
#include "lists/listankentat.h"
#include "lists/listankysely.h"
#include "lists/rajausrivit.h"
#include "lists/tarrahaara.h"

#include "core/asetustiedosto.h"
#include "core/kuusinumeroiset_pvm.h"
#include "core/loki.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/optiolista.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"
#include "printing/TulRajausform.h"
#include "printing/kirjoittimet.h"
#include "printing/rajausarvot.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

namespace {

// The gap between two rows, in the same units as the controls' Top and Height.
constexpr int32_t RivinVäli = 100;

TulRajausform& ikkuna() { return static_cast<TulRajausform&>(*ui::forms().instance(TulRajausformNimi)); }

// The result is dereferenced unchecked, so the name and index must exist on the form. Controls
// that may be absent are fetched with ikkuna().control() and tested for null instead.
ui::Control& kontrolli(const QString& nimi, int indeksi = ui::NoIndex) { return *ikkuna().control(nimi, indeksi); }

// A value of row k checked and put into its query form by the row's type; empty when it is none.
QString kyselymuotoon(size_t k, const QString& näytetty)
{
    QString arvo = näytetty.trimmed();
    // Only a non-text row with a display format has its decimal comma turned into a point: "12,5"
    // becomes "12.5", while a text row keeps its commas.
    if (!RajausArvo3[k].isEmpty() && RajausTyyppi[k] != RajausTeksti)
        arvo.replace(u',', u'.');
    const std::optional<QString> muoto = RajausarvoKyselyyn(RajausTyyppi[k], arvo);
    // A value that does not fit the type is logged and becomes empty, which the callers treat as
    // no value given.
    if (!muoto)
        LokiKirjoita(QStringLiteral("Tulostusrajaus: rivin ") + QString::number(k) + QStringLiteral(" arvo ei kelpaa: ") + arvo);
    return muoto.value_or(QString());
}

// The rows' controls: question, from- and to-box, value-list label, placed under each other.
void rivikontrollitAseta(const ListaAjo& ajo)
{
    TulRajausform& form = ikkuna();
    const ui::Control& ensimmäinen = kontrolli(QStringLiteral("Kysymysteksti"), 0);
    // Row 0 stays where the form has it; ylä is the top of the next row. With row 0 at 120 and 285
    // high, row 1 goes to 120 + 285 + 100 = 505.
    int32_t ylä = ensimmäinen.Top() + ensimmäinen.Height() + RivinVäli;
    const QList<ListanKenttä>& kentät = ajo.kentät.kentät;
    for (qsizetype i = 0; i < kentät.size() && i < RajausRivejä; ++i) {
        const int k = int(i);
        const ListanKenttä& kenttä = kentät[i];
        ui::Control* kysymys = form.LoadElement(QStringLiteral("Kysymysteksti"), k);
        ui::Control* mistä = form.LoadElement(QStringLiteral("TulMista"), k);
        ui::Control* mihin = form.LoadElement(QStringLiteral("TulMihin"), k);
        if (k >= 1) {
            for (ui::Control* c : {kysymys, mistä, mihin}) {
                c->setTop(ylä);
                c->setVisible(true);
            }
        }
        kysymys->setCaption(KentänOtsikkoteksti(kenttä.lauseke, kenttä.optiot));
        kysymys->Tag = kenttä.lauseke;
        const QString& o = kenttä.optiot;
        if (OptioPäällä(QStringLiteral("EiRajausKysymystä"), o)) {
            for (ui::Control* c : {kysymys, mistä, mihin})
                c->setVisible(false);
        } else {
            // Only a row that is shown moves ylä on, so the row after a hidden one takes its place
            // and leaves no hole.
            ylä = kysymys->Top() + kysymys->Height() + RivinVäli;
            // A row without a to-box gets no value list either, because the list is offered only
            // in the last branch.
            if (OptioPäällä(QStringLiteral("EiMihinKysymystä"), o)) {
                mihin->setVisible(false);
            } else if (!RajauskenttäOnko(o)) {
                ui::Control* lista = form.LoadElement(QStringLiteral("Rajausarvovalinta"), k);
                lista->setTop(mistä->Top());
                lista->setVisible(true);
            }
        }
        // A default is an ordinary change of the box: the row's value counts as given.
        const auto oletus = [&](const QString& avain, ui::Control* laatikko, QString& arvo, int16_t& lippu) {
            const QString teksti = OptioArvo(avain, o);
            if (teksti.isEmpty())
                return;
            // The box text is set first and the row's value and flag after it, so the checked
            // value is what remains. A default that fails the check stays visible in the box, but
            // its row value is empty and its flag 0.
            laatikko->setText(teksti);
            arvo = kyselymuotoon(size_t(k), teksti);
            lippu = arvo.isEmpty() ? int16_t(0) : int16_t(-1);
        };
        oletus(QStringLiteral("OletusarvoMistä"), mistä, RajausArvo1[size_t(k)], RajausLippu1[size_t(k)]);
        oletus(QStringLiteral("OletusarvoMihin"), mihin, RajausArvo2[size_t(k)], RajausLippu2[size_t(k)]);
    }
    ui::Control& rivit = kontrolli(QStringLiteral("Picture1"));
    // This runs before rajausKysy sets the height of Picture1, so the rows are measured against
    // the height the form was loaded with. The scroll bar appears only when they do not fit.
    if (ylä > rivit.Height()) {
        ui::Control& vieritys = kontrolli(QStringLiteral("VScroll1"));
        vieritys.setVisible(true);
        vieritys.setRange(0, rivit.Height());
        vieritys.setValue(1);
    }
}

// The caller's presets into the rows of their fields, checked by the rows' types.
void esiasetuksetRiveihin(const ListaAjo& ajo)
{
    // Presets come after the defaults of rivikontrollitAseta and replace them; an empty preset
    // leaves the row as it is. Flags are not touched here but when the boxes are filled.
    const QList<ListanKenttä>& kentät = ajo.kentät.kentät;
    for (qsizetype i = 0; i < kentät.size() && i < RajausRivejä; ++i) {
        const auto k = size_t(i);
        if (!kentät[i].esiarvoMistä.isEmpty())
            RajausArvo1[k] = kyselymuotoon(k, RajausarvoNäytölle(kentät[i].esiarvoMistä));
        if (!kentät[i].esiarvoMihin.isEmpty())
            RajausArvo2[k] = kyselymuotoon(k, RajausarvoNäytölle(kentät[i].esiarvoMihin));
    }
}

bool ehdotuksetKäytössä(const ListaAjo& ajo)
{
    // Proposals need a run of a single file, an open database and a true ParTulrajausArvot in the
    // first Parametrit row. A missing row or a null counts as no.
    if (ajo.useitaTiedostoja || !Tietokanta)
        return false;
    const std::unique_ptr<jet::Recordset> parametrit =
        Tietokanta->openRecordset(QStringLiteral("select ParTulrajausArvot from Parametrit"), jet::RecordsetType::Dynaset);
    if (!parametrit || parametrit->eof())
        return false;
    const QVariant arvo = parametrit->value(0).value_or(QVariant());
    return !arvo.isNull() && arvo.toBool();
}

// The value of a proposal in the form its box shows.
QString ehdotusNäytölle(size_t k, const QVariant& arvo)
{
    // The type table runs one ahead of the rows: row 0 has its type at index 1.
    if (ListanKenttienTietokantatyypit[k + 1] == TyyppiPvm)
        return arvo.isNull() ? QString() : PvmSyöttömuotoon(arvo);
    return KenttäArvo(arvo).toString().trimmed();
}

// A proposal in the row's display format; unformatted when the format does not take it (told
// once a run).
QString ehdotusMuotoiltuna(ListaAjo& ajo, size_t k, const QString& arvo)
{
    const QString& muoto = RajausArvo3[k];
    if (muoto.isEmpty())
        return arvo;
    QString muotoiltu;
    // The format is tried on a copy with a decimal point, and -1 means it was refused. The value
    // then goes to the box as it came, comma included.
    if (ArvoMuotoile(muotoiltu, QString(arvo).replace(u',', u'.'), muoto) != -1)
        return muotoiltu.trimmed();
    if (!ajo.muotovirheIlmoitettu) {
        ajo.muotovirheIlmoitettu = true;
        const QString näytettävä = muoto.trimmed().isEmpty() ? QStringLiteral("<tyhjä>") : muoto.trimmed();
        VIESTI(QStringLiteral("Tulostuksessa virheellinen muotomääritys\r\nVirheellinen muoto:'") + näytettävä +
               QStringLiteral("', arvo:'") + arvo + QStringLiteral("'\r\nTulostustiedosto:'") + ajo.tiedosto +
               u'\'');
    }
    return arvo;
}

// Proposals into the boxes; false when the list has nothing to print.
bool ehdotuksetTäytä(ListaAjo& ajo)
{
    const ListanEhdotuskysely kyselyt = ListanEhdotuskyselyRakenna(ajo);
    // The base query is opened only to see whether it has any rows. Leaving here is harmless to
    // MuutoksetOhitetaan, which is not yet set.
    if (ListanKyselyAvaa(kyselyt.pohja, false)->eof()) {
        VIESTI(QStringLiteral("Ei tulostettavia tietoja"));
        return false;
    }
    const std::unique_ptr<jet::Recordset> ääret = ListanKyselyAvaa(kyselyt.ehdotus, false);
    const int16_t edellinen = MuutoksetOhitetaan;
    // Set while the boxes are filled by code, then put back to its earlier value rather than to 0,
    // so a caller that had already set it keeps its setting.
    MuutoksetOhitetaan = -1;
    for (qsizetype p = 0; p < kyselyt.rivit.size(); ++p) {
        const int k = kyselyt.rivit[p];
        const auto rivi = size_t(k);
        const auto täytä = [&](int sarake, const QString& laatikko, QString& tallennettu, int16_t& lippu) {
            QString arvo = ehdotusNäytölle(rivi, ääret->value(sarake).value_or(QVariant()));
            // A value already in the row, from a default or a preset, wins over the proposal and
            // is flagged as given. A proposal alone fills the box and the row's value but leaves
            // the flag alone.
            if (!tallennettu.isEmpty()) {
                arvo = RajausarvoNäytölle(tallennettu);
                lippu = -1;
            }
            if (arvo.isEmpty())
                return;
            // The query value is made from the text before display formatting, so rounding or
            // padding by the format does not reach the query.
            const QString kyselyyn = kyselymuotoon(rivi, arvo);
            kontrolli(laatikko, k).setText(ehdotusMuotoiltuna(ajo, rivi, arvo));
            tallennettu = kyselyyn;
        };
        // The result has two columns for each proposed row, counted by its place p in
        // kyselyt.rivit and not by its row number: p = 0 reads columns 0 and 1, p = 3 reads 6 and
        // 7.
        täytä(int(2 * p), QStringLiteral("TulMista"), RajausArvo1[rivi], RajausLippu1[rivi]);
        täytä(int(2 * p + 1), QStringLiteral("TulMihin"), RajausArvo2[rivi], RajausLippu2[rivi]);
    }
    MuutoksetOhitetaan = edellinen;
    return true;
}

// Presets shown in the boxes and counted as given.
void esiasetuksetNäytä(const ListaAjo& ajo)
{
    for (qsizetype i = 0; i < ajo.kentät.kentät.size() && i < RajausRivejä; ++i) {
        const auto k = size_t(i);
        if (!RajausArvo1[k].isEmpty()) {
            // The row holds the query form, so it is turned back to the display form for the box.
            kontrolli(QStringLiteral("TulMista"), int(i)).setText(RajausarvoNäytölle(RajausArvo1[k]).trimmed());
            RajausLippu1[k] = -1;
        }
        if (!RajausArvo2[k].isEmpty()) {
            kontrolli(QStringLiteral("TulMihin"), int(i)).setText(RajausarvoNäytölle(RajausArvo2[k]).trimmed());
            RajausLippu2[k] = -1;
        }
    }
}

bool laatikotTäytä(ListaAjo& ajo)
{
    const Listamääritys& m = ajo.määritys;
    if (!ehdotuksetKäytössä(ajo)) {
        esiasetuksetNäytä(ajo);
        return true;
    }
    // Proposals are made only for an ungrouped list that has a print condition or names a single
    // table. A table text such as "A,B" without a condition gets none. False comes only from
    // ehdotuksetTäytä, when there is nothing to print.
    if ((!m.tulostusehto.isEmpty() || !m.taulu.contains(u',')) && m.ryhmät.isEmpty())
        return ehdotuksetTäytä(ajo);
    return true;
}

void kyselyosatNäkymälle(const ListaAjo& ajo)
{
    // These are the query parts as they stand before the user answers. An order chosen in the
    // dialog goes later into ajo.kysely only, not into TulostusJärjestys.
    TulostusEhto = ajo.kysely.ehto;
    TulostusJärjestys = ajo.kysely.järjestys;
    TulostusKentät = ajo.kysely.kentät;
    TulostusTaulu = ajo.kysely.taulu;
    TulostusKenttäLkm = int16_t(ajo.kentät.kentät.size());
    TulostusRyhmittely = ajo.kysely.ryhmittely;
}

void valinnatAseta(const ListaAjo& ajo)
{
    const Listamääritys& m = ajo.määritys;
    kontrolli(QStringLiteral("TulostusOtsikko")).setText(m.otsikko);
    const int laite = m.tulostuslaite;
    // The option's index is the device number itself. A number without a control selects nothing
    // here.
    if (ui::Control* valinta = ikkuna().control(QStringLiteral("Tulostusvalinta"), laite))
        valinta->setValue(-1);
    const bool järjestyskysymys = m.järjestyskysymys != 0;
    kontrolli(QStringLiteral("Tulostusjärjestyslabel")).setVisible(järjestyskysymys);
    kontrolli(QStringLiteral("Tulostusjärjestys")).setVisible(järjestyskysymys);
    ui::Control& järjestys = kontrolli(QStringLiteral("Tulostusjärjestys"));
    const Järjestysvalinnat valinnat = JärjestysvalinnatRakenna(ajo);
    järjestys.Clear();
    // "Oletus" takes index 0, so the real choices start at 1 and valinnat.valittu must count it
    // in. vastauksetLue relies on this when it takes only indexes above 0 as a choice.
    järjestys.AddItem(QStringLiteral("Oletus"));
    for (const QString& valinta : valinnat.valinnat)
        järjestys.AddItem(valinta);
    järjestys.setListIndex(valinnat.valittu);
    if ((m.tulMarginaalit & 3) != 0)
        kontrolli(QStringLiteral("TulrajausOtsikkoFrame")).setVisible(false);
    // The definition holds true as -1, and the absolute value turns it into option index 1; 0
    // stays 0. vastauksetLue reads option 1 back into -1 or 0.
    if (ui::Control* suunta = ikkuna().control(QStringLiteral("Tulostustapa"), std::abs(m.tulostusVaakatasossa)))
        suunta->setValue(-1);
    if (m.eiPaperinsuuntakysymystä != 0)
        kontrolli(QStringLiteral("PaperinSuuntaFrame")).setVisible(false);
    // The array order must follow the options, as entry i hides option i + 2: the first hides
    // option 2 and the last option 5.
    const bool piilotettavat[] = {m.eiTulostustaTiedostoon, m.eiSiirtoaTeksturiin, m.eiSiirtoaWordiin,
                                  m.eiSiirtoaExceliin};
    for (int i = 0; i < 4; ++i) {
        if (piilotettavat[i])
            kontrolli(QStringLiteral("Tulostusvalinta"), i + 2).setVisible(false);
    }
    kontrolli(QStringLiteral("ArvopvmFrame")).setVisible(m.arvopvm != 0);
    // Filled only when empty, so a value date answered earlier is offered again.
    if (ListanArvopvm.isEmpty())
        ListanArvopvm = PvmMuotoile(1);
    kontrolli(QStringLiteral("ArvopvmKenttä")).setText(ListanArvopvm);
    if (m.tulostuslaji == TulostuslajiTarrat)
        TarravalinnatNäytä(ajo, ikkuna());
}

void vastauksetLue(ListaAjo& ajo)
{
    Listamääritys& m = ajo.määritys;
    TulRajausform& form = ikkuna();
    // The first option that is set gives the device number. If none is set, the device of the
    // definition stays.
    for (int i = 0; i < 6; ++i) {
        if (ui::Control* valinta = form.control(QStringLiteral("Tulostusvalinta"), i); valinta && valinta->Value() != 0) {
            m.tulostuslaite = int16_t(i);
            break;
        }
    }
    m.otsikko = kontrolli(QStringLiteral("TulostusOtsikko")).Text();
    const ui::Control& järjestys = kontrolli(QStringLiteral("Tulostusjärjestys"));
    // Index 0 is the default and -1 no selection, and both keep the definition's order. A choice
    // replaces it in the definition and in the query parts alike, so the two stay the same.
    if (järjestys.ListIndex() > 0) {
        m.ensimmäinenJärjestyskenttä = järjestys.List(järjestys.ListIndex());
        m.järjestys = QStringLiteral(" order by ") + NimiHakasulkuihin(m.ensimmäinenJärjestyskenttä);
        ajo.kysely.järjestys = m.järjestys;
    }
    m.tulostusVaakatasossa = kontrolli(QStringLiteral("Tulostustapa"), 1).Value() != 0 ? int16_t(-1) : int16_t(0);
    ajo.euroina = kontrolli(QStringLiteral("TulostusEuroinaCheck")).Value() != 0;
    if (m.arvopvm != 0)
        ListanArvopvm = kontrolli(QStringLiteral("ArvopvmKenttä")).Text();
    if (m.tulostuslaji == TulostuslajiTarrat)
        TarravalinnatLue(ajo, form);
    const QString kirjoitin = form.ValittuKirjoitin();
    // Without any printer there is no name to look for.
    if (!ajo.työAuki && !kirjoitin.isEmpty() && KirjoitinAseta(kirjoitin) != 0)
        VIESTI(QStringLiteral("Kirjoitinmäärittelyssä virhe"));
}

void fontitAseta(Listamääritys& m)
{
    // The two settings work differently: TulostusFontti replaces a font the list names itself,
    // while TulostusFonttikoko is used only where the list gives no size.
    if (!TulostusFontti.isEmpty() && !m.fontti.isEmpty())
        m.fontti = TulostusFontti;
    if (TulostusFonttikoko != 0 && m.fonttikoko == 0)
        m.fonttikoko = float(TulostusFonttikoko);
}

}  // namespace

void ListanRajausvaiheet::rajausikkunaValmistele(ListaAjo&)
{
    TulRajausform& form = ikkuna();
    // A form still loaded is dropped first, so that the next file starts from a new form without
    // the rows and texts of the previous one.
    if (form.isLoaded())
        form.Unload();
    form.Load();
    kontrolli(QStringLiteral("Kirjoitin")).setCaption(TulostusKirjoittimenNimi());
}

bool ListanRajausvaiheet::rajausikkunaAuki() const
{
    const ui::Form* form = ui::forms().peek(TulRajausformNimi);
    // True only between the opening in rajausKysy and the user's answer, and only while the form
    // is still loaded.
    return RajausruudunTila == 1 && form && form->isLoaded();
}

void ListanRajausvaiheet::rajausikkunaEteen() { ikkuna().Show(); }

void ListanRajausvaiheet::rajausrivitTäytä(ListaAjo& ajo)
{
    // The rows must be cleared and built before the controls, because the defaults are checked
    // with the rows' types and formats. Without a selection dialog the rows are still built, as
    // the presets are checked against them.
    RajausrivitTyhjennä();
    RajausrivitRakenna(ajo);
    if (ajo.määritys.eiTulRajausta == 0)
        rivikontrollitAseta(ajo);
}

bool ListanRajausvaiheet::rajausKysy(ListaAjo& ajo)
{
    esiasetuksetRiveihin(ajo);
    Listamääritys& m = ajo.määritys;
    // Without a dialog nothing is asked: the presets already in the rows stand, the form is
    // unloaded and the run goes on as accepted.
    if (m.eiTulRajausta != 0) {
        ikkuna().Unload();
        fontitAseta(m);
        return true;
    }
    kontrolli(QStringLiteral("Ok")).setTabIndex(97);
    kontrolli(QStringLiteral("Peruutus")).setTabIndex(98);
    if (m.eiKysytäKenttiä) {
        for (const char* nimi : {"Nakyma", "Picture2", "VScroll1", "Tulostusjärjestyslabel", "Tulostusjärjestys",
                                 "TuljärjestysKenttä"})
            kontrolli(QString::fromUtf8(nimi)).setVisible(false);
    } else {
        kontrolli(QStringLiteral("Nakyma")).setTabIndex(99);
        // The index of the last row that has controls: 5 fields give 4, and no fields give 0,
        // which is on the form from the start.
        const int viimeinen = std::max<int>(0, int(std::min<qsizetype>(ajo.kentät.kentät.size(), RajausRivejä)) - 1);
        const ui::Control& kysymys = kontrolli(QStringLiteral("Kysymysteksti"), viimeinen);
        // The space above the first row is repeated below the last: a last row at 2000, 285 high,
        // with the first at 120 gives 2405.
        kontrolli(QStringLiteral("Picture1"))
            .setHeight(kysymys.Top() + kysymys.Height() + kontrolli(QStringLiteral("Kysymysteksti"), 0).Top());
    }
    kyselyosatNäkymälle(ajo);
    if (!laatikotTäytä(ajo)) {
        ikkuna().Unload();
        return false;
    }
    RajausruudunTila = 1;
    valinnatAseta(ajo);
    // When the dialog is skipped it counts as accepted without being shown, and the answers are
    // still read from its controls as they were filled.
    if (ajo.rajausikkunaOhitetaan) {
        RajausruudunTila = 2;
    } else {
        ikkuna().Show();
        ui::uiServices().processEvents();
        OdotaPois();
        // The loop itself changes nothing: it ends only when an event handler moves
        // RajausruudunTila away from 1.
        while (RajausruudunTila == 1)
            ui::uiServices().processEvents();
    }
    // The wait box stays up from here until the run has printed the file.
    OdotusTeksti = QStringLiteral("Tulostusmäärityksen käsittely käynnissä");
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(-2);
    ui::uiServices().processEvents();
    RuutuAvautumassa = -1;
    Odota();
    // The verdict is taken before the form is unloaded, and the answers must be read while its
    // controls still exist.
    const bool hyväksytty = RajausruudunTila == 2;
    if (hyväksytty)
        vastauksetLue(ajo);
    // The form may be gone already at this point, so it is looked up with peek and unloaded only
    // if it is loaded.
    if (ui::Form* form = ui::forms().peek(TulRajausformNimi); form && form->isLoaded())
        form->Unload();
    LokiKirjoita(QStringLiteral("Unload TulRajausform"));
    if (!hyväksytty)
        return false;
    fontitAseta(m);
    return true;
}

std::unique_ptr<jet::Recordset> ListanRajausvaiheet::kyselyAvaa(ListaAjo& ajo)
{
    const Listamääritys& m = ajo.määritys;
    // Each of these steps changes ajo, so all of them must come before the query text is built
    // from it.
    if (ajo.euroina)
        ListanEurokentätRakenna(ajo);
    if (m.arvopvm != 0)
        ListanArvopvmKäytä(ajo);
    ListanRivienEhdotLisää(ajo);
    // A null result here means that there is no list query to open, not that opening failed.
    if (m.eiKysytäKenttiä || !m.tulErikoislista.isEmpty())
        return nullptr;
    const QString sql = ListanKyselyteksti(ajo);
    // Stored before the query is opened, so the text is at hand even when the opening fails.
    ViimeisinSqlKysely = sql;
    // A chart walks the rows before the list, and a request per record counts them by moving to the
    // last: every other output reads them once, in order.
    const bool kerranLäpi = (m.tulostuslaji & 2) == 0 && m.tulErikoiskäsittely.isEmpty();
    // Bit 2 of the print kind marks a chart: kinds 1 and 4 lack it and can be read in a single
    // pass, kinds 2, 3 and 6 cannot.
    return ListanKyselyAvaa(sql, true, kerranLäpi);
}

}  // namespace zelvo
