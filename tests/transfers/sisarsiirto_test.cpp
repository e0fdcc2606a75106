// The transfer windows of the sister programs: the start's checks, the grid queries, the postings
// written into the books and stamped in the sister database, and a run that fails or leaves a
// voucher out.

#include "transfers/SiirtoSisarohjelmasta.h"
#include "transfers/sisarviennit.h"

#include "ScriptedUiServices.h"
#include "Sisarkanta.h"
#include "Yritysaineisto.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "forms/sarakemuoto.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Laskurivi;
using test::Ostotiliöinti;
using test::Sisarkanta;
using test::Suoritusrivi;
using Laji = Sisarkanta::Laji;

// The usual posting date of the test rows. It lies inside the books' fiscal year 2011, so a row
// that carries it passes the transfer's date check; the fiscal year test sets 15.1.2012 against
// it.
const QDate Päivä{2011, 3, 15};

// Holds the books (`yritys`) and one sister database (`sisar`) in a subfolder of the books'
// folder. A test builds the sister file with `luo`, adds rows, runs the window with `siirrä`, and
// then reads the outcome through `viennit` and `vuosisaldo` on the books' side and `sisarLeimat`
// on the sister side.
class SisarsiirtoTest : public ::testing::Test {
public:
    // Prepares the books by direct SQL first and opens them to the program last, so the program
    // starts from the edited rows.
    void SetUp() override
    {
        // Reverse charge on 4000: payable 2939, receivable 1763.
        QString asetukset, arvo = QStringLiteral("2939");
        // Both calls work on the same `asetukset` string, which gathers the two account settings
        // before they go to account 4000 in one update. The reverse charge test gets its postings
        // on 2939 and 1763 from here.
        ParametriKäsittele(QStringLiteral("Alv"), QStringLiteral("Yhteisöhankintojen_alv_velkatili"), arvo, asetukset,
                           QStringLiteral("{Aseta}"));
        arvo = QStringLiteral("1763");
        ParametriKäsittele(QStringLiteral("Alv"), QStringLiteral("Yhteisöhankintojen_alv_saaminentili"), arvo, asetukset,
                           QStringLiteral("{Aseta}"));
        // Quotes inside the settings are doubled because the text is placed in a quoted SQL
        // literal.
        ASSERT_TRUE(yritys.kanta().execute(QStringLiteral("UPDATE Tilit SET Parametrit='%1' WHERE Tilinro='4000'")
                                               .arg(asetukset.replace(u'\'', QStringLiteral("''")))));
        // Voucher types must be in use or the windows refuse to open. The counters start at 5, so
        // a transferred voucher 12 visibly raises them to 12.
        ASSERT_TRUE(yritys.kanta().execute(QStringLiteral("UPDATE Parametrit SET Tositelajit_käytössä=-1, "
                                                          "Viimeinen_tositenro=5, Suurin_tositenro=5")));
        yritys.ohjelmalleAvaa();
        // Just the path is set here; `luo` passes it on to the sister database and also writes it
        // into the transfer parameters.
        kansio = yritys.kansio() + QStringLiteral("/sisar");
    }

    void TearDown() override
    {
        // `peek` can give null for a window the test didn't use, which is why the loop tests the
        // pointer. A loaded form is unloaded before its release, and both happen before the
        // databases they work on are closed.
        for (ui::Form* lomake : {ui::forms().peek(QStringLiteral("SiirtoOstoreskontrasta")),
                                 ui::forms().peek(QStringLiteral("SiirtoLaskutuksesta"))}) {
            if (!lomake)
                continue;
            if (lomake->isLoaded())
                lomake->Unload();
            ui::forms().release(*lomake);
        }
        sisar.reset();
        yritys.ohjelmaltaSulje();
    }

    // Replaces the current sister database and points the folder parameter at it. The new object
    // is constructed before the old one is destroyed, so a test that builds several in the same
    // folder has to reset `sisar` in between, as StartChecks does. The returned reference is valid
    // until `sisar` is replaced or reset.
    Sisarkanta& luo(Laji laji, const QString& versio, const QString& ohjelma = QString(), bool arvopvm = true)
    {
        sisar = std::make_unique<Sisarkanta>(kansio, laji, versio, ohjelma, arvopvm);
        asetaKansio(laji, kansio);
        return *sisar;
    }

