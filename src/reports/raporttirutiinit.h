#pragma once
// Small routines that several reports share: the profit or loss of the fiscal period with its
// caption, the filter that leaves calculated accounts out of a print, the joining of a voucher's
// and an entry's descriptions into one printed text, and the choice of an earlier year's tables.
// None of them keeps state.

#include "platform/jet/Currency.h"

#include <QString>
#include <cstdint>

namespace zelvo {

// The sum of the sum expression (a field or expression of Tilit, "Vuosisaldo_euro" or
// "Vuosisaldo_mk") over the income-statement accounts, those sorted after the last balance-sheet
// account (VoitonPaikat[2]); an empty sum is 0. A positive result is a loss. The caption becomes
// "Tilikauden tappio"/"Tilikauden voitto" for a company chart (kind 0) and
// "Tilikauden alijäämä"/"Tilikauden ylijäämä" for kinds 1 and 2; other kinds keep the caption.
// The exact sum goes to *tulos when given. A failing query returns 0 with the caption unchanged
// and the engine's error recorded as the current error (cleared at the start), for the caller's
// error handling.
double TilikaudenTulosLaske(QString& summalauseke, QString& otsikko, Currency* tulos = nullptr);

// -1 when the current record of the Tilit slot is printed, 0 when it is left out: only with the
// leave-out flag set, the company switch for calculated accounts on, and the account marked
// calculated.
int16_t OtetaankoTiliMukaan(int16_t& jätäPois);
// The same judged on the current record of another slot of accounts (an earlier year's copy).
int16_t OtetaankoTiliMukaan(int16_t& jätäPois, int16_t tilipaikka);

// The printed description of an entry: the entry text alone when it begins with the voucher text
// (any case; an empty voucher text always counts), else both joined by a comma. With rich text in
// use the rich texts are joined into one RTF document where they can be.
QString SelityksetYhdistä(const QString& tositeteksti, const QString& tositeRtf, const QString& vientiteksti,
                          const QString& vientiRtf);

}  // namespace zelvo
