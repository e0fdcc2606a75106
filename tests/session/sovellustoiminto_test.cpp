/*
 * Tests the dispatcher that receives a request as one text of sections and keys, acts on the word
 * in Toiminto/Perustoiminto and writes its answer back into the same text. A return of -1 or 0 is
 * checked together with the answer keys, the recorded boxes and the recorded window openings. Some
 * requests also depend on globals such as PopupKomento and ViimeisinVaihtotila, which a test sets
 * before the call. Tests that need company parameters or tables build a database, the others only
 * the temporary folder.
 */
#include "sovellustoiminto_kanta.h"

#include "session/sovellustoiminto.h"
#include "session/sovellustoiminto_taulut.h"
#include "database/taulut.h"
#include "forms/popupvalikko.h"
#include "forms/ruutunappain.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yrityskanta;

// Builds the smallest request, holding the word alone; tests add further keys to the returned text
// before sending it.
QString pyyntö(const QString& sana)
{
    QString teksti;
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), sana);
    return teksti;
}

// Reads the place where the field and order lists are answered; other requests answer under
// sections of their own.
QString paluuarvo(const QString& teksti)
{
    return ToimintopyyntöArvo(teksti, QStringLiteral("Sovelluksesta"), QStringLiteral("TulostuksenPaluuarvo"));
}

TEST(SovellusToiminto, RequestWordsInAnyCaseAndNothingElse)
{
    // No database is needed, but the fixture also installs the dispatcher's hooks and records the
    // boxes.
    Yrityskanta kanta(false);
    for (const QString& sana : {QStringLiteral("oletustyhjätietokanta"), QStringLiteral("OletusTyhjätietokanta"),
                               QStringLiteral("OLETUSTYHJÄTIETOKANTA")}) {
        // A fresh request for each spelling, since the call writes its answer into the text.
        QString teksti = pyyntö(sana);
        EXPECT_EQ(SovellusToiminto(teksti), -1) << sana.toStdString();
        EXPECT_EQ(ToimintopyyntöArvo(teksti, QStringLiteral("OletusTyhjätietokanta"), QStringLiteral("Paluuarvo")),
                  QStringLiteral("Tyhjä_Perustilikartta.mdb"));
    }
    // The word is compared whole, so a blank at its end makes it unknown: the result is 0 and the
    // text stays as it was.
    QString perässäVäli = pyyntö(QStringLiteral("MUUTTUJA "));
    const QString ennen = perässäVäli;
    EXPECT_EQ(SovellusToiminto(perässäVäli), 0);
    EXPECT_EQ(perässäVäli, ennen);
    // Having the section of a known request is not enough; without Perustoiminto nothing is done,
    // and no empty answer is added.
    QString ilmanToimintoa = QStringLiteral("{Muuttuja=[Nimi=\"#xkunmk\"]}");
    EXPECT_EQ(SovellusToiminto(ilmanToimintoa), 0);
    EXPECT_EQ(ilmanToimintoa, QStringLiteral("{Muuttuja=[Nimi=\"#xkunmk\"]}"));
    // These words are left to others: 0 tells the caller that the request was not handled here.
    for (const QString& muu : {QStringLiteral("TableUpdate"), QStringLiteral("Selaa Tosite"), QStringLiteral("Puuselaus"),
                              QStringLiteral("RTF"), QStringLiteral("KysyArvo"), QStringLiteral("RyhmienYlläpito")}) {
        QString teksti = pyyntö(muu);
        EXPECT_EQ(SovellusToiminto(teksti), 0) << muu.toStdString();
    }
}

