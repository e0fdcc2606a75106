// The VAT calculation of the VAT company's March printed from the print menu through the delivered
// list definition, the report selection window and the dispatcher into a PDF file, read back with
// pdftotext and checked against the entries themselves.

#include "Pdfteksti.h"
#include "Raporttitesti.h"
#include "Valikkoikkuna.h"

#include "app/ohjelma.h"
#include "app/paavalikot.h"
#include "core/luvut.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "printing/tulostustyo.h"
#include "reports/KpTulRajausForm.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

namespace zelvo {
namespace {

using test::Valikkoikkuna;

// Runs the action once, at the first pass of the event queue at which the condition holds.
void kun(std::function<bool()> ehto, std::function<void()> toiminta)
{
    auto* vahti = new QTimer;
    vahti->setInterval(0);
    QObject::connect(vahti, &QTimer::timeout, [vahti, ehto, toiminta] {
        if (!ehto())
            return;
        vahti->stop();
        vahti->deleteLater();
        toiminta();
    });
    vahti->start();
}

class Alvlaskelmavalikko : public test::Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääAlvAineisto();
        parametritLue();
        OhjelmaAsenna();
        ASSERT_TRUE(QFile::copy(QDir(ZELVO_LISTAT_KANSIO).filePath("AlvLaskelma.Lis"), QDir(yritys.kansio()).filePath("AlvLaskelma.Lis")));
        ikkuna.Load();
    }
    void TearDown() override
    {
        TulostustiedostoNimi.clear();
        if (ikkuna.isLoaded())
            ikkuna.Unload();
        Raporttitesti::TearDown();
    }
    // The sum of the month's entries of the VAT code, straight from the file; the taxable sales
    // and purchases without their rate-0 entries.
    QString summa(int koodi)
    {
        const QString kanta = QList<int>{20, 21, 30, 31}.contains(koodi) ? QStringLiteral(" AND Alv_prosentti<>0") : QString();
        return RahaTekstiksi(yritys
                                 .rivit(QStringLiteral("SELECT coalesce(sum(Vienti_euro), 0) FROM Vienti WHERE Alv_koodi=%1 AND "
                                                       "Pvm >= julianday('2011-03-01') - 2415018.5 AND Pvm < julianday('2011-04-01') - 2415018.5")
                                            .arg(koodi)
                                        + kanta)
                                 .value(0)
                                 .value(0)
                                 .toDouble());
    }
    // The words of the text's line that begins (after blanks) with the start, split at two or more
    // blanks.
    static QStringList rivi(const QString& teksti, const QString& alku)
    {
        for (const QString& r : teksti.split('\n'))
            if (r.trimmed().startsWith(alku))
                return r.trimmed().split(QRegularExpression(" {2,}"));
        return {};
    }
    // The text of a section: from the start of its heading (a long one wraps) to the next blank
    // line.
    static QString osio(const QString& teksti, const QString& otsikko)
    {
        const qsizetype alku = teksti.indexOf(otsikko);
        if (alku < 0)
            return QString();
        const qsizetype loppu = teksti.indexOf(QRegularExpression("\\n\\s*\\n"), alku);
        return teksti.mid(alku, loppu < 0 ? -1 : loppu - alku);
    }

    // The VAT calculation of March from the print menu into a PDF file, the month chosen from the
    // selection window's list; the file's path.
    QString maaliskuuTiedostoon()
    {
        const QString pdf = QDir(yritys.kansio()).filePath("Alvlaskelma.pdf");
        ui.fileAnswers.push_back(ui::FileDialogResult{pdf});
        auto& valinta = ui::forms().instance<KpTulRajausForm>();
        kun([&] { return valinta.isLoaded() && valinta.Visible(); },
            [&] {
                valinta.control("AikavalintaArvot", 0)->setText("2011 Maaliskuu");
                valinta.control("Tulostusvalinta", 2)->Click();
                valinta.control("Ok")->Click();
            });
        ikkuna.menu("Tulostukset3", 3)->trigger();
        return pdf;
    }

    Valikkoikkuna ikkuna;
};

TEST_F(Alvlaskelmavalikko, MarchFromTheMenuToPdfAgreesWithTheEntries)
{
    const QString pdf = maaliskuuTiedostoon();
    ASSERT_TRUE(QFile::exists(pdf)) << viestit().join(" / ").toStdString();
    const std::optional<QString> luettu = test::PdfTeksti(pdf);
    if (!luettu)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString& teksti = *luettu;

    EXPECT_TRUE(teksti.contains("Arvonlisäverolaskelma")) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains("Viennit yht euro"));
    // The VAT booked on the net accounts totals the sum of their entries, and the tax that the net
    // sales and purchases give at their rates comes to the same.
    EXPECT_EQ(rivi(osio(teksti, "Nettokirjatut myyntien alv-velat"), summa(50)), QStringList{summa(50)});
    EXPECT_EQ(rivi(osio(teksti, "Nettokirjatut ostojen alv-saatavat"), summa(60)), QStringList{summa(60)});
    EXPECT_EQ(rivi(osio(teksti, "Nettokirjatut myynnit"), summa(21)).value(2), summa(50));
    EXPECT_EQ(rivi(osio(teksti, "Nettokirjatut vähennyskelpoiset"), summa(31)).value(2), summa(60));
    // The gross sections split the gross entries: base and tax add up to the sum of the entries.
    const QStringList myynnit = rivi(osio(teksti, "Bruttokirjatut myynnit"), summa(20));
    ASSERT_EQ(myynnit.size(), 4);
    EXPECT_EQ(myynnit[3], summa(20));
    EXPECT_EQ(LukuTekstistä(myynnit[1]) + LukuTekstistä(myynnit[2]), LukuTekstistä(summa(20)));
}

// March's settlement is dated on March's last entry date, 28.3.2011, also when 1.4.2011 has VAT
// entries of its own: the voucher belongs to the period it settles.
TEST_F(Alvlaskelmavalikko, TheSettlementOfMarchIsDatedInMarchWhenTheFirstOfAprilHasEntries)
{
    yritys.lisääTosite(QStringLiteral("M"), 600, QDate(2011, 4, 1), QStringLiteral("Huhtikuun alku"),
                       {{QStringLiteral("3200"), -248, 20, 24}, {QStringLiteral("1910"), 248}});
    sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0 WHERE Viennin_tyyppi IS NULL"));
    // The notice of the newer return; no to the guide database that the first print offers, and its
    // notice; yes to the settlement.
    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No, ui::MessageResult::Ok, ui::MessageResult::Yes};
    const QString pdf = maaliskuuTiedostoon();
    ASSERT_TRUE(QFile::exists(pdf)) << viestit().join(" / ").toStdString();

    const QList<QVariantList> tosite = yritys.rivit(QStringLiteral(
        "SELECT date(Pvm - 25569 + 2440587.5) FROM Tosite WHERE Tositeselitys LIKE 'Alv-automaattikirjaus%'"));
    ASSERT_EQ(tosite.size(), 1) << viestit().join(" / ").toStdString();
    EXPECT_EQ(tosite[0].value(0).toString(), QStringLiteral("2011-03-28"));
    EXPECT_TRUE(viestit().filter(QStringLiteral("Alv-automaattikirjaus tehty")).value(0).contains(QStringLiteral(", 28.3.2011, ")));
}

}  // namespace
}  // namespace zelvo
