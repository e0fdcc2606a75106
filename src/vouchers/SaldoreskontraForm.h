#pragma once
// The allocation window: the open invoice entries of one account (of one party, when given), the
// entry whose open amount the payment settles preselected; the chosen entry's Yksilöinti goes back
// to the caller. Used by the entry window and the journal browser.

#include "platform/jet/Currency.h"
#include "platform/ui/Form.h"

#include <memory>

namespace zelvo {

namespace grid {
class FlexGrid;
}
class Datakontrolli;

inline const QString SaldoreskontraFormNimi = QStringLiteral("SaldoreskontraForm");

class SaldoreskontraForm : public ui::Form {
public:
    SaldoreskontraForm();
    ~SaldoreskontraForm() override;

    // Shows the window modally for the payment; the chosen invoice entry's Yksilöinti, 0 when
    // nothing was chosen (or the account is unknown), -1 when the chosen row holds no entry.
    // Asnro is trimmed in place; MyyntiVaiOstolaskut is 1 sales, 2 purchase invoices.
    qint64 Saldoreskontrakohdistus(QString& Tilinro, QString& Asnro, int16_t& MyyntiVaiOstolaskut, double& SuoritusMk,
                                   double& SuoritusEuro);
    // Lists the invoices again by the party field and the check box.
    void SqlKyselyTee();

    // 0 open, 1 left with Ok, 2 with Sulje, 3 closed from the frame.
    int16_t KohdistusTila = 0;
    QString VälisummaSarakkeet;
    int16_t MemoSarakkeita = 0;

    grid::FlexGrid& vsFlexGrid1() const;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    ui::Control& kontrolli(const char16_t* nimi, int indeksi = ui::NoIndex) const;
    void esivalitse();
    void asiakasNäytä();

    std::unique_ptr<Datakontrolli> SelData;
    QString tilinro_;
    int16_t laskulaji_ = 1;
    Currency suoritusMk_;
    Currency suoritusEuro_;
};

}  // namespace zelvo
