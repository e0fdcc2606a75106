// The browse grid's set-up after a definition's first query (the locked split, the sort and filter
// lists), the column formats applied after every query, and the selected columns.

#include "browse/SelausForm2.h"
#include "browse/selausruudukko.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Control.h"

#include <QAbstractItemModel>
#include <QPalette>

#include <cmath>

namespace zelvo {

namespace {

constexpr int TwipsMerkille = 130;
constexpr int LeveinTeksti = 25;
constexpr int LeveäTekstiYli = 10;

bool markkakenttä(const QString& nimi)
{
    return VainEuroKäytössä != 0 && nimi.toLower().contains(QStringLiteral("mk"));
}

}  // namespace

void SelausForm2::TeePerusmääritykset(int16_t)
{
    if (!tulos_)
        return;
    SelausRuudukko& taulukko = *ruudukko();
    if (!LukittavatSarakkeet.isEmpty())
        taulukko.lukittuLisää();
    ListojenTäyttöKäynnissä = -1;
    ui::Control* lajittelu = control(QStringLiteral("LajitteluCombo"));
    ui::Control* filtteri = control(QStringLiteral("FiltteriCombo"));
    lajittelu->Clear();
    filtteri->Clear();
    // The lists are filled in one go each: the fields of the rows after "Ei".
    QStringList lajittelukentät{QStringLiteral("Ei")};
    QStringList filtterikentät{QStringLiteral("Ei")};
    const QString ensimmäinenLajittelu = Lajittelu.section(QLatin1Char(','), 0, 0);
    int lajitteluValinta = 0;
    int filtteriValinta = 0;
    for (int i = 0; i < tulos_->fieldCount(); ++i) {
        const jet::FieldDef& kenttä = tulos_->field(i).def;
        if (markkakenttä(kenttä.name))
            continue;
        if (int(kenttä.type) < int(jet::DataType::LongBinary)) {
            lajittelukentät.append(kenttä.name);
            if (kenttä.name == ensimmäinenLajittelu)
                lajitteluValinta = int(lajittelukentät.size()) - 1;
        }
        filtterikentät.append(kenttä.name);
        if (!kenttä.name.isEmpty() && Filtteri.startsWith(kenttä.name))
            filtteriValinta = int(filtterikentät.size()) - 1;
    }
    lajittelu->AddItems(lajittelukentät);
    lajittelu->setListIndex(lajitteluValinta);
    filtteri->AddItems(filtterikentät);
    filtteri->setListIndex(filtteriValinta);
    ListojenTäyttöKäynnissä = 0;
    control(QStringLiteral("LajittelukentätLabel"))->setCaption(Lajittelu.contains(QLatin1Char(',')) ? Lajittelu : QString());
    HiirenSarake = 0;
    AsetaSarakkeidenFormaatti();
}

void SelausForm2::AsetaSarakkeidenFormaatti()
{
    if (EiMuotoiluja == -1 || !tulos_)
        return;
    SelausRuudukko& taulukko = *ruudukko();
    const bool lukittu = taulukko.jakoja() > 1;
    const QString poistetut = PoistetutSarakkeet + QLatin1Char(',');
    for (int i = 0; i < tulos_->fieldCount(); ++i) {
        const jet::FieldDef& kenttä = tulos_->field(i).def;
        if (kenttä.type == jet::DataType::LongBinary)
            continue;
        const QString nimi = kenttä.name;
        int jako = 0;
        if (poistetut.contains(QLatin1Char(',') + nimi + QLatin1Char(','))) {
            taulukko.piilota(0, i, true);
            if (lukittu)
                taulukko.piilota(1, i, true);
        } else {
            if (markkakenttä(nimi)) {
                taulukko.piilota(0, i, true);
                if (lukittu)
                    taulukko.piilota(1, i, true);
            }
            if (lukittu) {
                const bool lukittava = LukittavatSarakkeet.contains(QLatin1Char(',') + nimi + QLatin1Char(','));
                jako = lukittava ? 0 : 1;
                taulukko.piilota(lukittava ? 1 : 0, i, true);
            }
        }
        const QString otsikko = taulukko.columnCaption(i);
        if (kenttä.type == jet::DataType::Currency) {
            const bool euro = otsikko.contains(QStringLiteral("euro"), Qt::CaseInsensitive);
            taulukko.sarakemuotoAseta(i, euro ? RahaMuoto + QStringLiteral(" euro") : RahaMuoto);
            taulukko.oikealleAseta(i);
        }
        if (kenttä.type == jet::DataType::Text && kenttä.effectiveSize() > LeveäTekstiYli) {
            const int koko = kenttä.effectiveSize();
            const int twips = koko <= LeveinTeksti ? int(std::lround(TwipsMerkille * koko * 0.8)) : TwipsMerkille * LeveinTeksti;
            taulukko.leveysAseta(jako, i, twips);
        }
        if (nimi == u"Tuotekoodi2")
            taulukko.oikealleAseta(i);
        if (otsikko.contains(QLatin1Char('_')))
            taulukko.setColumnCaption(i, QString(nimi).replace(QLatin1Char('_'), QLatin1Char(' ')));
    }
    if (HiirenSarake > taulukko.ColumnsCount())
        HiirenSarake = 0;
    if (HiirenSarake > 4)
        taulukko.vieritä(lukittu ? 1 : 0, HiirenSarake - 1);
    if (FetchToimintonro != 0)
        taulukko.tyylisarakkeetAseta({0, 1});
}

void SelausForm2::soluTyyliHae(int rivi, int sarake, grid::CellStyle& tyyli) const
{
    const SelausRuudukko* taulukko = ruudukko();
    const QAbstractItemModel* malli = taulukko ? taulukko->model() : nullptr;
    if (!malli || !tulos_)
        return;
    TiliGridSolu solu{std::nullopt, sarakkeenKenttä(sarake), taulukko->columnCaption(sarake)};
    const int tyyppi = tulos_->fieldIndex(QStringLiteral("Tyyppi"));
    if (tyyppi >= 0)
        solu.tyyppi = malli->index(rivi, tyyppi).data().toString();
    const QPalette& väri = taulukko->palette();
    const SoluTyyli ennen{ui::fromQColor(väri.color(QPalette::Text)), ui::fromQColor(väri.color(QPalette::Base)), false};
    SoluTyyli jälkeen = ennen;
    TiliGridRivinTyyli(FetchToimintonro, solu, jälkeen);
    if (jälkeen.etuväri != ennen.etuväri)
        tyyli.foreColor = ui::toQColor(jälkeen.etuväri);
    if (jälkeen.taustaväri != ennen.taustaväri)
        tyyli.backColor = ui::toQColor(jälkeen.taustaväri);
    if (jälkeen.lihavoitu)
        tyyli.bold = true;
}

void SelausForm2::PalautaSarake(int16_t& ensimmäinen, int16_t& viimeinen)
{
    SelausRuudukko& taulukko = *ruudukko();
    ensimmäinen = int16_t(taulukko.split(0).selStartCol);
    viimeinen = ensimmäinen;
    if (ensimmäinen == -1 && taulukko.jakoja() > 1) {
        ensimmäinen = int16_t(taulukko.split(1).selStartCol);
        viimeinen = int16_t(taulukko.split(1).selEndCol);
    }
    if (ensimmäinen == -1) {
        ensimmäinen = HiirenSarake;
        viimeinen = HiirenSarake;
    }
}

}  // namespace zelvo
