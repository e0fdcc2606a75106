/*
 * Shows one help text at a time in a modal window, as rich text in a text box or as laid-out text
 * in a picture box. OhjeKontrollille fills the window through tekstiNäytä, shows it and waits;
 * closing only hides it, and a chosen destination comes back through the shared AktivoitavaForm.
 * The kept text and its kind (teksti_, rtf_) let a resize lay plain text out again. Following a
 * link or asking for more help replaces the content without leaving the window.
 */
#include "help/ohjeperusform.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/tekstit_perus.h"
#include "core/valitysmuuttujat.h"
#include "forms/ikkunat.h"
#include "help/ohjeikkuna_muotoilu.h"
#include "help/ohjetiedostot.h"
#include "platform/rtf/RtfReader.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace zelvo {

namespace {

const QString RtfRuutu = QStringLiteral("RichTextBox1");
const QString Ohjeruutu = QStringLiteral("Ohjeruutu");
const QString Lisäohje = QStringLiteral("Lisäohje");
const QString SiirryHaluttuun = QStringLiteral("SiirryHaluttuunRuutuun");
const QString SiirryPääruutuun = QStringLiteral("SiirryPääruutuun");
const QString Ok = QStringLiteral("Ok");

const QColor LinkinVäri(0, 128, 0);

struct Painike {
    const QString& nimi;
    const char* otsikko;
    const char* huomautus;
    int32_t vasen;
};

// The window's own help by number: the help window text of the help context number.
QString lisäohjeenTeksti(int32_t ohjekonteksti)
{
    // The range is tested before the number is narrowed to 16 bits, so a large help context cannot
    // wrap round to the number of another text.
    if (ohjekonteksti < 1 || ohjekonteksti > OhjenumeroEnintään)
        return {};
    OhjetiedostotAvaa();
    const QString teksti = MrkVälilyönnitPois(OhjetekstiLue(OhjeikkunanTiedosto, int16_t(ohjekonteksti)));
    // Reading sets OhjeNäytössä to 1 on every path, so it is set back here even when no text was
    // found.
    OhjeNäytössä = 0;
    return teksti;
}

bool onLinkinMerkki(const QTextDocument& dokumentti, int paikka, bool alleviivaus)
{
    // characterCount includes the closing paragraph mark, which is not part of the text; the same
    // bound ends the forward search in linkkiSeuraa.
    if (paikka < 0 || paikka >= dokumentti.characterCount() - 1)
        return false;
    QTextCursor kursori(const_cast<QTextDocument*>(&dokumentti));
    kursori.setPosition(paikka);
    kursori.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    // A cursor reports the format of the character before its position, so it has first been moved
    // over the character at paikka.
    const QTextCharFormat muoto = kursori.charFormat();
    return muoto.foreground().color() == LinkinVäri && (!alleviivaus || muoto.fontUnderline());
}

}  // namespace

OhjePerusForm::OhjePerusForm() : Form(OhjePerusFormNimi)
{
    WinParamNro = OhjePerusFormIkkunapaikka;
}

void OhjePerusForm::build()
{
    window()->resize(560, 400);
    ui::Control& rtf = addControl(ui::ControlKind::RichTextBox, RtfRuutu);
    rtf.Move(120, 120, 8160, 4560);
    if (auto* muokkain = rtf.widgetAs<QTextEdit>())
        muokkain->setReadOnly(true);
    // Both boxes take the same area, as tekstiNäytä makes only one of them visible.
    addControl(ui::ControlKind::PictureBox, Ohjeruutu).Move(120, 120, 8160, 4560);
    const Painike painikkeet[] = {
        {Lisäohje, "&Lisäohje", "Ohje windowsin hyper-teksti -muodossa", 120},
        {SiirryHaluttuun, "&Siirry haluttuun ruutuun", "Siirrytään haluttuun käynnissäolevaan ikkunaan", 1740},
        {SiirryPääruutuun, "Siirry &pääruutuun", "Siirrytään Zelvo-laskutuksen päävalikkoon", 4260},
        {Ok, "&Ok", "", 6780},
    };
    for (const Painike& p : painikkeet) {
        ui::Control& painike = addControl(ui::ControlKind::CommandButton, p.nimi);
        painike.setCaption(QString::fromUtf8(p.otsikko));
        painike.Move(p.vasen, 4800, p.nimi == Ok ? 1500 : 2400, 375);
        // The Tag carries the note that onMouseMove shows while the pointer is over the button.
        painike.Tag = QString::fromUtf8(p.huomautus);
    }
    control(Ok)->Default = true;
    control(Ok)->Cancel = true;
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 5280, 8160, 255);
    setCaption(QStringLiteral("Kentän ohje"));
}

void OhjePerusForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, OhjePerusFormIkkunapaikka);
}

void OhjePerusForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, OhjePerusFormIkkunapaikka);
}

void OhjePerusForm::onResize()
{
    if (KokoMuutosEsto != 0)
        return;
    Form::onResize();
    if (!rtf_)
        tekstiAsettele();
}

