// The guide editor: the window "Opaste" of the edit mode. It lists the rows of the control the
// service handles, shows the chosen row, saves a new row or updates the chosen one, and follows the
// links of a guide text.

#include "help/opasteform.h"

#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollikoukut.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace zelvo {

namespace {

const QString Ruudukko = QStringLiteral("Selausruutu");
// Ohjeen_otsikko, Lyhyt_ohje, ToolTipText, Viitenimi and Prioriteetti are names of controls and of
// table fields at once, so renaming one side breaks the other. Opasteteksti and OhjeenTyyppi are
// control names only; their fields are Ohje and Tyyppi.
const QString Otsikko = QStringLiteral("Ohjeen_otsikko");
const QString Lyhyt = QStringLiteral("Lyhyt_ohje");
const QString Teksti = QStringLiteral("Opasteteksti");
const QString Vihje = QStringLiteral("ToolTipText");
const QString Viite = QStringLiteral("Viitenimi");
const QString Prioriteetti = QStringLiteral("Prioriteetti");
const QString OhjeenTyyppi = QStringLiteral("OhjeenTyyppi");
const QString MitkäOhjeet = QStringLiteral("MitkäOhjeet");
const QString ViitteenTyyppi = QStringLiteral("ViitteenTyyppi");

// The sizes of the text fields of the guide table.
constexpr int OtsikonKoko = 60;
constexpr int ViitteenKoko = 50;
constexpr int VihjeenKoko = 50;
// Also the limit given to the key filter and the character counter of the short text.
constexpr int LyhyenKoko = 100;
constexpr int KuvatekstinKoko = 50;

// A link's colour in guide texts: green of the 16-colour palette, underlined.
const QColor Linkkiväri(0, 128, 0);

void tapahtumat() { ui::uiServices().processEvents(); }

// Gives an empty string when the field is unknown or there is no current row, so callers can fill
// the controls without checking each field.
QString kenttä(jet::Recordset& rivi, const QString& nimi)
{
    const int i = rivi.fieldIndex(nimi);
    return i < 0 || !rivi.hasCurrentRecord() ? QString() : KenttäArvo(rivi, i).toString();
}

// The text of a control that may be shown: a masked field's text stays hidden.
QString näytettäväArvo(const ui::Control& kontrolli)
{
    if (auto* rivi = kontrolli.widgetAs<QLineEdit>(); rivi && rivi->echoMode() != QLineEdit::Normal)
        return QString();
    return kontrolli.Text();
}

// A link counts only with both the colour and the underline. The test uses a cursor of its own, so
// the user's cursor and selection in the box stay where they are.
bool onLinkkimerkki(QTextEdit& ruutu, int kohta)
{
    QTextCursor kursori(ruutu.document());
    kursori.setPosition(kohta);
    const QTextCharFormat muoto = kursori.charFormat();
    return muoto.foreground().color() == Linkkiväri && muoto.fontUnderline();
}

}  // namespace

OpasteForm::OpasteForm() : Form(OpasteFormNimi)
{
    hookUse = ui::FormHookUse{false, false, false, false};
    setCaption(QStringLiteral("Opaste"));
}

OpasteForm::~OpasteForm() = default;

// Null while the window is not loaded, so callers have to check the result; the service can run
// without the editor ever being shown.
grid::DataGrid* OpasteForm::Selausruutu() const
{
    ui::Control* c = isLoaded() ? control(Ruudukko) : nullptr;
    return c ? qobject_cast<grid::DataGrid*>(c->widget()) : nullptr;
}

