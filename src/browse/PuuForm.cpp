/*
 * Shows the rows of a query as a tree of groups and lets the user pick a value for the form that
 * was active when this one loaded. Alkutoimet() reads the browse parameters, remembers the calling
 * control and fills the tree. A click on a row delivers its value at once, either to the linked
 * fields of a defined table or into the calling control; Ok delivers it again with a return
 * parameter and hides the window. A stored setting decides whether the window also hides when it
 * loses focus.
 */
#include "browse/PuuForm.h"

#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/tekstit_arvot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/kytketytkentat.h"
#include "forms/popupvalikko.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QHash>
#include <QTreeWidget>

namespace zelvo {

namespace {

constexpr int Vähimmäiskoko = 3000;
// The item's data role for its key. The first letter tells the kind of node: "d" for the root, "P"
// for a group and "k" for a row.
constexpr int Avain = Qt::UserRole;
const QString Asetusmuistio = QStringLiteral("Parametrimemo");

// Works on a copy, so the caller's parameter text stays as it was whatever the call does with its
// argument.
QString arvo(const QString& parametrit, const QString& avain)
{
    QString tulos;
    QString varasto = parametrit;
    ParametriKäsittele(QStringLiteral("Puuselaus"), avain, tulos, varasto, QStringLiteral("{Arvo}"));
    return tulos;
}

// The parent item owns the new one, so clearing the tree deletes them all.
QTreeWidgetItem* solmu(QTreeWidgetItem* isä, const QString& avain, const QString& teksti)
{
    auto* uusi = new QTreeWidgetItem(isä, QStringList{teksti});
    uusi->setData(0, Avain, avain);
    return uusi;
}

// The group's name from the group table's current index, or "Ryhmä " + code when it has none.
QString ryhmänTeksti(int16_t paikka, const QString& nimikenttä, const QVariant& koodi)
{
    const QString koodiTeksti = KenttäArvo(koodi).toString().trimmed();
    jet::Recordset* ryhmät = TaulupaikanTietue(paikka);
    // A missing table, a failed search and an unknown name field all fall through to the "Ryhmä"
    // text below. A found group shows its code and then its name.
    if (ryhmät && ryhmät->seek(QStringLiteral("="), {koodi}) && !ryhmät->noMatch()) {
        const int kenttä = ryhmät->fieldIndex(nimikenttä);
        if (kenttä >= 0)
            return koodiTeksti + QLatin1Char(' ') + KenttäArvo(*ryhmät, kenttä).toString();
    }
    return QStringLiteral("Ryhmä ") + koodiTeksti;
}

}  // namespace

PuuForm::PuuForm() : Form(PuuFormNimi)
{
    hookUse.load = false;
    hookUse.resize = false;
    hookUse.deactivate = false;
}

PuuForm::~PuuForm() = default;

// Null when the control does not exist, so a caller must run after build() or test the result.
QTreeWidget* PuuForm::puu() const
{
    ui::Control* c = control(QStringLiteral("TreeView1"));
    return c ? c->widgetAs<QTreeWidget>() : nullptr;
}

void PuuForm::build()
{
    setCaption(QStringLiteral("Selaus (puumainen)"));
    window()->resize(300, 400);
    auto* puu = new QTreeWidget;
    puu->setHeaderHidden(true);
    addWidgetControl(puu, QStringLiteral("TreeView1")).Move(100, 100, 4000, 4500);
    QObject::connect(puu, &QTreeWidget::itemClicked, [this] { solmuValittu(); });
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(100, 5200, 3000, 255);
    addControl(ui::ControlKind::CommandButton, QStringLiteral("Ok")).setCaption(QStringLiteral("&Ok"));
    control(QStringLiteral("Ok"))->Move(3000, 5150, 1000, 375);
}

void PuuForm::onLoad()
{
    Alkutoimet();
}

void PuuForm::Alkutoimet()
{
    // Kept as a member copy, so a later change of the shared parameters does not affect this
    // window.
    parametrit_ = PuuselausParametrit;
    kutsujaForm_ = ui::forms().active();
    // The calling control is taken while its form is still the active one. If this form is already
    // active there is no caller, and get() then gives null, which is why each use tests it.
    kutsujaKontrolli_ = ui::ControlRef(kutsujaForm_ && kutsujaForm_ != this ? kutsujaForm_->ActiveControl() : nullptr);
    // Both ways out of this method end the wait with OdotaPois(); a new early return must do the
    // same.
    Odota();
    Tag = arvo(parametrit_, QStringLiteral("Nimitys"));
    const QString kysely = arvo(parametrit_, QStringLiteral("SqlKysely"));
    const int16_t ryhmätaulu = int16_t(LukuAlusta(arvo(parametrit_, QStringLiteral("RyhmätaulunNimi"))));
    const QString nimikenttä = arvo(parametrit_, QStringLiteral("RyhmätaulunNimityskenttä"));
    määriteltyTaulu_ = arvo(parametrit_, QStringLiteral("MääriteltyTaulu"));
    määriteltyKenttä_ = arvo(parametrit_, QStringLiteral("MääriteltyKenttä"));
    // Places the window just right of the calling control: with its form at 1000 and the control
    // at 500 with width 2000, the left edge is 1000 + 500 + 2000 + 200 = 3700.
    if (ui::Control* kutsuja = kutsujaKontrolli_.get()) {
        setTop(kutsujaForm_->Top() + kutsuja->Top() + 200);
        setLeft(kutsujaForm_->Left() + kutsuja->Left() + kutsuja->Width() + 200);
    }
    std::unique_ptr<jet::Recordset> rivit =
        Tietokanta ? Tietokanta->openRecordset(kysely, jet::RecordsetType::Dynaset) : nullptr;
    // At least two columns are needed: the first is the group code and the second the value that a
    // click delivers. The engine error is recorded only when the query could not be opened, not
    // when it is merely empty.
    if (!rivit || !rivit->moveFirst() || !rivit->hasCurrentRecord() || rivit->fieldCount() < 2) {
        if (!rivit && Tietokanta)
            MoottorinVirheAseta();
        ViestiHuutomerkki(QStringLiteral("Ei selattavia tietoja"));
        OdotaPois();
        return;
    }
    QTreeWidget& puu = *this->puu();
    puu.clear();
    auto* juuri = new QTreeWidgetItem(&puu, QStringList{Tag});
    juuri->setData(0, Avain, QStringLiteral("d"));
    // A group that comes again later gets its rows under the node it already has.
    QHash<QString, QTreeWidgetItem*> ryhmät;
    QTreeWidgetItem* ryhmä = nullptr;
    QTreeWidgetItem* viimeisinRyhmä = nullptr;
    for (; !rivit->eof(); rivit->moveNext()) {
        // A row with 10, 501 and "Ab" goes under the group "P 10" with the key "k501" and the text
        // "501 Ab ". The value is thus also the start of the visible text.
        const QVariant koodi = rivit->value(0).value_or(QVariant());
        const QString ryhmänAvain = QStringLiteral("P ") + VarTekstiksi(koodi).trimmed();
        ryhmä = ryhmät.value(ryhmänAvain);
        if (!ryhmä) {
            ryhmä = solmu(juuri, ryhmänAvain, ryhmänTeksti(ryhmätaulu, nimikenttä, koodi));
            ryhmät.insert(ryhmänAvain, ryhmä);
            // Changes only when a node is created, so it is the last group in the tree and not
            // necessarily the group of the last row.
            viimeisinRyhmä = ryhmä;
        }
        QString teksti;
        for (int i = 1; i < rivit->fieldCount(); ++i)
            teksti += VarTekstiksi(rivit->value(i).value_or(QVariant())).trimmed() + QLatin1Char(' ');
        solmu(ryhmä, QStringLiteral("k") + VarTekstiksi(rivit->value(1).value_or(QVariant())).trimmed(), teksti);
    }
    // Only the root is opened; the groups stay closed until the user opens them.
    juuri->setExpanded(true);
    if (viimeisinRyhmä)
        puu.scrollToItem(viimeisinRyhmä);
    OdotaPois();
}

// Only row nodes count. A click on the root or a group leaves the value chosen earlier in force,
// and Ok would still deliver that one.
void PuuForm::solmuValittu()
{
    QTreeWidgetItem* valittu = puu()->currentItem();
    const QString avain = valittu ? valittu->data(0, Avain).toString() : QString();
    if (!avain.startsWith(QLatin1Char('k')))
        return;
    valittuArvo_ = avain.mid(1);
    // The linked fields need both a value and a defined table. Otherwise the text goes straight to
    // the calling control, even when it is empty, and nothing happens if there is no caller.
    if (!valittuArvo_.isEmpty() && !määriteltyTaulu_.isEmpty()) {
        // Raised only for the duration of the update, so it must be lowered again right after the
        // call.
        SelausKäynnissä = -1;
        QString arvo = valittuArvo_;
        KytketytKentätPäivitä(this, määriteltyTaulu_, määriteltyKenttä_, arvo);
        SelausKäynnissä = 0;
    } else if (ui::Control* kutsuja = kutsujaKontrolli_.get()) {
        kutsuja->setText(valittuArvo_);
    }
}

void PuuForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() != u"Ok")
        return;
    // Without a chosen value Ok just hides the window. Otherwise the return parameter Ok = -1 is
    // first written into kutsuja, which then goes along with the value.
    if (!valittuArvo_.isEmpty()) {
        QString kutsuja;
        QString ok = QStringLiteral("-1");
        ParametriKäsittele(QStringLiteral("Paluu"), QStringLiteral("Ok"), ok, kutsuja, QStringLiteral("{Aseta}"));
        QString arvo = valittuArvo_;
        KytketytKentätPäivitä(this, määriteltyTaulu_, määriteltyKenttä_, arvo, kutsuja);
    }
    Hide();
}

void PuuForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    KenttäPituus = 1;
    KenttäTyyppi = 0;
    Form::onKeyPress(kontrolli, merkki);
}

// Read from the stored parameters on each call, so a change from the popup menu takes effect
// without reopening the window.
bool PuuForm::pysyy() const
{
    return LukuAlusta(ParametritMemoArvo(Asetusmuistio, PuuFormNimi, QStringLiteral("PysyyRuudussa"))) != 0;
}

void PuuForm::onDeactivate()
{
    if (!pysyy())
        Hide();
}

int16_t PuuForm::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // The menu command is offered only over the tree and is set before the base handler runs.
    // "(check)" goes in front of it while the setting is on.
    if (kontrolli.Name() == u"TreeView1")
        PopupKomentolista = (pysyy() ? QStringLiteral("(check)") : QString()) + PysyyRuudussaKomento;
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void PuuForm::PopupToimintoSuorita()
{
    if (PopupKomento != PysyyRuudussaKomento)
        return;
    const int nykyinen = int(LukuAlusta(ParametritMemoArvo(Asetusmuistio, PuuFormNimi, QStringLiteral("PysyyRuudussa"))));
    // Bitwise not switches between 0 and -1: ~0 is -1 and ~(-1) is 0. The stored value should stay
    // one of these two, since 1 would become -2, which pysyy() still reads as on.
    QString uusi = QString::number(~nykyinen);
    ParametritMemoAseta(Asetusmuistio, PuuFormNimi, QStringLiteral("PysyyRuudussa"), uusi);
}

