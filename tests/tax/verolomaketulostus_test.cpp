// The tax-form run on the company: its refusals, the filing file written only without errors, the
// error box of a run-time error with the suppressed printing restored, the summary, and the
// checking lists with the references of the rules.

#include "Raporttitesti.h"

#include "tax/tyviaineisto.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomaketulostus.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomaketarkastuslistat.h"

#include "session/tilihaut.h"
#include "core/tiedostot.h"
#include "platform/print/PrintDocument.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// A missing or unreadable file gives the same empty array as an empty one, so a comparison with
// non-empty bytes also proves that the file exists. Opened without the text flag, the bytes keep
// their CR LF line ends.
QByteArray tiedostonSisältö(const QString& polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A test describes its year as a Verolomakevuosi, runs it with aja() and then looks at three
// things: the rows of the printed tables, the message boxes and the files in kansio. Settings go
// through asetukset(), which stores them before the run reads them.
class Verolomakeajot : public Raporttitesti {
protected:
    // The base state lets a filing run through: the settings carry their version stamp and the
    // filing file has a name. No entries are booked here, so a test that needs balances books its
    // own.
    void aineisto() override
    {
        tiedosto = kansio.filePath(QStringLiteral("tyvi.txt"));
        asetukset([&](Verolomakeparametrit& p) {
            p.leimaa(QStringLiteral("14d"));
            p.aseta(TyviOsio, TiedostonNimiAvain, tiedosto);
        });
        // The error-line test expects this name to be still empty after a run that wrote no file,
        // so a name left by an earlier run must be gone.
        TallennettuTiedostoNimi.clear();
    }

    // Reads the stored settings, lets the caller change them, saves and rereads, so changes add up
    // over several calls in one test. A failed save ends this helper and not the test, as ASSERT
    // returns from the function it stands in.
    void asetukset(const std::function<void(Verolomakeparametrit&)>& muutos)
    {
        Verolomakeparametrit p = Verolomakeparametrit::Lue();
        muutos(p);
        ASSERT_TRUE(p.talleta());
        parametritLue();
    }

    // Runs the year into a fresh job and gives the rows of its tables, cells joined by "|".
    QStringList aja(const Verolomakevuosi& vuosi, int16_t tila)
    {
        QString otsikko = QStringLiteral("Verolomakkeet"), alatunniste;
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that gives back a list.
        EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
        QString pyyntö = QStringLiteral("{Tulostus=[Kokonaan=\"-1\"]}");
        VerolomakkeetTulosta(vuosi, tila, pyyntö);
        // The run takes the request by reference and has to leave it empty, also when it refuses
        // or ends in an error, since those tests come through here too.
        EXPECT_TRUE(pyyntö.isEmpty());
        QStringList rivit;
        for (const print::FlowBlock& lohko : TulostusPinta().document()->flow()) {
            if (const auto* taulukko = std::get_if<print::FlowTable>(&lohko)) {
                for (const print::FlowRow& rivi : taulukko->rows) {
                    QStringList solut;
                    // Starts at 1 to leave out the first cell. The second cell is often empty,
                    // which gives the leading bar of the expected rows: after the first cell, "",
                    // "Tilikausi:" and "01012011-31122011" become "|Tilikausi:|01012011-31122011".
                    // A row without cells gives an empty string.
                    for (size_t i = 1; i < rivi.cells.size(); ++i)
                        solut << rivi.cells[i].text;
                    rivit << solut.join(u'|');
                }
            }
        }
        return rivit;
    }

    // The four records of 2011 with no fields: what the run itself writes.
    static Verolomakevuosi pelkätTietueet()
    {
        // The steps stand in the order in which the file is to hold the records: 6B, 73, 8A, 62.
        // Their bodies are empty, so a record consists of its opening and closing lines.
        Verolomakevuosi vuosi{2011, {}};
        for (const char* tietue : {"VSY06B", "VSY073", "VSY08A", "VSY062"})
            vuosi.lomakkeet.append({QString::fromUtf8(tietue), 600, 0, {}});
        return vuosi;
    }
    // The same with a step of the test's own after form 6B.
    static Verolomakevuosi lisävaiheella(std::function<void(Verolomakeajo&)> runko)
    {
        Verolomakevuosi vuosi = pelkätTietueet();
        // Index 1 puts the step between 6B and 73. The number 640 differs from the 600 of the
        // other steps, so an error box that says "Virhekohta= 640" can come from this step alone.
        vuosi.lomakkeet.insert(1, Verolomakevaihe{QString(), 640, 0, std::move(runko)});
        return vuosi;
    }

    // Each test gets its own fixture object and with it a new empty directory, so a check that no
    // file exists is not disturbed by another test. The directory goes away with the object.
    QTemporaryDir kansio;
    QString tiedosto;
};

// Finds the text anywhere within one row, not across rows. An empty list gives false, so an
// expected absence says something only beside another check that the run printed its rows.
bool sisältää(const QStringList& rivit, const QString& teksti)
{
    return std::any_of(rivit.begin(), rivit.end(), [&](const QString& r) { return r.contains(teksti); });
}

TEST_F(Verolomakeajot, TheRunRefusesWithoutSavedSettingsOrAFilingFileName)
{
    // Version 0 counts as settings that were not saved for the year, although the other values are
    // still in place.
    asetukset([](Verolomakeparametrit& p) { p.aseta(VerolomakevuodenOsio(2011), ParametriVersioAvain, QStringLiteral("0")); });
    QString otsikko, alatunniste;
    // The job is opened here and not through aja(), because this test has to see that the refusal
    // leaves it open.
    VsPrinterAloita(otsikko, alatunniste, 0, 0, 0);
    QString pyyntö;
    VerolomakkeetTulosta(Verolomakkeet2011(), 2, pyyntö);
    ASSERT_EQ(viestit().size(), 1);
    EXPECT_TRUE(viestit()[0].contains(QStringLiteral("ei ole vielä määritelty vuoden 2011 verolomakeparametreja")));
    // The caller's job stays open.
    EXPECT_TRUE(TulostusPinta().documentOpen());
    // Ends the job that the refusal left open before aja() starts the next one.
    VsPrinterLoppu();

    // Without this the count of one message below would include the first refusal.
    ui.shown.clear();
    asetukset([](Verolomakeparametrit& p) {
        // The stamp undoes the version 0 saved above. Without it the run would stop at the
        // settings again and not reach the missing file name.
        p.leimaa(QStringLiteral("14d"));
        p.aseta(TyviOsio, TiedostonNimiAvain, QString());
    });
    EXPECT_TRUE(aja(Verolomakkeet2011(), 9).isEmpty());
    ASSERT_EQ(viestit().size(), 1);
    EXPECT_TRUE(viestit()[0].contains(QStringLiteral("ei ole määritelty Tyvi-aineiston tiedoston nimeä")));
    // Unlike the settings refusal, this one closes the job. It also has to leave the suppression
    // of printing at 0, or later printing in the program would produce nothing.
    EXPECT_FALSE(TulostusPinta().documentOpen());
    EXPECT_EQ(TulostusOhitetaan, 0);
}

TEST_F(Verolomakeajot, AFilingRunWithoutErrorsWritesTheFileAndItsSummary)
{
    // An earlier file must exist for the backup check below. Its expected bytes end in CR LF
    // although the text given here has no line break.
    ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(QStringLiteral("vanha"), tiedosto), 0);
    const QStringList rivit = aja(pelkätTietueet(), 9);
    // An opening line joins the record name and the last two digits of the year: VSY06B and 2011
    // give 000:VSY06B11. The number after 999 runs on through the file from 1 to 4 and does not
    // start again at each record.
    EXPECT_EQ(tiedostonSisältö(tiedosto), QByteArray("000:VSY06B11\r\n999:1\r\n000:VSY07311\r\n999:2\r\n"
                                                     "000:VSY08A11\r\n999:3\r\n000:VSY06211\r\n999:4\r\n"));
    EXPECT_EQ(tiedostonSisältö(kansio.filePath(QStringLiteral("tyvi.Bak"))), QByteArray("vanha\r\n"));
    EXPECT_EQ(TallennettuTiedostoNimi, tiedosto);
    // The summary lists the forms by its own order, 6B, 62, 73, 8A, while the file has 62 last.
    EXPECT_TRUE(sisältää(rivit, QStringLiteral("Tehty Tyvi-aineisto (vuoden 2011 tyvi-muoto) lomakkeista 6B, 62, 73 ja 8A")));
    EXPECT_TRUE(sisältää(rivit, QStringLiteral("|Tilikausi:|01012011-31122011"))) << rivit.join(u'\n').toStdString();
    // The profit is 0,00 because this test books no entries.
    EXPECT_TRUE(sisältää(rivit, QStringLiteral("|Tilikauden voitto:|0,00")));
    EXPECT_FALSE(sisältää(rivit, QStringLiteral("Virheet/huomautukset")));
    EXPECT_EQ(TulostusOhitetaan, 0);
}

