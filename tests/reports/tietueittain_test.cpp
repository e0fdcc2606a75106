// Every print that prints one record or account per page or block, on a small company worked out
// by hand, read back from its PDF: each page or block names the record it should and carries that
// record's amounts, and no other record's name.
//
// 1700 Myyntisaamiset: M1 10.01.2011 invoice 1 240,55 of A1 Asiakas Oy ("Lasku 1"), its payment
//      -500,25 on 01.02. (M2, "Osamaksu"), M3 05.03.2011 invoice 62,00 of A2 Konserniasiakas Oy
//      ("Lasku 3"): 3 entries, 802,30.  A1 open 740,30, A2 open 62,00.
// 1910 Pankkitili: the payment 500,25 (M2).
// 2870 Ostovelat: O1 20.03.2011 invoice -620,40 of T1 Toimittaja Oy ("Tavarat"): open -620,40.
// 3000 Myynti: -1 240,55 and -62,00 ("Myynti"): -1 302,55.
// 4000 Ostot: 620,40 ("Osto").
// The bank statements and the label addresses are described where they are made.

#include "TitoAineisto.h"
#include "Valikkotulostus.h"

#include "bank/TITO.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "database/tietokanta.h"
#include "designer/lomaketulostus.h"
#include "lists/tktulostus.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PrintDocument.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "printing/TulRajausform.h"
#include "printing/rtfkirjeet.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"
#include "reports/KpTulRajausForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>

namespace zelvo {
namespace {

// One page or block: the text that names its record, and what else it must carry.
struct Lohko {
    QString nimi;
    QStringList sisältö;
};

// A print of the walk: how the user starts it, where its blocks begin (an empty pattern: each
// page is one block), and its blocks in order.
struct Tuloste {
    QString nimi;
    std::function<void()> aloita;
    QString lohkonAlku;
    QList<Lohko> lohkot;
};

// Two bank accounts' statements of March in one file: KÄYTTÖTILI opens at 1 000,00 and takes
// 100,00 from ASIAKAS OY and 250,50 from ASIAKAS KY; SÄÄSTÖTILI opens at 5 000,00 and pays
// 75,25 to TOIMITTAJA OY.
QStringList tiliotteet()
{
    struct Tapahtuma {
        int64_t sentit;
        const char* nimi;
    };
    const auto ote = [](const QString& tili, const QString& iban, const QString& nimi, int64_t alkusaldo,
                        const QList<Tapahtuma>& tapahtumat) {
        test::TitoOtsakeTiedot otsake;
        otsake.tilinumero = tili;
        otsake.ibanJaBic = iban + QStringLiteral("PANKFIHH");
        otsake.tilinNimi = nimi;
        otsake.alkusaldo = alkusaldo;
        QStringList tietueet{test::TitoOtsake(otsake)};
        int numero = 0;
        for (const Tapahtuma& t : tapahtumat) {
            test::TitoTapahtumaTiedot tapahtuma;
            tapahtuma.numero = ++numero;
            tapahtuma.summa = t.sentit;
            tapahtuma.nimi = QString::fromUtf8(t.nimi);
            tietueet << test::TitoTapahtumaTietue(tapahtuma);
        }
        return tietueet;
    };
    return ote("12345600000789", "FI4912345600000789", "KÄYTTÖTILI", 100000, {{10000, "ASIAKAS OY"}, {25050, "ASIAKAS KY"}})
           + ote("98765400000123", "FI3598765400000123", "SÄÄSTÖTILI", 500000, {{-7525, "TOIMITTAJA OY"}});
}

class Tietueittain : public test::Valikkotulostus {
protected:
    void kirjaukset() override
    {
        const long m1 = yritys.lisääTosite("M", 1, {2011, 1, 10}, "Myyntilasku 1",
                                           {{"1700", 1240.55, 0, 0, "Lasku 1"}, {"3000", -1240.55, 0, 0, "Myynti"}});
        yritys.lisääSuoritus(yritys.reskontraMerkitse(m1, "1700", 1, "A1"), "M", 2, {2011, 2, 1}, 500.25, "Osamaksu");
        const long m3 = yritys.lisääTosite("M", 3, {2011, 3, 5}, "Myyntilasku 3",
                                           {{"1700", 62, 0, 0, "Lasku 3"}, {"3000", -62, 0, 0, "Myynti"}});
        yritys.reskontraMerkitse(m3, "1700", 1, "A2");
        const long o1 = yritys.lisääTosite("O", 1, {2011, 3, 20}, "Ostolasku 1",
                                           {{"4000", 620.40, 0, 0, "Osto"}, {"2870", -620.40, 0, 0, "Tavarat"}});
        yritys.reskontraMerkitse(o1, "2870", 2, "T1");
    }
    void SetUp() override
    {
        Valikkotulostus::SetUp();
        sql("update Vienti set Viennin_tyyppi=0");
        for (const char* osoite : {"Osoite='Katu 1', Pnro='90100 OULU' where Asnro='A1'",
                                   "Osoite='Tie 2', Pnro='00100 HELSINKI' where Asnro='A2'",
                                   "Osoite='Polku 3', Pnro='33100 TAMPERE' where Asnro='T1'",
                                   "Osoite='Kuja 4', Pnro='20100 TURKU' where Asnro='T2'"})
            sql(QStringLiteral("update Saldoreskontra set ") + QString::fromUtf8(osoite));
        Käynnistyshakemisto = yritys.kansio();
        edellinenValinta = FileValitse;
        edellinenEsikatselu = TulostusEsikatseluValmis;
    }
    void TearDown() override
    {
        TulostusEsikatseluValmis = edellinenEsikatselu;
        TulostusEsiasetukset.clear();
        FileValitse = edellinenValinta;
        RajausruudunTila = 0;
        Valikkotulostus::TearDown();
    }
    void kirjoita(const QString& nimi, const QStringList& rivit)
    {
        QFile tiedosto(QDir(yritys.kansio()).filePath(nimi));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(rivit.join("\r\n").toLatin1() + "\r\n");
    }