void OpasteForm::build()
{
    // The window is sized in pixels, 9210 / 15 = 614 by 9765 / 15 = 651, while the Move calls
    // below use the undivided unit: the grid ends at 120 + 8900 = 9020, inside the 9210.
    window()->resize(9210 / 15, 9765 / 15);
    auto otsake = [this](const QString& nimi, const QString& teksti, int32_t vasen, int32_t ylä,
                         ui::Control* säiliö = nullptr) {
        ui::Control& label = addControl(ui::ControlKind::Label, nimi, ui::NoIndex, säiliö);
        label.setCaption(teksti);
        label.Move(vasen, ylä, 1350, 255);
    };
    addControl(ui::ControlKind::Label, QStringLiteral("KontrollinTiedot")).Move(120, 60, 8900, 255);
    auto* ruudukko = new grid::DataGrid;
    addWidgetControl(ruudukko, Ruudukko).Move(120, 360, 8900, 2400);
    // Moving to another column of the same row does not reload the fields, so text typed but not
    // yet saved survives it. The grid is also the context object, which ends the connection when
    // the grid is destroyed.
    QObject::connect(ruudukko, &grid::DataGrid::rowColChange, ruudukko, [this](int edellinen, int) {
        if (Selausruutu() && Selausruutu()->row() != edellinen)
            riviEditoriin();
    });
    otsake(QStringLiteral("OtsikkoLabel"), QStringLiteral("Ohjeen otsikko:"), 120, 2850);
    addControl(ui::ControlKind::TextBox, Otsikko).Move(1500, 2850, 7520, 300);
    otsake(QStringLiteral("LyhytLabel"), QStringLiteral("Lyhyt ohje:"), 120, 3250);
    addControl(ui::ControlKind::TextBox, Lyhyt).Move(1500, 3250, 7520, 300);
    otsake(QStringLiteral("OhjeLabel"), QStringLiteral("Ohje:"), 120, 3650);
    addControl(ui::ControlKind::RichTextBox, Teksti).Move(1500, 3650, 7520, 2700);

    ui::Control& tyyppi = addControl(ui::ControlKind::Frame, QStringLiteral("OhjeenTyyppiFrame"));
    tyyppi.setCaption(QStringLiteral("Ohjeen tyyppi"));
    tyyppi.Move(120, 6450, 2600, 900);
    const QStringList tyypit{QStringLiteral("Ohje"), QStringLiteral("Vinkki")};
    for (int i = 0; i < tyypit.size(); ++i) {
        // The buttons share one name and differ by index, and the index is the stored value: 0 for
        // Ohje, 1 for Vinkki in the field Tyyppi. Reordering the captions would change the meaning
        // of saved rows.
        ui::Control& valinta = addControl(ui::ControlKind::OptionButton, OhjeenTyyppi, i, &tyyppi);
        valinta.setCaption(tyypit[i]);
        valinta.Move(120, 250 + 300 * i, 2300, 255);
    }
    otsake(QStringLiteral("ToolTipLabel"), QStringLiteral("ToolTipText:"), 2900, 6450);
    addControl(ui::ControlKind::TextBox, Vihje).Move(4250, 6450, 4770, 300);

    ui::Control& näytä = addControl(ui::ControlKind::Frame, QStringLiteral("MitkäOhjeetFrame"));
    näytä.setCaption(QStringLiteral("Näytä"));
    näytä.Move(120, 7450, 2600, 1200);
    const QStringList näkymät{QStringLiteral("Kaikki ruudun ohjeet"), QStringLiteral("Käsiteltävän kentän ohjeet"),
                              QStringLiteral("Kaikki")};
    for (int i = 0; i < näkymät.size(); ++i) {
        // The index goes straight into NäytettävätOhjeet when the button is clicked, so the order
        // of the captions is part of the setting.
        ui::Control& valinta = addControl(ui::ControlKind::OptionButton, MitkäOhjeet, i, &näytä);
        valinta.setCaption(näkymät[i]);
        valinta.Move(120, 250 + 300 * i, 2400, 255);
    }

    ui::Control& viite = addControl(ui::ControlKind::Frame, QStringLiteral("ViitteenTyyppiFrame"));
    viite.setCaption(QStringLiteral("Käsiteltävän viitteen tyyppi"));
    viite.Move(2900, 6900, 6120, 1750);
    const QStringList viitteet{QStringLiteral("Formi+kontrolli"), QStringLiteral("Teksti"),
                               QStringLiteral("Formi+kontrolli + caption (ruudun otsikko)")};
    for (int i = 0; i < viitteet.size(); ++i) {
        // tallenna decides by this index which reference fields it writes: 0 the form and control,
        // 1 the reference name, 2 both.
        ui::Control& valinta = addControl(ui::ControlKind::OptionButton, ViitteenTyyppi, i, &viite);
        valinta.setCaption(viitteet[i]);
        valinta.Move(120, 250 + 300 * i, 5800, 255);
    }
    addControl(ui::ControlKind::TextBox, Viite, ui::NoIndex, &viite).Move(120, 1250, 5800, 300);

    otsake(QStringLiteral("PrioriteettiLabel"), QStringLiteral("Prioriteetti:"), 120, 8800);
    addControl(ui::ControlKind::TextBox, Prioriteetti).Move(1300, 8800, 900, 300);
    ui::Control& tallenna = addControl(ui::ControlKind::CommandButton, QStringLiteral("Tallenna"));
    tallenna.setCaption(QStringLiteral("Tallenna"));
    tallenna.Move(4500, 8750, 1500, 375);
    ui::Control& päivitä = addControl(ui::ControlKind::CommandButton, QStringLiteral("Päivitä"));
    päivitä.setCaption(QStringLiteral("Päivitä"));
    päivitä.Move(6200, 8750, 1500, 375);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 9350, 8900, 255);
}