    // The purchase ledger and invoicing have separate folder keys in the same memo section. `luo`
    // also calls this, so a case that needs another value has to set it after `luo`.
    static void asetaKansio(Laji laji, QString arvo)
    {
        ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("KpSiirto"),
                            laji == Laji::Ostoreskontra ? QStringLiteral("Ostoreskontrahakemisto")
                                                        : QStringLiteral("Laskutushakemisto"),
                            arvo);
    }

    // Picks the concrete window by kind and hands it out through the common base class, so the
    // tests drive both windows with the same calls. The form belongs to the registry, and TearDown
    // releases it there.
    SiirtoSisarohjelmasta& ikkuna(Laji laji)
    {
        if (laji == Laji::Ostoreskontra)
            return ui::forms().instance<SiirtoOstoreskontrasta>();
        return ui::forms().instance<SiirtoLaskutuksesta>();
    }

    // Starts the window, sets the voucher types and runs the transfer with Yes to its question;
    // `avattuna` runs on the sister file while the window has it open.
    SiirtoSisarohjelmasta& siirrä(Laji laji, const std::function<void(sqlite3*)>& avattuna = nullptr)
    {
        // The test's own connection is closed while the window works on the file; it is opened
        // again after the run so that `sisarLeimat` can read the stamps.
        sisar->sulje();
        SiirtoSisarohjelmasta& w = ikkuna(laji);
        w.Aloitus();
        // A window that stops at its checks stays hidden, and its last message then explains the
        // failure here.
        EXPECT_TRUE(w.Visible()) << ui.lastText().toStdString();
        if (avattuna) {
            // A second connection, closed before the run begins, so what it leaves behind is what
            // it wrote into the file, such as a trigger.
            sqlite3* toinen = nullptr;
            EXPECT_EQ(sqlite3_open(sisar->polku().toUtf8().constData(), &toinen), SQLITE_OK);
            avattuna(toinen);
            sqlite3_close(toinen);
        }
        // Index 0 is the voucher type for invoices and index 1 the one for payments; the expected
        // postings therefore begin with L or S.
        w.control(QStringLiteral("TositeryhmäText"), 0)->setText(QStringLiteral("L"));
        w.control(QStringLiteral("TositeryhmäText"), 1)->setText(QStringLiteral("S"));
        // The answer must be queued before the click that asks the question. Clearing `shown`
        // leaves the start's messages out, so the tests search the messages of the run itself.
        ui.answers = {ui::MessageResult::Yes};
        ui.shown.clear();
        w.SiirräTiedot_Click();
        sisar->avaa();
        return w;
    }

    // Turns each posting of the books into one line, for example "L 11 4000 1000 0 72 24
    // 'Rakennus' Tiliöinnit:1": voucher, account, euros, marks, VAT code and percent, description,
    // and the source table with its row. The expected lists depend on the order by Yksilöinti.
    // Amounts are printed with six significant digits, so 1426.98 shows in full but 12345.67 would
    // become 12345.7.
    QStringList viennit()
    {
        QStringList tulos;
        for (const QVariantList& r :
             yritys.rivit(QStringLiteral("SELECT Tositelaji, Tositenumero, Tilinro, Vienti_euro, Vienti_mk, Alv_koodi, "
                                         "Alv_prosentti, Vientiselitys, Viitetaulu, ViiteYksilöinti FROM Vienti "
                                         "ORDER BY Yksilöinti")))
            tulos << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 '%8' %9:%10")
                         .arg(r[0].toString(), r[1].toString(), r[2].toString())
                         .arg(r[3].toDouble())
                         .arg(r[4].toDouble())
                         .arg(r[5].toInt())
                         .arg(r[6].toDouble())
                         .arg(r[7].toString(), r[8].toString(), r[9].toString());
        return tulos;
    }

    // Gives one mark per row in rowid order: "-" for a row still waiting, otherwise its run
    // number. A "?" follows the number when the row was stamped without a change date, so "1 4? -"
    // would mean that the second row lacks Muutospvm.
    QString sisarLeimat(const QString& taulu)
    {
        QStringList leimat;
        for (const QVariantList& r : sisar->rivit(QStringLiteral("SELECT Siirretty_kirjanpitoon, Muutospvm IS NOT NULL FROM ")
                                                  + taulu + QStringLiteral(" ORDER BY rowid")))
            leimat << (r[0].isNull() ? QStringLiteral("-") : r[0].toString() + (r[1].toInt() ? QString() : QStringLiteral("?")));
        return leimat.join(u' ');
    }

    // An account that isn't found also gives 0, because the empty result falls back to default
    // values.
    double vuosisaldo(const QString& tilinro)
    {
        return yritys.rivit(QStringLiteral("SELECT Vuosisaldo_euro FROM Tilit WHERE Tilinro='%1'").arg(tilinro)).value(0).value(0).toDouble();
    }

    // Members are destroyed in reverse order, so the scripted answers outlive the books and the
    // sister database.
    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
    // Null until `luo` is called; the missing file case of StartChecks runs without one.
    std::unique_ptr<Sisarkanta> sisar;
    QString kansio;
};

