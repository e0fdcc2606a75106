#include "printing/TulRuutu.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/ikkunanpinta.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "platform/print/PdfOutput.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostustyo.h"

#include <QComboBox>
#include <QCursor>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

namespace zelvo {

namespace {

const QString Etsi = QStringLiteral("Etsi");
const QString KokoPdf = QStringLiteral("Tallenna koko tulostus PDF-muodossa");
const QString SivuPdf = QStringLiteral("Tallenna käsiteltävä sivu PDF-muodossa");
const QStringList ZoomValinnat{QStringLiteral("35"),  QStringLiteral("50"),  QStringLiteral("75"),
                               QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"),
                               QStringLiteral("300"), QStringLiteral("400")};
const QString Painikerivi = QStringLiteral("/TOPVAKIOALAREUNASTA/EIKORKEUSMUUTOSTA");

constexpr int32_t PieninLeveys = 7800;
constexpr int32_t PieninKorkeus = 6000;
constexpr int16_t PageUp = 33;
constexpr int16_t PageDown = 34;
constexpr double PieninKirjoitettuZoom = 20;
constexpr double SuurinKirjoitettuZoom = 500;
constexpr print::RgbColour OsumanVäri = 200;

// The leading digits of a text as a number; 0 without digits.
double alkunumerot(const QString& teksti)
{
    const QString t = teksti.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit()) {
        ++n;
    }
    return t.left(n).toDouble();
}

QString etumerkillä(int luku)
{
    return LukuPerusmuoto(double(luku));
}

}  // namespace

TulRuutu::TulRuutu() : Form(TulRuutuNimi)
{
    WinParamNro = TulRuutuIkkunapaikka;
}

void TulRuutu::build()
{
    window()->resize(ui::twipsToPixels(8505), ui::twipsToPixels(5640));
    auto* alue = new QScrollArea;
    auto* näkymä = new print::PageView;
    alue->setWidget(näkymä);
    alue->setAlignment(Qt::AlignHCenter);
    alue->setBackgroundRole(QPalette::Midlight);
    alue_ = alue;
    näkymä_ = näkymä;
    addWidgetControl(alue, QStringLiteral("VSPrinter")).Move(0, 60, 8415, 4335);
    QObject::connect(näkymä, &print::PageView::pageChangedByUser, näkymä, [this](int sivu) {
        if (isLoaded()) {
            c(QStringLiteral("SivunroScroll")).setValue(sivu);
        }
    });
    QObject::connect(näkymä, &print::PageView::zoomChangedByUser, näkymä, [this](double zoom) {
        if (isLoaded()) {
            c(QStringLiteral("cmbZoom")).setText(LukuTekstiksiPilkulla(zoom));
        }
    });

    auto painike = [this](const QString& nimi, const QString& teksti, int32_t vasen, int32_t ylä, int32_t leveys,
                          int32_t korkeus) -> ui::Control& {
        ui::Control& nappi = addControl(ui::ControlKind::CommandButton, nimi);
        nappi.setCaption(teksti);
        nappi.Move(vasen, ylä, leveys, korkeus);
        nappi.Tag = Painikerivi;
        return nappi;
    };
    auto nimike = [this](const QString& nimi, int indeksi, const QString& teksti, int32_t vasen, int32_t ylä,
                         int32_t leveys, int32_t korkeus) {
        ui::Control& label = addControl(ui::ControlKind::Label, nimi, indeksi);
        label.setCaption(teksti);
        label.Move(vasen, ylä, leveys, korkeus);
        label.Tag = Painikerivi;
    };
    painike(QStringLiteral("TulostaSivu"), QStringLiteral("&Tulosta sivu"), 135, 4485, 1425, 390);
    painike(QStringLiteral("TulostaTeksti"), QStringLiteral("T&ulosta kaikki"), 1650, 4485, 1470, 390);
    nimike(QStringLiteral("Label1"), 2, QStringLiteral("Kirjoitin:"), 3315, 4560, 735, 270);
    ui::Control& kirjoitin = addControl(ui::ControlKind::ComboBox, QStringLiteral("Kirjoitinvalinta"));
    kirjoitin.widgetAs<QComboBox>()->setEditable(false);
    kirjoitin.Move(4140, 4560, 2850, 315);
    kirjoitin.Tag = Painikerivi;
    painike(QStringLiteral("Sulje"), QStringLiteral("&Sulje"), 7560, 4560, 735, 360);

    auto* palkki = new QScrollBar(Qt::Horizontal);
    palkki->setTracking(false);  // the page changes when a drag ends
    QObject::connect(palkki, &QScrollBar::sliderMoved, palkki, [](int arvo) {
        QToolTip::showText(QCursor::pos(), QStringLiteral("Sivu") + etumerkillä(arvo));
    });
    ui::Control& vieritys = addWidgetControl(palkki, QStringLiteral("SivunroScroll"));
    vieritys.Move(135, 4935, 1410, 375);
    vieritys.Tag = Painikerivi;
    nimike(QStringLiteral("SivunroTeksti"), ui::NoIndex, QStringLiteral("Sivu"), 1650, 5025, 1440, 255);
    nimike(QStringLiteral("Label1"), 1, QStringLiteral("&Zoom:"), 3315, 4935, 735, 270);
    ui::Control& zoom = addControl(ui::ControlKind::ComboBox, QStringLiteral("cmbZoom"));
    zoom.Move(4140, 4920, 1425, 315);
    zoom.Tag = Painikerivi;
    nimike(QStringLiteral("Label1"), 0, QStringLiteral("Suunta:"), 5715, 5070, 735, 255);
    ui::Control& pysty = addControl(ui::ControlKind::OptionButton, QStringLiteral("Tulostustapa"), 0);
    pysty.setCaption(QStringLiteral("&Pysty"));
    pysty.Move(6540, 5070, 825, 255);
    pysty.Tag = Painikerivi;
    ui::Control& vaaka = addControl(ui::ControlKind::OptionButton, QStringLiteral("Tulostustapa"), 1);
    vaaka.setCaption(QStringLiteral("&Vaaka"));
    vaaka.Move(7440, 5040, 960, 255);
    vaaka.Tag = Painikerivi;
    ui::Control& huomautus = addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti"));
    huomautus.Move(120, 5280, 8175, 375);
    huomautus.Tag = QStringLiteral("/ALAREUNA/EIKORKEUSMUUTOSTA");
}

