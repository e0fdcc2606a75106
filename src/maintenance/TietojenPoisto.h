#pragma once
// The window "Tietojen poisto": deletes the copies that keep one closed fiscal year in the company
// database, after a safety archive, and then repairs and compacts the database, which ends the
// program. The newest closed year is never offered.

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

inline constexpr int16_t TietojenPoistoIkkunapaikka = 196;

class TietojenPoisto : public ui::Form {
public:
    TietojenPoisto();

    // Fills the list and shows the window modally, or refuses with a message.
    void Aloitus();
    void SuoritaPoisto_Click();

    // A list entry of a suffix: "20221231 (31.12.2022)".
    static QString VuosiRivi(const QString& pääte);

    void onLoad() override;
    void onUnload(int16_t& peruuta) override;
    void onClick(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    QStringList päätteet_;
};

// Drops the three copies of the closed year in one transaction. False (nothing dropped, the
// engine's error set) when a drop failed.
bool EdellisenVuodenTaulutPoista(const QString& pääte);

}  // namespace zelvo