// Runs the start of the windows through a table of cases. A case either opens the window with the
// expected run number or keeps it hidden with an exact stop message, and the end of the loop puts
// back what the case changed, so the cases don't affect one another.
TEST_F(SisarsiirtoTest, StartChecks)
{
    struct Tapaus {
        const char* nimi;
        Laji laji;
        // Gets the fixture as a parameter and builds the sister file and parameters of its case
        // before the window starts.
        std::function<void(SisarsiirtoTest&)> valmistele;
        QString viesti;  // the stop message; empty when the window opens
        // Compared when the window opens; one more than the largest stamp in the sister file, or 1
        // when no row is stamped.
        int siirtonumero = 1;
    };
    const QString ostorivi = QStringLiteral("ostorivi");
    // Makes a purchase ledger with one waiting invoice row. Without a waiting row the window would
    // stop with "Ei ole yhtään siirrettävää tiliöintiä" before showing that the check under test
    // had passed.
    auto ostot = [](SisarsiirtoTest& t, const QString& versio) {
        t.luo(Laji::Ostoreskontra, versio).lisää(Ostotiliöinti{1, 1, Päivä, QStringLiteral("4000"), 10});
    };
    // Version limits are compared as decimal numbers: 1.1 passes the purchase ledger's limit 1.04,
    // though part by part 1 would be less than 4. In a message, %1 stands for the sister folder.
    const QList<Tapaus> tapaukset{
        {"blank folder key", Laji::Ostoreskontra,
         [&](SisarsiirtoTest& t) { ostot(t, QStringLiteral("1.1")); asetaKansio(Laji::Ostoreskontra, QStringLiteral("   ")); },
         QStringLiteral("Parametreissa ei ole määritelty ostoreskontran hakemistoa")},
        {"folder naming the file in capitals", Laji::Ostoreskontra,
         [&](SisarsiirtoTest& t) { ostot(t, QStringLiteral("1.1"));
             // The parameter may name the database file itself instead of its folder, and in any
             // letter case. The key is rewritten after `luo`, which had set the plain folder.
             QFile::rename(t.sisar->polku(), t.kansio + QStringLiteral("/ZELVO.MDB"));
             asetaKansio(Laji::Ostoreskontra, t.kansio + QStringLiteral("/ZELVO.MDB")); },
         QString()},
        {"folder with a trailing slash", Laji::Ostoreskontra,
         [&](SisarsiirtoTest& t) { ostot(t, QStringLiteral("1.1")); asetaKansio(Laji::Ostoreskontra, t.kansio + u'/'); },
         QString()},
        {"missing file", Laji::Laskutus,
         [](SisarsiirtoTest& t) { asetaKansio(Laji::Laskutus, t.kansio + QStringLiteral("/tyhjä")); },
         QStringLiteral("Ei löydy Laskutuksen tietokantaa: %1/tyhjä/Zelvo.mdb")},
        {"voucher types off", Laji::Ostoreskontra,
         [&](SisarsiirtoTest& t) { ostot(t, QStringLiteral("1.1"));
             // Switches voucher types off through the program's own table calls, as the books are
             // already open; the loop sets the field back to -1 after the case.
             TauluEditoi(ParametritNro);
             KenttäAseta(ParametritNro, QStringLiteral("Tositelajit_käytössä"), 0);
             TauluTalleta(ParametritNro); },
         QStringLiteral("Parametreissa ei ole määritelty, että tositelajit ovat käytössä. Tositelajien on oltava käytössä, "
                        "jotta voidaan siirtää tositteita ostoreskontrasta.")},
        {"no Arvopvm", Laji::Ostoreskontra,
         [](SisarsiirtoTest& t) { t.luo(Laji::Ostoreskontra, QStringLiteral("1.1"), QString(), false); },
         QStringLiteral("Siirtoajo edellyttää ostoreskontrasta vähintään versiota 1.6g (koska silloin kenttä 'Arvopvm' lisätty)")},
        {"version 1.1 passes", Laji::Ostoreskontra, [&](SisarsiirtoTest& t) { ostot(t, QStringLiteral("1.1")); }, QString()},
        {"empty version", Laji::Ostoreskontra, [&](SisarsiirtoTest& t) { ostot(t, QString()); },
         QStringLiteral("Ostoreskontran tietokantaversio on . Sen pitäisi olla vähintään 1.04 (ostoreskontraohjelman "
                        "version pitää olla vähintään 1.6c), päivitä Zelvo-ostoreskontraohjelma ennen toiminnon suoritusta.")},
        {"invoicing 1.29 passes", Laji::Laskutus,
         [](SisarsiirtoTest& t) { t.luo(Laji::Laskutus, QStringLiteral("1.29")).lisää(Laskurivi{7, Päivä, QStringLiteral("1700"), QStringLiteral("3000"), 5}); },
         QString()},
        {"invoicing 1.28", Laji::Laskutus,
         [](SisarsiirtoTest& t) { t.luo(Laji::Laskutus, QStringLiteral("1.28")); },
         QStringLiteral("Laskutuksen tietokantaversio on 1.28. Sen pitäisi olla vähintään 1.29 (Laskutusohjelman version "
                        "pitää olla vähintään 7.0f), päivitä Zelvo-Laskutusohjelma ennen toiminnon suoritusta.")},
        {"another program in capitals", Laji::Laskutus,
         [](SisarsiirtoTest& t) { t.luo(Laji::Laskutus, QStringLiteral("1.32"), QStringLiteral("OSTORESKONTRA")); },
         QStringLiteral("Tietokanta '%1/Zelvo.mdb' ei ole Zelvo-Laskutuksen tietokanta")},
        {"program name in capitals", Laji::Ostoreskontra,
         [](SisarsiirtoTest& t) { t.luo(Laji::Ostoreskontra, QStringLiteral("1.30"), QStringLiteral("OSTORESKONTRA"))
                                      .lisää(Ostotiliöinti{2, 3, Päivä, QStringLiteral("1910"), 10}); },
         QString()},
        {"nothing waiting", Laji::Laskutus,
         [](SisarsiirtoTest& t) { t.luo(Laji::Laskutus, QStringLiteral("1.30"))
                                      .lisää(Laskurivi{7, Päivä, QStringLiteral("1700"), QStringLiteral("3000"), 5, 0, 0, 0,
                                                       QStringLiteral("A1"), {}, 0, 4}); },
         QStringLiteral("Ei ole yhtään siirrettävää tiliöintiä")},
        {"run number after the largest stamp", Laji::Laskutus,
         [](SisarsiirtoTest& t) { Sisarkanta& s = t.luo(Laji::Laskutus, QStringLiteral("1.30"));
             // The stamps are 4 on an invoice row and 6 on a payment row, so the next run is 6 + 1
             // = 7: the largest stamp is sought across both tables. The third row has no stamp and
             // gives the window something to open for.
             s.lisää(Laskurivi{7, Päivä, QStringLiteral("1700"), QStringLiteral("3000"), 5, 0, 0, 0, QStringLiteral("A1"), {}, 0, 4});
             s.lisää(Suoritusrivi{8, Päivä, QStringLiteral("1910"), QStringLiteral("1700"), 5, 0, 0, QStringLiteral("A1"), 0, 6});
             s.lisää(Suoritusrivi{9, Päivä, QStringLiteral("1910"), QStringLiteral("1700"), 5}); },
         QString(), 7},
    };
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        tapaus.valmistele(*this);
        // The missing file case creates no sister database, so the pointer can be null.
        if (sisar)
            sisar->sulje();
        ui.shown.clear();
        SiirtoSisarohjelmasta& w = ikkuna(tapaus.laji);
        w.Aloitus();
        if (tapaus.viesti.isEmpty()) {
            EXPECT_TRUE(w.Visible()) << ui.lastText().toStdString();
            EXPECT_EQ(w.SiirtoNumero(), tapaus.siirtonumero);
        } else {
            EXPECT_FALSE(w.Visible());
            // Guards the `last()` call below, which needs a nonempty list.
            ASSERT_FALSE(ui.shown.isEmpty());
            // The folder is filled in just where the text has a %1, since QString's `arg` warns
            // when there is no place marker.
            EXPECT_EQ(ui.shown.last().text, tapaus.viesti.contains(QStringLiteral("%1")) ? tapaus.viesti.arg(kansio) : tapaus.viesti);
        }
        // The window is unloaded first, then the sister object goes, and last its folder is
        // deleted, so neither is still using the file when it is removed.
        if (w.isLoaded())
            w.Unload();
        sisar.reset();
        QDir(kansio).removeRecursively();
        asetaKansio(Laji::Ostoreskontra, kansio);
        TauluEditoi(ParametritNro);
        // Undoes the "voucher types off" case; the later cases would otherwise stop at that check.
        KenttäAseta(ParametritNro, QStringLiteral("Tositelajit_käytössä"), -1);
        TauluTalleta(ParametritNro);
    }
}

