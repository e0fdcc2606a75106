#pragma once
// "Alv-tilien selaus ja muutos": the accounts that carry VAT definitions, filtered by VAT code and
// VAT percentage with one check box each, and the change or removal of one percentage in the
// percentage lists of every listed account at once, with a printed report of the change.

#include "forms/kyselyform_data.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString AlvTilienSelausNimi = QStringLiteral("AlvTilienSelaus");

class AlvTilienSelaus : public ui::Form, public ui::PopupToiminnot {
public:
    AlvTilienSelaus();

    void Aloitus();
    // Adds one percentage box below the last one and its item to the percentage list.
    void AlvProsenttiLisääRuutuun(const QString& prosentti);
    // Mode 0 changes, mode 1 removes the chosen percentage in the listed accounts.
    void AlvProsenttiKäsittele(int16_t tapa);
    void TekstiMuutosnäppäimeen();
    void TiedotTaulukkoon();
    void PopupToimintoSuorita() override;

    grid::FlexGrid& vsFlexArray1() const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    Datakontrolli Data1;
    // The VAT codes of the code boxes, by box number.
    QList<int16_t> AlvKoodit;
    // The percentages of the percentage boxes 1 and up, as written in the lists.
    QStringList AlvProsentit;

protected:
    void build() override;
    void onLoad() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    // The typed new percentage in list form ("25.5"); empty when it is not a percentage 0 to 100
    // with at most one decimal.
    QString uusiProsentti() const;
    // "Tulosta": the grid as shown, drawn onto a landscape page as a picture.
    void gridTulosta();
    void raporttiTulosta(int16_t tapa, const QString& vanha, const QString& uusi, const QStringList& rivit, int muutettu);
};

AlvTilienSelaus& AlvTilienSelausIkkuna();

}  // namespace zelvo