    // Runs the print into a PDF file: either selection window that shows gets the whole year (the
    // bookkeeping one) and the file device, then OK; a print that only previews is saved from its
    // preview as PDF, as the preview's save does. The PDF's text by pdftotext.
    std::optional<QString> pdfTulostus(const Tuloste& tuloste)
    {
        const QString pdf = QDir(yritys.kansio()).filePath(tuloste.nimi + ".pdf");
        QFile::remove(pdf);
        TulostustiedostoNimi = pdf;
        ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
        TulostusEsikatseluValmis = [pdf](std::shared_ptr<const print::PrintDocument> dokumentti) {
            EXPECT_TRUE(print::writePdf(*dokumentti, pdf));
        };
        valitsija.disconnect();
        valitsija.setInterval(0);
        QObject::connect(&valitsija, &QTimer::timeout, [this] {
            ui::Form* kirjanpito = ui::forms().peek(KpTulRajausFormNimi);
            if (kirjanpito && kirjanpito->isLoaded() && kirjanpito->Visible()) {
                valitsija.stop();
                ui::Control& kaudet = *kirjanpito->control("AikavalintaCombo", 0);
                for (int kohta = 0; kaudet.Visible() && kohta < kaudet.ListCount(); ++kohta)
                    if (kaudet.List(kohta) == "Pvm-rajaus") {
                        kaudet.setListIndex(kohta);
                        kirjanpito->control("AikavalintaArvot", 0)->setText("Pvm 010111..311211");
                    }
                kirjanpito->control("Tulostusvalinta", 2)->Click();
                kirjanpito->control("Ok")->Click();
                return;
            }
            ui::Form* rajaus = ui::forms().peek(TulRajausformNimi);
            if (RajausruudunTila != 1 || !rajaus || !rajaus->isLoaded() || !rajaus->Visible())
                return;
            valitsija.stop();
            ui.activateWindowOf(*rajaus->window());
            QApplication::processEvents();
            rajaus->control("Tulostusvalinta", 2)->Click();
            rajaus->control("Ok")->Click();
        });
        valitsija.start();
        tuloste.aloita();
        valitsija.stop();
        ui.fileAnswers.clear();
        TulostustiedostoNimi.clear();
        TulostusEsikatseluValmis = edellinenEsikatselu;
        EXPECT_TRUE(QFile::exists(pdf)) << tuloste.nimi.toStdString() << ": " << viestit().join(" / ").toStdString();
        return test::PdfTeksti(pdf);
    }

    // The blocks of the text: its pages, or the runs of lines from each line that begins with the
    // pattern; blanks simplified, empty lines left out.
    static QList<QStringList> lohkot(const QString& teksti, const QString& alku)
    {
        QList<QStringList> tulos;
        const QRegularExpression alkaa(alku);
        for (const QString& sivu : teksti.split('\f')) {
            if (alku.isEmpty() && !sivu.trimmed().isEmpty())
                tulos.append(QStringList());
            for (const QString& rivi : sivu.split('\n')) {
                const QString sievä = rivi.simplified();
                if (sievä.isEmpty())
                    continue;
                if (!alku.isEmpty() && alkaa.match(sievä).hasMatch())
                    tulos.append(QStringList());
                if (!tulos.isEmpty())
                    tulos.last() << sievä;
            }
        }
        return tulos;
    }