TEST(SovellusToiminto, CurrencySuffixFromTheProcessingCurrency)
{
    {
        // Kept in its own block so that this fixture is destroyed before the next is made; both
        // set the same globals, and the destructor of the first would otherwise undo the settings
        // of the second.
        Yrityskanta ilman(false);
        // Without an open database the suffix falls back to mk.
        EXPECT_EQ(KäsittelyvaluutanPääte(), QStringLiteral("mk"));
        QString teksti = pyyntö(QStringLiteral("SqlKyselyTietokenttä"));
        EXPECT_EQ(SovellusToiminto(teksti), -1);
        EXPECT_TRUE(ToimintopyyntöArvo(teksti, QStringLiteral("SqlKysely"), QStringLiteral("Oletusarvo"))
                        .contains(QStringLiteral(", vienti_mk, vientiselitys")));
    }
    Yrityskanta kanta;
    // The parameter value 1 switches the suffix to euro, which then turns up inside field names:
    // Vienti_mk becomes Vienti_euro in the list below.
    kanta.parametri(QStringLiteral("Käsittelyvaluutta"), QStringLiteral("1"));
    EXPECT_EQ(KäsittelyvaluutanPääte(), QStringLiteral("euro"));
    QString teksti = pyyntö(QStringLiteral("PÄIVÄKIRJAKENTÄT"));
    EXPECT_EQ(SovellusToiminto(teksti), -1);
    EXPECT_EQ(paluuarvo(teksti), QStringLiteral("Vienti.Tositenumero,Vienti.Pvm,Tilinro,Vienti_euro,Vientiselitys"));
    // An empty answer removes the key.
    ToimintopyyntöAseta(teksti, QStringLiteral("Muuttuja"), QStringLiteral("Arvo"), QStringLiteral("vanha"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), QStringLiteral("Muuttuja"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Muuttuja"), QStringLiteral("Nimi"), QStringLiteral("#XKUNMK"));
    EXPECT_EQ(SovellusToiminto(teksti), -1);
    // The request is handled, hence -1, yet the variable has no value, and the key disappears
    // instead of staying behind as "vanha".
    EXPECT_FALSE(teksti.contains(QStringLiteral("Arvo=")));
}

TEST(SovellusToiminto, FieldAndOrderListsWithVoucherTypes)
{
    Yrityskanta kanta;
    // -1 is the database's true. With voucher types in use Vienti.Tositelaji joins the lists; the
    // diary fields in the currency test, where the parameter is not set, begin with
    // Vienti.Tositenumero.
    kanta.parametri(QStringLiteral("Tositelajit_käytössä"), QStringLiteral("-1"));
    const QString crlf = QStringLiteral("\r\n");
    // Each pair is a request word and the exact text expected for it. The order choices are lines
    // that each end in CR LF, the last one included. In the ledger's choices "Pvm,tositenumero"
    // stands both first and last, and this repetition is part of the expected answer.
    const QList<std::pair<QString, QString>> tapaukset = {
        {QStringLiteral("PÄIVÄKIRJAKENTÄT"), QStringLiteral("Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Pvm,Tilinro,Vienti_mk,Vientiselitys")},
        {QStringLiteral("PÄIVÄKIRJATULOSTUSJÄRJESTYS"), QStringLiteral("Vienti.Tositelaji,Vienti.Tositenumero")},
        {QStringLiteral("PÄIVÄKIRJAJÄRJESTYSVALINNAT"),
         QStringLiteral("Tositelaji,tositenumero") + crlf + QStringLiteral("Tositelaji,pvm,tositenumero") + crlf +
             QStringLiteral("Tositenumero,pvm") + crlf + QStringLiteral("Pvm,tositelaji,tositenumero") + crlf +
             QStringLiteral("Pvm,tositenumero") + crlf},
        {QStringLiteral("PÄÄKIRJAKENTÄT"), QStringLiteral("Tilinro,Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Pvm,Vienti_mk,Vientiselitys")},
        {QStringLiteral("PÄÄKIRJATULOSTUSJÄRJESTYS"), QStringLiteral("Vienti.Tilinro,Vienti.Tositelaji,Vienti.pvm,Vienti.Tositenumero")},
        {QStringLiteral("PÄÄKIRJAJÄRJESTYSVALINNAT"),
         QStringLiteral("Pvm,tositenumero") + crlf + QStringLiteral("Tositelaji,pvm,tositenumero") + crlf +
             QStringLiteral("Tositelaji,tositenumero") + crlf + QStringLiteral("Tositenumero,pvm") + crlf +
             QStringLiteral("Pvm,tositelaji,tositenumero") + crlf + QStringLiteral("Pvm,tositenumero") + crlf},
        {QStringLiteral("TILILUETTELOKENTÄT"), QStringLiteral("Tilinrolajittelu;Otsikko=Tilin_nro,Tilin_nimi")},
        {QStringLiteral("TULOSLASKELMATULOSTUSKENTÄT"), QStringLiteral("Vienti.Pvm")},
        {QStringLiteral("TASEENTULOSTUSKENTÄT"), QStringLiteral("Vienti.Pvm")},
        {QStringLiteral("SALDOLUETTELONTULOSTUSKENTÄT"), QStringLiteral("Tilit.Tilinro,Vienti.Pvm")},
        {QStringLiteral("SALDORESKONTRANTULOSTUSJÄRJESTYS"),
         QStringLiteral("Vienti.Tilinro,Vienti.Saldoreskontra_asnro,Vienti.pvm,Vienti.Saldoreskontratos_yksilöinti")},
        {QStringLiteral("SALDORESKONTRAKENTÄT"), QStringLiteral("Vienti.Tilinro,Vienti.Saldoreskontra_asnro,Vienti.Pvm")},
    };
    for (const auto& [sana, odotettu] : tapaukset) {
        // Sent in lower case, so the comparison has to fold Ä and Ö as well as the plain letters.
        QString teksti = pyyntö(sana.toLower());
        EXPECT_EQ(SovellusToiminto(teksti), -1) << sana.toStdString();
        EXPECT_EQ(paluuarvo(teksti), odotettu) << sana.toStdString();
    }
}

TEST(SovellusToiminto, PrintNamesStartTheirProcedures)
{
    Yrityskanta kanta;
    // Filled by the registered procedures, which refer to this local list; they must be
    // unregistered before the test returns.
    QList<std::pair<QString, QStringList>> kutsut;
    const QStringList rutiinit = {
        QStringLiteral("PäiväkirjaTulosta"), QStringLiteral("PääkirjaTulosta"), QStringLiteral("TililuetteloTulosta"),
        QStringLiteral("SaldoreskontraTulosta"), QStringLiteral("SaldoreskontraLaskuittainTulosta"),
        QStringLiteral("TuloslaskelmaTaseTulosta"), QStringLiteral("ArvonlisäverolaskelmaTulosta"),
        QStringLiteral("KausiveroilmoitusTulosta"), QStringLiteral("TaseErittelytTulosta"), QStringLiteral("TunnusluvutTulosta"),
        QStringLiteral("VerokoodittomatTilitTulosta"), QStringLiteral("VerolomakekooditTulosta"),
        QStringLiteral("Verolomakkeet2010Tulosta"), QStringLiteral("Verolomakkeet2011Tulosta"), QStringLiteral("TasekirjaTulosta")};
    for (const QString& nimi : rutiinit)
        PyyntörutiiniRekisteröi(nimi, [&kutsut, nimi](QString& p, const QStringList& a) {
            // Kokonaan is read from the request at the moment of the call, so the check also shows
            // that it was set before the procedure started. The mode arguments follow it in the
            // order given.
            kutsut << std::pair{nimi, QStringList{ToimintopyyntöArvo(p, QStringLiteral("Tulostus"), QStringLiteral("Kokonaan"))} + a};
        });
    struct Tapaus {
        QString tulostusnimi;
        QString rutiini;
        QStringList odotettu;  // Kokonaan, then the mode arguments
    };
    // Several names share a procedure and differ in the first argument: tuloslaskelma, tase,
    // saldoluettelo and tuloslaskelmataselaskelma pass 0, 1, 2 and 3. An empty first value means
    // that Kokonaan is not set for that print. The names are written in mixed case because their
    // case must not matter either.
    const QList<Tapaus> tapaukset = {
        {QStringLiteral("Päiväkirja"), QStringLiteral("PäiväkirjaTulosta"), {QStringLiteral("-1")}},
        {QStringLiteral("PÄÄKIRJA"), QStringLiteral("PääkirjaTulosta"), {QStringLiteral("-1")}},
        {QStringLiteral("tililuettelo"), QStringLiteral("TililuetteloTulosta"), {QString()}},
        {QStringLiteral("saldoreskontra"), QStringLiteral("SaldoreskontraTulosta"), {QStringLiteral("-1")}},
        {QStringLiteral("saldoreskontralistaavoimista"), QStringLiteral("SaldoreskontraLaskuittainTulosta"), {QStringLiteral("-1")}},
        {QStringLiteral("tuloslaskelma"), QStringLiteral("TuloslaskelmaTaseTulosta"), {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0")}},
        {QStringLiteral("tase"), QStringLiteral("TuloslaskelmaTaseTulosta"), {QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("0")}},
        {QStringLiteral("saldoluettelo"), QStringLiteral("TuloslaskelmaTaseTulosta"), {QStringLiteral("-1"), QStringLiteral("2"), QStringLiteral("0")}},
        {QStringLiteral("tuloslaskelmataselaskelma"), QStringLiteral("TuloslaskelmaTaseTulosta"), {QStringLiteral("-1"), QStringLiteral("3"), QStringLiteral("0")}},
        {QStringLiteral("arvonlisäverolaskelma"), QStringLiteral("ArvonlisäverolaskelmaTulosta"), {QString()}},
        {QStringLiteral("kausiveroilmoitus"), QStringLiteral("KausiveroilmoitusTulosta"), {QString()}},
        {QStringLiteral("taseerittelyt"), QStringLiteral("TaseErittelytTulosta"), {QStringLiteral("-1")}},
        {QStringLiteral("tunnusluvut"), QStringLiteral("TunnusluvutTulosta"), {QStringLiteral("-1")}},
        {QStringLiteral("verokoodittomat"), QStringLiteral("VerokoodittomatTilitTulosta"), {QStringLiteral("-1")}},
        {QStringLiteral("verolomakekoodit"), QStringLiteral("VerolomakekooditTulosta"), {QStringLiteral("-1")}},
        {QStringLiteral("verolomake6b2010"), QStringLiteral("Verolomakkeet2010Tulosta"), {QStringLiteral("-1"), QStringLiteral("2")}},
        {QStringLiteral("verolomake6b2011"), QStringLiteral("Verolomakkeet2011Tulosta"), {QStringLiteral("-1"), QStringLiteral("2")}},
        {QStringLiteral("tyvi-aineisto_verolomakkeista"), QStringLiteral("Verolomakkeet2011Tulosta"), {QStringLiteral("-1"), QStringLiteral("9")}},
        {QStringLiteral("tasekirja"), QStringLiteral("TasekirjaTulosta"), {QString()}},
    };
    for (const Tapaus& tapaus : tapaukset) {
        // Each case is judged by its own call alone.
        kutsut.clear();
        QString teksti = pyyntö(QStringLiteral("TulErikoiskäsittely"));
        ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("Tulostusnimi"), tapaus.tulostusnimi);
        EXPECT_EQ(SovellusToiminto(teksti), -1) << tapaus.tulostusnimi.toStdString();
        // ASSERT rather than EXPECT, because the next lines read the first element, which must
        // exist.
        ASSERT_EQ(kutsut.size(), 1) << tapaus.tulostusnimi.toStdString();
        EXPECT_EQ(kutsut[0].first, tapaus.rutiini);
        EXPECT_EQ(kutsut[0].second, tapaus.odotettu) << tapaus.tulostusnimi.toStdString();
    }
    kutsut.clear();
    QString tuntematon = pyyntö(QStringLiteral("TULERIKOISKÄSITTELY"));
    // A known word with an unknown print name counts as not handled and starts no procedure.
    ToimintopyyntöAseta(tuntematon, QStringLiteral("Toiminto"), QStringLiteral("Tulostusnimi"), QStringLiteral("muu"));
    EXPECT_EQ(SovellusToiminto(tuntematon), 0);
    EXPECT_TRUE(kutsut.isEmpty());
    // Removes the procedures that refer to the local list, which ends with this test.
    for (const QString& nimi : rutiinit)
        PyyntörutiiniRekisteröi(nimi, nullptr);
}

TEST(SovellusToiminto, MonthlyAndChangeColumns)
{
    Yrityskanta kanta;
    QString teksti = pyyntö(QStringLiteral("TULERIKOISKÄSITTELY"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("Tulostusnimi"), QStringLiteral("tuloslaskelma_kk"));
    SovellusToiminto(teksti);
    // The count is written with a leading blank here, while the change columns further down give a
    // plain "3"; both spellings are compared exactly.
    EXPECT_EQ(ToimintopyyntöArvo(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm")), QStringLiteral(" 1"));
    EXPECT_EQ(ToimintopyyntöArvo(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti0")),
              QStringLiteral("Yhteensä mk"));
    // Column 0 is the total over all months: a subquery tied to the account of the outer row,
    // which counts entries of type 0 only.
    EXPECT_EQ(ToimintopyyntöArvo(teksti, QStringLiteral("Tulostusmääritys"), QStringLiteral("SqlSaldovalinnat0")),
              QStringLiteral("(select sum(vienti.vienti_mk) from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro)"));
    // The column texts and formulas are prepared in the request along with the mark for a complete
    // print.
    EXPECT_EQ(ToimintopyyntöArvo(teksti, QStringLiteral("Tulostus"), QStringLiteral("Kokonaan")), QStringLiteral("-1"));

    QString muutos = pyyntö(QStringLiteral("TULERIKOISKÄSITTELY"));
    ToimintopyyntöAseta(muutos, QStringLiteral("Toiminto"), QStringLiteral("Tulostusnimi"), QStringLiteral("tase_muutos"));
    SovellusToiminto(muutos);
    // Three columns numbered from 0, so index 1 is the middle one.
    EXPECT_EQ(ToimintopyyntöArvo(muutos, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm")), QStringLiteral("3"));
    EXPECT_EQ(ToimintopyyntöArvo(muutos, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti1")),
              QStringLiteral("Muutos\r\ntilikaudella"));
    // The change is the year's balance less the opening balance: with 500 and 200 the column shows
    // 300.
    EXPECT_EQ(ToimintopyyntöArvo(muutos, QStringLiteral("Tulostusmääritys"), QStringLiteral("SqlSaldovalinnat1")),
              QStringLiteral("Vuosisaldo_mk-Alkusaldo_mk"));
}

TEST(SovellusToiminto, OwnStatementDefinitionsSortedWithCommas)
{
    Yrityskanta kanta;
    // Written in the reverse of the expected order, so that the answer cannot come out right
    // merely by following the order of creation.
    kanta.tiedosto(QStringLiteral("b.mää"), "x");
    kanta.tiedosto(QStringLiteral("A.mää"), "x");
    QString teksti = pyyntö(QStringLiteral("OmatLaskentamääritykset"));
    EXPECT_EQ(SovellusToiminto(teksti), -1);
    // Each name is followed by a comma, the last one too, so a reader that splits the list gets an
    // empty last item.
    EXPECT_EQ(paluuarvo(teksti), QStringLiteral("A.mää,b.mää,"));
}

TEST(SovellusToiminto, TablesAndGroupNames)
{
    Yrityskanta kanta;
    QString pääkentät = pyyntö(QStringLiteral("Taulun_pääkentät"));
    // The table is named by its slot number written as text.
    ToimintopyyntöAseta(pääkentät, QStringLiteral("Taulun_pääkentät"), QStringLiteral("Taulunro"), QString::number(SaldoreskontraNro));
    EXPECT_EQ(SovellusToiminto(pääkentät), -1);
    // The request is known, hence -1, but this table gives no main field and the key is left out.
    EXPECT_FALSE(pääkentät.contains(QStringLiteral("Pääkenttä")));

    kanta.sql(QStringLiteral("Insert into Tositelaji (Tositelaji, Tositelajin_nimi) values ('M', 'Muistio')"));
    QString kenttä;
    // Finds the row by its code and returns the content of the table's main field; the third
    // argument receives that field's name.
    EXPECT_EQ(TaulunPääkenttäArvo(TositelajiNro, QStringLiteral("M"), kenttä), QStringLiteral("Muistio"));
    EXPECT_EQ(kenttä, QStringLiteral("Tositelajin_nimi"));
    // A code with no row gives an empty text.
    EXPECT_EQ(TaulunPääkenttäArvo(TositelajiNro, QStringLiteral("X"), kenttä), QString());

    QString ryhmä = pyyntö(QStringLiteral("RyhmänimienYlläpito"));
    // A table whose names cannot be maintained this way gives a box and 0.
    ToimintopyyntöAseta(ryhmä, QStringLiteral("RyhmänimienYlläpito"), QStringLiteral("Taulu"), QStringLiteral("Vertailukausi"));
    EXPECT_EQ(SovellusToiminto(ryhmä), 0);
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Ryhmänimien ylläpitomäärityksessä virhe"));

    QString projekti = pyyntö(QStringLiteral("RyhmänimienYlläpito"));
    ToimintopyyntöAseta(projekti, QStringLiteral("RyhmänimienYlläpito"), QStringLiteral("Taulu"), QStringLiteral("Projekti"));
    // Clears the box of the previous request so that index 0 below belongs to this one.
    kanta.ui.shown.clear();
    // The box about projects not being in use is a notice and does not stop the request: it still
    // returns -1 and fills in the window's title and name field.
    EXPECT_EQ(SovellusToiminto(projekti), -1);
    ASSERT_FALSE(kanta.ui.shown.isEmpty());
    EXPECT_EQ(kanta.ui.shown[0].text, QStringLiteral("Parametreissa ei ole määritelty, että projektit ovat käytössä"));
    EXPECT_EQ(ToimintopyyntöArvo(projekti, QStringLiteral("Ryhmänimet"), QStringLiteral("Nimitys")),
              QStringLiteral("Projektien nimien ylläpito"));
    EXPECT_EQ(ToimintopyyntöArvo(projekti, QStringLiteral("Ryhmänimet"), QStringLiteral("Nimikenttä")), QStringLiteral("Projektin_nimi"));
}

TEST(SovellusToiminto, PopupCommandsOfAccountCells)
{
    Yrityskanta kanta(false);
    QString teksti = pyyntö(QStringLiteral("PopUpValinnat"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Selausruutu"), QStringLiteral("Kenttä"), QStringLiteral("Tilinro"));
    // The value of the clicked cell becomes part of the commands themselves, which is how the
    // later PopUp request knows the account.
    ToimintopyyntöAseta(teksti, QStringLiteral("Selausruutu"), QStringLiteral("AlkionArvo"), QStringLiteral("1910"));
    EXPECT_EQ(SovellusToiminto(teksti), -1);
    // One text holds the whole menu, and a slash begins each command.
    EXPECT_EQ(ToimintopyyntöArvo(teksti, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot")),
              QStringLiteral("/Pääkirjaselaus tilistä 1910/Pääkirjatulostus tilistä 1910"));
    // The field Tilin_nimi offers no commands. The request still returns -1, so an empty menu is
    // told by the missing key, not by the return value.
    QString nimi = pyyntö(QStringLiteral("POPUPVALINNAT"));
    ToimintopyyntöAseta(nimi, QStringLiteral("Selausruutu"), QStringLiteral("Kenttä"), QStringLiteral("Tilin_nimi"));
    EXPECT_EQ(SovellusToiminto(nimi), -1);
    EXPECT_FALSE(nimi.contains(QStringLiteral("PopUpKomennot")));

    // In an analysis browse the subaction and the browse's name decide the answer. Commands are
    // offered here on the date field, without an account number in them.
    QString hiiri = pyyntö(QStringLiteral("Analyysiselaus"));
    ToimintopyyntöAseta(hiiri, QStringLiteral("Toiminto"), QStringLiteral("Alatoiminto"), QStringLiteral("MouseDown"));
    ToimintopyyntöAseta(hiiri, QStringLiteral("Toiminto"), QStringLiteral("Nimitys"), QStringLiteral("Kustannuspaikkojen_analyysiselaus"));
    ToimintopyyntöAseta(hiiri, QStringLiteral("Selausruutu"), QStringLiteral("Kenttä"), QStringLiteral("Pvm"));
    EXPECT_EQ(SovellusToiminto(hiiri), -1);
    EXPECT_EQ(ToimintopyyntöArvo(hiiri, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot")),
              QStringLiteral("/Päiväkirja/Pääkirja/Tuloslaskelma"));
    // The same request is used again under a name that is not one of the known browses. The
    // earlier answer is removed first so that it cannot pass for a new one.
    ToimintopyyntöAseta(hiiri, QStringLiteral("Toiminto"), QStringLiteral("Nimitys"), QStringLiteral("Oma selaus"));
    PyyntöPoista(hiiri, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot"));
    EXPECT_EQ(SovellusToiminto(hiiri), 0);

    QString klikkaus = pyyntö(QStringLiteral("Analyysiselaus"));
    ToimintopyyntöAseta(klikkaus, QStringLiteral("Toiminto"), QStringLiteral("Alatoiminto"), QStringLiteral("Click"));
    ToimintopyyntöAseta(klikkaus, QStringLiteral("Toiminto"), QStringLiteral("Nimitys"), QStringLiteral("Pääkirjan_analyysiselaus"));
    EXPECT_EQ(SovellusToiminto(klikkaus), 0);  // no browse is open
}

TEST(SovellusToiminto, LedgerPrintOfAnAccountWithoutTheSelectionDialog)
{
    Yrityskanta kanta(false);
    // Records the opening of the print window in place of showing it.
    kanta.tallennaAvaaja(QStringLiteral("TkTulostus"));
    // The chosen command travels in a global, not in the request; the account is the text after
    // "tilistä".
    PopupKomento = QStringLiteral("Pääkirjatulostus tilistä 1910");
    QString teksti = pyyntö(QStringLiteral("PopUp"));
    // 0 although the print window was opened, so the return value does not tell whether the
    // command did something.
    EXPECT_EQ(SovellusToiminto(teksti), 0);
    ASSERT_EQ(kanta.avatut.size(), 1);
    EXPECT_EQ(kanta.avatut[0].argumentit, QStringList{QStringLiteral("Pääkirja.Lis")});
    // The print window gets its settings through the global TulostusEsiasetukset. The condition
    // begins with " and " because it is added to the conditions the print already has.
    EXPECT_EQ(ToimintopyyntöArvo(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("EhdotonTulEhto0")),
              QStringLiteral(" and tilinro='1910'"));
    // Tells the print to leave out the selection dialog, the account being already known.
    EXPECT_EQ(ToimintopyyntöArvo(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("EiTulRajausformShow")),
              QStringLiteral("-1"));
    EXPECT_EQ(ToimintopyyntöArvo(TulostusEsiasetukset, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm")),
              QStringLiteral(" 1"));
    // The command is used up by the call, so each further PopUp request must set it again, as
    // below.
    EXPECT_TRUE(PopupKomento.isEmpty());

    // A quote in the account cannot end the literal; a selection's texts are not rewritten.
    PopupKomento = QStringLiteral("Pääkirjatulostus tilistä 19'10");
    // The opener records this call as well, but from here on the conditions alone are compared.
    SovellusToiminto(teksti);
    EXPECT_EQ(ToimintopyyntöArvo(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("EhdotonTulEhto0")),
              QStringLiteral(" and tilinro='19''10'"));
    PopupKomento = QStringLiteral("Päiväkirja");
    // The browse's condition is turned into one for the print: the leading "where" becomes " and"
    // and the table Tosite becomes Vienti. The same words stand inside a quoted text as well, to
    // show that literals pass through unchanged.
    ToimintopyyntöAseta(teksti, QStringLiteral("Selausruutu"), QStringLiteral("SelauksenRajausehdot"),
                QStringLiteral("where Tosite.Tositenumero=5 and Vientiselitys='where Tosite.'"));
    SovellusToiminto(teksti);
    EXPECT_EQ(ToimintopyyntöArvo(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("EhdotonTulEhto0")),
              QStringLiteral(" and Vienti.Tositenumero=5 and Vientiselitys='where Tosite.'"));
}

TEST(SovellusToiminto, BrowseKeyOfAccountFields)
{
    Yrityskanta kanta(false);
    kanta.tallennaAvaaja(QStringLiteral("TilienValinta.Aloitus"));
    // With the value 1 the request does nothing and returns 0; with 0 the same text opens the
    // account selection and returns -1. The global is left at 0 for the tests that follow.
    ViimeisinVaihtotila = 1;
    QString teksti = pyyntö(QStringLiteral("Selaa Tilit"));
    EXPECT_EQ(SovellusToiminto(teksti), 0);
    EXPECT_TRUE(kanta.avatut.isEmpty());
    ViimeisinVaihtotila = 0;
    EXPECT_EQ(SovellusToiminto(teksti), -1);
    // One opening in all, so the refused request above left none behind.
    EXPECT_EQ(kanta.avatut.size(), 1);

    // For a grid over Tilit the answer goes back into the grid's own section, as the number of the
    // fetch action to use.
    QString selruutu = pyyntö(QStringLiteral("SelRuutu"));
    ToimintopyyntöAseta(selruutu, QStringLiteral("Selruutu"), QStringLiteral("Taulut"), QStringLiteral("Tilit"));
    SovellusToiminto(selruutu);
    EXPECT_EQ(ToimintopyyntöArvo(selruutu, QStringLiteral("Selruutu"), QStringLiteral("FetchToimintonro")), QStringLiteral("1"));
}

}  // namespace
}  // namespace zelvo
