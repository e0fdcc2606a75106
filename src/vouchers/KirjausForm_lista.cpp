// The entry window's journal list, its buttons and check boxes, the balance-ledger kind box, the
// browse labels beside the fields, the voucher picture, and what the window does when it closes.

#include "vouchers/KirjausForm.h"

#include "session/ohjelmatila.h"
#include "session/uudelleenkaynnistys.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "help/rtfeditori.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QHeaderView>
#include <QTableView>

namespace zelvo {

namespace {

constexpr int OkKenttä = 10;

// A setting as the settings memo keeps it: a blank before a number that is not negative.
QString Asetusteksti(int16_t arvo)
{
    return arvo < 0 ? QString::number(arvo) : u' ' + QString::number(arvo);
}

}  // namespace

void KirjausForm::PäiväkirjaSelausruutuun()
{
    // Read once: around the voucher saved last when there is one, else from the start.
    const Kirjauskytkimet kytkimet = Kirjauskytkimet::Lue();
    const bool tositteenKohdalta = Tila.EdellisenTositteenYksilöinti != 0;
    // The result stays empty both when no voucher is remembered and when the remembered one is not
    // found. The later branches therefore test tositteenKohdalta first, and only then whether a
    // row came back.
    const std::optional<int> rivi =
        tositteenKohdalta ? lista_.haeTositteenKohdalta(kytkimet, Tila.EdellisenTositteenYksilöinti) : std::nullopt;
    if (!tositteenKohdalta)
        lista_.haeAlusta(kytkimet);
    // An empty list ends here, before the column work and the query for the largest voucher, so
    // the remembered voucher stays as it was.
    if (lista_.rowCount() == 0)
        return;
    lista_.setPunaiset(KreditSummatPunaisella != 0);
    QTableView& näkymä = DbVientiselaus();
    // Hidden columns stay in the model: listanKomento still reads Tositteen_yksilöinti from the
    // current row, and the HTML and csv exports copy these hidden flags.
    näkymä.setColumnHidden(lista_.sarake(QStringLiteral("Tositteen_yksilöinti")), true);
    näkymä.setColumnHidden(lista_.sarake(QStringLiteral("Yksilöinti")), true);
    if (tositteenKohdalta) {
        if (rivi) {
            näkymä.setCurrentIndex(lista_.index(*rivi, 0));
            // Placing the row at the bottom edge keeps the entries before it in sight above it.
            näkymä.scrollTo(lista_.index(*rivi, 0), QAbstractItemView::PositionAtBottom);
        }
    } else {
        // With no voucher remembered, the largest one in the table becomes the remembered one, so
        // the next call loads the list around it. On an empty table max() gives Null, which turns
        // into 0 here and still means that none is remembered.
        auto suurin = Tietokanta->openRecordset(QStringLiteral("Select max(Tositteen_yksilöinti) from vienti "),
                                                jet::RecordsetType::Dynaset);
        if (suurin && suurin->hasCurrentRecord())
            Tila.EdellisenTositteenYksilöinti = suurin->value(0).value_or(QVariant()).toLongLong();
    }
    listanSarakkeetAseta();
}

// Widths are kept in twips, 1440 to the inch, and converted when set: at 96 dots per inch 1170
// twips make 78 pixels.
void KirjausForm::listanSarakkeetAseta()
{
    QTableView& näkymä = DbVientiselaus();
    const std::pair<const char16_t*, int> leveydet[] = {
        {u"Vienti_mk", 1170}, {u"Vienti_euro", 1170}, {u"Tilinro", 800},     {u"Pvm", 1000},
        {u"Tositelaji", 800}, {u"Tositenumero", 800}, {u"Vientiselitys", 2594},
    };
    for (const auto& [kenttä, leveys] : leveydet) {
        // A column that the current query does not give has a negative number and is passed over,
        // so one table serves lists with differing columns.
        const int sarake = lista_.sarake(QString::fromUtf16(kenttä));
        if (sarake >= 0)
            näkymä.setColumnWidth(sarake, ui::twipsToPixels(leveys));
    }
}

void KirjausForm::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("Ok")) {
        // The label's visibility is what tells the two modes apart. vientiriviKorjattavaksi shows
        // it, and from then on Ok saves over the row being corrected instead of adding a new one.
        VientiriviTalleta(kontrolli(u"KorjataanTositettaLabel").Visible() ? Vientitoiminta::Korjaus : Vientitoiminta::Uusi);
    } else if (nimi == QStringLiteral("Sulje")) {
        Unload();
    } else if (nimi == QStringLiteral("SaldoreskontratyyppiCombo")) {
        saldoreskontralajiValittu();
    } else if (nimi == QStringLiteral("Selauslabel")) {
        selauslabelClick(control.Index());
    } else if (nimi == QStringLiteral("SeuraavanTilikaudenTosite")) {
        KontrolliLostFocus(*this, &control);
        UusiTosite();
    } else if (nimi == QStringLiteral("Picture1")) {
        // The parameter text starts empty and passes through both calls, each adding one value
        // under Apukomento, before it goes to the editor together with the picture text.
        QString parametrit;
        QString arvo = QStringLiteral("Ok");
        ParametriKäsittele(QStringLiteral("Apukomento"), QStringLiteral("Nimitys"), arvo, parametrit, QStringLiteral("{Aseta}"));
        arvo = QStringLiteral("PalautaRtf");
        ParametriKäsittele(QStringLiteral("Apukomento"), QStringLiteral("Toiminto"), arvo, parametrit, QStringLiteral("{Aseta}"));
        ui::forms().instance<RtfEdit>().FormAloitus(parametrit, Tila.TositekuvaTeksti);
    } else if (onKenttä(control)) {
        // A lock of -1 lets every field react. Otherwise only the locked field does: with
        // FokusLukko at 3, a click on field 3 goes through and one on field 5 is ignored.
        if (FokusLukko == -1 || FokusLukko == control.Index()) {
            int16_t indeksi = int16_t(control.Index());
            Click(indeksi);
        }
    } else if (nimi == QStringLiteral("KirjausruudunCheck")) {
        KontrolliLostFocus(*this, &control);
    }
}

