#pragma once
// The VAT postings browse "Alv-tapahtumien selaus": the VAT runs in a list, the chosen run's
// entries in the grid; the run's VAT statement reprinted, its journal or general ledger printed,
// and its automatic VAT voucher deleted so that the run can be made again.

#include "journal/selausikkunakehys.h"

#include <QStringList>

namespace zelvo {

inline const QString AlvSelausNimi = QStringLiteral("AlvSelaus");

class AlvSelaus : public Selausikkunakehys {
public:
    AlvSelaus();

    // Builds the run list and shows the newest run; refuses (and closes the window) when no run
    // exists.
    void Aloitus();
    void TiedotTaulukkoon() override;
    void PopupToimintoSuorita() override;
    // The reprint of the chosen run's VAT statement, and the deletion of its automatic voucher.
    void TulostaAlvLaskelma_Click();
    void PoistaAlvTosite_Click();

    // The run number of the chosen line; 0 when none.
    int32_t ajo() const;
    // 1 for a run of the current fiscal year's entries, 2 for the next year's.
    int16_t vientilaji() const { return vientilaji_; }

protected:
    void build() override;
    QString omatKomennot() const override { return QStringLiteral("Päiväkirja/Pääkirja"); }
    void onClick(ui::Control& control) override;

private:
    QStringList kuukaudet_;  // the month text of every line of the run list
    int16_t vientilaji_ = 1;
    bool listaTäytössä_ = false;
};

}  // namespace zelvo
