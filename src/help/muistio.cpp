/*
 * Keeps a rich text note and its two display switches as parameters inside one memo text of a
 * record. Editing reads the memo, fills the dialog, shows it modally and writes the memo back only
 * after Ok. Displaying reads the same parameters and either puts the note in the info window or
 * takes the window away. hyväksytty_ carries the outcome from the click handler back to the
 * waiting edit call, and viimeksiNäytetty_ stops the display from repeating itself for one record.
 */
#include "help/muistio.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "help/rtfinfo.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/FormRegistry.h"

#include <QTextEdit>

namespace zelvo {

namespace {

const QString Memo = QStringLiteral("Parametrit");
const QString Osio = QStringLiteral("Huomautusteksti");
const QString Tekstiruutu = QStringLiteral("RichTextBox1");
const QString Taso = QStringLiteral("HuomautuksenTaso");

QString arvo(const QString& memo, const QString& avain)
{
    QString tulos;
    // The parameter routine takes a modifiable text, so it is given a copy and the caller's memo
    // stays as it was.
    QString varasto = memo;
    ParametriKäsittele(Osio, avain, tulos, varasto, QStringLiteral("{Arvo}"));
    return tulos;
}

// A switch is on when its value reads as a number other than 0.
bool päällä(const QString& memo, const QString& avain) { return LukuAlusta(arvo(memo, avain)) != 0; }

// The record's memo as text; nothing when the record set has no such field or it cannot be read.
std::optional<QString> memoLue(jet::Recordset& tietue)
{
    // An absent result means that reading failed; an empty memo is a valid result, a record
    // without a note.
    const int kenttä = tietue.fieldIndex(Memo);
    if (kenttä < 0 || !tietue.hasCurrentRecord())
        return std::nullopt;
    const std::optional<QVariant> arvo = tietue.value(kenttä);
    if (!arvo)
        return std::nullopt;
    return KenttäArvo(*arvo).toString();
}

}  // namespace

HuomTekstiForm::HuomTekstiForm() : Form(HuomTekstiFormNimi)
{
    hookUse = ui::FormHookUse{false, false, false, false};
    setCaption(QStringLiteral("Huomautusteksti"));
}

void HuomTekstiForm::build()
{
    window()->resize(480, 330);
    addControl(ui::ControlKind::RichTextBox, Tekstiruutu).Move(120, 120, 6960, 2900);
    ui::Control& kehys = addControl(ui::ControlKind::Frame, QStringLiteral("HuomautuksenTasoFrame"));
    kehys.setCaption(QStringLiteral("Huomautuksen näyttö"));
    kehys.Move(120, 3120, 3600, 1100);
    const QStringList tasot{QStringLiteral("Ylläpitoruuduissa"), QStringLiteral("Selausruuduissa")};
    // The index carries the meaning: elsewhere box 0 is read as the maintenance switch and box 1
    // as the browse switch, so the order of the captions must not change.
    for (int i = 0; i < tasot.size(); ++i) {
        ui::Control& valinta = addControl(ui::ControlKind::CheckBox, Taso, i, &kehys);
        valinta.setCaption(tasot[i]);
        valinta.Move(150, 300 + 350 * i, 3200, 300);
    }
    ui::Control& ok = addControl(ui::ControlKind::CommandButton, QStringLiteral("Ok"));
    ok.setCaption(QStringLiteral("&Ok"));
    ok.Move(4200, 3300, 1300, 400);
    ui::Control& peruuta = addControl(ui::ControlKind::CommandButton, QStringLiteral("Peruuta"));
    peruuta.setCaption(QStringLiteral("&Peruuta"));
    peruuta.Move(5700, 3300, 1300, 400);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 4400, 6960, 255);
}

void HuomTekstiForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("Ok")) {
        // Set before Hide(), because the modal Show() returns once the window is hidden.
        hyväksytty_ = true;
        Hide();
    } else if (kontrolli.Name() == QStringLiteral("Peruuta")) {
        // Unloading without setting the flag makes the waiting edit call return with nothing
        // saved.
        Unload();
    }
}

