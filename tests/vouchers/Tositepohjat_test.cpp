// The voucher templates: the templates file as the window writes and reads it, the company's own
// file against the shared one, and applying a template in the entry window.

#include "Kirjauskanta.h"

#include "session/sovellustoiminto.h"
#include "core/tiedostot.h"
#include "database/avaus_palvelut.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/Tositepohjat.h"
#include "vouchers/tositeasennus.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// In the file each cell is followed by a tab, and column 2 of the grid, the account name, is left
// out, so a row of columns 0 to 11 has eleven tabs. These seven stand for empty columns 5 to 11.
const QByteArray Tyhjät7 = "\t\t\t\t\t\t\t";

// The fixture gives each test its own folders and opens the window through the same registered
// openers as the program. TearDown runs before kanta is destroyed, so the windows go while the
// database still exists.
class Pohjat : public ::testing::Test {
protected:
    void SetUp() override
    {
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
        // The company folder itself plays the start folder, which holds the shared file, and Kp001
        // under it holds the company's own. Keeping the two apart lets a test see which file was
        // chosen.
        QDir(kanta.yritys.kansio()).mkdir(QStringLiteral("Kp001"));
        Käynnistyshakemisto = kanta.yritys.kansio();
        Datahakemisto = kanta.yritys.kansio() + QStringLiteral("/Kp001/");
        YrityksiäLkm = 1;
    }
    void TearDown() override
    {
        ui::forms().reset();
        // The count is a global that outlives the fixture, so it is put back for the tests that
        // follow.
        YrityksiäLkm = 0;
    }
    // Mode 0 opens the window for editing and mode 1 for applying a template to the entry window.
    // EXPECT is used because a gtest ASSERT needs a function that returns void.
    Tositepohjat& avaa(int tapa)
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("Tositepohjat.Aloitus"), {QString::number(tapa)}));
        return ui::forms().instance<Tositepohjat>();
    }
    QString omaTiedosto() const { return Datahakemisto + QStringLiteral("Tositepohjat.kir"); }
    static QByteArray lue(const QString& polku)
    {
        QFile f(polku);
        // A file that can't be opened reads as empty bytes, so a comparison with expected content
        // also fails when the file is missing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void kirjoita(const QString& polku, const QByteArray& tavut)
    {
        QFile f(polku);
        // ASSERT returns from this helper and not from the test that called it: the failure is
        // recorded, but the test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tavut);
    }
    // The grid's rows 1… set from texts of 12 cells separated by "|".
    static void rivit(Tositepohjat& p, const QStringList& rivit)
    {
        grid::FlexGrid& g = p.flex();
        // The two extra rows are row 0 above the data and one empty row at the end, so two
        // templates rows give Rows() 4. "|6800||500" puts 6800 in column 1 and 500 in column 3.
        g.setRows(int(rivit.size()) + 2);
        for (qsizetype r = 0; r < rivit.size(); ++r) {
            const QStringList solut = rivit[r].split(u'|');
            for (qsizetype s = 0; s < solut.size(); ++s)
                g.setTextMatrix(int(r) + 1, int(s), solut[s]);
        }
    }
    static void nappi(Tositepohjat& p, const char* nimi) { p.control(QString::fromUtf8(nimi))->Click(); }
    test::Kirjauskanta kanta;
};

TEST_F(Pohjat, ATemplateIsSavedByteForByteAndReadBackWithItsMarks)
{
    Tositepohjat& p = avaa(0);
    EXPECT_EQ(p.control(QStringLiteral("TositepohjaCombo"))->ListCount(), 1);
    p.control(QStringLiteral("TositepohjanNimi"))->setText(QStringLiteral("Vuokra"));
    rivit(p, {QStringLiteral("|6800||500"), QStringLiteral("|1910||-500")});
    // The marks belong to cells: row 1 has one on an empty cell and row 2 on an amount, which
    // covers both forms in the file, "#" alone and "#-500".
    p.setKysytään(1, 4, true);
    p.setKysytään(2, 3, true);
    nappi(p, "PäivitäTositepohja");
    // Taking back the last entry makes it a template and adds a new "Uusi tositepohja".
    EXPECT_EQ(p.control(QStringLiteral("TositepohjaCombo"))->ListCount(), 2);
    EXPECT_EQ(p.control(QStringLiteral("TositepohjaCombo"))->List(1), QStringLiteral("Uusi tositepohja"));
    nappi(p, "TallennaTositepohjat");
    EXPECT_FALSE(p.isLoaded());
    // The name comes first, then the rows, an empty line and the byte 1 that ends a template. The
    // new "Uusi tositepohja" entry of the list is not written.
    EXPECT_EQ(lue(omaTiedosto()), "Vuokra\r\n\t6800\t500\t#\t" + Tyhjät7 + "\r\n\t1910\t#-500\t\t" + Tyhjät7 + "\r\n\r\n\x01\r\n");

    Tositepohjat& uudelleen = avaa(0);
    const grid::FlexGrid& g = uudelleen.flex();
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("6800"));
    // The file holds no account name, so this text shows that reading fills column 2 from the
    // account number.
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Toimistokulut"));
    // The "#" has become a mark and is no longer part of the cell's text.
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("-500"));
    EXPECT_TRUE(uudelleen.Kysytään(1, 4));
    EXPECT_TRUE(uudelleen.Kysytään(2, 3));
    EXPECT_FALSE(uudelleen.Kysytään(1, 3));
    EXPECT_EQ(g.TextMatrix(3, 1), QString());
}

