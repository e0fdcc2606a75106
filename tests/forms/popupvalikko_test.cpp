// The right-click menu: the command list grammar, the built-in items and the control hook.

#include "Kehys.h"

#include "core/huomautus.h"
#include "core/valitysmuuttujat.h"
#include "forms/ikkunanpinta.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "platform/print/TableData.h"
#include "platform/ui/FormSurface.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/LateBound.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

using namespace zelvo;

namespace {

// Records the menu shown and answers with a scripted choice.
class ScriptedHost : public PopupIsäntä {
public:
    // Slots are counted from one, so 5 answers with näytetty[4]. Zero leaves both output arguments
    // untouched, which stands for a menu closed without a choice.
    int16_t valitaan = 0;
    // Position inside the chosen slot's submenu, also counted from one. It is passed on only when
    // valitaan is not zero.
    int16_t alakohta = 0;
    bool onnistuu = true;
    PopupValikko näytetty;
    int kertoja = 0;
    bool näytä(const PopupValikko& valikko, int16_t& valittu, int16_t& valinta) override
    {
        // The menu is copied, so a test can still read its items after the call that showed it has
        // returned.
        näytetty = valikko;
        ++kertoja;
        if (valitaan != 0) {
            valittu = valitaan;
            valinta = alakohta;
        }
        return onnistuu;
    }
    // Captions of the visible items at indexes 3 to 18, the window's own slots. The built-in items
    // before them and the submenu slot at index 19 are left out, so a test reads those directly.
    QStringList omat() const
    {
        QStringList tekstit;
        for (int i = 3; i < 19; ++i) {
            if (näytetty[size_t(i)].näkyvä)
                tekstit << näytetty[size_t(i)].teksti;
        }
        return tekstit;
    }
    // Item j of the edit submenu, which sits in the third slot. j starts at one to match alakohta;
    // zero would give an index outside the list.
    const PopupKohta& muokkaa(int j) const { return näytetty[2].alakohdat[size_t(j - 1)]; }
};

class KomentoForm : public test::KehysForm, public ui::PopupToiminnot, public ui::FormSurfaceEvents {
public:
    KomentoForm() : KehysForm(QStringLiteral("KomentoForm")) {}
    QStringList ajetut;
    // Notes the command and then clears the globals, which marks it as handled. Without the
    // clearing a caller would still find the command in PopupKomento.
    void PopupToimintoSuorita() override
    {
        ajetut << PopupKomento;
        PopupKomento.clear();
        PopupValittu = 0;
    }
    // A press on the bare window brings its own command list, whatever PopupKomentolista holds.
    // The leading slash leaves an empty entry, which makes no menu item.
    int16_t onFormMouseDown(int16_t painike, int16_t vaihto, double, double) override
    {
        return IkkunanPinnanKomennot(*this, QStringLiteral("/Poista"), painike, vaihto);
    }
};

class Popup : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        PopupIsäntäAseta(&host);
    }
    // Goes through the same two steps as a window: the list is put in the global
    // PopupKomentolista, then the menu is asked for with button 2, the right one. A vaihto other
    // than zero stands for a held modifier key.
    int16_t oikea(ui::Form& lomake, ui::Control* kontrolli, const QString& lista, int16_t vaihto = 0)
    {
        PopupKomentolista = lista;
        return PopupValikkoNäytä(lomake, kontrolli, 0, 0, 2, vaihto);
    }
    ScriptedHost host;
};

TEST_F(Popup, OnlyAPlainRightClickShowsTheMenu)
{
    // A command left from an earlier menu is planted first, so the last check shows that refused
    // clicks do not leave an old command for the window to run.
    PopupKomento = "vanha";
    EXPECT_EQ(oikea(form(), &c("Teksti"), "Komento", 1), 0);
    EXPECT_EQ(PopupValikkoNäytä(form(), &c("Teksti"), 0, 0, 1, 0), 0);
    EXPECT_EQ(host.kertoja, 0);
    EXPECT_EQ(PopupKomento, "");
}

