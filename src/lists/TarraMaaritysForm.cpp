#include "lists/TarraMaaritysForm.h"

#include "lists/tarraarkki.h"

#include "core/huomautus.h"
#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/ikkunat.h"
#include "forms/kenttatarkistus.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostusrajaus.h"

#include <climits>

namespace zelvo {

namespace {

const QString Arvot = QStringLiteral("TarraParametrinArvo");
const QString Rullat = QStringLiteral("ScrollausBar");
const QString Nimi = QStringLiteral("TarraarkkitiedostonNimi");
const QString Kirjoitin = QStringLiteral("OletusTarrakirjoitin");
const QString Vaakatasossa = QStringLiteral("TulostusVaakatasossaCheck");
const QString Kuva = QStringLiteral("Picture1");
constexpr int Laatikoita = TarraArvoVaakatasossa;
constexpr int32_t RullanLepo = 10;
constexpr double TwipsSenttiä = 567;
constexpr double KiinteäLeveys = 16000;
constexpr double KiinteäKorkeus = 12000;
constexpr int NimenPituus = 30;
constexpr int ArvonPituus = 5;

bool lukumäärä(int indeksi) { return indeksi == TarraArvoVierekkäin || indeksi == TarraArvoPeräkkäin; }

// A sheet is a bare file name of the program folder ending ".TRA": a typed name can neither reach
// another folder nor replace a file of another kind.
QString arkinNimi(QString nimi)
{
    nimi = nimi.trimmed();
    if (nimi.isEmpty() || nimi.contains(u'/') || nimi.contains(u'\\') || nimi.contains(u':'))
        return QString();
    if (!nimi.endsWith(QStringLiteral(".TRA"), Qt::CaseInsensitive))
        nimi += QStringLiteral(".TRA");
    return nimi;
}

QString senttiä(double twips)
{
    return SummaTekstiksiMuodolla(twips / TwipsSenttiä, QStringLiteral("###0.0")).trimmed() + QStringLiteral(" cm");
}

}  // namespace

TarraMaaritysForm::TarraMaaritysForm() : Form(TarraMaaritysFormNimi) {}

void TarraMaaritysForm::build()
{
    window()->resize(ui::twipsToPixels(9600), ui::twipsToPixels(6900));
    auto nimike = [this](const QString& nimi, int indeksi, const QString& teksti, int32_t vasen, int32_t ylä,
                         int32_t leveys, int32_t korkeus) -> ui::Control& {
        ui::Control& label = addControl(ui::ControlKind::Label, nimi, indeksi);
        label.setCaption(teksti);
        label.Move(vasen, ylä, leveys, korkeus);
        return label;
    };
    nimike(QStringLiteral("NimiLabel"), ui::NoIndex, QStringLiteral("Tarra-arkin nimi:"), 120, 120, 1800, 285);
    addControl(ui::ControlKind::TextBox, Nimi).Move(1980, 120, 2400, 285);
    for (int i = 0; i < Laatikoita; ++i) {
        const int32_t ylä = 540 + i * 390;
        nimike(QStringLiteral("TarraParametrinNimi"), i, TarraArkinArvot()[size_t(i)].avain, 120, ylä, 1800, 285);
        addControl(ui::ControlKind::TextBox, Arvot, i).Move(1980, ylä, 735, 285);
        ui::Control& rulla = addControl(ui::ControlKind::VScrollBar, Rullat, i);
        rulla.Move(2715, ylä, 150, 285);
        rulla.setRange(0, 2 * RullanLepo);
        rulla.setValue(RullanLepo);
    }
    addControl(ui::ControlKind::CheckBox, Vaakatasossa).setCaption(QStringLiteral("Tulostus vaakatasossa"));
    c(Vaakatasossa).Move(120, 3720, 2745, 285);
    nimike(QStringLiteral("KirjoitinLabel"), ui::NoIndex, QStringLiteral("Tarrakirjoitin:"), 120, 4140, 1800, 285);
    nimike(Kirjoitin, ui::NoIndex, OletuskirjoitinValinta, 120, 4440, 2500, 285);
    nimike(QStringLiteral("Selauslabel"), 0, QStringLiteral("S"), 2655, 4440, 210, 285);
    nimike(QStringLiteral("KirjoittimenTietoja"), ui::NoIndex, QString(), 120, 4860, 2745, 1400);
    addControl(ui::ControlKind::PictureBox, Kuva).Move(3120, 540, 4200, 5700);
    nimike(QStringLiteral("Virheilmoitusteksti"), ui::NoIndex, QString(), 3120, 6300, 6300, 500);
    auto painike = [this](const QString& nimi, const QString& teksti, int32_t ylä) {
        ui::Control& nappi = addControl(ui::ControlKind::CommandButton, nimi);
        nappi.setCaption(teksti);
        nappi.Move(7560, ylä, 1800, 375);
    };
    painike(QStringLiteral("Ok"), QStringLiteral("&Talleta"), 540);
    painike(QStringLiteral("Peruutus"), QStringLiteral("&Peruuta"), 1020);
}

void TarraMaaritysForm::onLoad()
{
    setCaption(QStringLiteral("Tarra-arkin määritys"));
    kuvanLeveys_ = c(Kuva).Width();
    kuvanKorkeus_ = c(Kuva).Height();
    Form::onLoad();
}

void TarraMaaritysForm::TarraMääritysFormAloitus()
{
    Odota();
    const QString valittu =
        FileValitse ? FileValitse(QStringLiteral("*.TRA"), QStringLiteral("Mitä tarra-arkkia käsitellään"),
                                  TarraArkkiTiedosto, QString())
                    : QString();
    TarraArkkiTiedosto = valittu.isEmpty() ? OletusTarraArkki : valittu;
    Load();
    kirjoitetaan_ = true;
    c(Nimi).setText(TarraArkkiTiedosto);
    kirjoitetaan_ = false;
    TarramääritysLueJaKäsittele(TarraArkkiTiedosto);
    Show();
    ui::uiServices().processEvents();
    OdotaPois();
}

void TarraMaaritysForm::TarramääritysLueJaKäsittele(const QString& tiedosto)
{
    TarramääritysLue(tiedosto);
    ladataan_ = true;
    const bool oletus = TarraKirjoitin.isEmpty() || TarraKirjoitin.toUpper() == OletusTarrakirjoitinAvain;
    c(Kirjoitin).setCaption(oletus ? OletuskirjoitinValinta : TarraKirjoitin);
    const std::array<float, TarraArvojaLkm>& arvot = TarraArkkiArvot();
    for (int i = 0; i < Laatikoita; ++i)
        arvoNäytä(i, arvot[size_t(i)]);
    c(Vaakatasossa).setValue(arvot[TarraArvoVaakatasossa] != 0 ? 1 : 0);
    ladataan_ = false;
    KäsitteleKirjoitin();
    c(QStringLiteral("Ok")).setEnabled(false);
}

bool TarraMaaritysForm::TarramääritysTalleta(const QString& tiedosto)
{
    Odota();
    QStringList tekstit;
    for (int i = 0; i < Laatikoita; ++i)
        tekstit << c(Arvot, i).Text();
    const bool talletettu = FileTalletaMerkkijonoTiedostoon(
                                TarraArkkiTeksti(c(Kirjoitin).Caption(), tekstit, c(Vaakatasossa).Value() != 0),
                                tiedosto) == 0;
    OdotaPois();
    return talletettu;
}

void TarraMaaritysForm::KäsitteleKirjoitin()
{
    if (ladataan_)
        return;
    const QString valittu = c(Kirjoitin).Caption();
    QString kirjoitin;
    if (!valittu.isEmpty() && valittu.compare(OletuskirjoitinValinta, Qt::CaseInsensitive) != 0) {
        if (KirjoitinEtsi(valittu) >= 0)
            kirjoitin = valittu;
        else
            ViestiHuutomerkki(QStringLiteral("Tarra-arkille määriteltyä kirjoitinta '") + valittu +
                              QStringLiteral("' ei löydy"));
    } else {
        const QString oletus = OletuskirjoitinNimi();
        if (!oletus.isEmpty() && KirjoitinEtsi(oletus) >= 0)
            kirjoitin = oletus;
        else
            ViestiStop(QStringLiteral("Oletuskirjoitinta ei löydy"));
    }

    ui::Control& kuva = c(Kuva);
    auto* piirros = kuva.widgetAs<ui::CanvasBox>();
    QString tiedot = QStringLiteral("Kirjoittimen tietoja:\r\n");
    if (kirjoitin.isEmpty()) {
        piirros->setUserScale(KiinteäLeveys, KiinteäKorkeus);
    } else {
        const print::PageGeometry sivu = kirjoitinpalvelut().paperi(kirjoitin);
        kuva.setWidth(kuvanLeveys_);
        kuva.setHeight(kuvanKorkeus_);
        const double muoto = sivu.paperWidth / sivu.paperHeight;
        if (c(Vaakatasossa).Value() != 0) {
            kuva.setHeight(clampedTo<int32_t>(kuva.Width() * muoto, 0, INT32_MAX));
            piirros->setUserScale(sivu.printableHeight, sivu.printableWidth);
        } else {
            kuva.setWidth(clampedTo<int32_t>(kuva.Height() * muoto, 0, INT32_MAX));
            piirros->setUserScale(sivu.printableWidth, sivu.printableHeight);
        }
        tiedot += QStringLiteral("Tulostusleveys ") + senttiä(sivu.printableWidth) + QStringLiteral("\r\n") +
                  QStringLiteral("Tulostuskorkeus ") + senttiä(sivu.printableHeight) + QStringLiteral("\r\n") +
                  QStringLiteral("Leveys ") + senttiä(sivu.paperWidth) + QStringLiteral("\r\n") +
                  QStringLiteral("Korkeus ") + senttiä(sivu.paperHeight) + QStringLiteral("\r\n");
    }
    c(QStringLiteral("KirjoittimenTietoja")).setCaption(tiedot);
    piirräJaTarkista();
}

void TarraMaaritysForm::TalletaEnabled()
{
    if (!kirjoitetaan_ && !ladataan_)
        c(QStringLiteral("Ok")).setEnabled(true);
}

TarraArkinMitat TarraMaaritysForm::mitat() const
{
    const auto luku = [this](int i) { return LukuTekstistä(c(Arvot, i).Text()); };
    return TarraArkinMitat{luku(0),
                           luku(1),
                           luku(2),
                           luku(3),
                           roundedHalfEvenTo<int>(luku(TarraArvoVierekkäin)).value_or(0),
                           roundedHalfEvenTo<int>(luku(TarraArvoPeräkkäin)).value_or(0),
                           luku(6),
                           luku(7)};
}

void TarraMaaritysForm::arvoNäytä(int indeksi, double arvo)
{
    const bool edellinen = kirjoitetaan_;
    kirjoitetaan_ = true;
    c(Arvot, indeksi).setText(TarraArvoNäytettäväksi(indeksi, arvo));
    kirjoitetaan_ = edellinen;
}

void TarraMaaritysForm::piirräJaTarkista()
{
    auto* piirros = c(Kuva).widgetAs<ui::CanvasBox>();
    piirros->Cls();
    const TarraArkinMitat m = mitat();
    for (const QRectF& tarra : TarraArkinTarrat(m)) {
        piirros->drawBox(tarra.left() * TwipsSenttiä, tarra.top() * TwipsSenttiä, tarra.right() * TwipsSenttiä,
                         tarra.bottom() * TwipsSenttiä, Qt::black);
    }
    c(QStringLiteral("Virheilmoitusteksti"))
        .setCaption(TarraArkinSopivuus(m, piirros->scaleWidth(), piirros->scaleHeight()));
}

void TarraMaaritysForm::onGotFocus(ui::Control& kontrolli)
{
    Form::onGotFocus(kontrolli);
    if (kontrolli.Name() != Arvot)
        return;
    KysymysOletus = kontrolli.Text();
    LukuMuoto = lukumäärä(kontrolli.Index()) ? QStringLiteral("#####") : QStringLiteral("###.#");
    LukuTekstiMuotoile();
    LukuMuoto.clear();
    const bool edellinen = kirjoitetaan_;
    kirjoitetaan_ = true;
    kontrolli.setText(KysymysTeksti.trimmed());
    kirjoitetaan_ = edellinen;
}

void TarraMaaritysForm::onLostFocus(ui::Control& kontrolli)
{
    if (kontrolli.Name() == Arvot) {
        arvoNäytä(kontrolli.Index(), LukuTekstistä(kontrolli.Text()));
        piirräJaTarkista();
    }
    Form::onLostFocus(kontrolli);
}

void TarraMaaritysForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == Arvot) {
        const TarraArvonMääritys& arvo = TarraArkinArvot()[size_t(kontrolli.Index())];
        KenttäTyyppi = 2;
        KenttäPituus = ArvonPituus;
        KenttäMinimi = arvo.minimi;
        KenttäMaksimi = arvo.maksimi;
        KenttäSallitutMerkit = lukumäärä(kontrolli.Index()) ? Numerot : Numerot + DesimaaliErotin;
    } else if (kontrolli.Name() == Nimi) {
        // No ":" or "\": the name stays a bare file name.
        KenttäTyyppi = 0;
        KenttäPituus = NimenPituus;
        KenttäSallitutMerkit = KirjaimetNumerot + QStringLiteral("._- ()");
    } else {
        KenttäTyyppi = 0;
        KenttäPituus = 1;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void TarraMaaritysForm::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Rullat) {
        if (ladataan_ || LukuRullaaKesken != 0 || kontrolli.Value() == RullanLepo)
            return;
        const int i = kontrolli.Index();
        const TarraArvonMääritys& arvo = TarraArkinArvot()[size_t(i)];
        double askel = arvo.askel;
        ui::Control& laatikko = c(Arvot, i);
        const bool edellinen = kirjoitetaan_;
        kirjoitetaan_ = true;
        LukuRullaa(*this, i, laatikko, arvo.minimi, arvo.maksimi, askel);
        kirjoitetaan_ = edellinen;
        arvoNäytä(i, LukuTekstistä(laatikko.Text()));
        TalletaEnabled();
        piirräJaTarkista();
    } else if (nimi == Arvot || nimi == Nimi) {
        TalletaEnabled();
    }
}

void TarraMaaritysForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Kirjoitin || (nimi == QLatin1String("Selauslabel") && kontrolli.Index() == 0)) {
        kirjoitinValitse();
    } else if (nimi == Vaakatasossa) {
        if (!ladataan_) {
            TalletaEnabled();
            KäsitteleKirjoitin();
        }
    } else if (nimi == QLatin1String("Ok")) {
        talleta();
    } else if (nimi == QLatin1String("Peruutus")) {
        Unload();
    }
}

void TarraMaaritysForm::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == Kirjoitin)
        kirjoitinValitse();
}

void TarraMaaritysForm::kirjoitinValitse()
{
    QString valinta = c(Kirjoitin).Caption();
    if (KirjoitinValitse(valinta, QStringLiteral("Valitse tarrakirjoitin")) == 0)
        return;
    c(Kirjoitin).setCaption(valinta);
    KäsitteleKirjoitin();
    TalletaEnabled();
}

void TarraMaaritysForm::talleta()
{
    ui::Control& nimiLaatikko = c(Nimi);
    c(QStringLiteral("Ok")).setEnabled(false);
    const QString nimi = arkinNimi(nimiLaatikko.Text());
    if (FileEiAvattavissa(nimi)) {
        nimiLaatikko.SetFocus();
        return;
    }
    if (!TarramääritysTalleta(nimi)) {
        // The window stays with the user's values, still marked as changed.
        c(QStringLiteral("Ok")).setEnabled(true);
        return;
    }
    TarraArkkiTiedosto = nimi;
    Unload();
    HuomautusNäytä(nullptr, QStringLiteral("Tarra-arkin määritys talletettu (tiedosto: ") + nimi + u')');
}

void TarraMaaritysForm::onQueryUnload(int16_t& peruuta, ui::UnloadMode)
{
    if (!c(QStringLiteral("Ok")).Enabled())
        return;
    if (KysymysKylläEi(QStringLiteral("Tarra-arkkia on muutettu,\r\nhylätäänkö muutos (=poistutaan tallentamatta)?"),
                       0) != -1) {
        peruuta = -1;
        RuudutSuljettu = 0;
    }
}

TarraMaaritysForm& TarraMaaritysFormi()
{
    if (!ui::forms().isRegistered(TarraMaaritysFormNimi))
        ui::forms().registerForm(TarraMaaritysFormNimi, [] { return std::make_unique<TarraMaaritysForm>(); });
    return static_cast<TarraMaaritysForm&>(*ui::forms().instance(TarraMaaritysFormNimi));
}

}  // namespace zelvo