void OpasteForm::onLoad()
{
    control(OhjeenTyyppi, 0)->setValue(-1);
    control(ViitteenTyyppi, 0)->setValue(-1);
    // NäytettävätOhjeet is a public member, and the clamp keeps it to the three buttons that
    // exist; another index would find no control to set.
    control(MitkäOhjeet, std::clamp<int>(NäytettävätOhjeet, 0, 2))->setValue(-1);
    control(Prioriteetti)->setText(QStringLiteral("100"));
}

void OpasteForm::onUnload(int16_t&)
{
    OpasteLopetettu = -1;
}

// The empty bodies keep the base class's handling of these events from running for the editor's
// own controls.
void OpasteForm::onGotFocus(ui::Control&) {}
void OpasteForm::onLostFocus(ui::Control&) {}
void OpasteForm::onKeyDown(ui::Control&, int16_t&, int16_t&) {}
int16_t OpasteForm::onMouseDown(ui::Control&, int16_t, int16_t, double, double) { return 0; }
void OpasteForm::onMouseMove(ui::Control&, int16_t, int16_t, double, double) {}

void OpasteForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() != Lyhyt)
        return;
    // The field type and length reach the key filter through shared variables, not parameters, so
    // they have to be set before the call.
    KenttäTyyppi = 0;
    KenttäPituus = LyhyenKoko;
    KontrolliKeyPress(*this, &kontrolli, merkki);
}

void OpasteForm::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() != Lyhyt)
        return;
    MerkkimääräNäytettävä = LyhyenKoko;
    MerkkimääräNäytä(*this, kontrolli);
}

void OpasteForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Tallenna")) {
        tallenna();
    } else if (nimi == QStringLiteral("Päivitä")) {
        päivitä();
    } else if (nimi == MitkäOhjeet) {
        // The empty condition below reloads the rows of the current form or control, not those of
        // a reference name followed earlier.
        NäytettävätOhjeet = int16_t(kontrolli.Index());
        OpasteetRuutuun(QString());
    } else if (nimi == ViitteenTyyppi) {
        // riviEditoriin raises this flag before it clicks button 2 itself. That one click is
        // swallowed here, since it would otherwise replace the row's stored reference name with
        // the form's caption.
        if (ViitetyyppiOhita != 0) {
            ViitetyyppiOhita = 0;
            return;
        }
        if (kontrolli.Index() == 2)
            if (ui::Form* formi = KäsiteltäväFormi())
                control(Viite)->setText(formi->Caption());
    } else if (nimi == Teksti) {
        linkkiAvaa();
    }
}

// The reference name, priority and type choices are left as they are; only the texts of the guide
// are emptied.
void OpasteForm::kentätTyhjennä()
{
    for (const QString& nimi : {Otsikko, Teksti, Lyhyt, Vihje})
        control(nimi)->setText(QString());
}