TEST_F(Popup, GrammarOfTheCommandList)
{
    // Slot 5 is index 4. The list splits into two empty entries, two commands and a last empty
    // entry; the empty ones are dropped, so the commands land at indexes 3 and 4. The choice is
    // then reported as command 5 - 3 = 2.
    host.valitaan = 5;
    EXPECT_EQ(oikea(form(), &c("Teksti"), "//Kysy projekti/(check)Kredit-summat punaisella/"), -1);
    EXPECT_EQ(host.omat(), QStringList({"Kysy projekti", "Kredit-summat punaisella"}));
    EXPECT_FALSE(host.näytetty[3].valittu);
    // The prefix "(check)" ticks the item and is cut from both the caption and the reported
    // command.
    EXPECT_TRUE(host.näytetty[4].valittu);
    EXPECT_EQ(PopupKomento, "Kredit-summat punaisella");
    EXPECT_EQ(PopupValittu, 2);

    host.valitaan = 0;
    // A zero character at the end of a command greys the item out and is not part of the caption.
    // The QChar is added separately because a zero inside a plain literal would end the string
    // there.
    oikea(form(), &c("Teksti"), QStringLiteral("Etsi") + QChar(0) + "/Muu");
    EXPECT_EQ(host.näytetty[3].teksti, "Etsi");
    EXPECT_FALSE(host.näytetty[3].käytössä);

    QStringList pitkä;
    for (int i = 1; i <= 20; ++i)
        pitkä << QString("K%1").arg(i);
    // Of twenty commands K1 to K15 get slots of their own and K16 to K20 go to the submenu at
    // index 19. Choosing slot 20 and its third item therefore gives number 15 + 3 = 18, and the
    // command is reported as if it had stood in the menu itself.
    host.valitaan = 20;
    host.alakohta = 3;
    oikea(form(), &c("Teksti"), pitkä.join('/'));
    EXPECT_EQ(host.omat(), pitkä.mid(0, 15)) << "the host has room for sixteen";
    EXPECT_EQ(host.näytetty[19].teksti, "Muut komennot");
    QStringList ylivuoto;
    for (const PopupKohta& kohta : host.näytetty[19].alakohdat)
        ylivuoto << kohta.teksti;
    EXPECT_EQ(ylivuoto, pitkä.mid(15));
    EXPECT_EQ(PopupKomento, "K18");
    EXPECT_EQ(PopupValittu, 18);
    EXPECT_EQ(PopupAlakomento, "");
}

TEST_F(Popup, SubmenuShowsTenAndReportsItsCaptionAndItem)
{
    // An entry of the form "Alavalikko:caption:item|item" fills slot 20. The colon ends only the
    // first two parts, so "3000 Myynti:kotimaa" stays whole. Unlike an overflow item, the choice
    // keeps the number 20, with the caption in PopupKomento and the item in PopupAlakomento.
    host.valitaan = 20;
    host.alakohta = 2;
    oikea(form(), &c("Teksti"), "Etsi/Alavalikko:Käsitellyt tilit:1910 Pankki|3000 Myynti:kotimaa");
    EXPECT_EQ(PopupValittu, 20);
    EXPECT_EQ(PopupKomento, "Käsitellyt tilit");
    EXPECT_EQ(PopupAlakomento, "3000 Myynti:kotimaa");
    EXPECT_EQ(host.omat(), QStringList({"Etsi"}));

    // The host still answers slot 20 but with no item in it. The twelve entries a to l are cut to
    // the first ten.
    host.alakohta = 0;
    oikea(form(), &c("Teksti"), "Alavalikko:Tilit:a|b|c|d|e|f|g|h|i|j|k|l");
    EXPECT_EQ(host.näytetty[19].alakohdat.size(), 10u);
    EXPECT_EQ(PopupValittu, 0) << "a submenu opened and dismissed chose nothing";
    EXPECT_EQ(PopupKomento, "");
    // A shorter list straight after the full one shows that no items of the previous submenu are
    // carried over.
    oikea(form(), &c("Teksti"), "Alavalikko:Tilit:a|b|c");
    EXPECT_EQ(host.näytetty[19].alakohdat.size(), 3u);
}

