// The print dialog of a report opened from the main window's menu with the whole program installed,
// next to the other windows a user has open at the same time.

#include "Kaikkiikkunat.h"

#include "core/parametriteksti.h"
#include "forms/kytketytkentat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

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
        const QDir listat(QStringLiteral(ZELVO_LISTAT_KANSIO));
        for (const QString& nimi : listat.entryList({QStringLiteral("*.Lis"), QStringLiteral("*.Tr"), QStringLiteral("*.TRA")},
                                                    QDir::Files))
            ASSERT_TRUE(QFile::copy(listat.filePath(nimi), polku(nimi)));
        OhjelmaAsenna();
        Main();
        QApplication::processEvents();
        ASSERT_FALSE(päättyi());
        for (const char* tili : {"('4180', 'Ostot', -1, 4180)", "('4400', 'Palvelut', -1, 4400)"})
            ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) "
                                                           "values ")
                                            + QLatin1String(tili)));
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Insert into Vienti (Tilinro, Tositenumero) values ('4180', 1)")));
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
            if (käyty || !rajaus || !rajaus->Visible())
                return;
            käyty = true;
            rajaus->window()->activateWindow();
            QApplication::processEvents();
            käy(*rajaus);
            QApplication::processEvents();
            if (rajaus->isLoaded() && rajaus->Visible())
                QTest::mouseClick(rajaus->control(QStringLiteral("Peruutus"))->widget(), Qt::LeftButton);
        });
        vartija.start();
        ui::MenuItem* pääkirja = pääikkuna().menu(QStringLiteral("Tulostukset1"), 1);
        ASSERT_TRUE(pääkirja);
        pääkirja->trigger();
        QApplication::processEvents();
        vartija.stop();
        EXPECT_TRUE(käyty) << ui.lastText().toStdString();
    }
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

}  // namespace
}  // namespace zelvo::test