// With payments alone waiting, the invoice side is shut off: its check box is disabled and cleared
// and its grid is hidden. The test goes on to the grid's popup commands, its money format and the
// date limits of the query.
TEST_F(SisarsiirtoTest, OnlyOneKindWaiting)
{
    luo(Laji::Ostoreskontra, QStringLiteral("1.1"))
        .lisää(Ostotiliöinti{2, 3, Päivä, QStringLiteral("1910"), 10, 0, 0, {}, QDate(2011, 4, 2)});
    // An invoice row already stamped by run 3. It doesn't count as waiting, and its value date
    // 2.5.2011 must stay out of the range, but its stamp still makes the next run number 4.
    sisar->lisää(Ostotiliöinti{1, 4, Päivä, QStringLiteral("4000"), 10, 0, 0, {}, QDate(2011, 5, 2), 0, 3});
    sisar->sulje();
    SiirtoSisarohjelmasta& w = ikkuna(Laji::Ostoreskontra);
    w.Aloitus();
    ASSERT_TRUE(w.Visible());
    EXPECT_FALSE(w.control(QStringLiteral("LaskutiedotCheck"))->Enabled());
    EXPECT_EQ(w.control(QStringLiteral("LaskutiedotCheck"))->Value(), 0);
    EXPECT_FALSE(w.control(QStringLiteral("TDBGrid"), 1)->Visible());
    // The value-date range comes from the payment rows alone.
    EXPECT_EQ(w.control(QStringLiteral("PvmRajaus"), 4)->Text(), QStringLiteral("020411"));
    EXPECT_EQ(w.control(QStringLiteral("PvmRajaus"), 5)->Text(), QStringLiteral("020411"));
    EXPECT_EQ(w.SiirtoNumero(), 4);
    ASSERT_TRUE(w.Data(2));
    EXPECT_EQ(w.Data(2)->recordCount(), 1);
    // The grid's own commands; the account column also offers its ledger.
    w.ruudukkoPainettu(2, 3, 0);
    // Column 3 is Tilinro in the query's field order and row 0 holds account 1910, so the last
    // command names that account.
    EXPECT_EQ(PopupKomentolista, QStringLiteral("/Tallenna arvot sarakkeesta 'Tilinro'/Tallenna csv-muodossa/Siirrä tiedot "
                                                "Exceliin/Siirrä tiedot Wordiin/Tallenna HTML-muodossa/Muu tulostus (rtf-teksti)"
                                                "/Pääkirjaselaus tilistä 1910"));
    // The column's values go into its value list in the program folder.
    Käynnistyshakemisto = yritys.kansio();
    // The command is passed by its menu text through the shared popup variable, which has to be
    // set before PopupToimintoSuorita reads it.
    PopupKomento = QStringLiteral("Tallenna arvot sarakkeesta 'Tilinro'");
    w.PopupToimintoSuorita();
    QFile arvot(yritys.kansio() + QStringLiteral("/Tilinro.Arv"));
    ASSERT_TRUE(arvot.open(QIODevice::ReadOnly));
    // Compared byte for byte: the value is followed by a carriage return and a line feed.
    EXPECT_EQ(arvot.readAll(), QByteArray("1910\r\n"));
    // The euro column is drawn in the money format, the others as they are.
    grid::DataGrid& ruudukko = w.TDBGrid(2);
    // Vienti_euro is the ninth field of the purchase ledger query, counted from 0. The assertion
    // below fails first if the field order changes, before the delegate checks could look at the
    // wrong column.
    const int euro = 8;
    ASSERT_EQ(w.Data(2)->field(euro).def.name, QStringLiteral("Vienti_euro"));
    EXPECT_TRUE(dynamic_cast<MuotoiltuSarake*>(ruudukko.itemDelegateForColumn(euro)));
    EXPECT_FALSE(ruudukko.itemDelegateForColumn(0));
    EXPECT_EQ(SoluMuodossa(ruudukko.model()->index(0, euro), QStringLiteral("Currency")), QStringLiteral("10,00"));
    // Column 0 is the voucher number, so the rebuilt command list must have no ledger command.
    w.ruudukkoPainettu(2, 0, 0);
    EXPECT_FALSE(PopupKomentolista.contains(QStringLiteral("Pääkirjaselaus")));
    // An empty value-date field stops the query at that field and leaves the grid as it was.
    w.control(QStringLiteral("PvmRajaus"), 4)->setText(QString());
    // A false result means that no new query was run; the one row fetched earlier is still there.
    EXPECT_FALSE(w.TeeSqlKysely());
    EXPECT_EQ(w.Data(2)->recordCount(), 1);
}