TEST_F(Popup, BuiltInItemsFollowTheControl)
{
    // The field is empty, so there is nothing to cut (1) or copy (2), and with an empty clipboard
    // nothing to paste (3).
    oikea(form(), &c("Teksti"), "");
    EXPECT_TRUE(host.omat().isEmpty());
    EXPECT_FALSE(host.muokkaa(1).käytössä);
    EXPECT_FALSE(host.muokkaa(2).käytössä);
    EXPECT_FALSE(host.muokkaa(4).käytössä);
    EXPECT_FALSE(host.muokkaa(3).käytössä) << "nothing on the clipboard";
    EXPECT_FALSE(host.muokkaa(10).näkyvä) << "single-line box";

    ui.clipboard[zelvo::ui::ClipboardFormat::Text] = "x";
    c("Moni").setText("rivi");
    oikea(form(), &c("Moni"), "");
    EXPECT_TRUE(host.muokkaa(1).käytössä);
    EXPECT_TRUE(host.muokkaa(3).käytössä);
    EXPECT_TRUE(host.muokkaa(10).näkyvä);

    c("Teksti").setText("salainen");
    c("Teksti").setPasswordChar("*");
    oikea(form(), &c("Teksti"), "");
    EXPECT_FALSE(host.muokkaa(1).käytössä);
    EXPECT_FALSE(host.muokkaa(2).käytössä);
    EXPECT_FALSE(host.muokkaa(5).käytössä);
    // The scripted host can choose an item that was shown disabled, which a real menu would not
    // allow. The clipboard keeping its "x" shows that the text stays out of it even when the copy
    // item is reported as chosen.
    host.valitaan = 3;
    host.alakohta = 2;
    oikea(form(), &c("Teksti"), "");
    EXPECT_EQ(ui.clipboard.value(zelvo::ui::ClipboardFormat::Text), "x") << "a masked field is never copied";
}

TEST_F(Popup, EditItemsActOnTheControl)
{
    // Slot 3 holds the edit submenu, and alakohta then picks the action: 2 copies, 1 cuts, 3
    // pastes. These are the menu's own actions, so the call answers -1 but PopupValittu stays 0
    // and the window has no command to run.
    host.valitaan = 3;
    c("Teksti").setText("abc");
    host.alakohta = 2;
    EXPECT_EQ(oikea(form(), &c("Teksti"), ""), -1);
    EXPECT_EQ(ui.clipboard.value(zelvo::ui::ClipboardFormat::Text), "abc");
    EXPECT_EQ(PopupValittu, 0);
    host.alakohta = 1;
    c("Teksti").setText("def");
    oikea(form(), &c("Teksti"), "");
    EXPECT_EQ(c("Teksti").Text(), "");
    EXPECT_EQ(ui.clipboard.value(zelvo::ui::ClipboardFormat::Text), "def");
    host.alakohta = 3;
    // The paste is limited by the field description like typed keys are. The hook gives a length
    // of ten, so the three letters cut above fit back into the emptied field.
    form().kuvausAseta = [] { KenttäPituus = 10; };
    oikea(form(), &c("Teksti"), "");
    EXPECT_EQ(c("Teksti").Text(), "def") << "pasted through the key filter";

    print::TableData taulukko;
    // Starts as true so that the false expected for the list box must come from the hook call and
    // not from the initial value.
    bool vaaka = true;
    runkoKoukut().tekstiEsikatseluun = [&](const print::TableData& t, bool v) {
        taulukko = t;
        vaaka = v;
        return true;
    };
    c("Lista").AddItem("eka");
    c("Lista").AddItem("toka");
    host.alakohta = 10;
    oikea(form(), &c("Lista"), "");
    EXPECT_EQ(taulukko.columns, print::parseTableString("500|15000;").columns);
    // A list prints one row an item, with a running number from one in the first column. The
    // clipboard gets the bare items without numbers, each ended by a line break.
    EXPECT_EQ(taulukko.rows, print::parseTableString("500|15000;|1 eka;|2 toka;;").rows);
    EXPECT_FALSE(vaaka);
    EXPECT_EQ(ui.clipboard.value(zelvo::ui::ClipboardFormat::Text), "eka\r\ntoka\r\n");
    EXPECT_EQ(c("Huomautusteksti").Caption(), "Teksti tulostettu esikatseluruutuun ja kopioitu leiketauluun");

    // A text with the table string's own separators prints whole in its one row.
    c("Moni").setText("Maksu; ks. lasku 12|3");
    oikea(form(), &c("Moni"), "");
    EXPECT_TRUE(vaaka);
    // Stops the test here if there is no row, because the next line reads rows[0].
    ASSERT_EQ(taulukko.rows.size(), 1u);
    EXPECT_EQ(taulukko.rows[0], QStringList({"", "Maksu; ks. lasku 12|3"}));

    host.alakohta = 9;
    Datahakemisto = "/data";
    oikea(form(), &c("Teksti"), "");
    EXPECT_TRUE(ui.lastText().startsWith("Tietoja käsiteltävästä ruudusta (formista)\r\nFormin nimi=KehysForm\r\n"));
}

