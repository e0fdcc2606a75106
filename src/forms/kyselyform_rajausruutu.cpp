// The criteria rows of a query form laid out from its field definitions: each row a caption, an
// include check box and a selection text, one row a line or, with flow, several while they fit.

#include "forms/kyselyform.h"

#include "core/luvut_perusmuoto.h"
#include "forms/kyselyform_data.h"
#include "forms/kyselyform_maaritys.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"

#include <QScrollArea>

namespace zelvo {

namespace {

namespace km = kyselymaaritys;

const QString Tietokenttä = QStringLiteral("TietoKenttä");
const QString Tekstilabel = QStringLiteral("TekstiLabel");
const QString Valintaruutu = QStringLiteral("ValitaanMukaanCheck");
constexpr int32_t VäliVaakaan = 100;
constexpr int32_t VäliPystyyn = 50;

struct Rivi {
    int i = 0;
    QString nimi;
    QString määritys;  // empty when the row comes from the data control
};

// Lays the rows one by one, keeping a cursor between calls: rivinYlä_ is the top of the current
// line, vasen_ the next free left edge on it, vapaaYlä_ the first free height under everything
// laid. Element 1 of each control array is the pattern for sizes and offsets; later elements are
// loaded by number.
class Asettelu {
public:
    // Text box 1 and caption 1 are dereferenced here, so the caller must have checked that they
    // exist; the check box may be missing, and then no row gets one.
    Asettelu(ui::Form& ikkuna, int32_t leveys, bool kaikkiValittavissa, bool rivitys)
        : ikkuna_(ikkuna), leveys_(leveys), kaikki_(kaikkiValittavissa), rivitys_(rivitys),
          teksti1_(*ikkuna.control(Tietokenttä, 1)), label1_(*ikkuna.control(Tekstilabel, 1)),
          valinta1_(ikkuna.control(Valintaruutu, 1))
    {
        // Starting at the pattern's own top lets the first row laid take its place when row 1 is
        // not in the list.
        vapaaYlä_ = rivinYlä_ = teksti1_.Top();
        vasen_ = label1_.Left();
        sarkain_ = teksti1_.TabIndex() + 1;
    }

    void lisää(const Rivi& rivi)
    {
        ui::Control* teksti = &teksti1_;
        ui::Control* label = &label1_;
        ui::Control* valinta = valinta1_;
        if (rivi.i != 1) {
            teksti = ikkuna_.LoadElement(Tietokenttä, rivi.i);
            label = ikkuna_.LoadElement(Tekstilabel, rivi.i);
            valinta = valinta1_ ? ikkuna_.LoadElement(Valintaruutu, rivi.i) : nullptr;
            if (!teksti || !label)
                return;
            // The row first goes below everything laid so far, in the pattern's columns; this
            // stands unless the flow lifts it to the current line.
            teksti->Move(teksti1_.Left(), vapaaYlä_, teksti1_.Width(), teksti1_.Height());
            label->Move(label1_.Left(), vapaaYlä_, label1_.Width(), label1_.Height());
            if (valinta)
                valinta->Move(valinta1_->Left(), vapaaYlä_ + valinta1_->Top() - teksti1_.Top(), valinta1_->Width(),
                              valinta1_->Height());
        }
        // Rows from definitions already passed this test in rivit(), so the choice matters for
        // rows from the data control, whose definition is empty.
        const bool valittava = kaikki_ || km::onRajauskenttä(rivi.määritys);
        label->setVisible(true);
        label->setTabIndex(sarkain_++);
        if (valinta && valittava) {
            valinta->setVisible(true);
            valinta->setTabIndex(sarkain_++);
        }
        teksti->setVisible(true);
        teksti->setTabIndex(sarkain_++);

        // A row spans from the caption's left edge to the text's right edge. With the caption at
        // 100 and the text at 2000, 3000 wide, that is 4900; in a width of 11000 the first row
        // ends at 5000, the second runs from 5100 to 10000, and the third would reach 15000, so it
        // opens a new line.
        const int32_t rivinLeveys = teksti1_.Left() + teksti1_.Width() - label1_.Left();
        if (rivitys_ && vasen_ + rivinLeveys <= leveys_) {
            label->setLeft(vasen_);
            label->setTop(rivinYlä_);
            teksti->setLeft(vasen_ + teksti1_.Left() - label1_.Left());
            teksti->setTop(rivinYlä_);
            if (valinta) {
                valinta->setLeft(vasen_ + valinta1_->Left() - label1_.Left());
                valinta->setTop(rivinYlä_);
            }
        } else {
            rivinYlä_ = teksti->Top();
        }

        teksti->Tag = rivi.määritys;
        const QString otsikko = km::arvo(rivi.määritys, QStringLiteral("Otsikko"));
        label->setCaption(otsikko.isEmpty() ? rivi.nimi : otsikko);
        vasen_ = teksti->Left() + teksti->Width() + VäliVaakaan;
        vapaaYlä_ = std::max(vapaaYlä_, teksti->Top() + teksti->Height() + VäliPystyyn);
    }