// Compares the SQL texts character by character, double spaces included, without opening any
// database.
TEST(SisarKysely, GridQueryTexts)
{
    // The dates are typed as ddmmyy and appear in the query as '01/03/2011'. The upper voucher
    // limit "x" is not a number and is read as 0, which gives "Tositenro<=0".
    const Sisarrajaus r{QStringLiteral("010311"), QStringLiteral("310311"), QStringLiteral("12"), QStringLiteral("x"),
                        QStringLiteral("010111"), QStringLiteral("311211")};
    // Kind 1 means payments and is stored as Tyyppi=2 in the purchase ledger, so kind 0 is the
    // invoices. The value-date limits appear in this query but not in the invoicing ones.
    EXPECT_EQ(SisarGridKysely(Ostoreskontraohjelma(), 1, r, QString()),
              QStringLiteral("Select Tositenro,Pvm,Arvopvm,Tilinro,Alvpros,Alv_tyyppi,Vientiselitys,Vienti_mk,Vienti_euro"
                             ",Kustannuspaikka,Laskentakohde,Yksilöinti,Siirretty_kirjanpitoon,Luontipvm,Muutospvm From "
                             "Tiliöinnit  where pvm>=DateValue('01/03/2011') and pvm<=DateValue('31/03/2011') and Tyyppi=2 "
                             "and Siirretty_kirjanpitoon=null  and (Arvopvm>=DateValue('01/01/2011') And Arvopvm <= "
                             "DateValue('31/12/2011'))  and Tositenro>=12 and Tositenro<=0 Order by Tositenro"));
    const QString alku = QStringLiteral("Select Laskunro,Laskupvm,KpTiliDebet,KpTiliKredit,Alv_prosentti,Tilierittely_euro,"
                                        "Tilierittely_mk,");
    const QString loppu = QStringLiteral(" From LaskujenTilierittely  where Laskupvm>=DateValue('01/03/2011') and "
                                         "Laskupvm<=DateValue('31/03/2011') and Siirretty_kirjanpitoon=null  and "
                                         "Laskunro>=12 and Laskunro<=0 Order by Laskunro");
    // The field list follows the sister file's version: at 1.29 the invoice query has no
    // Kustannuspaikka, while at 1.32 it has both that and RakAlanKääntAlv. The payment query below
    // has Kustannuspaikka at 1.30.
    EXPECT_EQ(SisarGridKysely(Laskutusohjelma(), 0, r, QStringLiteral("1.29")),
              alku + QStringLiteral("Siirretty_kirjanpitoon,Asnro,Laskutyyppi,Luontipvm,Muutospvm") + loppu);
    EXPECT_EQ(SisarGridKysely(Laskutusohjelma(), 0, r, QStringLiteral("1.32")),
              alku + QStringLiteral("Kustannuspaikka,Siirretty_kirjanpitoon,Asnro,Laskutyyppi,Luontipvm,Muutospvm"
                                    ",RakAlanKääntAlv ") + loppu);
    EXPECT_EQ(SisarGridKysely(Laskutusohjelma(), 1, r, QStringLiteral("1.30")),
              QStringLiteral("Select Tositenro,Suorituspvm,KpTiliDebet,KpTiliKredit,Alv_prosentti,Suoritusmk,Suoritus_euro"
                             ",Kustannuspaikka,Siirretty_kirjanpitoon,Asnro,Suoritustapa,Luontipvm,Muutospvm From "
                             "Reskontrasuoritukset  where Suorituspvm>=DateValue('01/03/2011') and "
                             "Suorituspvm<=DateValue('31/03/2011') and Siirretty_kirjanpitoon=null  and Tositenro>=12 and "
                             "Tositenro<=0 Order by Tositenro,Suoritustapa"));
}

TEST(SisarViennit, ReverseChargeVatRoundsHalvesUp)
{
    const struct {
        double prosentti;
        double euro;
        double alv;
    } tapaukset[] = {{24, 1000.00, 240.00}, {25, -0.50, -0.12}, {25, 0.50, 0.13}, {24, 0, 0}};
    for (const auto& t : tapaukset)
        EXPECT_EQ(KäännettyAlv(t.prosentti, *Currency::fromDouble(t.euro)), *Currency::fromDouble(t.alv))
            << t.prosentti << " " << t.euro;
}

