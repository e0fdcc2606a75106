#pragma once
// The window "Lue Excel-muotoinen tilikartta": reads a chart of accounts from a tab-separated text
// or a table of a spreadsheet into its grid, and writes the grid as the whole chart of the open
// company (after a question and an automatic backup).

#include "help/ohjeikkuna.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString ExcelTiedostokäsittelyNimi = QStringLiteral("ExcelTiedostokäsittely");

class ExcelTiedostokäsittely : public ui::Form, public KentänOhjenumerot {
public:
    ExcelTiedostokäsittely();

    // Shows the window modeless.
    static void Aloitus();

    void onLoad() override;
    // Every control shows the window's help, which names the columns read.
    int16_t KentänOhjenumero(const ui::Control* kontrolli) const override;
    int16_t IkkunanOhjenumero() const override;
    void onClick(ui::Control& kontrolli) override;
    // F1 shows the help of the window.
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;

    void AvaaCsvTiedosto_Click();
    void AvaaExcelTiedosto_Click();
    void KopioiTilikartta_Click();

    grid::FlexGrid& ruudukko() const;
    // The grid's rows from row 1 on, each its cells; blank rows at the end left out.
    QList<QStringList> ruudukonRivit() const;

protected:
    void build() override;

private:
    void TekstiRuudukkoon(const QString& teksti);
    void TaulukkoRuudukkoon(const QList<QStringList>& rivit);
    // The copy is offered while the grid holds rows.
    void kopiointiSalli();

    // The row of the file that grid row 1 shows (a sheet's field names are not shown).
    int ensimmäinenRivi_ = 1;
};

}  // namespace zelvo