// A right click on the window's own surface offers the window's commands; the controls' own clicks
// go to the shared hook without them.
int16_t TulRuutu::onFormMouseDown(int16_t painike, int16_t vaihto, double, double)
{
    return IkkunanPinnanKomennot(*this, u'/' + Etsi + u'/' + KokoPdf + u'/' + SivuPdf, painike, vaihto);
}

void TulRuutu::onLoad()
{
    setCaption(QStringLiteral("Tulostuksen katseluruutu"));
    viimeisinHaku_.clear();
    sivunvaihtoKesken_ = false;
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TulRuutuIkkunapaikka);
    näkymä_->setPage(1);
    ui::Control& zoom = c(QStringLiteral("cmbZoom"));
    for (const QString& valinta : ZoomValinnat) {
        zoom.AddItem(valinta);
    }
    zoom.setListIndex(3);
    const QString käytössä = TulostusKirjoittimenNimi().trimmed();
    ui::Control& kirjoittimet = c(QStringLiteral("Kirjoitinvalinta"));
    const QStringList nimet = ui::uiServices().printerNames();
    for (qsizetype i = 0; i < nimet.size(); ++i) {
        kirjoittimet.AddItem(nimet[i]);
        if (i == 0 || nimet[i].trimmed().compare(käytössä, Qt::CaseInsensitive) == 0) {
            kirjoittimet.setListIndex(int32_t(i));
            Kirjoitinvalinta_Click();
        }
    }
}

void TulRuutu::onResize()
{
    if (Width() < PieninLeveys) {
        setWidth(PieninLeveys);
        return;
    }
    if (Height() < PieninKorkeus) {
        setHeight(PieninKorkeus);
        return;
    }
    Form::onResize();
    esikatseluKorkeusAseta();
}

void TulRuutu::esikatseluKorkeusAseta()
{
    const ui::Control& kirjoitin = c(QStringLiteral("Kirjoitinvalinta"));
    c(QStringLiteral("VSPrinter")).setHeight(std::max(0, kirjoitin.Top() - 2 * kirjoitin.Height()));
}

void TulRuutu::onActivate()
{
    LaskinKohde = control(QStringLiteral("Sulje"));
    Form::onActivate();
}

void TulRuutu::onDeactivate()
{
    LaskinKohde = {};
}

void TulRuutu::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TulRuutuIkkunapaikka);
}