TEST_F(Verolomakeajot, AnErrorLineKeepsTheFileFromBeingWritten)
{
    const Verolomakevuosi vuosi = lisävaiheella([](Verolomakeajo& ajo) {
        // The place is put before each error text with nothing between them, so "6B:Sivu 1" and
        // "020: ..." become "6B:Sivu 1020: ...". A message that needs a separator has to bring its
        // own.
        ajo.lomakekohta = QStringLiteral("6B:Sivu 1");
        ajo.virheLisää(QStringLiteral("020: Parametreissa ei ole määritelty yrityksen nimeä"));
        // The joined line is "6B:Sivu 1::985: kaksoispiste". The filing summary shows its double
        // colon as one, the error list of a print run keeps both, and the two halves of this test
        // check one form each.
        ajo.virheLisää(QStringLiteral("::985: kaksoispiste"));
    });
    const QStringList rivit = aja(vuosi, 9);
    EXPECT_FALSE(QFile::exists(tiedosto));
    EXPECT_TRUE(TallennettuTiedostoNimi.isEmpty());
    EXPECT_TRUE(sisältää(rivit, QStringLiteral("HUOM! VIRHE: TYVI-AINEISTOA EI TEHTY")));
    EXPECT_FALSE(sisältää(rivit, QStringLiteral("Tilikausi:")));
    EXPECT_TRUE(sisältää(rivit, QStringLiteral("Virheet/huomautukset Tyvi-aineistossa:")));
    EXPECT_TRUE(sisältää(rivit, QStringLiteral("6B:Sivu 1020: Parametreissa ei ole määritelty yrityksen nimeä")));
    EXPECT_TRUE(sisältää(rivit, QStringLiteral("6B:Sivu 1:985: kaksoispiste")));

    // A print run prints the error list and never writes the file.
    const QStringList tulostus = aja(vuosi, 2);
    EXPECT_FALSE(QFile::exists(tiedosto));
    EXPECT_TRUE(sisältää(tulostus, QStringLiteral("Verolomakkeen 6B tulostuksessa havaitut virheet")));
    EXPECT_TRUE(sisältää(tulostus, QStringLiteral("6B:Sivu 1::985: kaksoispiste")));
    EXPECT_FALSE(sisältää(tulostus, QStringLiteral("TYVI-AINEISTOA")));
}