    // The bank statement window opened from the menu reads the file of tiliotteet() and prints
    // it in the layout of the choice (0 the bank's, 1 the program's own).
    void tiliotteetTulosta(int asettelu)
    {
        const QString tiedosto = QDir(yritys.kansio()).filePath("ote.txt");
        QFile ote(tiedosto);
        ASSERT_TRUE(ote.open(QIODevice::WriteOnly));
        ote.write(test::TitoTiedosto(tiliotteet()));
        ote.close();
        ikkuna->menu("KirjausAlaValikko", 6)->trigger();
        ui::Form& tito = TitoIkkuna();
        ASSERT_TRUE(tito.isLoaded());
        tito.control("TitoTiedosto")->setText(tiedosto);
        tito.control("TitoLueTiedosto")->Click();
        tito.control("TitoTulostusmuoto", asettelu)->setValue(-1);
        ASSERT_TRUE(tito.control("TulostaTito")->Enabled()) << viestit().join(" / ").toStdString();
        tito.control("TulostaTito")->Click();
        tito.Unload();
    }

    // The delivered label layouts: each prints a label per balance-ledger party (the layout's
    // table), name, street and postal code, on a sheet of one label across.
    QList<Tuloste> tarrat()
    {
        QList<Tuloste> tulos;
        const QDir listat(QStringLiteral(ZELVO_LISTAT_KANSIO));
        for (const QString& nimi : listat.entryList({"*.Tr"}, QDir::Files)) {
            EXPECT_TRUE(QFile::copy(listat.filePath(nimi), QDir(yritys.kansio()).filePath(nimi))) << nimi.toStdString();
            tulos.append({nimi,
                          [nimi] {
                              QString tiedostot = nimi;
                              TulostusEsiasetukset = QStringLiteral("{Parametrit=[TarraArkki=\"YKSI.TRA\"]}");
                              TkTulostus(tiedostot);
                          },
                          "Oy$",
                          {{"Asiakas Oy", {"Katu 1", "90100 OULU"}},
                           {"Toimittaja Oy", {"Polku 3", "33100 TAMPERE"}},
                           {"Konserniasiakas Oy", {"Tie 2", "00100 HELSINKI"}},
                           {"Konsernitoimittaja Oy", {"Kuja 4", "20100 TURKU"}}}});
        }
        return tulos;
    }

    decltype(FileValitse) edellinenValinta;
    decltype(TulostusEsikatseluValmis) edellinenEsikatselu;
};

TEST_F(Tietueittain, EachPageOrBlockNamesItsRecordAndCarriesItsAmounts)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // A print form over three accounts with their entries as rows and the column's total.
    kirjoita("TILIT.LOM", {"LOMAKETYYPPI=Laskutus",
                           "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1700 TAI Tilinro=1910 TAI "
                           "Tilinro=3000\"][Järjestys=\"Tilinro\"][EiTulRajausta=\"1\"][Tulostuslaite=\"2\"]"
                           "[Rivitaulu=\"Vienti\"][Rivilinkki=\"Tilinro\"]}",
                           "1,10,10,6,30,Tilit.Tilinro", "1,10,50,6,80,Tilit.Tilin_nimi", "6,40,20,80,170,Rivialue",
                           "4,-1,20,5,50,Vienti.Vientiselitys,Otsikko=Selite",
                           "4,-1,80,5,40,Vienti.Vienti_euro,Otsikko=Euroa;Muoto=MK;SarakeYhteensä=true"});
    // A form letter of a list per account, its year balance from the account put on the key.
    kirjoita("Saldokirje.txt", {"Tili <Tilit.Tilinro> <Tilit.Tilin_nimi>", "Saldo <Tilit.Vuosisaldo_euro>"});
    kirjoita("Saldokirjeet.Lis", {"OTSIKKO=\"Saldokirjeet\"", "TAULU=\"Tilit\"", "EITULRAJAUSTA=1", "TULOSTUSLAITE=2",
                                  "JÄRJESTYS=\"Tilinro\"", "TULOSTUSKENTÄT=Tilinro",
                                  "TULOSTUSEHTO=\"Tilinro='1700' or Tilinro='2870' or Tilinro='4000'\"",
                                  "LUETAULUT=\"Tilit.Tilinro\"", "LOMAKETIEDOSTO=\"Saldokirje.txt\""});
    // An RTF letter per account of a browse, filled from the account's row.
    kirjoita("Saldo.rtf", {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Tili |<Tilit.Tilinro>| "
                           "|<Tilit.Tilin_nimi>|\\par Saldo |<Tilit.Vuosisaldo_euro>|\\par}"});
    kirjoita("YKSI.TRA", {"Vasenmarginaali=0,5", "Ylämarginaali=1", "Tarran leveys=10", "Tarran korkeus=3,5",
                          "Tarroja vierekkäin=1", "Tarroja peräkkäin=8", "Vierekkäisten väli=0", "Peräkkäisten väli=0,2"});
    std::unique_ptr<jet::Recordset> selaus;

