/*
 * Shows the rows of one query in a grid and joins equal neighbouring cells. AnalyysiselausAloita
 * leads the work: it takes the query and heading from the parameter text, runs SqlKyselyTee, marks
 * the columns that may merge, and ends by ticking the check box and calling its click handler. The
 * data control is bound to the grid in build, so a refresh fills the grid directly.
 */
#include "browse/analyysi/analyysiruudukko.h"

#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "printing/ruudukkotulostus.h"

namespace zelvo {

namespace {

const QString Osio = QStringLiteral("Analyysiselaus");
const QString Ruudukko = QStringLiteral("vsFlexArray1");
const QString Yhdistä = QStringLiteral("YhdistäSamanarvoisetCheck");
constexpr int OletusYhdistettäviä = 3;

}  // namespace

AnalyysiSelausForm::AnalyysiSelausForm() : Form(AnalyysiSelausFormNimi)
{
    WinParamNro = AnalyysiSelausFormIkkunapaikka;
}

void AnalyysiSelausForm::build()
{
    window()->resize(ui::twipsToPixels(10000), ui::twipsToPixels(7000));
    using K = ui::ControlKind;
    addControl(K::Label, QStringLiteral("OtsikkoLabel")).Move(120, 120, 9700, 285);
    auto* ruudukko = new grid::FlexGrid;
    addWidgetControl(ruudukko, Ruudukko).Move(120, 480, 9700, 5500);
    ui::Control& yhdistä = addControl(K::CheckBox, Yhdistä);
    yhdistä.setCaption(QStringLiteral("Yhdistä saman arvon sisältävät"));
    yhdistä.Move(120, 6100, 3600, 315);
    ui::Control& tulosta = addControl(K::CommandButton, QStringLiteral("Tulosta"));
    tulosta.setCaption(QStringLiteral("Tulosta"));
    tulosta.Move(6500, 6080, 1500, 375);
    ui::Control& sulje = addControl(K::CommandButton, QStringLiteral("Sulje"));
    sulje.setCaption(QStringLiteral("&Sulje"));
    sulje.Move(8200, 6080, 1500, 375);
    addControl(K::Label, QStringLiteral("Huomautusteksti")).Move(120, 6550, 9700, 285);
    // The binding has to be in place before SqlKyselyTee, which expects the refresh to fill this
    // grid.
    data_.sido(ruudukko);
}

grid::FlexGrid& AnalyysiSelausForm::taulukko() const
{
    return *control(Ruudukko)->widgetAs<grid::FlexGrid>();
}

void AnalyysiSelausForm::onLoad()
{
    setCaption(QStringLiteral("Analyysiselaus"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, AnalyysiSelausFormIkkunapaikka);
}

void AnalyysiSelausForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    // The position is saved while the window still exists; the cancel argument is left untouched.
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, AnalyysiSelausFormIkkunapaikka);
}

void AnalyysiSelausForm::AnalyysiselausAloita(const QString& parametrit)
{
    Load();
    parametrit_ = parametrit;
    data_.RecordSource = ToimintopyyntöArvo(parametrit, Osio, QStringLiteral("SQL"));
    control(QStringLiteral("OtsikkoLabel"))->setCaption(ToimintopyyntöArvo(parametrit, Osio, QStringLiteral("Otsikko")));
    // The result is not tested: after a failed query, whose message has been shown, the window
    // opens all the same.
    SqlKyselyTee();
    ui::uiServices().processEvents();
    const QString yhdistettävät = ToimintopyyntöArvo(parametrit, Osio, QStringLiteral("MergeCol"));
    // A missing MergeCol gives 3, which covers column 0 and the first two fields, because field k
    // sits in column k + 1. Zero lets no column merge, and a count above the number of columns is
    // harmless, as the loop ends at Cols().
    const int sarakkeita = yhdistettävät.isEmpty() ? OletusYhdistettäviä : clampedTo<int>(LukuAlusta(yhdistettävät), 0, 10000);
    grid::FlexGrid& t = taulukko();
    // Every column is set to true or false, so marks left from an earlier opening do not remain.
    for (int s = 0; s < t.Cols(); ++s)
        t.setMergeCol(s, s < sarakkeita);
    Show();
    ui::Control& yhdistä = *control(Yhdistä);
    yhdistä.setValue(1);
    // Called directly so that merging is applied here and does not depend on setValue raising a
    // click.
    onClick(yhdistä);
}

bool AnalyysiSelausForm::SqlKyselyTee()
{
    // A blank query is refused quietly, without a message.
    if (data_.RecordSource.trimmed().isEmpty())
        return false;
    Odota();
    const bool ajettu = data_.Refresh();
    if (ajettu) {
        grid::FlexGrid& t = taulukko();
        const jet::Recordset& rs = *data_.Recordset();
        // Field k is shown in column k + 1, so a money field with index 2 is formatted in column
        // 3. The second test keeps the loop inside the grid.
        for (int k = 0; k < rs.fieldCount() && k + 1 < t.Cols(); ++k)
            if (rs.field(k).def.type == jet::DataType::Currency)
                t.setColFormat(k + 1, QStringLiteral("#######0.00"));
    }
    // The wait state ends before the error message is shown.
    OdotaPois();
    if (!ajettu)
        ErrorShow(QStringLiteral("Analyysiselauksen kyselyssä"));
    return ajettu;
}

void AnalyysiSelausForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    KenttäPituus = 1;
    KenttäTyyppi = 0;
    Form::onKeyPress(kontrolli, merkki);
}

void AnalyysiSelausForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Yhdistä) {
        grid::FlexGrid& t = taulukko();
        // The mode switches merging for the whole grid, while the column marks set in
        // AnalyysiselausAloita stay. Ticking the box again therefore brings back the same groups.
        t.setMergeCells(kontrolli.Value() != 0 ? grid::FlexGrid::MergeRestrictRows : grid::FlexGrid::MergeNever);
        t.applyMerge();
    } else if (nimi == QStringLiteral("Tulosta")) {
        TaulukkoEsikatseluun(control(QStringLiteral("OtsikkoLabel"))->Caption(), FlexTaulukoksi(taulukko()));
    } else if (nimi == QStringLiteral("Sulje")) {
        Unload();
    }
}

AnalyysiSelausForm& AnalyysiSelausFormi()
{
    return ui::forms().instance<AnalyysiSelausForm>();
}

}  // namespace zelvo