TEST_F(Verolomakeajot, ARunTimeErrorShowsItsPlaceAndEndsTheRunInOrder)
{
    // Both modes go through the same error, 2 as a print run and 9 as a filing run, since only the
    // latter has suppressed printing that must be switched on again.
    for (const int16_t tila : {int16_t(2), int16_t(9)}) {
        ui.shown.clear();
        const Verolomakevuosi vuosi = lisävaiheella([](Verolomakeajo&) {
            Taulukkolaji = 1;
            // The text lies in the second column because aja() leaves out the first cell of a row.
            VsPrinterTable(QStringLiteral("1000|4000;|Sivu ennen virhettä;"));
            Raporttiajo::virhe(53, QStringLiteral("Tiedostoa ei löydy"));
        });
        const QStringList rivit = aja(vuosi, tila);
        ASSERT_FALSE(viestit().isEmpty()) << tila;
        EXPECT_TRUE(viestit().last().contains(QStringLiteral("Virhe verolomakkeen tulostuksessa. Virhekohta= 640")))
            << viestit().last().toStdString();
        // The row printed before the error stays in the document of a print run. In a filing run
        // it is missing, as printing was suppressed when the step wrote it.
        EXPECT_EQ(sisältää(rivit, QStringLiteral("Sivu ennen virhettä")), tila == 2);
        EXPECT_FALSE(TulostusPinta().documentOpen());
        EXPECT_FALSE(QFile::exists(tiedosto));
        // Printing is on again for the next print of the program.
        EXPECT_EQ(TulostusOhitetaan, 0);
    }
}