void HuomTekstiForm::HuomTekstiMuokkaa(jet::Recordset& dbData)
{
    const std::optional<QString> luettu = memoLue(dbData);
    if (!luettu) {
        MoottorinVirheAseta();
        ErrorShow(QStringLiteral("Huomautustekstin luku"));
        return;
    }
    QString memo = *luettu;
    // Loaded before it is shown, so that the controls exist and can be filled.
    Load();
    control(Taso, 0)->setValue(päällä(memo, QStringLiteral("Ylläpitoruutu")) ? 1 : 0);
    control(Taso, 1)->setValue(päällä(memo, QStringLiteral("Selausruutu")) ? 1 : 0);
    QTextEdit* ruutu = control(Tekstiruutu)->widgetAs<QTextEdit>();
    rtf::setRichText(*ruutu->document(), arvo(memo, QStringLiteral("Teksti")));
    // The same form serves each edit; without this reset an earlier Ok would make a later cancel
    // save.
    hyväksytty_ = false;
    Show(true);
    if (!hyväksytty_ || !isLoaded())
        return;
    // Changes the local memo in place, so the three calls below build on each other; the value is
    // taken by copy because the parameter routine wants a modifiable text.
    auto aseta = [&memo](const QString& avain, QString uusi) {
        ParametriKäsittele(Osio, avain, uusi, memo, QStringLiteral("{Aseta}"));
    };
    // The controls are read before Unload() below, while the document still exists.
    aseta(QStringLiteral("Teksti"), rtf::toRtf(*ruutu->document()));
    aseta(QStringLiteral("Ylläpitoruutu"), QString::number(control(Taso, 0)->Value()));
    aseta(QStringLiteral("Selausruutu"), QString::number(control(Taso, 1)->Value()));
    Unload();
    // A plain update: the note is no change of the record's data, so no change stamp.
    if (!dbData.edit() || !dbData.setValue(Memo, memo) || !dbData.update()) {
        // The chain stops at its first failing step. The error is recorded before cancelUpdate(),
        // which is itself a call to the engine, and the cancel is needed only if the edit was left
        // open.
        MoottorinVirheAseta();
        if (dbData.editMode() != jet::EditMode::None)
            dbData.cancelUpdate();
        ErrorShow(QStringLiteral("Huomautustekstin tallennus"));
    }
}

void HuomTekstiForm::HuomTekstiNäytä(ui::Form* formi, jet::Recordset& dbData, int16_t huomautuksenTasot)
{
    if (!formi || ui::forms().active() != formi)
        return;
    // Both ends at once mean an empty record set, which has no record to read.
    if (dbData.bof() && dbData.eof())
        return;
    const std::optional<QVariant> ensimmäinen = dbData.fieldCount() > 0 ? dbData.value(0) : std::nullopt;
    // The first field tells the records apart: 17 followed by 17 shows nothing new, while 17, 18,
    // 17 is handled three times.
    if (ensimmäinen && viimeksiNäytetty_.isValid() == ensimmäinen->isValid() && viimeksiNäytetty_ == *ensimmäinen)
        return;
    // Stored before the memo is read, so a record with an unreadable memo is not tried again on
    // each call. An unreadable first field clears the value, and the next readable record counts
    // as new.
    viimeksiNäytetty_ = ensimmäinen ? *ensimmäinen : QVariant();
    const std::optional<QString> memo = memoLue(dbData);
    if (!memo)
        return;
    // Level and switch must agree on the same kind of window: level 1 with only the browse switch
    // on shows nothing, while level 3 accepts either switch.
    const bool näytetään = ((huomautuksenTasot & HuomautusYlläpitoruutu) && päällä(*memo, QStringLiteral("Ylläpitoruutu")))
        || ((huomautuksenTasot & HuomautusSelausruutu) && päällä(*memo, QStringLiteral("Selausruutu")));
    // When the note is not wanted the info window is still taken away, or the previous record's
    // note would stay beside this one.
    if (näytetään)
        InfoRtfIkkuna().RtfRuutuun(formi, arvo(*memo, QStringLiteral("Teksti")));
    else
        InfoRtfIkkuna().rtfPois();
}

HuomTekstiForm& HuomTekstiFormi() { return ui::forms().instance<HuomTekstiForm>(); }

}  // namespace zelvo