TEST_F(Popup, FieldHelpAnswersZeroAndDismissAnswersMinusOne)
{
    // Counts the calls of the help hook. Slot 1 is handled inside the menu, and the answer 0 sets
    // it apart from the -1 that a command or a dismissed menu gives.
    int ohjeita = 0;
    runkoKoukut().kenttäOhje = [&](ui::Form&, ui::Control*) { ++ohjeita; };
    host.valitaan = 1;
    EXPECT_EQ(oikea(form(), &c("Teksti"), "Komento"), 0);
    EXPECT_EQ(ohjeita, 1);
    // A real choice comes first so that PopupKomento is filled; only then does the dismissed menu
    // show that it empties the old command.
    host.valitaan = 4;
    oikea(form(), &c("Teksti"), "Komento");
    EXPECT_EQ(PopupKomento, "Komento");
    host.valitaan = 0;
    EXPECT_EQ(oikea(form(), &c("Teksti"), "Komento"), -1);
    EXPECT_EQ(PopupKomento, "");
    EXPECT_EQ(PopupValittu, 0);
}

TEST_F(Popup, MainWindowOffersTheKeyboardReset)
{
    // The window's name alone makes it the main window here. The item is added although the
    // command list is empty, and it is reported like a command of the window, as number 1.
    auto& pää = ui::forms().create<test::KehysForm>(PääikkunaNimi);
    pää.Load();
    host.valitaan = 4;
    oikea(pää, pää.control("Teksti"), "");
    EXPECT_EQ(host.omat(), QStringList({"Resetoi näppäimistö"}));
    EXPECT_EQ(PopupKomento, "Resetoi näppäimistö");
    EXPECT_EQ(PopupValittu, 1);
    QCoreApplication::processEvents();
}

TEST_F(Popup, GridItemsAreAddedAndRunTheirOwnActions)
{
    // The hook decides what counts as a grid, so a plain button can play the part and no grid
    // widget is needed.
    runkoKoukut().onkoTaulukko = [](const ui::Control& k) { return k.Name() == "Nappi"; };
    int esikatselut = 0;
    runkoKoukut().taulukkoEsikatseluun = [&](ui::Form&, ui::Control&) { ++esikatselut; };
    // With no commands from the window the two grid items take indexes 3 and 4, so slot 4 is the
    // preview. The menu runs it through the hook and clears PopupKomento, leaving the form nothing
    // to run twice.
    host.valitaan = 4;
    EXPECT_EQ(oikea(form(), &c("Nappi"), ""), -1);
    EXPECT_EQ(host.omat(), QStringList({"Tulosta taulukko esikatseluun", "Tallenna taulukon tiedot xml-tiedostoon"}));
    EXPECT_EQ(esikatselut, 1);
    EXPECT_EQ(PopupKomento, "");
    EXPECT_EQ(PopupKomentolista, "") << "the grid items go to a working copy only";
}

// A grid whose window already fills the host's room still offers its own two items.
TEST_F(Popup, GridItemsStayReachableAfterFifteenOfTheWindows)
{
    runkoKoukut().onkoTaulukko = [](const ui::Control& k) { return k.Name() == "Nappi"; };
    int tallennukset = 0;
    runkoKoukut().taulukkoXmlTiedostoon = [&](ui::Form&, ui::Control&) { ++tallennukset; };
    QStringList omat;
    for (int i = 1; i <= 15; ++i)
        omat << QString("K%1").arg(i);
    // Fifteen commands take the window's room, so both grid items move to the submenu at slot 20.
    // Its second item is the xml export, which must still run its hook and not be reported as
    // command 17.
    host.valitaan = 20;
    host.alakohta = 2;
    EXPECT_EQ(oikea(form(), &c("Nappi"), omat.join('/')), -1);
    EXPECT_EQ(host.omat(), omat);
    ASSERT_EQ(host.näytetty[19].alakohdat.size(), 2u);
    EXPECT_EQ(host.näytetty[19].alakohdat[1].teksti, "Tallenna taulukon tiedot xml-tiedostoon");
    EXPECT_EQ(tallennukset, 1);
    EXPECT_EQ(PopupKomento, "");
    EXPECT_EQ(PopupValittu, 0);
}

