// The report selection window's period and account rows and its right-click commands.

#include "Tulrajausaineisto.h"

#include "core/kysymykset.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "forms/selausnappaimet.h"
#include "platform/ui/FormRegistry.h"
#include "printing/tulostusrajaus.h"
#include "reports/KpTulRajausForm.h"
#include "reports/RajausvalintaForm.h"

#include <QDir>
#include <QFile>

namespace zelvo {
namespace {

const QString Yksi = QStringLiteral("YksiAikavalintakausi");

// Tests take one of two routes: they change a KpTulRajausTila directly, or they drive the real
// window through ikkunassa when key, mouse or dialog handling matters.
class Valintarivit : public test::Tulrajausaineisto {
protected:
    void SetUp() override
    {
        Tulrajausaineisto::SetUp();
        LomakeKehysAsenna();
    }
    // Reads the stored flag back as text, so the expected values are "-1" and "0" and not
    // booleans.
    static QString yksi(const KpTulRajausTila& tila) { return arvo(tila.RajausParametrit, "Tulostusvalinnat", Yksi); }
    // Finds the item by its text in that row's own list, because the same item can have another
    // index on another row. ASSERT_GE leaves only this helper, so after a failed lookup the
    // calling test goes on with the row unchanged.
    static void valitse(KpTulRajausTila& tila, int rivi, const QString& kohta, bool lisätään = false)
    {
        const int indeksi = tila.rivit[size_t(rivi)].laji.etsi(kohta);
        ASSERT_GE(indeksi, 0) << kohta.toStdString();
        tila.aikavalintaValitse(rivi, indeksi, lisätään);
    }
    // Runs the window on the request; the action runs once the window waits, then it cancels.
    void ikkunassa(const std::function<void(KpTulRajausForm&)>& toiminta)
    {
        auto& ikkuna = ui::forms().instance<KpTulRajausForm>();
        // Queued before Aloitus, which does not return until the window closes. The lambda holds
        // references to the locals and to toiminta, so it has to run inside that call.
        QTimer::singleShot(0, [&] {
            toiminta(ikkuna);
            // The action may already have closed the window; Peruutus is clicked only if it is
            // still loaded.
            if (ikkuna.isLoaded())
                ikkuna.control("Peruutus")->Click();
        });
        QString teksti = pyyntö();
        ikkuna.Aloitus(teksti);
        if (ikkuna.isLoaded())
            ikkuna.Unload();
    }
    QString tiedosto(const QString& nimi) const
    {
        QFile f(QDir(yritys.kansio()).filePath(nimi));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<none>");
    }
};

TEST_F(Valintarivit, TheListOffersWhatTheCompanyHoldsAndChoicesWriteTheirTexts)
{
    KpTulRajausTila tila = avaa();
    EXPECT_EQ(tila.rivit[0].laji.kohdat, (QStringList{"Pvm-rajaus", "Vertailukausi 01 Budjetti", "Kustannuspaikka 100 Myymälä",
                                                      "Kustannuspaikka 200 Verkko", "2011 Helmikuu", "2011 Kesäkuu"}));
    // The row gets the kind and code in lower case without the name: "Vertailukausi 01 Budjetti"
    // becomes "vertailukausi 01".
    valitse(tila, 1, "Vertailukausi 01 Budjetti");
    EXPECT_EQ(tila.rivit[1].arvot, "vertailukausi 01");

    sql("insert into Laskentakohde (Laskentakohde, Laskentakohteen_nimi) values ('AB', 'Iso')");
    sql("update Vienti set Laskentakohde='AB' where Tilinro='4000'");
    sql("update Parametrit set Tilikauden_alkupvm=37622, Suurin_pvm=37787");  // 1.1.2003, 15.6.2003
    // The update went straight to the table, so the parameters are read again before a new state
    // is built from them.
    parametritLue();
    KpTulRajausTila vuosi2003 = avaa();
    valitse(vuosi2003, 0, "Laskentakohde AB Iso");
    EXPECT_EQ(vuosi2003.rivit[0].arvot, "laskentakohde ab");
    valitse(vuosi2003, 0, "Pvm-rajaus");
    EXPECT_EQ(vuosi2003.rivit[0].arvot, "Pvm 010103..150603");
    EXPECT_EQ(yksi(vuosi2003), "-1");

    // Without postings the date range, the cost centres and the months all drop out of the list.
    // The comparison period stays and becomes the opening text of row 0.
    sql("delete from Vienti");
    KpTulRajausTila tyhjä = avaa();
    EXPECT_EQ(tyhjä.rivit[0].laji.kohdat, QStringList{"Vertailukausi 01 Budjetti"});
    EXPECT_EQ(tyhjä.rivit[0].arvot, "vertailukausi 01");
    valitse(tyhjä, 1, "Vertailukausi 01 Budjetti");
    // On rows after the first, index 0 means no choice and empties the row. Row 0 has no such
    // entry; its index 0 is the first real item.
    tyhjä.aikavalintaValitse(1, 0);
    EXPECT_EQ(tyhjä.rivit[1].arvot, "");
}

TEST_F(Valintarivit, EiDisablesTheRowsBelowAndAChoiceEnablesThemInTurn)
{
    KpTulRajausTila tila = avaa();
    // One character for each row: x when list, box, browse label and caption are all enabled, t
    // when only the caption is not, and a dash otherwise. A dash therefore also covers a row that
    // is only partly enabled.
    const auto käytössä = [&tila] {
        QString tulos;
        for (const Aikavalintarivi& rivi : tila.rivit)
            tulos += rivi.listaKäytössä && rivi.arvotKäytössä && rivi.selausKäytössä ? (rivi.otsikkoKäytössä ? u'x' : u't') : u'-';
        return tulos;
    };
    // Row 0 is filled on opening, which is why row 1 is already enabled.
    EXPECT_EQ(käytössä(), "xx----");
    valitse(tila, 1, "2011 Helmikuu");
    valitse(tila, 2, "2011 Kesäkuu");
    valitse(tila, 3, "Pvm-rajaus");
    EXPECT_EQ(käytössä(), "xxxxx-");
    // Clearing row 2 leaves row 2 itself usable but disables everything below it, including row 3,
    // which still holds its choice.
    tila.aikavalintaValitse(2, 0);
    EXPECT_EQ(käytössä(), "xxx---");
    valitse(tila, 2, "2011 Kesäkuu");  // row 3 shows an item, so row 4 follows
    EXPECT_EQ(käytössä(), "xxxxx-");

    // Typing enables the next row's box, list and "S" label, not its caption.
    tila.aikavalintaArvotAseta(4, "tositenumero 1");
    EXPECT_EQ(käytössä(), "xxxxxt");
    // Row 5 is the last one, so typing there has no next row to enable.
    tila.aikavalintaArvotAseta(5, "tositenumero 2");
    EXPECT_EQ(käytössä(), "xxxxxt");
}

TEST_F(Valintarivit, AModifierKeyAddsTheChoiceAndAPlainChoiceReplaces)
{
    KpTulRajausTila tila = avaa();
    struct Tapaus {
        QString ennen, kohta, jälkeen;
    };
    // An added code joins an existing part of the same kind after a comma, in that part's place:
    // "kustannuspaikka 100;2011 Kesäkuu" plus 200 gives "kustannuspaikka 100,200;2011 Kesäkuu".
    // Another kind, or a second month, goes to the end after a semicolon. Codes keep the order of
    // choosing, as in "02,01", and an empty row gets no separator.
    const QList<Tapaus> tapaukset{
        {"kustannuspaikka 100", "Kustannuspaikka 200 Verkko", "kustannuspaikka 100,200"},
        {"2011 Kesäkuu", "Kustannuspaikka 200 Verkko", "2011 Kesäkuu;kustannuspaikka 200"},
        {"kustannuspaikka 100;2011 Kesäkuu", "Kustannuspaikka 200 Verkko", "kustannuspaikka 100,200;2011 Kesäkuu"},
        {"vertailukausi 02", "Vertailukausi 01 Budjetti", "vertailukausi 02,01"},
        {"2011 Kesäkuu", "2011 Helmikuu", "2011 Kesäkuu;2011 Helmikuu"},
        {"", "Kustannuspaikka 100 Myymälä", "kustannuspaikka 100"},
    };
    for (const Tapaus& t : tapaukset) {
        tila.aikavalintaArvotAseta(1, t.ennen);
        valitse(tila, 1, t.kohta, true);
        EXPECT_EQ(tila.rivit[1].arvot, t.jälkeen) << t.ennen.toStdString();
    }
    tila.aikavalintaArvotAseta(1, "2011 Kesäkuu;kustannuspaikka 200");
    // Without the modifier the whole text is replaced, both of its parts and not just the month.
    valitse(tila, 1, "2011 Helmikuu");
    EXPECT_EQ(tila.rivit[1].arvot, "2011 Helmikuu");
    EXPECT_EQ(yksi(tila), "0");

    // The window takes the modifier from the keyboard state at the choice.
    ui.keyboard.control = true;
    ikkunassa([](KpTulRajausForm& ikkuna) {
        ikkuna.control("AikavalintaArvot", 0)->setText("kustannuspaikka 100");
        // Index 3 counts from zero in row 0's list, which makes it "Kustannuspaikka 200 Verkko".
        ikkuna.control("AikavalintaCombo", 0)->setListIndex(3);  // a choice, as the user's click
        EXPECT_EQ(ikkuna.control("AikavalintaArvot", 0)->Text(), "kustannuspaikka 100,200");
    });
    ui.keyboard.control = false;
}

TEST_F(Valintarivit, TheAccountRowRefusesSemicolonsAndItsQuickListHoldsPostingAccounts)
{
    QString haku;
    // The hook keeps the request text for the checks after the window has closed. It refers to the
    // local haku, so it must be reset before the test ends.
    PikaselausKoukku = [&haku](const QString& parametrit, ui::Form&, ui::Control&) { haku = parametrit; };
    ikkunassa([&](KpTulRajausForm& ikkuna) {
        ui::Control& tilit = *ikkuna.control("TilivalintaArvot", 0);
        ui::Control& rivi = *ikkuna.control("AikavalintaArvot", 1);
        // The handler takes the key by reference and swallows it by setting it to 0. The period
        // row lets the semicolon through because it separates the parts of its text.
        int16_t merkki = ';';
        ikkuna.onKeyPress(tilit, merkki);
        EXPECT_EQ(merkki, 0);
        merkki = ';';
        ikkuna.onKeyPress(rivi, merkki);
        EXPECT_EQ(merkki, ';');
        int16_t f7 = 118, vaihto = 0;
        ikkuna.onKeyDown(tilit, f7, vaihto);
        // Writing to AutoTilinro plays the part of a pick from the quick list; the number lands in
        // the box where F7 was pressed.
        ikkuna.control("AutoTilinro")->setText("1910");
        EXPECT_EQ(tilit.Text(), "1910");
    });
    PikaselausKoukku = nullptr;
    EXPECT_EQ(ToimintopyyntöArvo(haku, "Pikaselaus", "WhereEhto"), "Tyyppi=-1");
    EXPECT_EQ(ToimintopyyntöArvo(haku, "Pikaselaus", "Kentät"), "Tilinro,Tilin_nimi");
}

TEST_F(Valintarivit, ADoubleClickOpensOneEntrySelectionAtATime)
{
    ikkunassa([&](KpTulRajausForm& ikkuna) {
        ui::Control& rivi = *ikkuna.control("AikavalintaArvot", 1);
        auto& valinta = ui::forms().instance<RajausvalintaForm>();
        // Registered before the double click, since onDblClick returns only after the dialog has
        // closed.
        kun([&] { return valinta.isLoaded() && valinta.Visible(); },
            [&] {
                ikkuna.onDblClick(rivi);  // ignored while the dialog is open
                EXPECT_EQ(RajausvalintaruudunTila, 1);
                valinta.control("Ok")->Click();
            });
        ikkuna.onDblClick(rivi);
        EXPECT_EQ(rivi.Text(), "Pvm 100211<200611");
        // The label opens the same dialog. Here it ends through state 3 instead of Ok, and the row
        // keeps its earlier text.
        kun([&] { return valinta.isLoaded() && valinta.Visible(); }, [&] { RajausvalintaruudunTila = 3; });
        ikkuna.onClick(*ikkuna.control("Selauslabel", 1));
        EXPECT_EQ(rivi.Text(), "Pvm 100211<200611");
    });
}

// ---------------------------------------------------------------- the right-click commands

TEST_F(Valintarivit, PeriodRowCommandsRewriteTheRow)
{
    // Row 0 has no row before it to copy, and the formulas appear on row 2, which has two rows
    // ahead of it.
    EXPECT_EQ(KpTulRajausTila::AikavalintarivinKomennot(0), "/Debet-summat/Kredit-summat");
    EXPECT_EQ(KpTulRajausTila::AikavalintarivinKomennot(1), "/Debet-summat/Kredit-summat/Kopioi edellinen valintarivi");
    EXPECT_EQ(KpTulRajausTila::AikavalintarivinKomennot(2),
              "/Debet-summat/Kredit-summat/Kopioi edellinen valintarivi/Kaava: Sarake1-Sarake2/Kaava: Sarake1+Sarake2");

    KpTulRajausTila tila = avaa();
    struct Tapaus {
        int rivi;
        QString ennen, komento, jälkeen;
    };
    // The cases share one state and their order matters: the copy command on row 1 expects the
    // text that the second case left on row 0. A sum command replaces an earlier one whatever its
    // letter case and drops empty parts, while a formula replaces the whole text. An unknown
    // command still tidies the row, so ";x" becomes "x".
    const QList<Tapaus> tapaukset{
        {0, "Pvm 010111..150611;kredit-summat", "Debet-summat", "Pvm 010111..150611;debet-summat"},
        {0, "Pvm 010111..150611;;DEBET-summat", "Kredit-summat", "Pvm 010111..150611;kredit-summat"},
        {1, "", "Kredit-summat", "kredit-summat"},
        {2, "2011 Kesäkuu;debet-summat", "Kaava: Sarake1+Sarake2", "Sarake1+Sarake2"},
        {1, "x", "Kopioi edellinen valintarivi", "Pvm 010111..150611;kredit-summat"},
        {1, ";x", "Muu komento", "x"},
    };
    for (const Tapaus& t : tapaukset) {
        tila.aikavalintaArvotAseta(t.rivi, t.ennen);
        // The command text does not say which row it concerns, so the row must be set before the
        // call.
        tila.PopupAikavalintarivi = int16_t(t.rivi);
        tila.popupKomentoSuorita(t.komento);
        EXPECT_EQ(tila.rivit[size_t(t.rivi)].arvot, t.jälkeen) << t.komento.toStdString();
    }
}

TEST_F(Valintarivit, TheWindowsOwnEntriesNameTheShownSelectionAndTheDefault)
{
    KpTulRajausTila tila = avaa();
    // With no saved selection shown and no default set there is nothing to offer.
    EXPECT_EQ(tila.RuudunOletusPopupValikot(), "");
    tila.talletetut = {"Nimitys=Kesä\r\nOtsikko=x"};
    tila.talletettuValittu = 0;
    EXPECT_EQ(tila.RuudunOletusPopupValikot(), "/Poista rajausvalinta: Kesä/Aseta rajausvalinta oletukseksi: Kesä");
    tila.popupKomentoSuorita("Aseta rajausvalinta oletukseksi: Kesä");
    EXPECT_EQ(tila.OletusRajausvalinta, "Kesä");
    // The third entry appears only while a default is set, and it names that default.
    EXPECT_EQ(tila.RuudunOletusPopupValikot(),
              "/Poista rajausvalinta: Kesä/Aseta rajausvalinta oletukseksi: Kesä/Älä käytä oletusrajausvalintaa: Kesä");
    tila.popupKomentoSuorita("Älä käytä oletusrajausvalintaa: Kesä");
    EXPECT_EQ(tila.OletusRajausvalinta, "");
}

TEST_F(Valintarivit, ChangingTheListDefinitionKeepsTheFirstAndThePreviousVersion)
{
    const QString polku = QDir(yritys.kansio()).filePath("Oma.Lis");
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Otsikko=\"v1\"");
    // Closing flushes the text to disk before the command reads the file.
    f.close();
    TulostusTiedostoParametrit.clear();
    ToimintopyyntöAseta(TulostusTiedostoParametrit, "Tiedosto", "Nimi", polku);
    // An empty optional leaves the question window without pressing Ok, which counts as
    // cancelling. The answer is queued first because the command waits in that modal window.
    const auto muuta = [this](const std::optional<QString>& vastaus) {
        ui.modalActions.push_back([vastaus](QWidget&) {
            if (!vastaus)
                return;
            ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
            ruutu->control(QStringLiteral("KysymysRuutuMultiline"))->setText(*vastaus);
            ruutu->control(QStringLiteral("Ok"))->Click();
        });
        PopupKomento = "Muuta listamääritystä";
        ui::forms().instance<KpTulRajausForm>().PopupToimintoSuorita();
    };
    // A cancelled edit must leave no trace: the definition is unchanged, and neither the backup
    // nor the PerusLom folder is created.
    muuta(std::nullopt);
    EXPECT_EQ(tiedosto("Oma.Lis"), "Otsikko=\"v1\"");
    EXPECT_EQ(tiedosto("Oma.Bak"), "<none>");
    EXPECT_FALSE(QDir(yritys.kansio()).exists("PerusLom"));
    muuta(QString("Otsikko=\"v2\""));
    muuta(QString("Otsikko=\"v3\""));
    // Saving ends the text with a line break that the answer did not have. The backup holds the
    // version just before the last save, v2 and not v1.
    EXPECT_EQ(tiedosto("Oma.Lis"), "Otsikko=\"v3\"\r\n");
    EXPECT_EQ(tiedosto("Oma.Bak"), "Otsikko=\"v2\"\r\n");
    // One message for each of the two saves and none for the cancelled edit.
    EXPECT_EQ(viestit().size(), 2);
    EXPECT_TRUE(viestit().value(0).startsWith("Tallennettiin listamääritystiedosto: "));
    // These parameters outlive the test, so they are emptied again to keep the path from reaching
    // later tests.
    TulostusTiedostoParametrit.clear();
}

}  // namespace
}  // namespace zelvo
