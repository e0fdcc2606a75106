#pragma once
// The analysis browse: the rows of one SQL query in a flex grid, a selection field for every field
// of the result that narrows the query, grand totals and chosen sub-totals under the money and
// number columns, and a right-click menu of outputs and sub-total commands; with Editable on, the
// cells of the result's records are changed in the grid. Clicks, right clicks, finished queries
// and the commands it does not run itself go to the request dispatcher.

#include "forms/kyselyform_data.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>

namespace zelvo {

namespace grid {
class ListGrid;
}

inline const QString AnalyysiselausNimi = QStringLiteral("OmaAnalyysiselausformi");

// Selection fields stand in columns of this many.
inline constexpr int ValintakenttiäSarakkeessa = 5;

class OmaAnalyysiselausformi : public ui::Form, public ui::PopupToiminnot {
public:
    OmaAnalyysiselausformi();

    void Aloitus(const QString& sqlKysely, const QString& parametrit);
    // Builds the query from the selection fields and runs it; false when a selection could not
    // be read or the database refused the query (the rows shown stay).
    bool TeeSqlKysely();
    void TeeSarakemääritykset();
    void TeeSummasarakkeet();
    void PopupToimintoSuorita() override;
    // Fills PopupKomentolista for a right press on the grid at its mouse row and column.
    void PopupListaTee();

    grid::ListGrid& taulukko() const;
    jet::Recordset* tietue() const { return data_.Recordset(); }
    const QString& NykyinenSqlKysely() const { return nykyinenSqlKysely_; }
    const QString& Rajausehtoteksti() const { return rajausehtoteksti_; }
    QString Välisummasarakkeet;
    int16_t ValintakenttienLkm() const { return valintakenttienLkm_; }

    void onActivate() override;
    void onResize() override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    void valintakentätTee();
    // Editable: the grid's data cells are edited, each change saved into its record at once.
    void muokattavaksi();
    // TeeSqlKysely; `perusRivitLadattu` when the rows of the window's own query are shown, which
    // a query without selections keeps instead of running it again.
    bool kyselyAja(bool perusRivitLadattu);
    // A request of the kind "Analyysiselaus" or "PopUp" to the dispatcher; true when handled.
    bool pyyntö(QString& teksti);
    QString analyysipyyntö(const QString& alatoiminto) const;

    Datakontrolli data_;
    QString perusSqlKysely_;
    QString nykyinenSqlKysely_;
    QString rajausehtoteksti_;
    QString hiirenSarakkeenNimi_;
    int16_t hiirenSarake_ = -1;
    int16_t hiirenRivi_ = -1;
    int16_t valintakenttienLkm_ = 0;
    bool unionKysely_ = false;
};

}  // namespace zelvo