TEST_F(Pohjat, EmptyTemplatesRemovalsAndManyTemplatesRoundTrip)
{
    QByteArray tiedosto = "Tyhjä\r\n\r\n\x01";
    // The source literal is UTF-8, where ä takes two bytes, while the file has one byte for each
    // character. The list must still show the name with its ä.
    tiedosto.replace("Tyhjä", "Tyhj\xe4");
    for (int i = 0; i < 250; ++i)
        tiedosto += "Pohja " + QByteArray::number(i) + "\r\n\t" + QByteArray::number(1000 + i) + "\t1\t" + Tyhjät7 + "\t\r\n\r\n\x01";
    tiedosto += "\r\n";
    kirjoita(omaTiedosto(), tiedosto);
    Tositepohjat& p = avaa(0);
    ui::Control& lista = *p.control(QStringLiteral("TositepohjaCombo"));
    // One empty template, 250 numbered ones and the new entry at the end make 252. Index 250 is
    // therefore "Pohja 249", whose account is 1000 + 249 = 1249.
    ASSERT_EQ(lista.ListCount(), 252);
    EXPECT_EQ(lista.List(0), QStringLiteral("Tyhjä"));
    EXPECT_EQ(p.flex().Rows(), 2) << "an empty template shows one empty row";
    lista.setListIndex(250);
    EXPECT_EQ(p.flex().TextMatrix(1, 1), QStringLiteral("1249"));
    // Renamed to "uusi tositepohja" in other capitals and blanks, it disappears at the save.
    lista.setListIndex(1);
    p.control(QStringLiteral("TositepohjanNimi"))->setText(QStringLiteral("  uusi TOSITEPOHJA "));
    nappi(p, "PäivitäTositepohja");
    nappi(p, "TallennaTositepohjat");
    QByteArray ilmanEnsimmäistä = tiedosto;
    // The cut runs from the name "Pohja 0" up to the next name and so takes the end byte of the
    // removed template along. What is left must match byte for byte, which shows that the save
    // rewrites the other templates unchanged.
    ilmanEnsimmäistä.remove(tiedosto.indexOf("Pohja 0"), tiedosto.indexOf("Pohja 1\r\n") - tiedosto.indexOf("Pohja 0"));
    EXPECT_EQ(lue(omaTiedosto()), ilmanEnsimmäistä);
    // The backup has the content from before the save, with the removed template still in it.
    EXPECT_EQ(lue(Datahakemisto + QStringLiteral("Tositepohjat.Bak")), tiedosto);
}

TEST_F(Pohjat, TheSharedFileServesUntilTheCompanyTakesACopy)
{
    // Set before the window is opened, since the choice of file and the extra popup command are
    // checked right after opening.
    YrityksiäLkm = 2;
    kirjoita(Käynnistyshakemisto + QStringLiteral("/Tositepohjat.kir"), "Yhteinen\r\n\r\n\x01\r\n");
    Tositepohjat& p = avaa(0);
    EXPECT_EQ(p.TositepohjatTiedosto, Käynnistyshakemisto + QStringLiteral("/Tositepohjat.kir"));
    EXPECT_EQ(p.LisäPopupKomennot, QStringLiteral("/Tositepohjat yrityskohtaisia"));
    // The command is given without the slash that stands before it in LisäPopupKomennot. Running
    // it copies the shared file, switches the window to the copy and empties PopupKomento.
    PopupKomento = QStringLiteral("Tositepohjat yrityskohtaisia");
    p.PopupToimintoSuorita();
    EXPECT_EQ(p.TositepohjatTiedosto, omaTiedosto());
    EXPECT_EQ(lue(omaTiedosto()), "Yhteinen\r\n\r\n\x01\r\n");
    EXPECT_TRUE(PopupKomento.isEmpty());
    // A later run finds the company's own file first.
    ui::forms().reset();
    EXPECT_EQ(avaa(0).TositepohjatTiedosto, omaTiedosto());
}

