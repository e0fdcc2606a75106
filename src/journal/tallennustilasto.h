#pragma once
// The saving statistics "Tallennustilasto" of the time-tracking table Aikaseuranta: program runs
// and voucher savings row by row or summed per day, for all months or one, with the total time and
// the average saving times in the notice line and a totals row under the grid. It only reads.

#include "journal/selausikkunakehys.h"

namespace zelvo {

inline const QString TallennustilastoformNimi = QStringLiteral("Tallennustilastoform");

class Tallennustilastoform : public Selausikkunakehys {
public:
    Tallennustilastoform();

    // Opens the window; refuses when the table holds no row.
    void Aloitus();
    void TiedotTaulukkoon() override;
    void PopupToimintoSuorita() override;

protected:
    void build() override;
    void omatLataukset() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;

private:
    // The notice line's text for the rows of the where part.
    QString yhteenveto(const QString& ehto, int laji) const;

    bool ladattu_ = false;
};

}  // namespace zelvo
