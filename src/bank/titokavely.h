#pragma once
// The walk over a converted TITO text: statements in file order, records in file order, each
// handed to a listener with its fields. Reading, printing and saving are listeners of one walk.

#include "bank/titotietueet.h"

#include <QString>
#include <functional>

namespace zelvo {

// The most transaction records one text may hold.
inline constexpr int TitoTapahtumiaEnintään = 10000;

class TitoKuuntelija {
public:
    virtual ~TitoKuuntelija() = default;
    // A statement header; a zero header of period "000000" and number 0 is passed over.
    virtual void tiliote(const TitoTiliote&) {}
    virtual void tapahtuma(const TitoTapahtuma&) {}
    virtual void lisätieto(const TitoLisätieto&) {}
    // The transaction read last is complete: its message is the reference number and the lines
    // of its additional information, without CR LF at either end. May come twice for one
    // transaction, with the same message.
    virtual void tapahtumaValmis(const QString& /*viesti*/) {}
    virtual void saldo(const TitoSaldo&) {}
    // False when the totals the record adds to go beyond the amount range: the walk stops there.
    virtual bool kertymät(const TitoKertymät&) { return true; }
    virtual void tiedote(const TitoTiedote&) {}
};

struct TitoKävely {
    enum class Tila {
        Valmis,
        TuntematonTietue,      // a record kind the program does not read
        TuntematonLisätieto,   // an information type the program does not read
        VirheellinenTietue,    // a record that runs past the text, or an amount or total out of range
        LiikaaTapahtumia,      // more than TitoTapahtumiaEnintään transactions
    };
    Tila tila = Tila::Valmis;
    QString viesti;            // empty when the walk ended normally
};

// The progress of a walk, from 15 to 95 over the text, at the start of every statement.
using TitoEdistyminen = std::function<void(int prosentti)>;

TitoKävely TitoTekstiKäy(const QString& teksti, TitoKuuntelija& kuuntelija, const TitoEdistyminen& edistyminen = {});

}  // namespace zelvo
