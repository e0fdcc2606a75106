// The rich-text editor's window: its opening in the two modes, its menus and the events of its
// controls.

#include "help/rtfeditori.h"

#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/asettelu.h"
#include "forms/ikkunat.h"
#include "forms/kontrollitaulukko.h"
#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <QMenuBar>
#include <QTextCursor>
#include <QTextEdit>

#include <tuple>

namespace zelvo {

namespace {

const QString Teksti1 = QStringLiteral("RichTextBox1");
const QString Teksti2 = QStringLiteral("RichTextBox2");
const QString ApuKomento = QStringLiteral("ApuKomento");
constexpr int16_t Enter = 13;

QString arvo(const QString& parametrit, const QString& osio, const QString& avain)
{
    QString tulos;
    QString varasto = parametrit;
    ParametriKäsittele(osio, avain, tulos, varasto, QStringLiteral("{Arvo}"));
    return tulos;
}

}  // namespace

void MemoKentänArvoNäytä(QString teksti)
{
    QString parametrit;
    for (const auto& [osio, avain, arvo] : {std::tuple{"Apukomento", "Toiminto", "Näkymä"}, std::tuple{"Apukomento", "Nimitys", "Ok"},
                                            std::tuple{"Teksti", "EiRtfMuodossa", "-1"}}) {
        QString a = QString::fromUtf8(arvo);
        ParametriKäsittele(QString::fromUtf8(osio), QString::fromUtf8(avain), a, parametrit, QStringLiteral("{Aseta}"));
    }
    ui::forms().instance<RtfEdit>().FormAloitus(parametrit, teksti);
}

RtfEdit::RtfEdit() : Form(RtfEditNimi)
{
    WinParamNro = RtfEditIkkunapaikka;
    hookUse = ui::FormHookUse{true, false, false, false};
    setCaption(QStringLiteral("Tekstin muokkaus"));
}

RtfEdit::~RtfEdit() = default;

QTextEdit* RtfEdit::RichTextBox1() const
{
    ui::Control* c = isLoaded() ? control(Teksti1) : nullptr;
    return c ? c->widgetAs<QTextEdit>() : nullptr;
}

QTextEdit* RtfEdit::RichTextBox2() const
{
    ui::Control* c = isLoaded() ? control(Teksti2) : nullptr;
    return c ? c->widgetAs<QTextEdit>() : nullptr;
}

void RtfEdit::build()
{
    window()->resize(640, 480);
    auto* valikko = new QMenuBar(window());
    valikko->setNativeMenuBar(false);
    valikko->setGeometry(0, 0, 640, 22);
    QMenu* tiedosto = valikko->addMenu(QStringLiteral("&Tiedosto"));
    const std::pair<const char*, Toiminto> tiedostotoiminnot[] = {
        {"Uusi", Uusi}, {"Avaa", Avaa}, {"Tulosta", Tulosta}, {"Tallenna", Tallenna}};
    for (const auto& [nimi, koodi] : tiedostotoiminnot) {
        const int16_t toiminto = koodi;
        QObject::connect(tiedosto->addAction(QString::fromUtf8(nimi)), &QAction::triggered, window(),
                         [this, toiminto] { RtfToiminnot(toiminto); });
    }
    tiedosto->addSeparator();
    QObject::connect(tiedosto->addAction(QStringLiteral("Lopetus")), &QAction::triggered, window(),
                     [this] { RtfToiminnot(Lopetus); });
    muokkaa_ = valikko->addMenu(QStringLiteral("&Muokkaa"));
    QObject::connect(muokkaa_->addAction(QStringLiteral("Leikkaa")), &QAction::triggered, window(),
                     [this] { leikkaa(true); });
    QObject::connect(muokkaa_->addAction(QStringLiteral("Kopioi")), &QAction::triggered, window(),
                     [this] { leikkaa(false); });
    QObject::connect(muokkaa_->addAction(QStringLiteral("Liitä")), &QAction::triggered, window(), [this] { liitä(); });
    QObject::connect(muokkaa_, &QMenu::aboutToShow, window(), [this] { muokkaaValikkoAvautuu(); });
    QMenu* muotoile = valikko->addMenu(QStringLiteral("Muotoil&e"));
    QObject::connect(muotoile->addAction(QStringLiteral("Fontti")), &QAction::triggered, window(),
                     [this] { RtfToiminnot(Fontti); });

    addControl(ui::ControlKind::RichTextBox, Teksti1).Move(0, 360, 9600, 6000);
    ui::Control& piilo = addControl(ui::ControlKind::RichTextBox, Teksti2);
    piilo.Move(0, 360, 1000, 500);
    piilo.setVisible(false);
    ui::Control& apu = addControl(ui::ControlKind::CommandButton, ApuKomento);
    apu.setCaption(ApuKomento);
    apu.Move(120, 6450, 1500, 375);
    apu.setVisible(false);
    apu.Tag = QStringLiteral("/ALAREUNA");
    ui::Control& huomautus = addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti"));
    huomautus.Move(1800, 6500, 7700, 255);
    huomautus.Tag = QStringLiteral("/ALAREUNA");
    control(Teksti1)->Tag = QStringLiteral("/OIKEAREUNA/ALAREUNA");
}

void RtfEdit::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, RtfEditIkkunapaikka);
}

void RtfEdit::onResize()
{
    if (modaalinen_)
        return;
    FormResizeYleinen(*this, FormTaulukko(*this), 0);
}