// The recordset stays with the caller's pointer and the grid gets a plain pointer to it, so it has
// to outlive the binding. Load comes first because the controls do not exist before it.
void OpasteForm::editoriTäytä(std::unique_ptr<jet::Recordset>& uudet)
{
    Load();
    grid::DataGrid* ruudukko = Selausruutu();
    if (!ruudukko)
        return;
    if (ui::Control* kontrolli = KäsiteltäväKontrolli.get()) {
        QString tiedot = kontrolli->Name();
        if (kontrolli->Index() != ui::NoIndex)
            tiedot += QString::number(kontrolli->Index()) + u',';
        // The cut to 30 includes the leading blank, so at most 29 characters of the value show. A
        // control Nimi with index 2 and the text Abc gives "Nimi2, Abc"; without an index it gives
        // "Nimi Abc".
        tiedot += (u' ' + näytettäväArvo(*kontrolli)).left(30);
        control(QStringLiteral("KontrollinTiedot"))->setCaption(tiedot);
    }
    tapahtumat();
    if (uudet)
        ruudukko->bind(uudet.get());
    else
        ruudukko->setRows({});
    tapahtumat();
    if (uudet && uudet->hasCurrentRecord()) {
        ui::Form* formi = KäsiteltäväFormi();
        // The row is chosen in the recordset first, and the grid is then brought to it.
        riviValitse(*uudet, formi ? formi->Caption() : QString());
        ruudukko->followRecordset();
    }
    if (!Visible()) {
        FormNäytä(*this);
        // Showing the editor can take the focus from the window being guided, so it is given back.
        // This happens only when the editor was hidden, not on each change of control.
        if (ui::Form* formi = KäsiteltäväFormi())
            formi->SetFocus();
    }
}

// Reads the recordset bound to the grid, so the fields follow the row the user sees. With no row
// the texts are cleared, and a guide of the previous control is not left to be saved by mistake.
void OpasteForm::riviEditoriin()
{
    grid::DataGrid* ruudukko = Selausruutu();
    jet::Recordset* rivit = ruudukko ? ruudukko->recordset() : nullptr;
    if (!rivit || !rivit->hasCurrentRecord()) {
        kentätTyhjennä();
        return;
    }
    control(Otsikko)->setText(kenttä(*rivit, Otsikko));
    rtf::setRichText(*control(Teksti)->widgetAs<QTextEdit>()->document(), kenttä(*rivit, QStringLiteral("Ohje")));
    // Anything but 1, an empty field included, selects the first type, so one of the two buttons
    // is always chosen.
    const int tyyppi = LukuAlusta(kenttä(*rivit, QStringLiteral("Tyyppi"))) == 1 ? 1 : 0;
    control(OhjeenTyyppi, tyyppi)->setValue(-1);
    const QString viitenimi = kenttä(*rivit, Viite);
    control(Viite)->setText(viitenimi);
    control(Lyhyt)->setText(kenttä(*rivit, Lyhyt));
    control(Vihje)->setText(kenttä(*rivit, Vihje));
    control(Prioriteetti)->setText(kenttä(*rivit, Prioriteetti).trimmed());
    control(ViitteenTyyppi, 0)->Click();
    // A row with both a reference name and a control name is what tallenna writes for type 2. The
    // flag has to be raised before the click, because onClick checks it.
    if (!viitenimi.isEmpty() && !kenttä(*rivit, QStringLiteral("ViiteFormiKentänNimi")).isEmpty()) {
        ViitetyyppiOhita = -1;
        control(ViitteenTyyppi, 2)->Click();
    }
}

namespace {

// Returns the first button that is on, and 0 when none is, so the first choice serves as the
// default.
int valittuIndeksi(const ui::Form& form, const QString& nimi, int kohtia)
{
    for (int i = 0; i < kohtia; ++i)
        if (const ui::Control* c = form.control(nimi, i); c && c->Value() != 0)
            return i;
    return 0;
}

// The value is limited before the cast because the field is a 16-bit integer: 40000 is stored as
// 32767, where an unchecked cast could not hold it.
int16_t prioriteetti(const QString& teksti)
{
    return int16_t(std::clamp(LukuAlusta(teksti), double(INT16_MIN), double(INT16_MAX)));
}

}  // namespace

