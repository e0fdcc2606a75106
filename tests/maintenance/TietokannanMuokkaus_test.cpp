// The structure editor: the checks of a new field, its line, the fields applied with their
// property, the popup's property commands, the field print and the reorder of a table.

#include "maintenance/TietokannanMuokkaus.h"

#include "yllapito_kehys.h"

#include "database/kaikkitiedotpoista.h"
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
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"

#include <functional>
#include <tuple>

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

// A field's whole definition as text, to compare a table before and after its reorder.
QString KenttienMääritykset(const jet::TableSchema& taulu)
{
    QString teksti;
    for (const jet::FieldDef& f : taulu.fields)
        teksti += QStringLiteral("%1 %2 %3 %4 %5 %6;")
                      .arg(f.name)
                      .arg(int(f.type))
                      .arg(f.effectiveSize())
                      .arg(f.required)
                      .arg(f.allowZeroLength)
                      .arg(f.attributes);
    for (const jet::IndexDef& i : taulu.indexes)
        teksti += QStringLiteral("%1 %2 %3 %4;").arg(i.name, i.fieldsText()).arg(i.primary).arg(i.unique);
    return teksti;
}

TEST_F(Rakenne, EveryBookkeepingTableReorderedStillTakesAVoucherOfTheVoucherEntry)
{
    QStringList taulut = KirjanpidonTaulut();
    taulut << QStringLiteral("Parametrit");
    // Vouchers 1 and 2 of an empty company, the second deleted: the counter stands at 2 above the
    // largest voucher, and the next voucher takes 3, not 2 again.
    ASSERT_EQ(lukumäärä(QStringLiteral("Tosite")), 0);
    sql(QStringLiteral("insert into Tosite (Tositelaji, Tositenumero, Pvm) values ('M', 1, #3/1/2011#)"));
    sql(QStringLiteral("insert into Tosite (Tositelaji, Tositenumero, Pvm) values ('M', 2, #3/1/2011#)"));
    sql(QStringLiteral("delete from Tosite where Tositenumero = 2"));
    ASSERT_EQ(KenttäOminaisuusAseta(QStringLiteral("Vienti"), QStringLiteral("Vientiselitys"), QStringLiteral("Muoto"), 10,
                                    QStringLiteral(">")),
              -1);
    const auto rivit = [this](const QString& taulu) {
        QString teksti;
        for (const QVariantList& rivi : yritys.rivit(QStringLiteral("select * from \"%1\" order by rowid").arg(taulu)))
            for (const QVariant& solu : rivi)
                teksti += solu.toString() + u'|';
        return teksti;
    };
    QStringList ennen;
    QStringList rivitEnnen;
    for (const QString& taulu : taulut) {
        ennen << KenttienMääritykset(*Tietokanta->table(taulu));
        rivitEnnen << rivit(taulu);
    }
    const jet::TableSchema& tositteet = *Tietokanta->table(QStringLiteral("Tosite"));
    ASSERT_TRUE(tositteet.field(QStringLiteral("Yksilöinti"))->autoIncrement());
    ASSERT_FALSE(Tietokanta->table(QStringLiteral("Tositelaji"))->field(QStringLiteral("Tositelaji"))->allowZeroLength);

    for (const QString& taulu : taulut)
        ASSERT_TRUE(TauluJärjestäUudestaan(taulu)) << taulu.toStdString() << ": " << jet::lastError().description.toStdString();
    for (int i = 0; i < taulut.size(); ++i) {
        EXPECT_EQ(KenttienMääritykset(*Tietokanta->table(taulut[i])), ennen[i]) << taulut[i].toStdString();
        EXPECT_EQ(rivit(taulut[i]), rivitEnnen[i]) << taulut[i].toStdString();
    }
    EXPECT_EQ(KenttäOminaisuusArvo(QStringLiteral("Vienti"), QStringLiteral("Vientiselitys"), QStringLiteral("Muoto")),
              QStringLiteral(">"));

    // The program starts again and a voucher is saved: 1910 debit 100,00 € (594,57 mk), 3000 credit.
    avaaUudestaan();
    const auto saldo = [this](const char* tilinro) {
        return arvo(QStringLiteral("select printf('%.2f %.2f', Vuosisaldo_mk, Vuosisaldo_euro) from Tilit where Tilinro='%1'")
                        .arg(QLatin1String(tilinro)))
            .toString();
    };
    ASSERT_EQ(saldo("1910"), QStringLiteral("0.00 0.00"));
    ASSERT_EQ(saldo("3000"), QStringLiteral("0.00 0.00"));
    Tositetila tila;
    UusiTositeTila(tila, false);
    tila.tositelaji = QStringLiteral("M");
    tila.tositenumero = QStringLiteral("15");
    tila.pvm = QStringLiteral("150311");
    for (const auto& [tilinro, mk, euro] : {std::tuple{"1910", "594.57", "100"}, std::tuple{"3000", "-594.57", "-100"}}) {
        Vientirivi rivi;
        rivi.tositelaji = QStringLiteral("M");
        rivi.tositenumero = 15;
        rivi.pvm = QDate(2011, 3, 15);
        rivi.tilinro = QString::fromLatin1(tilinro);
        rivi.mk = *Currency::fromText(QString::fromLatin1(mk));
        rivi.euro = *Currency::fromText(QString::fromLatin1(euro));
        tila.rivit << rivi;
    }
    Tallennusyhteys yhteys;
    yhteys.huomautus = [](const QString&) {};
    yhteys.päiväkirjaSelausruutuun = [] {};
    ui.shown.clear();
    ASSERT_TRUE(TallennaTosite(tila, yhteys)) << (ui.shown.isEmpty() ? std::string() : ui.shown.last().text.toStdString());
    EXPECT_EQ(arvo(QStringLiteral("select Yksilöinti from Tosite where Tositenumero=15")).toLongLong(), 3);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Tositenumero=15 and Yksilöinti is not null and "
                                                                 "Tositteen_yksilöinti=3")),
              2);
    EXPECT_EQ(saldo("1910"), QStringLiteral("594.57 100.00"));
    EXPECT_EQ(saldo("3000"), QStringLiteral("-594.57 -100.00"));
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
