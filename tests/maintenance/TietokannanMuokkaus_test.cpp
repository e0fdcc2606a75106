// The structure editor: the checks of a new field, its line, the fields applied with their
// property, the popup's property commands, the field print and the reorder of a table.

#include "maintenance/TietokannanMuokkaus.h"

#include "yllapito_kehys.h"

#include "database/kenttaominaisuudet.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "maintenance/kenttatulostus.h"
#include "maintenance/kentanlisays.h"
#include "maintenance/taulunjarjestys.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/print/PrintDocument.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "printing/tulostustyo.h"

#include <functional>

namespace zelvo::test {
namespace {

TEST(UusiKentta, ChecksInTheirOrder)
{
    struct Tapaus {
        const char* nimi;
        int tyyppi;
        const char* pituus;
        const char* virhe;
        const char* tarkistettu;
        int tulosPituus;
    };
    for (const Tapaus& t : {
             Tapaus{"  Asiakasnro ", 10, "30", "", "Asiakasnro", 30},
             Tapaus{"Päivä_2", 4, "55", "", "Päivä_2", 0},
             Tapaus{"Uusi_kenttä", 8, "", "", "Uusi_kenttä", 0},
             Tapaus{"   ", 10, "30", "Kentän nimi ei saa olla tyhjä", "", 0},
             Tapaus{"Asiakas nro", 10, "30", "Kentän nimessä on virheellinen merkki:  ", "Asiakas nro", 0},
             Tapaus{"Hinta€", 5, "", "Kentän nimessä on virheellinen merkki: €", "Hinta€", 0},
             Tapaus{"Uusi_kenttä", 0, "0", "Virheellinen kentän tyyppi", "Uusi_kenttä", 0},
             Tapaus{"Kuva", 9, "", "Virheellinen kentän tyyppi", "Kuva", 0},
             Tapaus{"Pitkä", 10, "10000", "", "Pitkä", 10000},
             Tapaus{"Pitkä", 10, "10001", "Virheellinen tekstikentän pituus", "Pitkä", 0},
             Tapaus{"Pitkä", 10, "0", "Virheellinen tekstikentän pituus", "Pitkä", 0},
         }) {
        QString nimi = QString::fromUtf8(t.nimi);
        int pituus = -1;
        EXPECT_EQ(UusiKenttäTarkista(nimi, t.tyyppi, QString::fromUtf8(t.pituus), pituus), QString::fromUtf8(t.virhe))
            << t.nimi;
        EXPECT_EQ(nimi, QString::fromUtf8(t.tarkistettu)) << t.nimi;
        if (!*t.virhe) {
            EXPECT_EQ(pituus, t.tulosPituus) << t.nimi;
        }
    }
    const LisättyKenttä kenttä{QStringLiteral("Asiakasnro"), 10, 1, 30};
    EXPECT_EQ(LisättyKenttäRivi(kenttä), QStringLiteral("Asiakasnro/ 10/ 1/ 30"));
    const LisättyKenttä luettu = LisättyKenttäLue(LisättyKenttäRivi(kenttä));
    EXPECT_EQ(luettu.nimi, kenttä.nimi);
    EXPECT_EQ(luettu.tyyppi, 10);
    EXPECT_EQ(luettu.taulupaikka, 1);
    EXPECT_EQ(luettu.pituus, 30);
}

class Rakenne : public Yllapitokanta {
protected:
    TietokannanMuokkaus& editori() { return ui::forms().instance<TietokannanMuokkaus>(); }
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) { return *editori().control(nimi, indeksi); }
    void avaa(const QString& taulut, std::function<void()> toimi)
    {
        ui.modalActions.push_back([toimi](QWidget&) { toimi(); });
        QString pyyntö = QStringLiteral("{Tietokanta=[Taulut=\"") + taulut + QStringLiteral("\"]}");
        editori().TietokannanMuokkausAloita(pyyntö);
    }
};

TEST_F(Rakenne, AddedFieldsExistAfterTheChangeMarkedAsOwn)
{
    QStringList rivit;
    bool vieritys = false;
    avaa(QStringLiteral("Tilit,Tosite,Puuttuva,Vienti,Parametrit"), [&] {
        vieritys = c(QStringLiteral("HScroll1")).Visible();
        EXPECT_EQ(c(QStringLiteral("TaulunNimi"), 2).Caption(), QStringLiteral("Vienti"));
        editori().onActivate();
        EXPECT_EQ(c(QStringLiteral("TaulunKentät"), 0).ListIndex(), 0);
        // Uusi kenttä with the type left unset is refused; the name itself would pass.
        c(QStringLiteral("UusiKenttä")).Click();
        EXPECT_EQ(c(QStringLiteral("KentänNimi")).Text(), QStringLiteral("Uusi_kenttä"));
        c(QStringLiteral("LisääKenttä")).Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen kentän tyyppi"));
        c(QStringLiteral("KentänNimi")).setText(QStringLiteral("Asiakasnro"));
        c(QStringLiteral("KentänTyyppi")).setListIndex(10);
        editori().onClick(c(QStringLiteral("KentänTyyppi")));
        c(QStringLiteral("KentänPituus")).setText(QStringLiteral("30"));
        c(QStringLiteral("LisääKenttä")).Click();
        EXPECT_FALSE(c(QStringLiteral("LisääKenttä")).Enabled());
        c(QStringLiteral("UusiKenttä")).Click();
        c(QStringLiteral("KentänNimi")).setText(QStringLiteral("Arvio"));
        c(QStringLiteral("KentänTyyppi")).setListIndex(5);
        c(QStringLiteral("LisääKenttä")).Click();
        for (int i = 0; i < c(QStringLiteral("LisätytKentät")).ListCount(); ++i)
            rivit << c(QStringLiteral("LisätytKentät")).List(i);
        c(QStringLiteral("SuoritaTietokannanMuutos")).Click();
    });
    EXPECT_TRUE(vieritys);
    const QString tilit = QString::number(TilitNro);
    EXPECT_EQ(rivit, (QStringList{QStringLiteral("Asiakasnro/ 10/ ") + tilit + QStringLiteral("/ 30"),
                                  QStringLiteral("Arvio/ 5/ ") + tilit + QStringLiteral("/ 0")}));
    EXPECT_TRUE(ohjelmaLoppui());
    avaaUudestaan();
    const jet::FieldDef* kenttä = Tietokanta->table(QStringLiteral("Tilit"))->field(QStringLiteral("Asiakasnro"));
    ASSERT_TRUE(kenttä);
    EXPECT_EQ(kenttä->type, jet::DataType::Text);
    EXPECT_EQ(kenttä->size, 30);
    EXPECT_EQ(KenttäOminaisuusArvo(QStringLiteral("Tilit"), QStringLiteral("Asiakasnro"), QStringLiteral("Käsittelytapa")), QStringLiteral("Oma"));
    EXPECT_EQ(KenttäOminaisuusArvo(QStringLiteral("Tilit"), QStringLiteral("Arvio"), QStringLiteral("Käsittelytapa")), QStringLiteral("Oma"));
}

TEST_F(Rakenne, ThreeTablesNeedNoScrollBarAndCancelChangesNothing)
{
    const QString ennen = sisältö();
    bool vieritys = true;
    avaa(QStringLiteral("Tilit,Tosite,Vienti"), [&] {
        vieritys = c(QStringLiteral("HScroll1")).Visible();
        c(QStringLiteral("Peruutus")).Click();
    });
    EXPECT_FALSE(vieritys);
    EXPECT_FALSE(ohjelmaLoppui());
    EXPECT_EQ(sisältö(), ennen);
}

TEST_F(Rakenne, PopupMarksAFieldAndRefusesWithoutOne)
{
    avaa(QStringLiteral("Tilit"), [&] {
        editori().PopupTaulu = QStringLiteral("Tilit");
        editori().PopupKenttä = QStringLiteral("Tilin_nimi");
        PopupKomento = QStringLiteral("Määritä itsemääritellyksi kentäksi");
        editori().PopupToimintoSuorita();
        EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Määritys muutettu")));
        editori().PopupKenttä.clear();
        PopupKomento = QStringLiteral("Muotomääritys");
        editori().PopupToimintoSuorita();
        EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe määrityksen muutoksessa"))) << ui.lastText().toStdString();
        EXPECT_TRUE(PopupKomento.isEmpty());
    });
    EXPECT_EQ(KenttäOminaisuusArvo(QStringLiteral("Tilit"), QStringLiteral("Tilin_nimi"), QStringLiteral("Käsittelytapa")), QStringLiteral("Oma"));
}

TEST_F(Rakenne, ReorderKeepsRowsIndexesAndFieldProperties)
{
    ASSERT_EQ(KenttäOminaisuusAseta(QStringLiteral("Tilit"), QStringLiteral("Tilin_nimi"), QStringLiteral("Muoto"), 10,
                                    QStringLiteral(">")),
              -1);
    ASSERT_EQ(KenttäOminaisuusAseta(QStringLiteral("Tilit"), QStringLiteral("Tilinro"), QStringLiteral("Käsittelytapa"), 10,
                                    QStringLiteral("Oma")),
              -1);
    const QList<QVariantList> rivit = yritys.rivit(QStringLiteral("select * from Tilit order by Tilinro"));
    const QList<jet::IndexDef> indeksit = Tietokanta->table(QStringLiteral("Tilit"))->indexes;

    ASSERT_TRUE(TauluJärjestäUudestaan(QStringLiteral("Tilit"))) << jet::lastError().description.toStdString();

    EXPECT_EQ(yritys.rivit(QStringLiteral("select * from Tilit order by Tilinro")), rivit);
    const jet::TableSchema* taulu = Tietokanta->table(QStringLiteral("Tilit"));
    ASSERT_TRUE(taulu);
    ASSERT_EQ(taulu->indexes.size(), indeksit.size());
    for (int i = 0; i < indeksit.size(); ++i) {
        EXPECT_EQ(taulu->indexes[i].name, indeksit[i].name);
        EXPECT_EQ(taulu->indexes[i].fieldsText(), indeksit[i].fieldsText());
    }
    EXPECT_FALSE(Tietokanta->table(ApuTaulunNimi));
    EXPECT_EQ(KenttäOminaisuusArvo(QStringLiteral("Tilit"), QStringLiteral("Tilin_nimi"), QStringLiteral("Muoto")), QStringLiteral(">"));
    EXPECT_EQ(KenttäOminaisuusArvo(QStringLiteral("Tilit"), QStringLiteral("Tilinro"), QStringLiteral("Käsittelytapa")), QStringLiteral("Oma"));
}

TEST_F(Rakenne, AFailedReorderLeavesTheTableAsItWas)
{
    raaka(QStringLiteral("create table \"Aputaulu\" (x)"));
    const QString ennen = sisältö();
    EXPECT_FALSE(TauluJärjestäUudestaan(QStringLiteral("Tilit")));
    EXPECT_EQ(sisältö(), ennen);
}

TEST_F(Rakenne, FieldPrintListsFieldsAndIndexesOnThePage)
{
    rakennetuloste::TaulunKentätEsikatseluun(QStringLiteral("Tositelaji"));
    auto dokumentti = TulostusPinta().document();
    ASSERT_TRUE(dokumentti);
    const QString sivu = dokumentti->pageTexts(1).join(u'\n');
    for (const char* teksti : {"Taulun 'Tositelaji' kenttien tulostus", "Kenttä", "Tyyppi", "Tositelaji",
                               "Teksti, pituus=", "Indeksikentän nimi", "Kentät"})
        EXPECT_TRUE(sivu.contains(QString::fromUtf8(teksti))) << teksti << "\n" << sivu.toStdString();
}

}  // namespace
}  // namespace zelvo::test