TEST_F(Verolomakeajot, APageImageLiesAtItsPlaceInCentimetresUnderTheFields)
{
    // The picture is only 20 by 30 pixels, so the size checked below must come from the
    // centimetres given to sivukuva() and not from the file.
    QImage kuva(20, 30, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    ASSERT_TRUE(kuva.save(Käynnistyshakemisto + QStringLiteral("/Lomake_s1.bmp")));
    const Verolomakevuosi vuosi = lisävaiheella([](Verolomakeajo& ajo) {
        ajo.sivukuva(QStringLiteral("Lomake_s1.bmp"), -0.5, -0.1, 21, 29);
        ajo.summa = 4567.5;
        ajo.x = 100;
        ajo.y = 50.5f;
        ajo.summasarake = 100;
        ajo.summaTulosta();
        // Printing a sum of 0 after the first one must leave the column total at 4567.5.
        ajo.summa = 0;
        ajo.summaTulosta();
        EXPECT_DOUBLE_EQ(ajo.sarakesumma, 4567.5);
    });
    aja(vuosi, 2);
    const auto dokumentti = TulostusPinta().document();
    ASSERT_GE(dokumentti->pageCount(), 1);
    const print::PictureItem* sivukuva = nullptr;
    for (const print::PageItem& osa : dokumentti->pages()[0].items) {
        if (const auto* k = std::get_if<print::PictureItem>(&osa))
            sivukuva = k;
    }
    ASSERT_NE(sivukuva, nullptr);
    // One centimetre is 567 twips, so the width of 21 becomes 11907 and the left edge of -0.5
    // becomes -283.5, outside the page.
    EXPECT_EQ(sivukuva->rect, QRectF(-0.5 * 567, -0.1 * 567, 21 * 567, 29 * 567));
    // pageTexts() counts pages from 1, while pages() above is indexed from 0; both mean the first
    // page. The amount is printed with three spaces before the cents and no comma.
    EXPECT_TRUE(dokumentti->pageTexts(1).contains(QStringLiteral("4 567   50"))) << dokumentti->pageTexts(1).join(u'|').toStdString();

    ui.shown.clear();
    // A missing image is not skipped: it ends the run as a run-time error at the place of the step
    // that asked for it.
    aja(lisävaiheella([](Verolomakeajo& ajo) { ajo.sivukuva(QStringLiteral("Puuttuu.bmp"), 0, 0, 21, 29); }), 2);
    ASSERT_FALSE(viestit().isEmpty());
    EXPECT_TRUE(viestit().last().contains(QStringLiteral("Virhekohta= 640")));
}

TEST_F(Verolomakeajot, ACheckingListShowsTheReferencesOfEachAccount)
{
    yritys.lisääLaskelmatilikartta();
    ViimeinenTilitLue();
    ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(QStringLiteral("1|Tulot|3000..3010"),
                                              Käynnistyshakemisto + QStringLiteral("/virallinen tuloslaskelma oy.mää")),
              0);
    // The entries balance: -1000 - 50 + 1050 = 0. Both sales accounts fall in the range 3000..3010
    // of the list, but the rule below takes 3000 alone.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Myynti"),
                       {{QStringLiteral("3000"), -1000}, {QStringLiteral("3010"), -50}, {QStringLiteral("1910"), 1050}});
    // The statement chart writes the settings memo afresh. The statement prints its own amounts
    // reversed; the references keep the accounts' signs.
    asetukset([](Verolomakeparametrit& p) {
        p.leimaa(QStringLiteral("14d"));
        p.aseta(VerolomakkeetOsio, TarkastuslistanAvain(1), QStringLiteral("virallinen tuloslaskelma oy.mää"));
        p.aseta(VerolomakkeetOsio, TarkastuslistanAvain(3), QStringLiteral("Puuttuva.mää"));
    });
    const Verolomakevuosi vuosi = lisävaiheella([](Verolomakeajo& ajo) {
        // With marking on, evaluating a rule also records the field in merkintäkenttä against the
        // accounts used, and the checking lists after the steps print those records. The reversed
        // sum is set to show that it does not reach them.
        ajo.tilitMerkitään = true;
        ajo.summaKäännetään = true;
        for (const char* kenttä : {"330", "331", "332"}) {
            ajo.merkintäkenttä = QString::fromUtf8(kenttä);
            LaskentasääntöLaske(QStringLiteral("T:3000"), ajo);
        }
    });
    const QStringList rivit = aja(vuosi, 2);
    // List 1 has its definition file and list 3 does not, so exactly one message is due and the
    // run goes on to print list 1.
    EXPECT_EQ(viestit().size(), 1) << viestit().join(u'\n').toStdString();
    EXPECT_TRUE(viestit().contains(QStringLiteral("Tarkastuslaskelmamääritystä Puuttuva.mää ei löydy, joten sitä ei voida "
                                                  "tulostaa. Vaihda parametreista tarkastuslaskelman määritystiedosto.")));
    // The account's row carries its first reference, and further ones follow on rows with the
    // first six cells empty, so that 331 and 332 stand under 330.
    const qsizetype tili = rivit.indexOf(QStringLiteral("|3000||Myynti|1 000,00||330|saldo|-1 000,00"));
    ASSERT_GE(tili, 0) << rivit.join(u'\n').toStdString();
    // Stops the test before the two rows after the account are read past the end of the list.
    ASSERT_LT(tili + 2, rivit.size());
    EXPECT_EQ(rivit[tili + 1], QStringLiteral("||||||331|saldo|-1 000,00"));
    EXPECT_EQ(rivit[tili + 2], QStringLiteral("||||||332|saldo|-1 000,00"));
    EXPECT_TRUE(rivit.contains(QStringLiteral("|3010||Myynti, veroton osuus|50,00|||Tiliä ei tulostettu verolomake 6B:ssä|")))
        << rivit.join(u'\n').toStdString();
    // A known definition name gets a short title of its own. Other names lose the extension, in
    // capitals too, and a name without one stays as it is.
    EXPECT_EQ(TarkastuslistanOtsikko(QStringLiteral("virallinen tuloslaskelma oy.mää")), u"Tuloslaskelma");
    EXPECT_EQ(TarkastuslistanOtsikko(QStringLiteral("Kiinteistön tase.MÄÄ")), u"Kiinteistön tase");
    EXPECT_EQ(TarkastuslistanOtsikko(QStringLiteral("oma lista")), u"oma lista");
}

}  // namespace
}  // namespace zelvo::test