    int32_t vapaaYlä() const { return vapaaYlä_; }

private:
    ui::Form& ikkuna_;
    int32_t leveys_;
    bool kaikki_;
    bool rivitys_;
    ui::Control& teksti1_;
    ui::Control& label1_;
    ui::Control* valinta1_;
    int32_t vapaaYlä_ = 0;
    int32_t rivinYlä_ = 0;
    int32_t vasen_ = 0;
    int32_t sarkain_ = 0;
};

// Row numbers are positions in the source, not a running count, so they can have gaps: order {2,
// 0, 1} with definition 0 no criteria field gives rows 1 and 3.
QList<Rivi> rivit(const QStringList& määritykset, const QList<int16_t>& järjestys, const QString& parametrit,
                  const Datakontrolli* data)
{
    QList<Rivi> tulos;
    const QString datakontrollista =
        ToimintopyyntöArvo(parametrit, QStringLiteral("SQL"), QStringLiteral("RajauskentätDatakontrollista"));
    const bool datasta = LukuAlusta(datakontrollista) != 0;
    if (datasta) {
        // Once the option asks for the data control, the definitions are not consulted: with no
        // control or no run yet the list stays empty.
        jet::Recordset* tietue = data ? data->Recordset() : nullptr;
        for (int k = 0; tietue && k < tietue->fieldCount(); ++k) {
            const jet::RecordsetField& kenttä = tietue->field(k);
            // A field without a source table, such as a computed one, has no table and column to
            // name; it is skipped, but the fields after it keep their numbers.
            if (!kenttä.sourceTable.isEmpty())
                tulos.append({k + 1, kenttä.sourceTable + QLatin1Char('.') + kenttä.sourceField, QString()});
        }
        return tulos;
    }
    for (int i = 1; i <= järjestys.size(); ++i) {
        const QString määritys = määritykset.value(järjestys[i - 1]);
        if (km::onRajauskenttä(määritys))
            tulos.append({i, km::arvo(määritys, QStringLiteral("Tietokantakenttä")), määritys});
    }
    return tulos;
}

// Without a viewport the notice line moves below the rows and the window grows to hold it.
void ikkunaSovita(ui::Form& ikkuna, int32_t alareuna)
{
    ui::Control* huomautus = ikkuna.control(QStringLiteral("Huomautusteksti"));
    if (!huomautus || alareuna <= huomautus->Top())
        return;
    // Frame and title take the difference between outer and inner height; adding it makes the
    // inner area end at the notice's lower edge.
    const int32_t reunat = ikkuna.Height() - ikkuna.ScaleHeight();
    huomautus->setTop(alareuna);
    ikkuna.setHeight(huomautus->Top() + huomautus->Height() + reunat);
}

}  // namespace

void RajausruutuRakenna(ui::Form& ikkuna, QScrollArea* näkymä, const QStringList& määritykset,
                        const QList<int16_t>& järjestys, bool kaikkiValittavissa, bool rivitys, const QString& parametrit,
                        const Datakontrolli* data)
{
    if (!ikkuna.control(Tietokenttä, 1) || !ikkuna.control(Tekstilabel, 1))
        return;
    const int32_t leveys = näkymä ? ui::pixelsToTwips(näkymä->viewport()->width()) : ikkuna.Width();
    Asettelu asettelu(ikkuna, leveys, kaikkiValittavissa, rivitys);
    for (const Rivi& rivi : rivit(määritykset, järjestys, parametrit, data))
        asettelu.lisää(rivi);

    if (näkymä) {
        if (QWidget* sisältö = näkymä->widget())
            sisältö->setMinimumHeight(ui::twipsToPixels(asettelu.vapaaYlä()));
    } else {
        ikkunaSovita(ikkuna, asettelu.vapaaYlä());
    }
}

}  // namespace zelvo