// Adds a new row even when one is chosen in the list; changing the chosen row is the task of
// päivitä. Nothing is stored until update succeeds, and a failure after addNew cancels the started
// row.
void OpasteForm::tallenna()
{
    const int viitetyyppi = valittuIndeksi(*this, ViitteenTyyppi, 3);
    ui::Form* formi = KäsiteltäväFormi();
    // Types 0 and 2 take the form's name and caption and so need a loaded form. A plain reference
    // name, type 1, can be saved without one.
    if (viitetyyppi != 1 && !formi) {
        HuomautusNäytä(this, QStringLiteral("Ohjetta ei voi tallentaa: ruutua ei ole valittu."));
        return;
    }
    if (!OpasteTaulu || !OpasteTaulu->addNew()) {
        MoottorinVirheAseta();
        ErrorShow(QStringLiteral("Opasteen tallennus"));
        return;
    }
    bool kirjoitettu = true;
    auto aseta = [&](const QString& nimi, const QVariant& arvo) {
        // After the first failure the remaining fields are skipped, so the engine's error is still
        // that of the field that failed when it is reported.
        kirjoitettu = kirjoitettu && OpasteTaulu->setValue(nimi, arvo);
    };
    if (viitetyyppi != 1) {
        aseta(QStringLiteral("ViiteFormiNimi"), formi->Name());
        QString kuvateksti = formi->Caption();
        // Only the part after the first colon is kept, its leading blank included: "Lasku: Uusi"
        // becomes " Uusi". The cut to the field size comes after this, so the prefix uses up none
        // of the 50 characters.
        if (const int kaksoispiste = kuvateksti.indexOf(u':'); kaksoispiste >= 0)
            kuvateksti = kuvateksti.mid(kaksoispiste + 1);
        aseta(QStringLiteral("ViiteFormiCaption"), kuvateksti.left(KuvatekstinKoko));
        ui::Control* kontrolli = KäsiteltäväKontrolli.get();
        // A guide of the form itself carries the form's name as its control name and -2 as its
        // index. A control of an array stores its own index, and for a control without one the
        // index field is not written.
        aseta(QStringLiteral("ViiteFormiKentänNimi"), kontrolli ? kontrolli->Name() : formi->Name());
        if (!kontrolli)
            aseta(QStringLiteral("ViiteFormiKentänIndeksi"), -2);
        else if (kontrolli->Index() != ui::NoIndex)
            aseta(QStringLiteral("ViiteFormiKentänIndeksi"), kontrolli->Index());
    }
    if (viitetyyppi != 0)
        aseta(Viite, control(Viite)->Text().left(ViitteenKoko));
    aseta(Otsikko, control(Otsikko)->Text().left(OtsikonKoko));
    aseta(Lyhyt, control(Lyhyt)->Text().left(LyhyenKoko));
    aseta(QStringLiteral("Ohje"), rtf::toRtf(*control(Teksti)->widgetAs<QTextEdit>()->document()));
    aseta(Vihje, control(Vihje)->Text().left(VihjeenKoko));
    aseta(QStringLiteral("Tyyppi"), valittuIndeksi(*this, OhjeenTyyppi, 2) == 1 ? 1 : 0);
    aseta(Prioriteetti, prioriteetti(control(Prioriteetti)->Text()));
    if (!kirjoitettu || !OpasteTaulu->update()) {
        MoottorinVirheAseta();
        // The error is picked up before the cancel, which is an engine call of its own.
        OpasteTaulu->cancelUpdate();
        ErrorShow(QStringLiteral("Opasteen tallennus"));
        return;
    }
    // Repeats the last load, so the list shows the saved row under the same control or reference
    // name.
    OpasteetRuutuun(viimeRajaus_);
    HuomautusNäytä(this, QStringLiteral("Ohje tallennettu"));
}