void TulRuutu::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (näppäin == PageDown || näppäin == PageUp) {
        ui::Control& palkki = c(QStringLiteral("SivunroScroll"));
        auto* bar = palkki.widgetAs<QScrollBar>();
        if (näppäin == PageDown && palkki.Value() < bar->maximum()) {
            palkki.setValue(palkki.Value() + 1);
        } else if (näppäin == PageUp && palkki.Value() > bar->minimum()) {
            palkki.setValue(palkki.Value() - 1);
        }
        näppäin = 0;
        return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void TulRuutu::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == QLatin1String("cmbZoom")) {
        KenttäSallitutMerkit = Numerot;
        KenttäTyyppi = 2;
        KenttäPituus = 3;
        KenttäMinimi = 20;
        KenttäMaksimi = 500;
    } else {
        KenttäTyyppi = 0;
        KenttäPituus = 1;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void TulRuutu::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QLatin1String("cmbZoom")) {
        cmbZoom_click();
    } else if (nimi == QLatin1String("Kirjoitinvalinta")) {
        Kirjoitinvalinta_Click();
    } else if (nimi == QLatin1String("Tulostustapa")) {
        Tulostustapa_Click(kontrolli.Index());
    } else if (nimi == QLatin1String("TulostaSivu")) {
        TulostaSivu_Click();
    } else if (nimi == QLatin1String("TulostaTeksti")) {
        TulostaTeksti_Click();
    } else if (nimi == QLatin1String("Sulje")) {
        Sulje_Click();
    }
}

void TulRuutu::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QLatin1String("cmbZoom")) {
        cmbZoom_Change();
    } else if (kontrolli.Name() == QLatin1String("SivunroScroll")) {
        SivunroScroll_Change();
    }
}

void TulRuutu::näytäDokumentti(std::shared_ptr<const print::PrintDocument> dokumentti)
{
    näkymä_->setDocument(std::move(dokumentti));
}

void TulRuutu::cmbZoom_Change()
{
    const double zoom = alkunumerot(c(QStringLiteral("cmbZoom")).Text());
    if (zoom > PieninKirjoitettuZoom && zoom < SuurinKirjoitettuZoom) {
        näkymä_->setZoom(zoom);
    }
}

void TulRuutu::cmbZoom_click()
{
    const ui::Control& zoom = c(QStringLiteral("cmbZoom"));
    const QString valittu = zoom.ListIndex() >= 0 ? zoom.List(zoom.ListIndex()) : zoom.Text();
    const double prosentti = alkunumerot(valittu);
    if (prosentti > 0) {
        näkymä_->setZoom(prosentti);
    }
    window()->setCursor(Qt::WaitCursor);
    esikatseluKorkeusAseta();
    window()->unsetCursor();
    c(QStringLiteral("VSPrinter")).setVisible(true);
}

void TulRuutu::näytönSivunumero()
{
    c(QStringLiteral("SivunroTeksti"))
        .setCaption(QStringLiteral("Sivu ") + etumerkillä(näkymä_->page()) + QStringLiteral(" (") +
                    etumerkillä(näkymä_->pageCount()) + QStringLiteral(")"));
}

void TulRuutu::SivunroScroll_Change()
{
    if (sivunvaihtoKesken_) {
        return;
    }
    sivunvaihtoKesken_ = true;
    Odota();
    if (runkoKoukut().ohjetietoPois) {
        runkoKoukut().ohjetietoPois();
    }
    näkymä_->setPage(c(QStringLiteral("SivunroScroll")).Value());
    näytönSivunumero();
    OdotaPois();
    sivunvaihtoKesken_ = false;
}

void TulRuutu::Kirjoitinvalinta_Click()
{
    const ui::Control& kirjoittimet = c(QStringLiteral("Kirjoitinvalinta"));
    if (kirjoittimet.ListIndex() >= 0) {
        TulostusKirjoitin = kirjoittimet.List(kirjoittimet.ListIndex());
    }
}

void TulRuutu::TulostustapaValitse(print::Orientation suunta)
{
    c(QStringLiteral("Tulostustapa"), suunta == print::Orientation::Landscape ? 1 : 0).Click();
}

void TulRuutu::Tulostustapa_Click(int indeksi)
{
    if (indeksi == 1) {
        suunta_ = print::Orientation::Landscape;
        if (!kirjoitinpalvelut().vaakaMahdollinen(TulostusKirjoittimenNimi())) {
            suunta_ = print::Orientation::Portrait;
            HuomautusNäytä(this, QStringLiteral("Käytössä oleva kirjoitin ei voi tulostaa vaakasuunnassa"));
            c(QStringLiteral("Tulostustapa"), 0).Click();
            return;
        }
    } else {
        suunta_ = print::Orientation::Portrait;
    }
    cmbZoom_click();
}