void OhjePerusForm::tekstiNäytä(const QString& teksti, int32_t ohjekonteksti)
{
    // Loading comes first because the controls fetched below are dereferenced without a test.
    Load();
    ui::Control& lisäohje = *control(Lisäohje);
    lisäohje.setVisible(ohjekonteksti != 0);
    ohjekonteksti_ = ohjekonteksti;
    teksti_ = teksti;
    // The very first character decides: a text starting with "{" goes to the rich-text box, while
    // the same text after a leading blank would be laid out as plain text.
    rtf_ = teksti.startsWith(QLatin1Char('{'));
    ui::Control& rtfRuutu = *control(RtfRuutu);
    ui::Control& ohjeruutu = *control(Ohjeruutu);
    ohjeruutu.setVisible(!rtf_);
    rtfRuutu.setVisible(rtf_);
    if (rtf_) {
        if (auto* muokkain = rtfRuutu.widgetAs<QTextEdit>())
            rtf::readRtf(teksti, *muokkain->document());
    } else {
        tekstiAsettele();
    }
}

void OhjePerusForm::tekstiAsettele()
{
    if (teksti_.isEmpty() || !isLoaded())
        return;
    OhjeTeksti = teksti_;
    OhjetekstiMuotoile(*this, *control(Ohjeruutu));
}

void OhjePerusForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Ok) {
        Hide();
    } else if (nimi == SiirryHaluttuun) {
        // Only a non-zero result closes the help window; after 0 the user stays with the help
        // text.
        if (IkkunaanSiirry() != 0)
            Hide();
    } else if (nimi == SiirryPääruutuun) {
        // The destination is set before Hide, since hiding ends the modal Show and
        // OhjeKontrollille then reads it.
        AktivoitavaForm = ui::forms().loadedForm(PääikkunaNimi);
        Hide();
    } else if (nimi == Lisäohje) {
        const QString teksti = lisäohjeenTeksti(ohjekonteksti_);
        if (!teksti.isEmpty())
            tekstiNäytä(teksti, ohjekonteksti_);
    } else if (nimi == RtfRuutu) {
        HuomautusPoistaViiveellä(this, 1);
        linkkiSeuraa(kontrolli);
    }
}

// A link is a run of green characters, the one at the caret also underlined; its text is the
// reference name of the guide text that replaces the window's text.
void OhjePerusForm::linkkiSeuraa(ui::Control& rtfRuutu)
{
    auto* muokkain = rtfRuutu.widgetAs<QTextEdit>();
    if (!muokkain)
        return;
    QTextDocument& dokumentti = *muokkain->document();
    const int paikka = muokkain->textCursor().position();
    if (!onLinkinMerkki(dokumentti, paikka, true))
        return;
    // Widens the caret position to the whole green run. In "Katso Lasku nyt" with "Lasku" green at
    // positions 6 to 10 and the caret at 8, alku stops at 6 and loppu at 11, one past the end,
    // which selects "Lasku".
    int alku = paikka;
    while (alku > 0 && onLinkinMerkki(dokumentti, alku - 1, false))
        --alku;
    int loppu = paikka + 1;
    while (onLinkinMerkki(dokumentti, loppu, false))
        ++loppu;
    QTextCursor valinta(&dokumentti);
    valinta.setPosition(alku);
    valinta.setPosition(loppu, QTextCursor::KeepAnchor);
    const QString nimi = valinta.selectedText();
    // Calling an empty std::function would throw, so a hook that is not installed counts as an
    // empty guide text.
    const QString opaste = OpasteOhjeNimelläRtfKoukku ? OpasteOhjeNimelläRtfKoukku(nimi) : QString();
    rtf::readRtf(opaste, dokumentti);
    teksti_ = opaste;
}

int16_t OhjePerusForm::onMouseDown(ui::Control& kontrolli, int16_t, int16_t, double, double)
{
    if (kontrolli.Name() == Ok)
        Hide();
    return 0;
}

void OhjePerusForm::onMouseMove(ui::Control& kontrolli, int16_t, int16_t, double, double)
{
    if (kontrolli.kind() == ui::ControlKind::CommandButton)
        HuomautusNäytä(this, kontrolli.Tag);
    else
        HuomautusPoistaViiveellä(this);
}

void OhjePerusForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() == Ok)
        HuomautusPoistaViiveellä(this);
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void OhjePerusForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    KenttäPituus = 1;
    KenttäTyyppi = 0;
    Form::onKeyPress(kontrolli, merkki);
}

void OhjeKontrollille(ui::Form& form, ui::Control* kontrolli, const QString& teksti)
{
    if (MrkVälilyönnitPois(teksti).isEmpty())
        return;
    // Controls carry no help context of their own: the window's counts.
    const int32_t ohjekonteksti = form.HelpContextID;
    OhjePerusForm& ikkuna = ui::forms().instance<OhjePerusForm>();
    ikkuna.tekstiNäytä(teksti, ohjekonteksti);
    // Cleared before showing, so that a destination left from an earlier help request does not get
    // the focus when the user only presses Ok.
    AktivoitavaForm = nullptr;
    ikkuna.Show(true);
    if (ui::Form* kohde = AktivoitavaForm; kohde && kohde->isLoaded() && kohde->Visible())
        kohde->SetFocus();
}

}  // namespace zelvo
