#pragma once
// What voucher entry reads of an account: its name, type, VAT settings, automatic counter-entries
// and the row fields it asks for.

#include <QString>
#include <cstdint>
#include <optional>

namespace zelvo {

struct Tilitiedot {
    QString tilinro;
    QString nimi;
    int16_t tyyppi = 0;  // -1 a posting account
    int16_t alvKoodi = 0;
    QString alvProsentit;      // "," list of the VAT percentages the account allows
    QString alvVastatilit;     // "," list of VAT counter accounts, paired with the percentages
    QString parametrit;        // the account's parameter text
    QString automaattiviennit; // lines of counter account, Tab, formula
    int16_t saldoreskontratili = 0;
    bool kustannuspaikkaKysytään = false;
    bool laskentakohdeKysytään = false;
    bool projektiKysytään = false;

    bool kirjattava() const { return tyyppi == -1; }
};

// The account of the number from the accounts table (the Tilit slot is left on it); nothing when
// it does not exist, after the notice "Tiliä … ei ole" unless hiljaa.
std::optional<Tilitiedot> TilitiedotHae(const QString& tilinro, bool hiljaa);

}  // namespace zelvo
