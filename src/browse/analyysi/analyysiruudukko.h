#pragma once
// The small analysis grid "Analyysiselaus": the rows of one query from a parameter text under a
// heading line, equal neighbouring cells of the first columns joined so that repeated keys read as
// groups, and a print of the grid.

#include "forms/kyselyform_data.h"
#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString AnalyysiSelausFormNimi = QStringLiteral("AnalyysiSelausForm");
inline constexpr int16_t AnalyysiSelausFormIkkunapaikka = 161;

class AnalyysiSelausForm : public ui::Form {
public:
    AnalyysiSelausForm();

    // Section Analyysiselaus: SQL the query, Otsikko the heading, MergeCol how many grid columns
    // from column 0 may merge (3 when missing).
    void AnalyysiselausAloita(const QString& parametrit);
    // Runs the query again and formats the money columns; false when the database refused it.
    bool SqlKyselyTee();

    grid::FlexGrid& taulukko() const;

    void onLoad() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    Datakontrolli data_;
    QString parametrit_;
};

AnalyysiSelausForm& AnalyysiSelausFormi();

}  // namespace zelvo
