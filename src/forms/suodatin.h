#pragma once
// The filter dialog: restricts a browse window's rows by one column, between a smallest and a
// largest value and to rows whose column contains a text.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace zelvo {

inline const QString FiltteriFormNimi = QStringLiteral("FiltteriForm");
inline constexpr int16_t FiltteriFormIkkunapaikka = 73;

// The engine's type code of a column of the browse window's rows; nullopt when the rows have no
// such column. Installed by the layer that owns the browse windows' data.
inline std::function<std::optional<int16_t>(ui::Form& selain, const QString& kenttä)> FiltteriKenttätyyppi;

class FiltteriForm : public ui::Form {
public:
    FiltteriForm();

    // Asks the filter of column `kenttä` (possibly "table.column") of browse window `selain` and
    // leaves the expression in `selFiltteri`: -1 when a filter was asked or removed, 0 when
    // nothing was done. An empty name or "EI" removes the filter without asking.
    int16_t FiltteriKysy(ui::Form& selain, const QString& kenttä, QString& selFiltteri);

    // The kind of column for the key filter: 1 number or date, 0 text; set by FiltteriKysy.
    int16_t Kenttälaji = 0;

    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;

protected:
    void build() override;

private:
    std::optional<int16_t> kenttätyyppi(ui::Form& selain, const QString& kenttä);
    void hyväksy();
};

// Registers the dialog under its name.
void FiltteriFormAsenna();

}  // namespace zelvo