// Without any printer installed, the print buttons keep the pages as a PDF file instead.
bool TulRuutu::pdfKirjoittimenSijaan(bool kokoTulostus)
{
    if (!ui::uiServices().printerNames().isEmpty()) {
        return false;
    }
    pdfTallenna(kokoTulostus);
    return true;
}

void TulRuutu::TulostaSivu_Click()
{
    if (pdfKirjoittimenSijaan(false)) {
        return;
    }
    Odota();
    const ui::Control& kirjoittimet = c(QStringLiteral("Kirjoitinvalinta"));
    const QString valittu = kirjoittimet.ListIndex() >= 0 ? kirjoittimet.List(kirjoittimet.ListIndex()) : QString();
    QString edellinen;
    if (TulostusKirjoittimenNimi() != valittu) {
        edellinen = TulostusKirjoittimenNimi();
        if (KirjoitinAseta(valittu) != 0) {
            ui::uiServices().beep();
        }
    }
    // A failed print has told so in its box: no notice of success after it.
    if (näkymä_->document() && SivutKirjoittimelle(*näkymä_->document(), näkymä_->page(), näkymä_->page(), suunta_)) {
        HuomautusNäytä(this, QStringLiteral("Sivu tulostettu kirjoittimelle: ") + TulostusKirjoittimenNimi());
    }
    if (!edellinen.isEmpty() && KirjoitinAseta(edellinen) != 0) {
        ui::uiServices().beep();
    }
    OdotaPois();
}

void TulRuutu::TulostaTeksti_Click()
{
    if (pdfKirjoittimenSijaan(true)) {
        return;
    }
    const int sivuja = näkymä_->pageCount();
    OdotusTeksti = QStringLiteral("Tulostetaan");
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(0);
    for (int sivu = 1; sivu <= sivuja; ++sivu) {
        c(QStringLiteral("SivunroScroll")).setValue(sivu);
        // The first failure has told so in its box; the pages after it are not tried one by one.
        const bool tulostui = SivutKirjoittimelle(*näkymä_->document(), sivu, sivu, suunta_);
        OdotaRuutuNäytä(int(double(sivu) / sivuja * 100));
        OdotaRuutuNäytä(-4);
        if (!tulostui || OdotusKeskeytetty != 0) {
            OdotaRuutuNäytä(-1);
            return;
        }
    }
    OdotaRuutuNäytä(-1);
    HuomautusNäytä(this, QStringLiteral("Tulostettiin kirjoittimelle: ") + TulostusKirjoittimenNimi());
}

void TulRuutu::Sulje_Click()
{
    Odota();
    Unload();
    ui::uiServices().processEvents();
    OdotaPois();
}

void TulRuutu::AsetaKirjoitin(const QString& nimi)
{
    ui::Control& kirjoittimet = c(QStringLiteral("Kirjoitinvalinta"));
    for (int32_t i = 0; i < kirjoittimet.ListCount(); ++i) {
        if (kirjoittimet.List(i) == nimi) {
            kirjoittimet.setListIndex(i);
            Kirjoitinvalinta_Click();
            return;
        }
    }
    if (kirjoittimet.ListIndex() < 0 && kirjoittimet.ListCount() > 0) {
        kirjoittimet.setListIndex(0);
        Kirjoitinvalinta_Click();
    }
    if (kirjoittimet.ListIndex() >= 0) {
        ViestiHuutomerkki(QStringLiteral("Kirjoitinta ") + nimi +
                          QStringLiteral(" on poissa (luultavasti usb-liitännäinen), joten nyt käytetään kirjoitinta ") +
                          kirjoittimet.List(kirjoittimet.ListIndex()));
    }
}

void TulRuutu::PopupToimintoSuorita()
{
    if (PopupKomento == Etsi) {
        etsi();
    } else if (PopupKomento == KokoPdf) {
        pdfTallenna(true);
    } else if (PopupKomento == SivuPdf) {
        pdfTallenna(false);
    } else {
        return;
    }
    PopupValittu = 0;
    PopupKomento.clear();
}