// Transfers one invoice voucher and one payment voucher and checks both sides: postings, voucher
// headers, balances and counters in the books, and the stamps in the sister file.
TEST_F(SisarsiirtoTest, PurchaseLedgerReverseChargeInBothFiles)
{
    Sisarkanta& s = luo(Laji::Ostoreskontra, QStringLiteral("1.30"));
    // VAT code 72 at 24 % on account 4000 brings two extra postings of 1000 * 0.24 = 240: -240 on
    // 2939 with code 73 and +240 on 1763 with code 74. They cancel each other, so the voucher
    // still balances, and both refer to the same source row.
    s.lisää(Ostotiliöinti{1, 11, Päivä, QStringLiteral("4000"), 1000.00, 72, 24, QStringLiteral("Rakennus")});
    s.lisää(Ostotiliöinti{1, 11, Päivä, QStringLiteral("2870"), -1000.00, 0, 0, QStringLiteral("Velka")});
    // The first value is the row's kind: 1 gives an invoice voucher under L, 2 a payment voucher
    // under S.
    s.lisää(Ostotiliöinti{2, 12, Päivä, QStringLiteral("2870"), 1000.00, 0, 0, QStringLiteral("Maksu")});
    s.lisää(Ostotiliöinti{2, 12, Päivä, QStringLiteral("1910"), -1000.00, 0, 0, QStringLiteral("Pankki")});
    siirrä(Laji::Ostoreskontra);
    // Four source rows and the two calculated postings make 6.
    EXPECT_EQ(ui.lastText(), QStringLiteral("Siirretty 6 vientiä. Käsiteltiin 1 kpl rakennusalan käänteisen alv:n tiliä ja "
                                            "lisättiin laskennalliset viennit."));
    EXPECT_EQ(viennit(), (QStringList{
                             "L 11 4000 1000 0 72 24 'Rakennus' Tiliöinnit:1",
                             "L 11 2939 -240 -1426.98 73 24 'Rakennus (käänt.alv)' Tiliöinnit:1",
                             "L 11 1763 240 1426.98 74 24 'Rakennus (käänt.alv)' Tiliöinnit:1",
                             "L 11 2870 -1000 0 0 0 'Velka' Tiliöinnit:2",
                             "S 12 2870 1000 0 0 0 'Maksu' Tiliöinnit:3",
                             "S 12 1910 -1000 0 0 0 'Pankki' Tiliöinnit:4",
                         }));
    // Four source rows give just two voucher headers, one for each voucher number, and the
    // description depends on the kind.
    QStringList tositteet;
    for (const QVariantList& r : yritys.rivit(QStringLiteral("SELECT Tositelaji, Tositenumero, Tositeselitys, Yksilöinti "
                                                             "FROM Tosite ORDER BY Yksilöinti")))
        tositteet << r[0].toString() + u' ' + r[1].toString() + u' ' + r[2].toString();
    EXPECT_EQ(tositteet, (QStringList{"L 11 Ostoreskontrasta laskujen autom.siirto",
                                      "S 12 Ostoreskontrasta suoritusten autom.siirto"}));
    EXPECT_EQ(vuosisaldo(QStringLiteral("2939")), -240);
    // The -1000 of voucher 11 and the 1000 of voucher 12 meet on account 2870.
    EXPECT_EQ(vuosisaldo(QStringLiteral("2870")), 0);
    EXPECT_EQ(sisarLeimat(QStringLiteral("Tiliöinnit")), QStringLiteral("1 1 1 1"));
    const QVariantList laskurit = yritys.rivit(QStringLiteral("SELECT Viimeinen_tositenro, Suurin_tositenro FROM Parametrit")).value(0);
    ASSERT_EQ(laskurit.size(), 2);
    // Both counters rise from the 5 set in SetUp to the largest number transferred.
    EXPECT_EQ(laskurit[0].toDouble(), 12);
    EXPECT_EQ(laskurit[1].toDouble(), 12);
    // The voucher type typed into the window is kept in the parameters after a successful run.
    EXPECT_EQ(ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("KpSiirto"),
                                 QStringLiteral("OstoSuoritustenTositeryhmä")),
              QStringLiteral("S"));
}

// Each invoicing row becomes two postings of opposite sign, and the VAT code and percent go to the
// sales account 3000 while 1700 gets 0.
TEST_F(SisarsiirtoTest, InvoicingKindsAndVatCodes)
{
    Sisarkanta& s = luo(Laji::Laskutus, QStringLiteral("1.32"));
    // The seventh value decides the signs: with 0 here the first account gets -100 and the second
    // +100, with 1 on row 22 it is the other way round. The customer number goes into the
    // description, and K1 into the posting's cost centre.
    s.lisää(Laskurivi{21, Päivä, QStringLiteral("3000"), QStringLiteral("1700"), 100.00, 24, 0, 0, QStringLiteral("A7"),
                      QStringLiteral("K1")});
    // 100.004 has six digits and would print as such, so the 100 in the expected list shows that
    // the amount is rounded to cents.
    s.lisää(Laskurivi{22, Päivä, QStringLiteral("1700"), QStringLiteral("3000"), 100.004, 24, 1});
    // The eighth value set to 1 changes the VAT code on 3000 from 20 to 70, with percent 0.
    s.lisää(Laskurivi{23, Päivä, QStringLiteral("3000"), QStringLiteral("1700"), 50, 0, 0, 1});
    siirrä(Laji::Laskutus);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Siirretty 3 tositetta (6 vientiä)"));
    EXPECT_EQ(viennit(), (QStringList{
                             "L 21 3000 -100 0 20 24 'Laskutusasiakas A7' LaskujenTilierittely:1",
                             "L 21 1700 100 0 0 0 'Laskutusasiakas A7' LaskujenTilierittely:1",
                             "L 22 1700 100 0 0 0 'Laskutusasiakas A1' LaskujenTilierittely:2",
                             "L 22 3000 -100 0 20 24 'Laskutusasiakas A1' LaskujenTilierittely:2",
                             "L 23 3000 -50 0 70 0 'Laskutusasiakas A1' LaskujenTilierittely:3",
                             "L 23 1700 50 0 0 0 'Laskutusasiakas A1' LaskujenTilierittely:3",
                         }));
    EXPECT_EQ(yritys.rivit(QStringLiteral("SELECT Kustannuspaikka FROM Vienti WHERE Tositenumero=21")).value(0).value(0),
              QStringLiteral("K1"));
    EXPECT_EQ(sisarLeimat(QStringLiteral("LaskujenTilierittely")), QStringLiteral("1 1 1"));
}