// The grid's row only supplies the key; the writing goes through OpasteTaulu. The fields that tie
// the guide to its form, control or reference name are not written, so the row stays attached to
// what it was saved for.
void OpasteForm::päivitä()
{
    grid::DataGrid* ruudukko = Selausruutu();
    jet::Recordset* rivit = ruudukko ? ruudukko->recordset() : nullptr;
    if (!rivit || !rivit->hasCurrentRecord() || !OpasteTaulu) {
        HuomautusNäytä(this, QStringLiteral("Valitse päivitettävä ohje luettelosta."));
        return;
    }
    const QString yksilöinti = kenttä(*rivit, QStringLiteral("Yksilöinti")).trimmed();
    // The list may be older than the table, so the row is looked up again by its key and can turn
    // out to be gone. The seek relies on the index selected when the table was opened.
    if (!OpasteTaulu->seek(QStringLiteral("="), {yksilöinti.toInt()}) || OpasteTaulu->noMatch()) {
        HuomautusNäytä(this, QStringLiteral("Päivitettävää ohjetta ei enää ole."));
        return;
    }
    // A refused edit starts the chain as false, so no field is written and the shared error branch
    // below handles it.
    bool kirjoitettu = OpasteTaulu->edit();
    auto aseta = [&](const QString& nimi, const QVariant& arvo) {
        kirjoitettu = kirjoitettu && OpasteTaulu->setValue(nimi, arvo);
    };
    aseta(Otsikko, control(Otsikko)->Text().left(OtsikonKoko));
    aseta(Lyhyt, control(Lyhyt)->Text().left(LyhyenKoko));
    aseta(Vihje, control(Vihje)->Text().left(VihjeenKoko));
    aseta(QStringLiteral("Ohje"), rtf::toRtf(*control(Teksti)->widgetAs<QTextEdit>()->document()));
    aseta(QStringLiteral("Tyyppi"), valittuIndeksi(*this, OhjeenTyyppi, 2) == 1 ? 1 : 0);
    aseta(Prioriteetti, prioriteetti(control(Prioriteetti)->Text()));
    if (!kirjoitettu || !OpasteTaulu->update()) {
        MoottorinVirheAseta();
        OpasteTaulu->cancelUpdate();
        ErrorShow(QStringLiteral("Opasteen päivitys"));
        return;
    }
    OpasteetRuutuun(viimeRajaus_);
    HuomautusNäytä(this, QStringLiteral("Ohje päivitetty"));
}

void OpasteForm::linkkiAvaa()
{
    auto* ruutu = control(Teksti)->widgetAs<QTextEdit>();
    const int kohta = ruutu->textCursor().position();
    if (!onLinkkimerkki(*ruutu, kohta))
        return;
    // The format at a position is that of the character before it: position i stands for
    // character i (from 1).
    int ensimmäinen = kohta == 0 ? 1 : kohta;
    // Widens the click to the whole link. In "Katso Lasku nyt" with Lasku as the link, characters
    // 7 to 11, a click between s and k gives position 9; this loop stops at 7 and the forward one
    // at 11.
    for (int i = kohta; i >= 1 && onLinkkimerkki(*ruutu, i); --i)
        ensimmäinen = i;
    // characterCount includes the document's closing paragraph mark, which is not part of the
    // text.
    const int pituus = ruutu->document()->characterCount() - 1;
    int viimeinen = kohta;
    for (int i = kohta; i <= pituus && onLinkkimerkki(*ruutu, i); ++i)
        viimeinen = i;
    // mid counts from 0 and the positions from 1: for 7 to 11 it takes 5 characters from offset 6,
    // "Lasku".
    const QString teksti = ruutu->toPlainText().mid(ensimmäinen - 1, viimeinen - ensimmäinen + 1);
    if (teksti.isEmpty())
        return;
    HuomautusNäytä(this, QString());
    HuomautusNäytä(this, QStringLiteral("Viitenimi = '") + teksti + u'\'');
    // The link's visible text is itself the reference name searched for, so rewording a link in a
    // guide changes which rows it opens.
    OpasteetRuutuun(teksti);
}

}  // namespace zelvo