// Checks the chosen kind against the account before accepting it. Account kind 1 refuses choices 1
// and 3, and account kind 2 refuses 2 and 4. For example, kind 1 with choice 3 shows the message
// and puts the box back to 0.
void KirjausForm::saldoreskontralajiValittu()
{
    ui::Control& laji = kontrolli(u"SaldoreskontratyyppiCombo");
    const int tyyppi = laji.ListIndex();
    QString kielto;
    if (TilinSaldoreskontralaji == 1 && tyyppi == 1)
        kielto = QStringLiteral("Ostoreskontratilille ei voi kirjata MYYNTIlaskua");
    else if (TilinSaldoreskontralaji == 1 && tyyppi == 3)
        kielto = QStringLiteral("Ostoreskontratilille ei voi kirjata MYYNTIsuoritusta");
    else if (TilinSaldoreskontralaji == 2 && tyyppi == 2)
        kielto = QStringLiteral("Myyntireskontratilille ei voi kirjata OSTOlaskua");
    else if (TilinSaldoreskontralaji == 2 && tyyppi == 4)
        kielto = QStringLiteral("Myyntireskontratilille ei voi kirjata OSTOsuoritusta");
    if (!kielto.isEmpty()) {
        ViestiHuutomerkki(kielto);
        // Focus moves only when this window is the active one, so a refusal does not pull the user
        // out of another window.
        if (window() && window()->isActiveWindow())
            laji.SetFocus();
        laji.setListIndex(0);
        return;
    }
    const bool suoritus = OnSuoritus(tyyppi);
    for (ui::Control* c : {&kontrolli(u"Label", 19), &kontrolli(u"Selauslabel", 6), &kontrolli(u"TyhjennäLabel"),
                           &kontrolli(u"SaldoreskontravastavientiLabel")})
        c->setEnabled(suoritus);
    // Any accepted choice drops the allocation made so far, as it belonged to the earlier choice.
    // Code that sets the kind for a stored row must put the allocation back afterwards, and must
    // write field 12 after the kind, because kind 0 empties it.
    Tila.KohdistettavaVienti = 0;
    kontrolli(u"SaldoreskontravastavientiLabel").setCaption(QString());
    if (tyyppi == 0)
        kenttäänOhjelmasta(12, QString());
}