TEST_F(Popup, MouseDownHookRunsTheFormsCommand)
{
    auto& lomake = ui::forms().create<KomentoForm>();
    lomake.Load();
    ui::Control* teksti = lomake.control("Teksti");
    host.valitaan = 4;
    PopupKomentolista = "Poista";
    // The refused call leaves PopupKomentolista as it was: the next call runs "Poista" without the
    // list being set again.
    EXPECT_EQ(KontrolliMouseDown(lomake, teksti, 2, 0), 0) << "no database open";
    EXPECT_EQ(host.kertoja, 0);

    // The value -1 lets one mouse press through without an open database. The hook sets it back to
    // 0, so the exception does not reach later presses.
    HiiriTapahtumaOhita = -1;
    EXPECT_EQ(KontrolliMouseDown(lomake, teksti, 2, 0), -1);
    EXPECT_EQ(HiiriTapahtumaOhita, 0);
    EXPECT_EQ(lomake.ajetut, QStringList({"Poista"}));
    EXPECT_EQ(PopupKomentolista, "");

    yritysAvaa();
    PopupKomentolista = "Poista";
    // The type of the skip code matters. The number -1 shows the menu but leaves the choice in
    // PopupKomento, while the text "-1" further down is no skip code and the form's command runs.
    EXPECT_EQ(KontrolliMouseDown(lomake, teksti, 2, 0, QVariant(-1)), 0);
    EXPECT_EQ(lomake.ajetut.size(), 1) << "skip code -1 leaves the command to the caller";
    EXPECT_EQ(PopupKomento, "Poista");
    PopupKomentolista = "Poista";
    EXPECT_EQ(KontrolliMouseDown(lomake, teksti, 2, 0, QVariant(QStringLiteral("-1"))), -1);
    EXPECT_EQ(lomake.ajetut.size(), 2);
    EXPECT_EQ(KontrolliMouseDown(form(), &c("Teksti"), 2, 0), -1) << "a form without commands is no error";
}

TEST_F(Popup, TheWindowsSurfaceOffersItsCommandsAndItsControlsDoNot)
{
    auto& lomake = ui::forms().create<KomentoForm>();
    lomake.Load();
    lomake.Show();
    yritysAvaa();
    QWidget* ikkuna = lomake.window();
    // A point just inside the lower right corner. The assertion after it makes sure that no
    // control lies there; otherwise the press below would test a control's menu and not the
    // window's.
    const QPoint pinta(ikkuna->width() - 2, ikkuna->height() - 2);
    ASSERT_EQ(ikkuna->childAt(pinta), nullptr);

    QWidget* teksti = lomake.control("Teksti")->widget();
    // The press goes through real Qt events, so it could also travel up from the control to its
    // window. The count of one shows that the window does not open a second menu for it.
    QTest::mousePress(teksti, Qt::RightButton, {}, teksti->rect().center());
    QTest::mouseRelease(teksti, Qt::RightButton, {}, teksti->rect().center());
    EXPECT_EQ(host.kertoja, 1) << "the control's own menu, once";
    EXPECT_TRUE(host.omat().isEmpty());
    lomake.ajetut.clear();  // the closed menu still hands the form an empty command

    // Slot 4 is now the first command from the list given in onFormMouseDown. It is run by the
    // form during the press itself.
    host.valitaan = 4;
    QTest::mousePress(ikkuna, Qt::RightButton, {}, pinta);
    QTest::mouseRelease(ikkuna, Qt::RightButton, {}, pinta);
    EXPECT_EQ(host.kertoja, 2);
    EXPECT_EQ(host.omat(), QStringList({"Poista"}));
    EXPECT_EQ(lomake.ajetut, QStringList({"Poista"}));
}

}  // namespace
