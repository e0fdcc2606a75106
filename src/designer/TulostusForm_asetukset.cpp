// The form's own settings (paper, size, background form, printer) and the end of the designer:
// Ok gathers them into the definition's parameter text and writes the definition, Peruuta drops
// every change.

#include "designer/TulostusForm.h"

#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/tekstit_korvaus.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/fokus.h"
#include "designer/lomakemaaritys.h"
#include "designer/tiedostovalinta.h"
#include "platform/ui/FormRegistry.h"
#include "printing/kirjoittimet.h"

#include <QCoreApplication>

#include <cmath>

namespace zelvo {

namespace {

const QString Oletuskirjoitin = QStringLiteral("Oletuskirjoitin");

// Only the beginning of the name counts, in any case: "laskupohja.lom" is accepted, "OmaLasku.lom"
// is not.
bool onLaskulomake(const QString& nimi)
{
    const QString iso = nimi.toUpper();
    return iso.startsWith(u"LASKU") || iso.startsWith(u"KATLASKU") || iso.startsWith(u"HYVLASKU")
           || iso.startsWith(u"POSLASKU");
}

}  // namespace

int16_t TulostusForm::VoikoLomakekokoaMuuttaa()
{
    // Zoom 0 is the member's initial value, before a zoom step is set, and it allows the change
    // just as 100 does.
    if (zoomProsentti_ == 100 || zoomProsentti_ == 0)
        return -1;
    VIESTI(QStringLiteral("Lomakkeen kokoa voi muuttaa vain, kun zoomaus on 100%"));
    return 0;
}

void TulostusForm::lomakekoko_LostFocus(bool korkeus)
{
    // Height and width have a flag each. The message box, the focus move and the event processing
    // below can bring the same lost-focus event here again while it is being handled, and the flag
    // ends such a nested call at once.
    bool& kesken = kokoKesken_[korkeus ? 0 : 1];
    if (kesken)
        return;
    kesken = true;
    if (VoikoLomakekokoaMuuttaa() != 0) {
        ui::Control& ruutu = c(korkeus ? QStringLiteral("LomakeKorkeus") : QStringLiteral("LomakeLeveys"));
        // The rounded number must be in the box before lomakekokoAseta, which takes the sheet's
        // extent from the boxes. Halves go to the even number in the default rounding mode: 296.5
        // becomes 296 and 297.5 becomes 298.
        ruutu.setText(QString::number(std::nearbyint(LukuAlusta(ruutu.Text()))));
        lomakekokoAseta();
        if (korkeus)
            QCoreApplication::processEvents();
    } else if (!korkeus) {
        // A refused width moves the focus to the zoom list, where the zoom can be set back to 100
        // %. A refused height leaves the focus alone.
        FokusAseta(&c(QStringLiteral("LomakeZoomCombo")));
    }
    kesken = false;
}

void TulostusForm::LomakePaperi_Click(int indeksi)
{
    // Only options 1 and 2 have a fixed size; any other choice keeps the figures in the boxes.
    if (indeksi != 1 && indeksi != 2)
        return;
    int korkeus = 297;
    int leveys = indeksi == 1 ? 210 : 420;
    // Option 1 gives 297 high and 210 wide, and with the box ticked 210 high and 297 wide. Option
    // 2 starts from 297 high and 420 wide and turns the same way.
    if (c(QStringLiteral("Tulostusvaakatasossa")).Value() != 0)
        std::swap(korkeus, leveys);
    c(QStringLiteral("LomakeKorkeus")).setText(QString::number(korkeus));
    c(QStringLiteral("LomakeLeveys")).setText(QString::number(leveys));
    // The new figures take the same path as typed ones, with its zoom check and the resizing of
    // the sheet.
    lomakekoko_LostFocus(true);
    lomakekoko_LostFocus(false);
}

void TulostusForm::Tulostusvaakatasossa_Click()
{
    // A sheet of free size is not turned: its height and width stay as the user typed them.
    const bool vakiokoko =
        c(QStringLiteral("LomakePaperi"), 1).Value() != 0 || c(QStringLiteral("LomakePaperi"), 2).Value() != 0;
    if (!vakiokoko)
        return;
    ui::Control& korkeus = c(QStringLiteral("LomakeKorkeus"));
    ui::Control& leveys = c(QStringLiteral("LomakeLeveys"));
    // The old height is kept aside because the next line overwrites its box. Decimals are cut off
    // here, not rounded: 297.8 goes over as 297.
    const QString vanhaKorkeus = QString::number(std::trunc(LukuAlusta(korkeus.Text())));
    korkeus.setText(QString::number(std::trunc(LukuAlusta(leveys.Text()))));
    leveys.setText(vanhaKorkeus);
    lomakekoko_LostFocus(true);
    lomakekoko_LostFocus(false);
}

void TulostusForm::oletuskirjoitinValitse()
{
    ui::Control& nimike = c(QStringLiteral("LomakkeenOletuskirjoitin"));
    // The chooser works on a copy, so the caption changes only when it returns -1.
    QString kirjoitin = nimike.Caption();
    if (KirjoitinValitse(kirjoitin, QStringLiteral("Valitse lomakkeen oletuskirjoitin")) == -1)
        nimike.setCaption(kirjoitin);
}

void TulostusForm::taustalomakeValitse()
{
    ui::Control& ruutu = c(QStringLiteral("Taustalomake"));
    const QString valittu =
        TiedostoValitse(QStringLiteral("*.TAU"), QStringLiteral("Mikä taustalomake valitaan"), ruutu.Text(), QString());
    // The cancel flag is shared by the program's questions. It is read straight after the choice
    // and then cleared, so that this cancellation is not taken for the answer to a later question.
    if (KysymysPeruttu == 0)
        ruutu.setText(valittu);
    KysymysPeruttu = 0;
}

QString TulostusForm::tallennettavatParametrit() const
{
    // Starts from a copy of the text as loaded and sets the keys one by one, so settings without
    // an editor in this window are carried along. The member itself stays unchanged if the saving
    // fails.
    QString parametrit = lomakeParametrit_;
    const auto aseta = [&](const QString& avain, QString arvo) {
        ParametriKäsittele(QStringLiteral("Parametrit"), avain, arvo, parametrit, QStringLiteral("{Aseta}"));
    };
    // The index of the first chosen option button, as number text.
    const auto valinta = [this](const QString& nimi, int lkm) {
        // A button that does not exist is skipped. With none chosen the result is 0, the same as
        // for the first button.
        for (int i = 0; i < lkm; ++i)
            if (const ui::Control* nappi = control(nimi, i); nappi && nappi->Value() != 0)
                return i;
        return 0;
    };
    aseta(QStringLiteral("PaperinKoko"), LukuPerusmuoto(double(valinta(QStringLiteral("LomakePaperi"), 3))));
    aseta(QStringLiteral("TulostusVaakatasossa"),
          c(QStringLiteral("Tulostusvaakatasossa")).Value() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    aseta(QStringLiteral("Lomakekorkeus"), c(QStringLiteral("LomakeKorkeus")).Text());
    aseta(QStringLiteral("Lomakeleveys"), c(QStringLiteral("LomakeLeveys")).Text());
    aseta(QStringLiteral("Taustalomake"), c(QStringLiteral("Taustalomake")).Text());
    const QString kirjoitin = c(QStringLiteral("LomakkeenOletuskirjoitin")).Caption();
    // The general caption, in any case, is stored as an empty value; only a printer chosen for
    // this form is stored by name.
    aseta(QStringLiteral("Oletuskirjoitin"), kirjoitin.toUpper() == Oletuskirjoitin.toUpper() ? QString() : kirjoitin);
    // Each line break becomes character 3, which keeps the text on one line. The pairs go first,
    // so that "a\r\nb" gets one mark and no stray carriage return; lone line feeds follow.
    // Trimming beforehand keeps blank lines at either end from leaving marks.
    aseta(QStringLiteral("Tekstimuunnokset"),
          KorvaaKaikki(c(QStringLiteral("Tekstimuunnokset")).Text().trimmed(), QStringLiteral("\r\n"), QString(QChar(3)))
              .replace(QLatin1Char('\n'), QChar(3)));
    if (LomakeTyyppiKoodi == 1) {
        // The labels read their table from the data fields as they stand now: a field added or
        // switched to another table since the layout was opened names it.
        QStringList kentät;
        for (const LomakeKenttä& kenttä : LomakeKentät)
            if (kenttä.laji == LajiKenttä)
                kentät.append(kenttä.teksti);
        const QString taulu = TarrakenttienTaulu(kentät);
        // When the data fields yield no table, the one held by the window is kept.
        aseta(QStringLiteral("Taulu"), taulu.isEmpty() ? lomakkeenTaulu_ : taulu);
        aseta(QStringLiteral("Kentät"), kentät.join(QLatin1Char(',')));
    }
    // Ok_Click has already put a changed name into LomakeTiedosto, so the new name decides whether
    // the invoice settings are written.
    if (onLaskulomake(LomakeTiedosto)) {
        const auto ryhmä = [&](const QString& avain, const QString& nimi, int lkm) {
            const int i = valinta(nimi, lkm);
            // The first button is stored as an empty value, not as 0; the second gives 1 and the
            // third 2.
            aseta(avain, i == 0 ? QString() : LukuPerusmuoto(double(i)));
        };
        ryhmä(QStringLiteral("TulostaYhteissummarivi"), QStringLiteral("TulYhtSummarivi"), 3);
        ryhmä(QStringLiteral("AlvErittelyrivi"), QStringLiteral("TulAlvErittely"), 3);
        // The text is stored only while the third button is chosen. Otherwise the key is emptied,
        // even if the box still holds text.
        aseta(QStringLiteral("AlvTekstimääritys"), c(QStringLiteral("TulAlvErittely"), 2).Value() != 0
                                                       ? c(QStringLiteral("AlvTekstimääritys")).Text()
                                                       : QString());
        ryhmä(QStringLiteral("TulValuutalla"), QStringLiteral("TulValuutalla"), 2);
        ryhmä(QStringLiteral("TulLaskunAlvErittelyMkEuro"), QStringLiteral("TulLaskunAlvErittelyMkEuro"), 3);
    }
    return parametrit;
}

void TulostusForm::Ok_Click()
{
    Odota();
    // When overlapping row fields had to be moved, nothing is saved yet: the user sees the new
    // places and presses Ok again.
    if (AlueenKentätJärjestä() == -1) {
        OdotaPois();
        return;
    }
    // Disabled so that the window takes no further input during the save; the failure branch
    // enables it again.
    window()->setEnabled(false);
    const QString nimi = c(QStringLiteral("LomakkeenNimi")).Text();
    if (nimi != LomakeTiedosto) {
        VIESTI(QStringLiteral("Lomakkeen nimi muutettu, tallennetaan uudella nimellä.\r\nAikaisempi tiedosto (")
               + LomakeTiedosto + QStringLiteral(") jää ennalleen"));
        LomakeTiedosto = nimi;
    }
    const QString parametrit = tallennettavatParametrit();
    ui::Form* pääikkuna = ui::forms().loadedForm(PääikkunaNimi);
    // Any result but 0 is a failure: the designer stays open with its changes, and Ok can be tried
    // again.
    if (LomakemääritysTalleta(LomakeTiedosto, parametrit) != 0) {
        HuomautusNäytä(pääikkuna, QStringLiteral("Lomakkeen '") + nimi + QStringLiteral("' määritystä ei tallennettu"));
        window()->setEnabled(true);
        OdotaPois();
        return;
    }
    // The notice after this uses the local copy of the name and the main window, as the designer's
    // own controls are not to be relied on once it is unloaded.
    Unload();
    HuomautusNäytä(pääikkuna, QStringLiteral("Lomakkeen '") + nimi + QStringLiteral("' määritys tallennettu"));
    OdotaPois();
}

void TulostusForm::Peruutus_Click()
{
    Odota();
    window()->setEnabled(false);
    // The name is read from its box while the form is still loaded, so the notice has to come
    // before Unload.
    HuomautusNäytä(ui::forms().loadedForm(PääikkunaNimi),
                   QStringLiteral("Lomakkeen '") + c(QStringLiteral("LomakkeenNimi")).Text()
                       + QStringLiteral("' määritystä ei tallennettu"));
    Unload();
    QCoreApplication::processEvents();
    OdotaPois();
}

}  // namespace zelvo