void KirjausForm::selauslabelClick(int indeksi)
{
    // The position is the browse label's index and the value is the field it serves: label 0
    // browses field 5 and label 4 browses field 12.
    static constexpr int Kentät[] = {5, 2, 7, 8, 12, 9};
    if (indeksi >= 0 && indeksi <= 5) {
        selaa(Kentät[indeksi]);
    } else if (indeksi == 6) {
        Saldoreskontrakohdistus(0);
    } else if (indeksi == 7 || indeksi == 8) {
        // Labels 7 and 8 act as if F7, key code 118, had been pressed in field 12 or 2. The field
        // gets the focus first, as it would with a real key press.
        const int kenttä = indeksi == 7 ? 12 : 2;
        TietoKenttä(kenttä).SetFocus();
        int16_t f7 = 118;
        kenttäNäppäinAlas(kenttä, f7, 0);
    }
}

void KirjausForm::onQueryUnload(int16_t& cancel, ui::UnloadMode mode)
{
    // Only the program's very end closes without a word; otherwise a voucher with rows typed but
    // not saved is dropped only when the user says so.
    if (mode == ui::UnloadMode::AppQuit || Tila.rivit.isEmpty())
        return;
    // Only -1 counts as yes. Any other answer sets cancel, which keeps the window open with its
    // rows, and returns the user to field 2.
    if (KysymysKylläEi(QStringLiteral("Tosite on kesken, eikä sitä ole tallennettu.\r\n"
                                      "Suljetaanko kirjausruutu ja hylätään kesken oleva tosite?"),
                       0)
        != -1) {
        cancel = -1;
        fokusKenttään(2);
    }
}

void KirjausForm::onUnload(int16_t&)
{
    ui::uiServices().processEvents();
    IkkunanPaikka(*this, 2, WinParamNro);
    const QString selitys = QStringLiteral("Tosnrot=") + LukuTekstinä(Tila.PieninTallennettuTositenro) + u'-'
                            + LukuTekstinä(Tila.SuurinTallennettuTositenro);
    // Time tracking gets a line only when at least one voucher was saved. The description gives
    // the smallest and largest number, such as Tosnrot=101-105, and mid(1) drops the first
    // character of the collected identifiers.
    if (Tila.TallennetutTositteet != 0)
        AikaseurantaTalleta(2, QStringLiteral("Tositteiden talletus"), Tila.KirjausAloitettu, QDateTime::currentDateTime(),
                            Tila.TallennetutYksilöinnit.mid(1), selitys, Tila.TallennetutTositteet, Tila.TallennetutViennit);
    asetuksetTalleta();
    ui::uiServices().processEvents();
    // Rows can still be here after the user agreed to drop them or when the whole program is
    // closing, where no question was asked. The notice goes to the main window because this one is
    // going away.
    if (!Tila.rivit.isEmpty()) {
        HuomautusNäytä(Pääikkuna, QStringLiteral("Kirjausruutu suljettiin ==> kesken ollutta tositetta ei tallennettu!"));
        zelvo::TyhjennäVientirivitaulukko(Tila);
    }
    // The calculator may still point at a control of this window. The target is cleared so that it
    // does not outlive the form, but a target on another form is left alone.
    if (LaskinKohde && &LaskinKohde->form() == this)
        LaskinKohde = {};
}

void KirjausForm::asetuksetTalleta()
{
    // The whole memo is read, two values in it are replaced, and the whole is written back, so the
    // other settings kept in the same memo survive. Both calls must work on the same text, or the
    // second would lose the first one's change.
    QString memo = KenttäLue(ParametritNro, QStringLiteral("ParametriMemo")).toString();
    QString arvo = Asetusteksti(KreditSummatPunaisella);
    ParametriKäsittele(QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella"), arvo, memo,
                       QStringLiteral("{Aseta}"));
    arvo = Asetusteksti(EhdotaEdellistäTositeselitystä);
    ParametriKäsittele(QStringLiteral("Kirjausruutu"), QStringLiteral("EhdotaEdellistäTositeselitystä"), arvo, memo,
                       QStringLiteral("{Aseta}"));
    Kirjaustapahtuma tapahtuma;
    // The record is opened for editing before the field is written and saved after it, and the
    // transaction is confirmed last.
    TauluEditoi(ParametritNro);
    KenttäTalleta(ParametritNro, QStringLiteral("ParametriMemo"), memo);
    TauluTalleta(ParametritNro);
    tapahtuma.vahvista();
}

}  // namespace zelvo