// The payment method, the sixth value, chooses the description: 0 Suoritus, 1 Alennus, 2
// Luottotappio. VAT stays on the discount to account 4000, but not on the plain payment to 6800
// although that is also above 2999, nor on the credit loss to 1763.
TEST_F(SisarsiirtoTest, PaymentMethodsAndTheAccountAbove2999)
{
    Sisarkanta& s = luo(Laji::Laskutus, QStringLiteral("1.29"));
    s.lisää(Suoritusrivi{31, Päivä, QStringLiteral("1910"), QStringLiteral("1700"), 500.00, 0, 24, QStringLiteral("A3")});
    s.lisää(Suoritusrivi{31, Päivä, QStringLiteral("4000"), QStringLiteral("1700"), 12.40, 1, 24, QStringLiteral("A3")});
    s.lisää(Suoritusrivi{32, Päivä, QStringLiteral("1763"), QStringLiteral("1700"), 3, 2, 24});
    s.lisää(Suoritusrivi{33, Päivä, QStringLiteral("6800"), QStringLiteral("1700"), 3, 0, 24});
    s.lisää(Suoritusrivi{34, Päivä, QStringLiteral("6800"), QStringLiteral("1700"), 3, 5, 24});
    siirrä(Laji::Laskutus);
    // The postings name their source as Suoritustiedot, while the rows and their stamps are in the
    // table Reskontrasuoritukset. The first account gets the plus sign and the second the minus.
    EXPECT_EQ(viennit(), (QStringList{
                             "S 31 1910 500 0 0 0 'Suoritus as. A3' Suoritustiedot:1",
                             "S 31 1700 -500 0 0 0 'Suoritus as. A3' Suoritustiedot:1",
                             "S 31 4000 12.4 0 20 24 'Alennus as. A3' Suoritustiedot:2",
                             "S 31 1700 -12.4 0 0 0 'Alennus as. A3' Suoritustiedot:2",
                             "S 32 1763 3 0 0 0 'Luottotappio as. A1' Suoritustiedot:3",
                             "S 32 1700 -3 0 0 0 'Luottotappio as. A1' Suoritustiedot:3",
                             "S 33 6800 3 0 0 0 'Suoritus as. A1' Suoritustiedot:4",
                             "S 33 1700 -3 0 0 0 'Suoritus as. A1' Suoritustiedot:4",
                         }));
    // An unknown payment method is reported and its row waits.
    EXPECT_EQ(sisarLeimat(QStringLiteral("Reskontrasuoritukset")), QStringLiteral("1 1 1 1 -"));
    // Searched among the run's messages by its beginning, since other messages can follow it.
    bool kerrottu = false;
    for (const ui::MessageRequest& viesti : ui.shown)
        kerrottu = kerrottu || viesti.text.startsWith(QStringLiteral("Tuntematon suoritustapa 5"));
    EXPECT_TRUE(kerrottu);
}

// A voucher is transferred whole or not at all: the second row of invoice 42 is valid in itself,
// but it waits too because the first row names the missing account 9999.
TEST_F(SisarsiirtoTest, MissingAccountLeavesItsVoucherOutUntilTheNextRun)
{
    Sisarkanta& s = luo(Laji::Laskutus, QStringLiteral("1.30"));
    s.lisää(Laskurivi{41, Päivä, QStringLiteral("3000"), QStringLiteral("1700"), 10});
    s.lisää(Laskurivi{42, Päivä, QStringLiteral("3000"), QStringLiteral("9999"), 20});
    s.lisää(Laskurivi{42, Päivä, QStringLiteral("3000"), QStringLiteral("1700"), 30});
    siirrä(Laji::Laskutus);
    const QList<QVariantList> numerot = yritys.rivit(QStringLiteral("SELECT DISTINCT Tositenumero FROM Vienti"));
    // Also guards the indexing of the first row below.
    ASSERT_EQ(numerot.size(), 1);
    EXPECT_EQ(numerot[0][0].toDouble(), 41);
    EXPECT_EQ(sisarLeimat(QStringLiteral("LaskujenTilierittely")), QStringLiteral("1 - -"));
    QStringList viestit;
    for (const ui::MessageRequest& viesti : ui.shown)
        viestit << viesti.text;
    EXPECT_TRUE(viestit.contains(QStringLiteral("Tiliä 9999 ei löydy, riviä ei tallenneta."))) << viestit.join(u'|').toStdString();
    EXPECT_TRUE(viestit.contains(QStringLiteral("Tositetta L 42 ei siirretä. Sen rivit jäävät odottamaan seuraavaa siirtoa.")));

    // A second start on the same file. Invoice 41 carries stamp 1, so the run number is now 2, and
    // both rows of invoice 42 are offered again. Grid 1 shows the invoices and grid 2 the
    // payments, whereas the query function counts the kinds from 0.
    sisar->sulje();
    SiirtoSisarohjelmasta& w = ikkuna(Laji::Laskutus);
    w.Aloitus();
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.SiirtoNumero(), 2);
    ASSERT_TRUE(w.Data(1));
    EXPECT_EQ(w.Data(1)->recordCount(), 2);
}

TEST_F(SisarsiirtoTest, ARowDatedOutsideTheFiscalYearWaitsWithAMessage)
{
    // Invoice 51 of 15.1.2012 in the fiscal year 2011 waits; invoice 52 of 15.3.2011 goes in:
    // 3000 -10,00 and 1700 +10,00.
    Sisarkanta& s = luo(Laji::Laskutus, QStringLiteral("1.30"));
    s.lisää(Laskurivi{51, QDate(2012, 1, 15), QStringLiteral("3000"), QStringLiteral("1700"), 124});
    s.lisää(Laskurivi{52, Päivä, QStringLiteral("3000"), QStringLiteral("1700"), 10});
    siirrä(Laji::Laskutus);
    // The source reference is 2 although this is the first voucher posted: it identifies the
    // sister row and isn't a running count.
    EXPECT_EQ(viennit(), (QStringList{
                             "L 52 3000 -10 0 0 0 'Laskutusasiakas A1' LaskujenTilierittely:2",
                             "L 52 1700 10 0 0 0 'Laskutusasiakas A1' LaskujenTilierittely:2",
                         }));
    // The 124 of the waiting invoice must not show in the balances either.
    EXPECT_EQ(vuosisaldo(QStringLiteral("3000")), -10);
    EXPECT_EQ(vuosisaldo(QStringLiteral("1700")), 10);
    EXPECT_EQ(sisarLeimat(QStringLiteral("LaskujenTilierittely")), QStringLiteral("- 1"));
    QStringList viestit;
    for (const ui::MessageRequest& viesti : ui.shown)
        viestit << viesti.text;
    // The message writes the date without leading zeros.
    EXPECT_TRUE(viestit.contains(QStringLiteral("Tositteen L 51 päivämäärä 15.1.2012 ei ole tilikauden rajoissa, riviä ei tallenneta.")))
        << viestit.join(u'|').toStdString();
    EXPECT_TRUE(viestit.contains(QStringLiteral("Tositetta L 51 ei siirretä. Sen rivit jäävät odottamaan seuraavaa siirtoa.")));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Siirretty 1 tositetta (2 vientiä)"));
}

