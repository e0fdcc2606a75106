#pragma once
// The voucher entry window: its entry fields and the voucher state behind them. Opening the window
// starts a new voucher; the Ok of a row runs the row check on the fields, which saves the voucher
// as soon as it balances. The journal list and the open-item allocation are reached through the
// two hooks below.

#include "platform/ui/Form.h"
#include "vouchers/tositetila.h"
#include "vouchers/vientirivitarkastus.h"

#include <functional>

namespace zelvo {

inline const QString KirjausFormNimi = QStringLiteral("KirjausForm");

class KirjausForm : public ui::Form {
public:
    KirjausForm();

    Tositetila Tila;
    // Refreshes the window's journal list after a save.
    std::function<void()> PäiväkirjaSelausruutuunKoukku;
    // The open-item allocation of a payment row typed without a chosen invoice.
    std::function<void(Tositetila&, const Vientisyöttö&)> SaldoreskontrakohdistusKoukku;

    void KirjausAloita();
    void UusiTosite();
    void TyhjennäVientirivitaulukko();
    void VientiriviTyhjennä();
    // The row check on the fields; -1 when the entry went through.
    int16_t VientiriviTalleta(Vientitoiminta toiminta);
    void TallennaTosite();
    void JatkotositeAloita();
    // The date field against the limits: red and the notice outside, white inside.
    bool KirjausPvmTarkasta();

    // Entry field i: 0 number, 1 date, 2 account, 3 marks, 4 entry description, 5 voucher type,
    // 6 voucher description, 7 to 11 dimensions, 12 party, 13 quantity, 14 euros.
    ui::Control& TietoKenttä(int i) const;

protected:
    void build() override;
    // The Ok button: the row check on the fields, a corrected row while a correction is open.
    void onClick(ui::Control& control) override;

private:
    ui::Control& kontrolli(const char16_t* nimi, int indeksi = ui::NoIndex) const;
    Vientisyöttö rivikentät() const;
    void rivikentätAseta(const Vientisyöttö& syöttö);
    void otsikkoTilaan();
    void otsikkoKenttiin();
    void otsikkoLukitse(bool lukossa);
    void summatNäytä();
    void fokusKenttään(int kenttä);
    Vientiyhteys vientiyhteys();
};

}  // namespace zelvo