void RtfEdit::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, RtfEditIkkunapaikka);
}

void RtfEdit::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == ApuKomento)
        Hide();
}

void RtfEdit::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == Teksti1) {
        if (merkki == Enter)
            return;
        KenttäPituus = -1;
    }
    Form::onKeyPress(kontrolli, merkki);
}

int16_t RtfEdit::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (kontrolli.Name() == Teksti1)
        PopupKomentolista = RtfFonttiOletukseksiKomento;
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void RtfEdit::FormAloitus(const QString& parametrit, QString& rtfTeksti)
{
    Load();
    const QString toiminto = arvo(parametrit, QStringLiteral("Apukomento"), QStringLiteral("Toiminto"));
    if (!toiminto.isEmpty()) {
        ui::Control* apu = control(ApuKomento);
        apu->setVisible(true);
        const QString nimitys = arvo(parametrit, QStringLiteral("Apukomento"), QStringLiteral("Nimitys"));
        if (!nimitys.isEmpty())
            apu->setCaption(nimitys);
    }
    QTextEdit* ruutu = RichTextBox1();
    if (LukuAlusta(arvo(parametrit, QStringLiteral("Teksti"), QStringLiteral("EiRtfMuodossa"))) != 0)
        ruutu->setPlainText(rtfTeksti);
    else
        rtf::setRichText(*ruutu->document(), rtfTeksti);
    const QString avattava = arvo(parametrit, QStringLiteral("Tiedosto"), QStringLiteral("Avaa"));
    oletusfonttiKäytä();
    const bool modaalinen = !toiminto.isEmpty();
    if (!avattava.isEmpty() && AvaaTiedosto(avattava) != 0) {
        Unload();
        OdotaPois();
        if (modaalinen)
            KysymysPeruttu = 1;
        return;
    }
    if (!modaalinen) {
        modaalinen_ = false;
        FormNäytä(*this);
        ui::uiServices().processEvents();
        if (QTextEdit* näytetty = RichTextBox1())
            RtfMuutaVakiot(*näytetty);
        OdotaPois();
        return;
    }
    modaalinen_ = true;
    OdotaPois();
    do {
        näytäUudelleen_ = false;
        Show(true);
    } while (näytäUudelleen_ && isLoaded());
    modaalinen_ = false;
    if (!isLoaded()) {
        // Closed from the frame or by "Lopetus": the caller keeps its text.
        KysymysPeruttu = 1;
        return;
    }
    KysymysPeruttu = 0;
    const QTextDocument& dokumentti = *RichTextBox1()->document();
    rtfTeksti = rtf::plainText(dokumentti).isEmpty() ? QString() : rtf::toRtf(dokumentti);
    Unload();
}

void RtfEdit::RtfToiminnot(int16_t toiminto)
{
    switch (toiminto) {
    case Uusi:
        if (KysymysKylläEi(QStringLiteral("Tyhjennetäänkö syöttöruutu"), 0) == -1)
            RichTextBox1()->clear();
        break;
    case Avaa: {
        ui::FileDialogRequest pyyntö;
        pyyntö.mode = ui::FileDialogMode::Open;
        pyyntö.filter = RtfTiedostosuodatin;
        pyyntö.flags = ui::FileDialogHideReadOnly;
        const std::optional<ui::FileDialogResult> valinta = ui::uiServices().chooseFile(pyyntö);
        OhjelmahakemistoonSiirry();
        if (valinta)
            AvaaTiedosto(valinta->fileName);
        break;
    }
    case Tulosta: TulostaTeksti(); break;
    case Fontti: Fonttimuuta(); break;
    case Tallenna: TallennaTeksti(); break;
    case Lopetus: LopetaRtfEdit(); break;
    default: break;
    }
}

int16_t RtfEdit::LopetaRtfEdit()
{
    Unload();
    return 0;
}

void RtfEdit::muokkaaValikkoAvautuu()
{
    const QList<QAction*> kohdat = muokkaa_->actions();
    const bool valittu = RichTextBox1()->textCursor().hasSelection();
    const ui::UiServices& palvelut = ui::uiServices();
    kohdat[0]->setEnabled(valittu);
    kohdat[1]->setEnabled(valittu);
    kohdat[2]->setEnabled(!palvelut.clipboardText(ui::ClipboardFormat::Rtf).isEmpty()
                          || !palvelut.clipboardText(ui::ClipboardFormat::Text).isEmpty());
}

void RtfEdit::leikkaa(bool poista)
{
    QTextCursor kursori = RichTextBox1()->textCursor();
    if (!kursori.hasSelection())
        return;
    ui::uiServices().setClipboardText(rtf::selectionToRtf(kursori), ui::ClipboardFormat::Rtf);
    if (poista) {
        kursori.removeSelectedText();
        RichTextBox1()->setTextCursor(kursori);
    }
}

void RtfEdit::liitä()
{
    QTextCursor kursori = RichTextBox1()->textCursor();
    const QString rtfLeike = ui::uiServices().clipboardText(ui::ClipboardFormat::Rtf);
    if (!rtfLeike.isEmpty())
        rtf::insertRtf(kursori, rtfLeike);
    else
        kursori.insertText(ui::uiServices().clipboardText(ui::ClipboardFormat::Text));
    RichTextBox1()->setTextCursor(kursori);
}

RtfEdit& RtfEditori() { return ui::forms().instance<RtfEdit>(); }

}  // namespace zelvo