    QList<Tuloste> tulosteet{
        {"Lomake", [] { LomakeTulosta("TILIT.LOM"); }, "",
         {{"1700 Myyntisaamiset", {"Lasku 1 1 240,55", "Osamaksu -500,25", "Lasku 3 62,00", "802,30"}},
          {"1910 Pankkitili", {"Osamaksu 500,25", "500,25"}},
          {"3000 Myynti", {"Myynti -1 240,55", "Myynti -62,00", "-1 302,55"}}}},
        {"Kirjeet", [] { QString nimi = "Saldokirjeet.Lis"; TkTulostus(nimi); }, "",
         {{"Tili 1700 Myyntisaamiset", {"Saldo 802,3"}},
          {"Tili 2870 Ostovelat", {"Saldo -620,4"}},
          {"Tili 4000 Ostot", {"Saldo 620,4"}},
          // The letters end with a page break: a last page with the page heading alone.
          {"Saldokirjeet Sivu 4", {}}}},
        {"Rtf-kirjeet",
         [&selaus] {
             selaus = Tietokanta->openRecordset("Select * From Tilit where Tilinro='1910' or Tilinro='3000' order by Tilinro");
             FileValitse = [](const QString&, const QString&, const QString&, const QString&) {
                 return QDir::current().filePath("Saldo.rtf");
             };
             RtfKirjeetTulosta(*selaus, QString());
         },
         "",
         {{"Tili 1910 Pankkitili", {"Saldo 500,25"}}, {"Tili 3000 Myynti", {"Saldo -1 302,55"}}}},
        {"Pääkirja", [this] { ikkuna->menu("Tulostukset1", 1)->trigger(); }, "^[0-9]{4} [A-ZÅÄÖ]",
         {{"1700 Myyntisaamiset", {"1 240,55", "-500,25", "62,00", "Viennit 3 kpl, yhteensä 802,30"}},
          {"1910 Pankkitili", {"500,25", "Viennit 1 kpl, yhteensä 500,25"}},
          {"2870 Ostovelat", {"-620,40", "Viennit 1 kpl, yhteensä -620,40"}},
          {"3000 Myynti", {"-1 240,55", "-62,00", "Viennit 2 kpl, yhteensä -1 302,55"}},
          {"4000 Ostot", {"620,40", "Viennit 1 kpl, yhteensä 620,40"}}}},
        {"Saldoreskontralista", [this] { ikkuna->menu("Tulostukset3", 1)->trigger(); }, "^[AT][0-9] ",
         {{"A1 Asiakas Oy", {"Myyntilasku 1, Lasku 1", "Osamaksu", "1 240,55 -500,25 740,30 740,30"}},
          {"A2 Konserniasiakas Oy", {"Myyntilasku 3, Lasku 3", "62,00 0,00 62,00 62,00"}},
          {"T1 Toimittaja Oy", {"Ostolasku 1, Tavarat", "-620,40 0,00 -620,40 -620,40"}}}},
        {"Laskuittain", [this] { ikkuna->menu("Tulostukset3", 2)->trigger(); }, "^[AT][0-9] ",
         {{"A1 Asiakas Oy", {"Myyntilasku 1, Lasku 1", "Osamaksu", "Yht 1 240,55 -500,25 740,30"}},
          {"A2 Konserniasiakas Oy", {"Myyntilasku 3, Lasku 3", "Yht 62,00 0,00 62,00"}},
          {"T1 Toimittaja Oy", {"Ostolasku 1, Tavarat", "Yht -620,40 0,00 -620,40"}}}},
        {"Tiliotteet", [this] { tiliotteetTulosta(0); },
         "",
         {{"Testiyhtiö Oy KÄYTTÖTILI",
           {"123456-789 Tilin limiitti: 5.000,00+", "IBAN FI4912345600000789", "01.03.11 Alkusaldo: 1.000,00+",
            "Kirjauspäivä 05.03.11", "1103055ABC0001 04.03. 1 ________ 100,00+", "ASIAKAS OY /",
            "1103055ABC0001 04.03. 2 ________ 250,50+", "ASIAKAS KY /"}},
          {"Testiyhtiö Oy SÄÄSTÖTILI",
           {"987654-123 Tilin limiitti: 5.000,00+", "IBAN FI3598765400000123", "01.03.11 Alkusaldo: 5.000,00+",
            "Kirjauspäivä 05.03.11", "1103055ABC0001 04.03. 1 ________ 75,25-", "TOIMITTAJA OY /"}}}},
        {"Tiliotteet omalla asettelulla", [this] { tiliotteetTulosta(1); },
         "",
         {{"Testiyhtiö Oy, KÄYTTÖTILI 123456-789, IBAN FI4912345600000789",
           {"TILIOTE 1 (kausi 01.03.11 .. 31.03.11) Alkusaldo 01.03.11: 1.000,00+",
            "05.03.11 1103055ABC0001 ASIAKAS OY / 710 TILISIIRTO 04.03. 05.03. 1 100,00+",
            "1103055ABC0001 ASIAKAS KY / 710 TILISIIRTO 04.03. 05.03. 2 250,50+"}},
          {"Testiyhtiö Oy, SÄÄSTÖTILI 987654-123, IBAN FI3598765400000123",
           {"TILIOTE 1 (kausi 01.03.11 .. 31.03.11) Alkusaldo 01.03.11: 5.000,00+",
            "05.03.11 1103055ABC0001 TOIMITTAJA OY / 710 TILISIIRTO 04.03. 05.03. 1 75,25-"}}}},
        // The accounts' calculated-account flag holds no value here, as in databases of older
        // versions. Only 1910 asks for its entries; 1700 and 2870 have balances and no setting,
        // so the error page lists them (assets 1 302,55 of which 500,25 printed; liabilities
        // 620,40 and the profit 682,15).
        {"Tase-erittelyt", [this] { ikkuna->menu("Tulostukset3", 5)->trigger(); }, "^[0-9]{4} ",
         {{"1910 Pankkitili", {"M 2 01.02.2011 Osamaksu 500,25", "VASTAAVAA YHTEENSÄ 1 302,55",
                               "Tilikauden voitto 682,15", "VASTATTAVAA YHTEENSÄ 1 302,55"}},
          {"1700 Myyntisaamiset 802,30", {}},
          {"2870 Ostovelat -620,40", {"Yhteensä 2 tiliä: 181,90"}}}},
    };
    tulosteet << tarrat();
    ASSERT_GT(tulosteet.size(), 4) << "the delivered label layouts are in the walk";

