// The periodic tax return of the VAT company's March as a user makes it: the menu entry opens the
// dialog, the month and the other taxes are chosen, and the print lays out the VAT sections, the
// form pages, the bank transfer page and the closing page in the preview job.

#include "Raporttitesti.h"
#include "Valikkoikkuna.h"

#include "app/ohjelma.h"
#include "app/paavalikot.h"
#include "core/tiedostot.h"
#include "database/parametrivarasto.h"
#include "platform/print/PrintDocument.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>

namespace zelvo {
namespace {

using test::Valikkoikkuna;

// Drives the return from the menu to the preview job and judges it by the texts of the printed
// pages. The fixture fills the company's folder and settings and loads the menu window before the
// test body triggers the entry. The test then works the dialog through its controls, and
// afterwards looks up pages by their content instead of by fixed page numbers.
class Kausiveroilmoitusvalikko : public test::Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääAlvAineisto();
        for (const char* tiedosto : {"Kausiveroilmoitus2011_s1.bmp", "Kausiveroilmoitus2011_s2.bmp", "Pankkisiirtolomake.tau"})
            ASSERT_TRUE(QFile::copy(QDir(ZELVO_LOMAKKEET_KANSIO).filePath(QString::fromUtf8(tiedosto)),
                                    QDir(yritys.kansio()).filePath(QString::fromUtf8(tiedosto))));
        // The start directory is pointed at the company's own folder, where the page images and
        // the bank transfer form were just copied.
        Käynnistyshakemisto = yritys.kansio();
        const std::pair<const char*, const char*> asetukset[] = {{"TulostaPankkisiirto", "1"},
                                                                 {"PankkisiirronMaksunSaajanPankkitili", "FI2112345600000785"},
                                                                 {"PankkisiirronMaksunSaajanNimi", "Verohallinto"},
                                                                 {"PankkisiirronViitenro", "13"}};
        for (const auto& [avain, arvo] : asetukset) {
            QString teksti = QString::fromUtf8(arvo);
            ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Kausiveroilmoitus"), QString::fromUtf8(avain), teksti));
        }
        // The parameters are read only after the loop has stored the bank transfer settings, so
        // the values read include them.
        parametritLue();
        OhjelmaAsenna();
        ikkuna.Load();
    }
    void TearDown() override
    {
        // A failed assertion in the set-up can end it before the window is loaded, hence the
        // check; the window goes before the base class takes down its data.
        if (ikkuna.isLoaded())
            ikkuna.Unload();
        Raporttitesti::TearDown();
    }
    Valikkoikkuna ikkuna;
};

TEST_F(Kausiveroilmoitusvalikko, AMonthFromTheMenuPrintsTheReturnWithItsBankTransferPage)
{
    ikkuna.menu("Tulostukset3", 4)->trigger();
    ui::Form* dialogi = ui::forms().peek(QStringLiteral("Kausiveroilmoitus"));
    // A fatal check, since every later step dereferences the dialog.
    ASSERT_TRUE(dialogi && dialogi->isLoaded() && dialogi->Visible());
    // The test picks no month itself: March must already be the dialog's choice when it opens.
    EXPECT_EQ(dialogi->control("AikavalintaCombo", 0)->Text(), QStringLiteral("2011 Maaliskuu"));
    dialogi->control("TiedotIlmoitetaanCheck", 0)->Click();
    dialogi->control("VeronTunnusCombo", 0)->setListIndex(2);
    dialogi->control("IlmoitusJaksoCheck", 0)->Click();
    dialogi->control("MuuOmaAloitteinenVeroSyöttökenttä", 0)->setText(QStringLiteral("3"));
    dialogi->control("MuuOmaAloitteinenVeroSyöttökenttä", 1)->setText(QStringLiteral("2011"));
    dialogi->control("MuuOmaAloitteinenVeroSyöttökenttä", 2)->setText(QStringLiteral("5000"));
    dialogi->control("Tulosta")->Click();

    const auto dokumentti = TulostusPinta().document();
    ASSERT_GE(dokumentti->pageCount(), 4) << viestit().join(" / ").toStdString();
    QStringList sivut;
    for (int s = 1; s <= dokumentti->pageCount(); ++s)
        sivut << dokumentti->pageTexts(s).join(u'\n');
    // Gives the 1-based number of the first page holding the text, or 0 when no page does.
    const auto sivulla = [&](const QString& teksti) {
        for (int s = 0; s < sivut.size(); ++s)
            if (sivut[s].contains(teksti))
                return s + 1;
        return 0;
    };
    const int pankki = sivulla(QStringLiteral("Verohallinto"));
    EXPECT_GT(pankki, sivulla(QStringLiteral("Testiyritys Oy")));
    // With no bank page the index is -1, for which value() gives an empty string, so the check
    // fails without an out-of-range access.
    EXPECT_TRUE(sivut.value(pankki - 1).contains(QStringLiteral("Saajan tilinumero")));
    // The account number is stored without spaces and printed in groups of four, the last group
    // holding the two characters left over.
    EXPECT_TRUE(sivut.value(pankki - 1).contains(QStringLiteral("FI21 1234 5600 0007 85")));
    // As the first match is compared with the page count, the closing text must stand on the last
    // page and on no earlier one.
    EXPECT_EQ(sivulla(QStringLiteral("Käsitelty alv-kausi: 2011 Maaliskuu")), dokumentti->pageCount());
    // The window stays open for another print.
    EXPECT_TRUE(dialogi->Visible());
}

}  // namespace
}  // namespace zelvo