void PuuForm::onResize()
{
    // A window under 3000 in either direction is only enlarged; this call then returns without
    // moving the controls.
    if (Width() < Vähimmäiskoko || Height() < Vähimmäiskoko) {
        setWidth(std::max(Width(), Vähimmäiskoko));
        setHeight(std::max(Height(), Vähimmäiskoko));
        return;
    }
    control(QStringLiteral("TreeView1"))->Move(100, 100, ScaleWidth() - 500, ScaleHeight() - 700);
    ui::Control* huomautus = control(QStringLiteral("Huomautusteksti"));
    // The label is placed first because the button takes its top from it. With an inner height of
    // 5000 and a label of 255, the label goes to 4695 and the button to 4645, below the tree,
    // which ends at 4400.
    huomautus->setTop(ScaleHeight() - huomautus->Height() - 50);
    ui::Control* ok = control(QStringLiteral("Ok"));
    ok->setTop(huomautus->Top() - 50);
    ok->setLeft(ScaleWidth() - 200 - ok->Width());
}

// Registers a factory and creates no window yet; it must run before the form can be opened by its
// name.
void PuuFormAsenna()
{
    ui::forms().registerForm(PuuFormNimi, [] { return std::make_unique<PuuForm>(); });
}

}  // namespace zelvo