// Invoice 61 would take the number of the books' voucher L 61: it waits, named; invoice 62 goes in.
TEST_F(SisarsiirtoTest, AnInvoiceWhoseNumberIsInUseWaitsWithAMessage)
{
    // The books' own voucher takes number L 61 with two postings before the transfer begins.
    yritys.lisääTosite(QStringLiteral("L"), 61, Päivä, QStringLiteral("Oma"),
                       {{QStringLiteral("1910"), 5, 0, 0, QStringLiteral("Oma")}, {QStringLiteral("3000"), -5, 0, 0, QStringLiteral("Oma")}});
    Sisarkanta& s = luo(Laji::Laskutus, QStringLiteral("1.30"));
    s.lisää(Laskurivi{61, Päivä, QStringLiteral("3000"), QStringLiteral("1700"), 124});
    s.lisää(Laskurivi{62, Päivä, QStringLiteral("3000"), QStringLiteral("1700"), 10});
    siirrä(Laji::Laskutus);
    // Number 61 still has just its own two postings; had the invoice been added to it, the count
    // would be 4.
    EXPECT_EQ(yritys.rivit(QStringLiteral("SELECT Tositenumero, count(*) FROM Vienti GROUP BY Tositenumero ORDER BY Tositenumero")),
              (QList<QVariantList>{{61, 2}, {62, 2}}));
    QStringList viestit;
    for (const ui::MessageRequest& viesti : ui.shown)
        viestit << viesti.text;
    // The messages are joined because just a part of this text is compared, while `contains` on
    // the list needs a whole message.
    EXPECT_TRUE(viestit.join(u'|').contains(QStringLiteral("61 on jo käytössä toisella tositteella"))) << viestit.join(u'|').toStdString();
    EXPECT_TRUE(viestit.contains(QStringLiteral("Tositetta L 61 ei siirretä. Sen rivit jäävät odottamaan seuraavaa siirtoa.")));
}

// The run is all or nothing across both databases. Voucher 11 could be stamped without trouble,
// yet when voucher 12 fails, the postings, headers, balances, counters and stamps of both must be
// as before.
TEST_F(SisarsiirtoTest, FailedStampLeavesBothDatabasesAsTheyWere)
{
    Sisarkanta& s = luo(Laji::Ostoreskontra, QStringLiteral("1.30"));
    s.lisää(Ostotiliöinti{1, 11, Päivä, QStringLiteral("4000"), 100, 0, 0, QStringLiteral("A")});
    s.lisää(Ostotiliöinti{1, 11, Päivä, QStringLiteral("2870"), -100, 0, 0, QStringLiteral("B")});
    s.lisää(Ostotiliöinti{1, 12, Päivä, QStringLiteral("4000"), 50, 0, 0, QStringLiteral("C")});
    s.lisää(Ostotiliöinti{1, 12, Päivä, QStringLiteral("2870"), -50, 0, 0, QStringLiteral("D")});
    // Taken after `luo`, which writes the folder key, so a later difference could come just from
    // the run, for example from saving the voucher types.
    const QList<QVariantList> parametrit = yritys.rivit(QStringLiteral("SELECT Viimeinen_tositenro, ParametriMemo FROM Parametrit"));
    // The stamp of voucher 12 fails: a trigger made after the window's checks of the file.
    siirrä(Laji::Ostoreskontra, [](sqlite3* sisarkanta) {
        // The trigger stops an update of the stamp column on the rows of voucher 12 and leaves
        // other updates alone. ABORT undoes the failing statement and reports an error; taking
        // back the earlier stamps is left to the transfer.
        test::SqliteRivit(sisarkanta, QStringLiteral("CREATE TRIGGER Estä BEFORE UPDATE OF Siirretty_kirjanpitoon ON "
                                                     "Tiliöinnit WHEN OLD.Tositenro=12 BEGIN SELECT RAISE(ABORT, 'lukittu'); END"));
    });
    EXPECT_EQ(ui.lastText(), QStringLiteral("Siirretty 0 vientiä"));
    // The error isn't the last message, because the summary with 0 postings follows it, so the
    // whole list is searched.
    bool virhekohta = false;
    for (const ui::MessageRequest& viesti : ui.shown)
        virhekohta = virhekohta || viesti.text.contains(QStringLiteral("Tietojen luvussa ostoreskontrassa, Virhekohta= 224"));
    EXPECT_TRUE(virhekohta);
    EXPECT_TRUE(viennit().isEmpty());
    EXPECT_TRUE(yritys.rivit(QStringLiteral("SELECT * FROM Tosite")).isEmpty());
    EXPECT_EQ(vuosisaldo(QStringLiteral("4000")), 0);
    EXPECT_EQ(yritys.rivit(QStringLiteral("SELECT Viimeinen_tositenro, ParametriMemo FROM Parametrit")), parametrit);
    EXPECT_EQ(sisarLeimat(QStringLiteral("Tiliöinnit")), QStringLiteral("- - - -"));
}

}  // namespace
}  // namespace zelvo
