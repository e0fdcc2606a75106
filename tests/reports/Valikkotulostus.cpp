/*
 * Prints reports the way a user does: it triggers a menu item of the main window, fills in the
 * selection window that opens and reads the printed PDF back as text. The company, the report
 * definitions and the window are set up first. A zero-interval timer then acts on the selection
 * window from the event loop while the menu action is still running. The remaining functions pick
 * the cells and amounts of one line out of the text.
 */
#include "Valikkotulostus.h"
#include "Valikkoikkuna.h"

#include "app/ohjelma.h"
#include "forms/runkoyhteydet.h"
#include "session/tilihaut.h"
#include "printing/tulostustyo.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "reports/KpTulRajausForm.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zelvo::test {

void Valikkotulostus::aineisto()
{
    yritys.lisääLaskelmatilikartta();
    kirjaukset();
    ViimeinenTilitLue();
    OhjelmaAsenna();
    const QDir listat(QStringLiteral(ZELVO_LISTAT_KANSIO));
    // A failed copy returns before the window is created, so TearDown has to cope with a null
    // ikkuna.
    for (const QString& nimi : listat.entryList({QStringLiteral("*.Lis")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(listat.filePath(nimi), QDir(yritys.kansio()).filePath(nimi)));
    ikkuna = std::make_unique<Valikkoikkuna>();
    ikkuna->Load();
}

void Valikkotulostus::kirjaukset() { yritys.lisääRaporttivuosi(); }

void Valikkotulostus::TearDown()
{
    // The timer and the window go before the base class takes the company down.
    valitsija.stop();
    TulostustiedostoNimi.clear();
    if (ikkuna && ikkuna->isLoaded())
        ikkuna->Unload();
    ikkuna.reset();
    // The installed program put the guide on every form; the tests after these run without it, as
    // they do on their own.
    runkoKoukut().opaste = nullptr;
    Raporttitesti::TearDown();
}

void Valikkotulostus::valikostaTulosta(const QString& valikko, int kohta, int laite, const QString& kausi)
{
    // Without this the handler of an earlier call would run too, with its old device and period.
    valitsija.disconnect();
    valitsija.setInterval(0);
    QObject::connect(&valitsija, &QTimer::timeout, [this, laite, kausi] {
        auto& rajaus = ui::forms().instance<KpTulRajausForm>();
        if (!rajaus.isLoaded() || !rajaus.Visible())
            return;
        // Stopped before the clicks, which may run the event loop and would otherwise enter this
        // handler again.
        valitsija.stop();
        if (!kausi.isEmpty()) {
            ui::Control& kaudet = *rajaus.control(QStringLiteral("AikavalintaCombo"), 0);
            int kohta = 0;
            while (kohta < kaudet.ListCount() && kaudet.List(kohta) != kausi)
                ++kohta;
            if (kohta == kaudet.ListCount()) {
                ADD_FAILURE() << "no period " << kausi.toStdString() << " in the list";
                // Cancelling closes the selection, so that the menu action can return after the
                // failure.
                rajaus.control(QStringLiteral("Peruutus"))->Click();
                return;
            }
            kaudet.setListIndex(kohta);
        }
        if (!aikavalinta.isEmpty())
            rajaus.control(QStringLiteral("AikavalintaArvot"), 0)->setText(aikavalinta);
        if (!tilivalinta.isEmpty())
            rajaus.control(QStringLiteral("TilivalintaArvot"), 0)->setText(tilivalinta);
        // The test's own callback comes last and can override the choices made above.
        if (valinnat)
            valinnat(rajaus);
        rajaus.control(QStringLiteral("Tulostusvalinta"), laite)->Click();
        rajaus.control(QStringLiteral("Ok"))->Click();
    });
    // The timer must be running before the trigger, because the handler works while that call is
    // in progress. If it is still active afterwards, the window never showed.
    valitsija.start();
    ikkuna->menu(valikko, kohta)->trigger();
    EXPECT_FALSE(valitsija.isActive()) << "the selection window did not show";
    valitsija.stop();
}

std::optional<QString> Valikkotulostus::tulostaPdf(const QString& valikko, int kohta, const QString& kausi)
{
    const QString pdf = QDir(yritys.kansio()).filePath(valikko + QString::number(kohta) + QStringLiteral(".pdf"));
    // An old file is removed so that the check after the run proves this run wrote one.
    QFile::remove(pdf);
    ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
    valikostaTulosta(valikko, kohta, 2, kausi);
    EXPECT_TRUE(QFile::exists(pdf)) << valikko.toStdString() << " " << kohta << ": " << viestit().join(" / ").toStdString();
    return PdfTeksti(pdf);
}

std::function<void(ui::Form&)> Valikkotulostus::rasti(const QString& ruutu)
{
    // The name is captured by value, since the callback runs later. A hidden box fails the test
    // and is not clicked.
    return [ruutu](ui::Form& rajaus) {
        ui::Control& valinta = *rajaus.control(ruutu);
        ASSERT_TRUE(valinta.Visible()) << ruutu.toStdString();
        valinta.Click();
    };
}

QStringList Valikkotulostus::rivi(const QString& teksti, const QString& alku)
{
    for (const QString& r : teksti.split(u'\n')) {
        if (r.trimmed().startsWith(alku))
            return r.trimmed().split(QRegularExpression(QStringLiteral(" {2,}")));
    }
    return {};
}

QStringList Valikkotulostus::summat(const QString& teksti, const QString& alku)
{
    // Closing asterisks are cut from an amount, so "50,00 **" gives "50,00"; a cell of asterisks
    // alone becomes empty and is skipped.
    static const QRegularExpression merkit(QStringLiteral("\\s*\\*+$"));
    QStringList summat;
    for (QString sana : rivi(teksti, alku).mid(1)) {
        sana.remove(merkit);
        if (!sana.isEmpty())
            summat << sana;
    }
    return summat;
}

}  // namespace zelvo::test