    for (const Tuloste& tuloste : tulosteet) {
        SCOPED_TRACE(tuloste.nimi.toStdString());
        const std::optional<QString> teksti = pdfTulostus(tuloste);
        if (!teksti) {
            ADD_FAILURE() << "no PDF";
            continue;
        }
        const QList<QStringList> luetut = lohkot(*teksti, tuloste.lohkonAlku);
        if (luetut.size() != tuloste.lohkot.size()) {
            ADD_FAILURE() << luetut.size() << " blocks instead of " << tuloste.lohkot.size() << ":\n"
                          << teksti->toStdString() << viestit().join(" / ").toStdString();
            continue;
        }
        for (qsizetype i = 0; i < luetut.size(); ++i) {
            const QString lohko = luetut[i].join('\n');
            const Lohko& odotettu = tuloste.lohkot[i];
            EXPECT_TRUE(lohko.contains(odotettu.nimi)) << "block " << i + 1 << ":\n" << lohko.toStdString();
            for (const QString& osa : odotettu.sisältö)
                EXPECT_TRUE(luetut[i].contains(osa) || lohko.contains(osa))
                    << odotettu.nimi.toStdString() << " lacks " << osa.toStdString() << ":\n" << lohko.toStdString();
            for (const Lohko& muu : tuloste.lohkot)
                if (&muu != &odotettu)
                    EXPECT_FALSE(luetut[i].contains(muu.nimi))
                        << odotettu.nimi.toStdString() << " names " << muu.nimi.toStdString();
        }
    }
}

}  // namespace
}  // namespace zelvo