void TulRuutu::etsi()
{
    KysymysOtsikko = QStringLiteral("Anna etsittävä tieto");
    KysymysTeksti = QStringLiteral("Etsintä");
    KysymysOletus = viimeisinHaku_;
    KenttäPituus = 50;
    KysymysruutuNäytä();
    if (KysymysPeruttu != 0) {
        return;
    }
    viimeisinHaku_ = KysymysVastaus;
    const auto dokumentti = näkymä_->document();
    const std::optional<print::TextHit> osuma =
        dokumentti ? dokumentti->findText(viimeisinHaku_) : std::optional<print::TextHit>();
    if (!osuma) {
        HuomautusNäytä(this, QStringLiteral("Etsittävää tekstiä ei löytynyt"));
        return;
    }
    // The hit is marked on the page itself, as long as the page still belongs to the print surface.
    print::PrintSurface& pinta = TulostusPinta();
    if (pinta.document() == dokumentti) {
        const print::PenSpec kynä = pinta.pen;
        const print::BrushSpec sivellin = pinta.brush;
        pinta.beginOverlay(osuma->page);
        pinta.pen = {0, kynä.width, OsumanVäri};
        pinta.brush = {1, sivellin.colour};
        pinta.drawRectangle(osuma->rect);
        pinta.endOverlay();
        pinta.pen = kynä;
        pinta.brush = sivellin;
    }
    c(QStringLiteral("SivunroScroll")).setValue(osuma->page);
    näkymä_->setPage(osuma->page);
    näkymä_->update();
    const QRect kohta = näkymä_->pixelRect(osuma->rect);
    alue_->ensureVisible(kohta.center().x(), kohta.center().y(), kohta.width() / 2 + 20, kohta.height() / 2 + 20);
}

void TulRuutu::pdfTallenna(bool kokoTulostus)
{
    const auto dokumentti = näkymä_->document();
    const int sivuja = dokumentti ? dokumentti->pageCount() : 0;
    const int sivu = näkymä_->page();
    const print::PdfInfo tiedot{QStringLiteral("Zelvo-ohjelman tekemä PDF-tiedosto"), QStringLiteral("Zelvo")};
    const QString otsikko =
        kokoTulostus ? QStringLiteral("Tallennetaan koko tulostus (") + QString::number(sivuja) +
                           QStringLiteral(" sivua) PDF-muodossa")
                     : QStringLiteral("Tallennetaan käsiteltävä sivu") + etumerkillä(sivu) + QStringLiteral(" PDF-muodossa");
    QString parametrit;
    QString arvo = otsikko;
    ParametriKäsittele(QStringLiteral("FileOpen"), QStringLiteral("Otsikko"), arvo, parametrit, QStringLiteral("{Aseta}"));
    arvo = QStringLiteral("Millä nimellä ") + otsikko.toLower();
    ParametriKäsittele(QStringLiteral("FileOpen"), QStringLiteral("FileTitle"), arvo, parametrit,
                       QStringLiteral("{Aseta}"));
    QString nimi = EsikatselunPdfTiedosto;
    if (!FileTallennusruutu(nimi, QStringLiteral("Pdf-tiedostot (*.pdf)|*.pdf|Kaikki tiedostot (*.*)|*.*"), parametrit) ||
        nimi.isEmpty() || !dokumentti) {
        return;
    }
    if (nimi.right(4).toLower() != QLatin1String(".pdf")) {
        nimi += QStringLiteral(".pdf");
    }
    if (!PäälleTallennusSallittu(nimi))
        return;
    Odota();
    EsikatselunPdfTiedosto = nimi;
    const bool onnistui = kokoTulostus ? print::writePdf(*dokumentti, nimi, tiedot)
                                       : print::writePdf(*dokumentti, nimi, tiedot, sivu, sivu);
    if (!onnistui) {
        ViestiHuutomerkki(QStringLiteral("PDF-tiedoston tallennus ei onnistunut: ") + nimi);
    } else if (kokoTulostus) {
        HuomautusNäytä(this, QStringLiteral("Tallennettiin koko tulostus (") + QString::number(sivuja) +
                                 QStringLiteral(" sivua) pdf-muodossa tiedostoon ") + nimi);
    } else {
        HuomautusNäytä(this, QStringLiteral("Tallennettiin sivu") + etumerkillä(sivu) +
                                 QStringLiteral(" pdf-muodossa tiedostoon ") + nimi);
    }
    OdotaPois();
}

TulRuutu& Esikatseluruutu()
{
    if (!ui::forms().isRegistered(TulRuutuNimi)) {
        ui::forms().registerForm(TulRuutuNimi, [] { return std::make_unique<TulRuutu>(); });
    }
    return static_cast<TulRuutu&>(*ui::forms().instance(TulRuutuNimi));
}

}  // namespace zelvo
