#pragma once
// Reading a statement file into the transaction table: bytes in; the converted text, the
// statements, the table rows, the totals and the message to show out.

#include "bank/titokavely.h"
#include "bank/titotietueet.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace zelvo {

// One row of the transaction table, one per T10 or T80 record in file order.
struct TitoTiliöintirivi {
    Currency summa;
    QString pvm;                 // "yymmdd"
    QString debetTili;
    QString kreditTili;
    QString kirjausselite;
    QString yritys;
    QString saajanPankkitili;
    int64_t tiliotenro = 0;
    QString vientiselitys;
    QString selitys;             // the completed message
    QString huomautukset;
    int64_t taso = 0;
    bool koonti = false;         // a main-level row that itemisation rows follow
    QString lisäviite;
    QString vientiselityksenLiite;
    // The part amounts of a row that a posting rule split over several accounts, one per line.
    QString jakosummat;
    // Of the posting account, set when the rows are shown on the grid.
    int16_t alvKoodi = 0;
    QString alvProsentti;

    // A deposit when the amount is zero or more.
    bool onPano() const { return summa >= Currency(); }
};

// The totals of one read.
struct TitoSummat {
    int64_t tiliotteita = 0;
    int64_t nollatiliotteita = 0;
    // Vouchers of the next fiscal year; counted by the statement checks of saving.
    int64_t seuraavanTilikaudenTositteita = 0;
    QString alkusaldonPvm;
    Currency alkusaldo;
    int64_t panoja = 0;
    Currency panot;
    int64_t ottoja = 0;
    Currency otot;
    QString loppusaldonPvm;
    Currency loppusaldo;
    int64_t korjausottoja = 0;
    Currency korjausotot;
    int64_t korjauspanoja = 0;
    Currency korjauspanot;
};

struct TitoLukutulos {
    enum class Tila {
        Luettu,
        EiLöydy,               // empty or shorter than 10 characters
        EiTitoMuotoa,          // the first record failed its check
        Keskeytyi,             // a record stopped the read; the rows read before it stay
        Hylätty,               // too many transactions: nothing is kept
        LopetaIkkuna,          // an unknown information type: the window closes without saving
    };
    Tila tila = Tila::Luettu;
    // The message to show; empty after a clean read.
    QString viesti;
    // After a failed check d: the window shows the character codes of these positions too.
    bool näytäMerkkikoodit = false;
    QString teksti;              // the converted text; empty unless the checks passed
    QString pankkitilinNumero;   // the account of the last statement, short form
    QVector<TitoTiliote> tiliotteet;
    QVector<TitoTiliöintirivi> rivit;
    TitoSummat summat;
};

inline constexpr int TitoMerkkikooditAlku = 300;
inline constexpr int TitoMerkkikooditLoppu = 345;

TitoLukutulos TitoTiedostoLue(const QByteArray& tavut, const QString& tiedostonimi,
                              const TitoEdistyminen& edistyminen = {});
// The walk of a converted text (a stored statement) into the table and totals of `tulos`.
void TitoTekstiLue(TitoLukutulos& tulos, const TitoEdistyminen& edistyminen = {});

// The texts of the window's labels after a read.
QString TitoTositelabelTeksti(const TitoSummat& summat);
// Empty when the last T51 record counted no corrections.
QString TitoKorjauksiaTeksti(const TitoSummat& summat);
QString TitoPanotOtsikko(const TitoSummat& summat);
QString TitoOtotOtsikko(const TitoSummat& summat);

}  // namespace zelvo