TEST_F(Pohjat, RowsAreInsertedDeletedAndMarkedFromThePopup)
{
    Tositepohjat& p = avaa(0);
    rivit(p, {QStringLiteral("|1"), QStringLiteral("|2"), QStringLiteral("|3"), QStringLiteral("|4"), QStringLiteral("|5")});
    const auto tilit = [&] {
        QStringList t;
        // The loop includes the empty last row, which is why the expected texts end in a comma.
        for (int r = 1; r < p.flex().Rows(); ++r)
            t << p.flex().TextMatrix(r, 1);
        return t.join(u',');
    };
    // The popup's row, column and command must be in place before PopupToimintoSuorita, which
    // takes no arguments and works from them.
    const auto komento = [&](const char* teksti, int rivi, int sarake) {
        p.PopupRivi = rivi;
        p.PopupSarake = sarake;
        PopupKomento = QString::fromUtf8(teksti);
        p.PopupToimintoSuorita();
    };
    komento("Lisää rivi", 3, 1);
    // The new row goes above the row the popup was opened on: row 3 becomes empty and the old row
    // 3 moves to 4.
    EXPECT_EQ(tilit(), QStringLiteral("1,2,,3,4,5,"));
    EXPECT_FALSE(p.control(QStringLiteral("PäivitäTositepohja"))->Enabled());
    komento("Poista rivi", 3, 1);
    EXPECT_EQ(tilit(), QStringLiteral("1,2,3,4,5,"));
    komento("Kenttä kysytään kirjauksissa", 2, 5);
    EXPECT_TRUE(p.Kysytään(2, 5));
    EXPECT_TRUE(p.control(QStringLiteral("PäivitäTositepohja"))->Enabled());
    // The same command a second time takes the mark off again.
    komento("Kenttä kysytään kirjauksissa", 2, 5);
    EXPECT_FALSE(p.Kysytään(2, 5));
}

class PohjanKirjaus : public Pohjat {
protected:
    void SetUp() override
    {
        Pohjat::SetUp();
        // The last number 41 makes the next voucher 42. The date literal is in Jet's month-first
        // order, 31 March 2011, and -1 is Jet's true.
        kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2011#, Euro_käytössä=-1"));
    }
    KirjausForm& kirjaus()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
        return ui::forms().instance<KirjausForm>();
    }
};

TEST_F(PohjanKirjaus, ABalancedTemplateSavesOneVoucher)
{
    // QByteArray wraps one literal because two plain literals can't be joined with +. The X lands
    // in column 6 of the first row.
    kirjoita(omaTiedosto(), "Vuokra\r\n\t6800\t500\t\t\tX\t" + QByteArray("\t\t\t\t\t\r\n") + "\t1910\t-500\t" + Tyhjät7 + "\t\r\n\r\n\x01\r\n");
    KirjausForm& k = kirjaus();
    Tositepohjat& p = avaa(1);
    EXPECT_TRUE(p.control(QStringLiteral("HyväksyKirjaus"))->Visible());
    EXPECT_FALSE(p.control(QStringLiteral("TallennaTositepohjat"))->Visible());
    nappi(p, "HyväksyKirjaus");
    EXPECT_FALSE(p.isLoaded());
    // The rows 500 and -500 add up to zero, so accepting the template saves the voucher at once as
    // number 42 and leaves the entry window without rows.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tositenumero, Tilinro, Vienti_euro from Vienti order by Yksilöinti")),
              (QList<QVariantList>{{42.0, QStringLiteral("6800"), 500.0}, {42.0, QStringLiteral("1910"), -500.0}}));
    EXPECT_TRUE(k.Tila.rivit.isEmpty());
}

TEST_F(PohjanKirjaus, ARefusedRowStopsTheTemplateThere)
{
    // The amounts 100, -50 and -50 would balance, but account 9999 in the middle is refused. The
    // first row stays in the entry window, the third is not entered, and nothing reaches Vienti.
    kirjoita(omaTiedosto(), "Kolme\r\n\t6800\t100\t" + Tyhjät7 + "\t\r\n\t9999\t-50\t" + Tyhjät7 + "\t\r\n\t1910\t-50\t" + Tyhjät7
                                + "\t\r\n\r\n\x01\r\n");
    KirjausForm& k = kirjaus();
    nappi(avaa(1), "HyväksyKirjaus");
    ASSERT_EQ(k.Tila.rivit.size(), 1);
    EXPECT_EQ(k.Tila.rivit[0].tilinro, QStringLiteral("6800"));
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti")), 0);
    EXPECT_EQ(k.control(QStringLiteral("Huomautusteksti"))->Caption(),
              QStringLiteral("Automaattikirjaus keskeytettiin virheellisen kirjauksen vuoksi"));
    // A voucher already started refuses the template.
    nappi(avaa(1), "HyväksyKirjaus");
    EXPECT_TRUE(kanta.viestit().contains(QStringLiteral("Kirjausruudussa on tosite kesken, ei voida tehdä automaattikirjausta")));
    EXPECT_EQ(k.Tila.rivit.size(), 1);
}

}  // namespace
}  // namespace zelvo
