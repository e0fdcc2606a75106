#pragma once
// The entry-sum summary "Yhteenveto vientisummista": the euro amounts of the entries summed by
// account and by the entry dimensions ticked, with the debit, credit and total sums ticked, one
// grid row per group. It only reads.

#include "journal/selausikkunakehys.h"

#include <QSet>

namespace zelvo {

inline const QString YhteenvetoVientisummistaNimi = QStringLiteral("YhteenvetoVientisummista");

// The boxes of ValintaCheck by index.
namespace Vientisummavalinta {
inline constexpr int Tilit = 0, Kustannuspaikat = 1, Debet = 2, Kredit = 3, Euro = 4, Projektit = 5;
inline constexpr int KustannuspaikatEiTyhjiä = 6, ProjektitEiTyhjiä = 7, TyökohdeEiTyhjiä = 8, Työkohde = 9;
inline constexpr int TyölajiEiTyhjiä = 10, Työlaji = 11, Laskentakohteet = 12, LaskentakohteetEiTyhjiä = 13;
}  // namespace Vientisummavalinta

// The summary's SQL for the ticked boxes; empty when no grouping box is ticked.
QString VientisummaSql(const QSet<int>& valitut);

class YhteenvetoVientisummista : public Selausikkunakehys {
public:
    YhteenvetoVientisummista();

    void Aloitus();
    void TiedotTaulukkoon() override;
    // The window has no commands of its own.
    void PopupToimintoSuorita() override {}
    // The last SQL text built.
    const QString& sql() const { return sql_; }

protected:
    void build() override;
    void omatLataukset() override;
    void onClick(ui::Control& control) override;

private:
    QSet<int> valitut() const;

    QString sql_;
    bool valintaKäynnissä_ = false;
};

}  // namespace zelvo
