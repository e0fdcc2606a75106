// The entry window's right-click commands: the base commands of the fields and labels (two
// toggles, the dimension questions, the XML read), the rows grid's delete and correct, and the
// journal list's prints and exports.

#include "vouchers/KirjausForm.h"

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "help/rtfeditori.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfReader.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "printing/excelvienti.h"
#include "printing/grafiikkatulostus.h"
#include "printing/rtfkirjeet.h"
#include "printing/ruudukkovienti.h"
#include "printing/wordvienti.h"
#include "vouchers/lisarivit.h"
#include "vouchers/rajausarvolista.h"

#include <QTableView>
#include <QTextEdit>

namespace zelvo {

namespace {

// These three are only the beginnings of commands, with the column, voucher or account following
// in the menu text. listanKomento therefore compares the start of the command instead of the
// whole.
const QString ArvotSarakkeesta = QStringLiteral("Tallenna arvot sarakkeesta");
const QString Muistiotosite = QStringLiteral("Tulosta muistiotosite tositteesta");
const QString Pääkirjaselaus = QStringLiteral("Pääkirjaselaus tilistä ");

// A slash begins each command in the list, and a setting that is on gets a check mark, as in
// "/(check)Kredit-summat punaisella". PopupToimintoSuorita compares the bare text without either.
QString Valinta(bool päällä, const QString& komento)
{
    return (päällä ? QStringLiteral("/(check)") : QStringLiteral("/")) + komento;
}

// The journal list's records, as the exports and the value list read them.
std::unique_ptr<jet::Recordset> ListanTietueet()
{
    // Without an open database there is nothing to read, and the caller must check for null.
    if (!Tietokanta)
        return nullptr;
    // The query runs anew with the switches read now, so an export takes the records from the
    // database and not the rows already loaded in the list.
    return Tietokanta->openRecordset(PäiväkirjaSelausSql(Kirjauskytkimet::Lue()), jet::RecordsetType::Dynaset);
}

}  // namespace

// Adds to the command list without emptying it, so that callers can join these commands to others.
// The caller must clear the list first when it starts a new menu.
void KirjausForm::PopupPerustoiminnot()
{
    PopupKomentolista += Valinta(EhdotaEdellistäTositeselitystä != 0, QStringLiteral("Ehdota ed. tositeselitystä"));
    PopupKomentolista += Valinta(KreditSummatPunaisella != 0, QStringLiteral("Kredit-summat punaisella"));
    // A field is offered for asking only while it is shown but disabled. Once the command has
    // enabled it, the command drops out of the next menu.
    const auto kysyttävä = [](const ui::Control& c) { return c.Visible() && !c.Enabled(); };
    if (kysyttävä(kontrolli(u"ProjektiFrame")))
        PopupKomentolista += QStringLiteral("/Kysy projekti");
    if (kysyttävä(TietoKenttä(7)))
        PopupKomentolista += QStringLiteral("/Kysy kustannuspaikka");
    if (kysyttävä(TietoKenttä(8)))
        PopupKomentolista += QStringLiteral("/Kysy laskentakohde");
    if (Tila.ViimeinenRivi() == -1)
        PopupKomentolista += QStringLiteral("/Lue tositteet xml-tiedostosta");
}

// The window's own background offers the base commands.
int16_t KirjausForm::onFormMouseDown(int16_t button, int16_t shift, double, double)
{
    // Without this, the commands of the previous menu would stay in front of the new ones.
    PopupKomentolista.clear();
    PopupPerustoiminnot();
    return KontrolliMouseDown(*this, nullptr, button, shift);
}

void KirjausForm::onFormMouseMove(int16_t button, int16_t shift, double, double)
{
    KontrolliMouseMove(*this, nullptr, button, shift);
}

void KirjausForm::PopupToimintoSuorita()
{
    // A copy is taken because the XML branch clears PopupKomento before its work begins.
    const QString komento = PopupKomento;
    if (komento == QStringLiteral("Poista vientirivi")) {
        vientiriviPoista();
    } else if (komento == QStringLiteral("Korjaa vientiriviä")) {
        vientiriviKorjattavaksi(RivigridinRivi);
    } else if (komento == QStringLiteral("Kysy projekti")) {
        kontrolli(u"ProjektiFrame").setEnabled(true);
    } else if (komento == QStringLiteral("Kysy kustannuspaikka")) {
        // The field's caption, the field and its browse label are enabled together. Browse label 2
        // opens field 7, and label 3 below opens field 8, as selauslabelClick maps them.
        for (ui::Control* c : {&kontrolli(u"Label", 7), &TietoKenttä(7), &kontrolli(u"Selauslabel", 2)})
            c->setEnabled(true);
    } else if (komento == QStringLiteral("Kysy laskentakohde")) {
        for (ui::Control* c : {&kontrolli(u"Label", 8), &TietoKenttä(8), &kontrolli(u"Selauslabel", 3)})
            c->setEnabled(true);
    } else if (komento == QStringLiteral("Ehdota ed. tositeselitystä")) {
        ehdotusVaihda();
    } else if (komento == QStringLiteral("Kredit-summat punaisella")) {
        punaisetVaihda();
    } else if (komento == QStringLiteral("Lue tositteet xml-tiedostosta")) {
        PopupKomento.clear();
        LueTositteetXmlTiedostosta();
    } else {
        listanKomento(komento);
    }
    // The choice is reset after every command, including one that matched nothing or was declined
    // by the user.
    PopupValittu = 0;
}

void KirjausForm::listanKomento(const QString& komento)
{
    QTableView& näkymä = DbVientiselaus();
    // The row is -1 when the list has no current row. The commands that export the whole list do
    // not use it.
    const int rivi = näkymä.currentIndex().row();
    if (komento == QStringLiteral("Näytä memo-kentän arvo")) {
        QString parametrit;
        QString arvo = QStringLiteral("Näkymä");
        ParametriKäsittele(QStringLiteral("Apukomento"), QStringLiteral("Toiminto"), arvo, parametrit, QStringLiteral("{Aseta}"));
        arvo = QStringLiteral("Ok");
        ParametriKäsittele(QStringLiteral("Apukomento"), QStringLiteral("Nimitys"), arvo, parametrit, QStringLiteral("{Aseta}"));
        // The editor works on a local copy of the cell's text, so the list keeps its own value.
        QString teksti = lista_.teksti(rivi, VientiselausSarake);
        ui::forms().instance<RtfEdit>().FormAloitus(parametrit, teksti);
        return;
    }
    if (komento.startsWith(Pääkirjaselaus)) {
        // The full command goes along because the account is part of its text.
        IkkunaAvaa(QStringLiteral("PääkirjaselausTilistä"), {komento});
        return;
    }
    if (komento.left(Muistiotosite.size()) == Muistiotosite) {
        const QString tosite = LukuTekstinä(LukuTekstistä(lista_.teksti(rivi, lista_.sarake(QStringLiteral("Tositteen_yksilöinti")))));
        IkkunaAvaa(QStringLiteral("MuistiotositeTulosta"), {tosite, QStringLiteral("0")});
        return;
    }
    // The records are fetched only after the commands that need just the current row have
    // returned.
    std::unique_ptr<jet::Recordset> tietueet = ListanTietueet();
    if (!tietueet)
        return;
    if (komento.left(ArvotSarakkeesta.size()) == ArvotSarakkeesta) {
        RajausarvolistaTallenna(*tietueet, VientiselausSarake, Käynnistyshakemisto, this);
    } else if (komento == QStringLiteral("Siirrä tiedot Exceliin")) {
        SiirräExceliin(*tietueet, QString());
    } else if (komento == QStringLiteral("Siirrä tiedot Wordiin")) {
        SiirräWordiin(*tietueet, QString());
    } else if (komento == QStringLiteral("Muu tulostus (rtf-teksti)")) {
        RtfKirjeetTulosta(*tietueet, QString());
    } else if (komento == QStringLiteral("Graafinen tulostus")) {
        GrafiikkaTulosta(*tietueet, QString(), QString(), QString());
    } else if (komento == QStringLiteral("Tallenna HTML-muodossa") || komento == QStringLiteral("Tallenna csv-muodossa")) {
        // The grid's exports read a grid: the list's columns as the window shows them.
        grid::DataGrid ruudukko;
        // The grid reads through a plain pointer. The recordset is declared before it and so is
        // destroyed after it, which keeps the pointer valid for the grid's whole life.
        ruudukko.bind(tietueet.get());
        // Hidden flags are copied by column number, so the records must have their columns in the
        // same order as the list.
        for (int sarake = 0; sarake < lista_.columnCount(); ++sarake)
            ruudukko.setColumnHidden(sarake, näkymä.isColumnHidden(sarake));
        if (komento == QStringLiteral("Tallenna HTML-muodossa"))
            TallennaHtml(ruudukko, QString());
        else
            TallennaCsv(ruudukko, QString());
    }
}

void KirjausForm::vientiriviPoista()
{
    if (KysymysKylläEi(QStringLiteral("Poistetaanko vientirivi tallennettavasta tositteesta"), 0) == 0)
        return;
    // The row is read after the question has been answered, and the range check covers a grid with
    // no current row.
    const int rivi = TositteenViennit().row();
    if (rivi < 0 || rivi >= Tila.rivit.size())
        return;
    // The row's rich description leaves with it. The automatic counter-entries of a typed row
    // deleted (after its VAT rows) stay as rows of their own: no other row makes them again when
    // it is corrected.
    const Vientirivi poistettu = Tila.rivit.takeAt(rivi);
    if (!poistettu.automaattivienti) {
        // The deleted row is already out, so its followers begin at its old place. Say it stood at
        // 2 with one VAT row and two counter-entries: these are now at 2, 3 and 4. The code loop
        // steps past the VAT row to 3, and the next loop clears the automatic mark on 3 and 4,
        // stopping at the first row that lacks it. The codes must come in the same order as the
        // VAT rows stand.
        qsizetype i = rivi;
        for (int16_t koodi : AlvRivienKoodit(poistettu.alvKoodi))
            if (i < Tila.rivit.size() && Tila.rivit[i].alvKoodi == koodi)
                ++i;
        for (; i < Tila.rivit.size() && Tila.rivit[i].automaattivienti; ++i)
            Tila.rivit[i].automaattivienti = false;
    }
    // Numbers run from 1 without gaps, so they are rewritten before the voucher is recalculated
    // from the remaining rows.
    for (qsizetype i = 0; i < Tila.rivit.size(); ++i)
        Tila.rivit[i].rivinumero = int(i) + 1;
    VientiriviTalleta(Vientitoiminta::Uudelleenlaske);
}

void KirjausForm::vientiriviKorjattavaksi(int r)
{
    if (r < 0 || r >= Tila.rivit.size())
        return;
    // Writing the fields below sets off their handlers, so the values come from a copy that no
    // change to Tila.rivit can alter midway.
    const Vientirivi rivi = Tila.rivit[r];
    // The row number tells which row is being corrected, and the visible label makes onClick save
    // it as a correction.
    Tila.KorjattavaRivi = r;
    kontrolli(u"KorjataanTositettaLabel").setVisible(true);
    // Each text runs the field's change handling: the account fills its VAT choices, the euros
    // give the marks, and the number and date written after the type replace its proposal.
    TietoKenttä(5).setText(rivi.tositelaji);
    TietoKenttä(0).setText(LukuTekstinä(rivi.tositenumero));
    TietoKenttä(1).setText(PvmMuotoile(1, rivi.pvm));
    TietoKenttä(2).setText(rivi.tilinro);
    TietoKenttä(14).setText(SummaTekstiksi(rivi.euro.toDouble()).trimmed());
    TietoKenttä(4).setText(rivi.selitys);
    // A row without rich text puts its plain description in the editor, so the editor never keeps
    // the text of an earlier row.
    if (auto* editori = kontrolli(u"TXTextControl", 4).widgetAs<QTextEdit>())
        rtf::setRichText(*editori->document(), rivi.selitysRtf.isEmpty() ? rivi.selitys : rivi.selitysRtf);
    // The five dimensions go to fields 7 to 11 in order, dimension 0 to field 7 and dimension 4 to
    // field 11.
    for (int i = 0; i < 5; ++i)
        TietoKenttä(7 + i).setText(rivi.dimensiot[size_t(i)]);
    // The kind comes before the customer number because choosing kind 0 empties field 12.
    kontrolli(u"SaldoreskontratyyppiCombo").setListIndex(rivi.saldoreskontratyyppi);
    TietoKenttä(12).setText(rivi.saldoreskontraAsnro);
    kontrolli(u"KirjausruudunCheck", 0).setValue(rivi.täsmäytetty ? 1 : 0);
    kontrolli(u"KirjausruudunCheck", 1).setValue(rivi.tarkastettava ? 1 : 0);
    // A quantity of zero is shown as an empty field.
    TietoKenttä(13).setText(rivi.määrä != 0 ? LukuTekstinä(rivi.määrä) : QString());
    // The kind written above forgot any allocation: the row keeps its own, described again.
    if (rivi.kohdistus != 0) {
        Tila.KohdistettavaVienti = rivi.kohdistus;
        Saldoreskontrakohdistus(1);
    }
    ui::Control& alv = kontrolli(u"AlvProsenttiCombo");
    // The percentage is sought by its text among the choices that the account filled in above, so
    // this must follow the writing of field 2. When none matches, the current choice stays.
    for (int i = 0; i < alv.ListCount(); ++i) {
        if (alv.List(i) == rivi.alvProsentti) {
            alv.setListIndex(i);
            break;
        }
    }
    fokusKenttään(2);
}

// Turning the proposal off leaves the description field as it is. Turning it on writes the
// previous description at once, replacing what is in field 6, unless there is none yet; the
// setting stays on in either case.
void KirjausForm::ehdotusVaihda()
{
    if (EhdotaEdellistäTositeselitystä != 0) {
        EhdotaEdellistäTositeselitystä = 0;
        return;
    }
    EhdotaEdellistäTositeselitystä = -1;
    if (Tila.EdellinenTositeselitys.isEmpty())
        return;
    TietoKenttä(6).setText(Tila.EdellinenTositeselitys);
    if (auto* editori = kontrolli(u"TXTextControl", 6).widgetAs<QTextEdit>())
        rtf::setRichText(*editori->document(),
                         Tila.EdellinenTositeselitysRtf.isEmpty() ? Tila.EdellinenTositeselitys : Tila.EdellinenTositeselitysRtf);
}

void KirjausForm::punaisetVaihda()
{
    if (KreditSummatPunaisella == 0) {
        // The setting changes before the fields are coloured, because the colouring goes by its
        // value.
        KreditSummatPunaisella = -1;
        MuutetaankoVäriPunaiseksi(3);
        MuutetaankoVäriPunaiseksi(14);
    } else {
        // 2 turns the fields black and not bold before the setting goes off.
        KreditSummatPunaisella = 2;
        MuutetaankoVäriPunaiseksi(3);
        MuutetaankoVäriPunaiseksi(14);
        KreditSummatPunaisella = 0;
    }
    // The list, the rows grid and the fields are coloured separately, so each must be refreshed.
    // The list is only repainted, with no new query, which keeps its rows and current position.
    lista_.setPunaiset(KreditSummatPunaisella != 0);
    TositteenViennit().ReBind();
    DbVientiselaus().viewport()->update();
}

}  // namespace zelvo
