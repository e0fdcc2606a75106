// The print dialog of a report opened from the main window's menu with the whole program installed,
// next to the other windows a user has open at the same time.

#include "Kaikkiikkunat.h"

#include "core/parametriteksti.h"
#include "forms/kytketytkentat.h"
#include "printing/tulostusrajaus.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <functional>

namespace zelvo::test {
namespace {

class Raporttirajaus : public Kaikkiikkunat {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        // Values flow between the windows unconfirmed, as a linked field lets them.
        yritysKaikinKentin({{QStringLiteral("ParPäivRuudutAutom"), true}});
        toimitetutListat();
        OhjelmaAsenna();
        Main();
        QApplication::processEvents();
        ASSERT_FALSE(päättyi());
        for (const char* tili : {"('4180', 'Ostot', -1, 4180)", "('4400', 'Palvelut', -1, 4400)"})
            ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) "
                                                           "values ")
                                            + QLatin1String(tili)));
        // Entries of three months: the period lists offer each.
        for (int kuukausi : {2, 3, 4})
            ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Insert into Vienti (Tilinro, Tositenumero, Pvm, Viennin_tyyppi) values ('4180', %1, "
                                                           "#2026-%2-10#, 0)")
                                                .arg(kuukausi)
                                                .arg(kuukausi, 2, 10, QLatin1Char('0'))));
        ui.programsStart = false;
    }

    ui::Form& pääikkuna() { return *ui::forms().loadedForm(PääikkunaNimi); }

    // The general ledger's dialog from the menu; `käy` runs once the dialog is up, and the dialog is
    // cancelled after it unless it closed.
    void pääkirjanRajaus(const std::function<void(ui::Form&)>& käy)
    {
        QTimer vartija;
        vartija.setInterval(20);
        bool käyty = false;
        QObject::connect(&vartija, &QTimer::timeout, [&] {
            ui::Form* rajaus = ui::forms().loadedForm(QStringLiteral("KpTulRajausForm"));
            if (!rajaus || !rajaus->Visible())
                return;
            // Shown again after its Ok: told and cancelled, so that the menu item returns.
            if (käyty) {
                ++näytettyUudelleen;
                rajaus->control(QStringLiteral("Peruutus"))->Click();
                return;
            }
            käyty = true;
            rajaus->window()->activateWindow();
            QApplication::processEvents();
            käy(*rajaus);
            QApplication::processEvents();
            if (rajaus->isLoaded() && rajaus->Visible())
                QTest::mouseClick(rajaus->control(QStringLiteral("Peruutus"))->widget(), Qt::LeftButton);
        });
        näytettyUudelleen = 0;
        vartija.start();
        ui::MenuItem* pääkirja = pääikkuna().menu(QStringLiteral("Tulostukset1"), 1);
        ASSERT_TRUE(pääkirja);
        pääkirja->trigger();
        QApplication::processEvents();
        vartija.stop();
        EXPECT_TRUE(käyty) << ui.lastText().toStdString();
    }
    int näytettyUudelleen = 0;
};

// An account shown in the account window after the dialog was used once does not become the
// dialog's account selection.
TEST_F(Raporttirajaus, TheAccountSelectionHoldsOnlyWhatWasChosenInTheDialog)
{
    pääkirjanRajaus([](ui::Form&) {});

    QTest::keyClick(pääikkuna().window()->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    QApplication::processEvents();
    ui::Form* tilit = ui::forms().loadedForm(QStringLiteral("TiliForm"));
    ASSERT_TRUE(tilit && tilit->Visible()) << ui.lastText().toStdString();
    QTest::mouseClick(tilit->control(QStringLiteral("SelButton"), 2)->widget(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(tilit->control(QStringLiteral("TietoKenttä"), 0)->Text(), QStringLiteral("4400"));
    QTest::mouseClick(tilit->control(QStringLiteral("Sulje"))->widget(), Qt::LeftButton);
    QApplication::processEvents();

    QString valinta = QStringLiteral("?");
    QString valittu;
    pääkirjanRajaus([&](ui::Form& rajaus) {
        valinta = rajaus.control(QStringLiteral("TilivalintaArvot"), 0)->Text();
        // An account that the accounts browse returns as chosen, as its Ok does, reaches the row.
        QString paluu;
        QString ok = QStringLiteral("-1");
        ParametriKäsittele(QStringLiteral("Paluu"), QStringLiteral("Ok"), ok, paluu, QStringLiteral("{Aseta}"));
        QString tili = QStringLiteral("4180");
        KytketytKentätPäivitä(&pääikkuna(), QStringLiteral("Tilit"), QStringLiteral("Tilinro"), tili, paluu);
        valittu = rajaus.control(QStringLiteral("TilivalintaArvot"), 0)->Text();
    });
    EXPECT_EQ(valinta, QString());
    EXPECT_EQ(valittu, QStringLiteral("4180"));
}

// A period chosen from the list with the mouse and Ok clicked at once: the print runs on that
// period, the dialog closed by the one click.
TEST_F(Raporttirajaus, APeriodChosenFromTheListAndOkClickedAtOnceIsPrinted)
{
    QString ennen;
    QString valittu;
    QStringList tilat;
    pääkirjanRajaus([&](ui::Form& rajaus) {
        auto* lista = qobject_cast<QComboBox*>(rajaus.control(QStringLiteral("AikavalintaCombo"), 0)->widget());
        ASSERT_TRUE(lista);
        ennen = lista->currentText();
        // Printed into a file, so that no preview waits.
        QTest::mouseClick(rajaus.control(QStringLiteral("Tulostusvalinta"), 2)->widget(), Qt::LeftButton);
        ui.fileAnswers.push_back(ui::FileDialogResult{polku(QStringLiteral("Pääkirja.pdf")), 1});
        QTest::mouseClick(lista, Qt::LeftButton);
        QApplication::processEvents();
        QAbstractItemView* näkymä = lista->view();
        ASSERT_TRUE(näkymä->isVisible());
        ASSERT_EQ(ennen, QStringLiteral("2026 Huhtikuu"));
        const int rivi = lista->findText(QStringLiteral("2026 Maaliskuu"));
        valittu = lista->itemText(rivi);
        const QRect kohta = näkymä->visualRect(näkymä->model()->index(rivi, 0));
        // Clicked at once, as a quick hand does: the list closes on the line chosen.
        QTest::mouseClick(näkymä->viewport(), Qt::LeftButton, {}, kohta.center());
        EXPECT_FALSE(näkymä->isVisible());
        EXPECT_EQ(lista->currentText(), valittu);
        QTest::mouseClick(rajaus.control(QStringLiteral("Ok"))->widget(), Qt::LeftButton);
        QApplication::processEvents();
        tilat << lista->currentText() << QString::number(RajausruudunTila) << QString::number(rajaus.Visible());
    });
    EXPECT_NE(valittu, ennen);
    EXPECT_EQ(näytettyUudelleen, 0) << ui.lastText().toStdString();
    EXPECT_EQ(tilat, (QStringList{valittu, QStringLiteral("2"), QStringLiteral("0")}));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Pääkirja.pdf"))));
}

}  // namespace
}  // namespace zelvo::test
