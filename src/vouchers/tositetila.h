#pragma once
// The voucher being entered in the entry window, held apart from its widgets: the rows with their
// values, the running debit and credit sums in marks and euros, the header fields, the mode
// flags, the last saved voucher and the statistics kept while the window is open. The row check,
// the generated rows, the save and the continued voucher work on this state; a template, an XML
// file or a bank statement fills it the same way and saves it through the same save.

#include "platform/jet/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace zelvo {

// The voucher number of the last voucher saved or continued in the entry window; 0 when none.
inline double EdellinenTositenumero = 0;

// The highest row index a voucher may reach: a voucher holds at most 1001 rows.
inline constexpr int RivienMaksimimäärä = 1000;

// One row of the voucher: one entry, typed or generated. The comments give the column of the
// rows table the value stands in.
struct Vientirivi {
    int rivinumero = 0;             // 0: the row's index + 1
    QString tositelaji;             // 1
    double tositenumero = 0;        // 2
    QDate pvm;                      // 3
    QString tilinro;                // 4
    QString tilinNimi;              // 5, shown only
    Currency mk;                    // 6, debit positive, credit negative
    Currency euro;                  // 7
    QString selitys;                // 8
    QString selitysRtf;             // the row's rich-text description
    // 9 to 13: cost centre, cost object, project, work object, work type.
    std::array<QString, 5> dimensiot;
    int16_t saldoreskontratyyppi = 0;  // 14: 0 none, 1/2 sales/purchase invoice, 3/4 payment
    QString saldoreskontraAsnro;    // 15
    bool täsmäytetty = false;       // 16
    bool tarkastettava = false;     // 17
    double määrä = 0;               // 18
    qint64 kohdistus = 0;           // 19: Yksilöinti of the invoice entry a payment pays
    QString alvProsentti;           // 20, as chosen
    int16_t alvKoodi = 0;           // 21
    // An automatic counter-entry made by the typed row before it (and its VAT rows); not shown.
    bool automaattivienti = false;
};

struct Tositetila {
    QList<Vientirivi> rivit;
    int ViimeinenRivi() const { return int(rivit.size()) - 1; }

    // Running sums of the rows, rounded to cents; credit sums are negative. A row is credit when
    // its mark amount is negative, in both currencies.
    Currency DebetSummaMk;
    Currency KreditSummaMk;
    Currency DebetSummaEuro;
    Currency KreditSummaEuro;

    // Header fields as typed: voucher type, number and date texts, the description (plain, and
    // as RTF when rich-text descriptions are in use; otherwise the plain text again), picture.
    QString tositelaji;
    QString tositenumero;
    // The number the window proposed, as proposed: while the header still holds it, a voucher
    // saved elsewhere meanwhile under it moves this one to the next free number.
    QString ehdotettuTositenumero;
    QString pvm;
    QString tositeselitys;
    QString tositeselitysRtf;
    QString TositekuvaTeksti;

    bool SeuraavanTilikaudenTosite = false;
    bool Jatkotosite = false;
    int16_t TositteenKäsittelyvaluutta = 0;  // 0 marks, otherwise euros
    QDateTime TositeAloitettu;

    // Row correction: while korjataan is set, the row check writes into KorjattavaRivi.
    bool korjataan = false;
    int KorjattavaRivi = -1;
    qint64 KohdistettavaVienti = 0;
    QString EdellinenVientiselitys;

    // The last saved voucher, for the continued voucher and the proposals.
    qint64 EdellisenTositteenYksilöinti = 0;
    QString EdellinenTositelaji;
    QString EdellinenTositePvm;
    QString EdellinenTositeselitys;
    QString EdellinenTositeselitysRtf;
    QDateTime EdellinenTositeAloitettu;

    // Statistics of the window's session.
    QDateTime KirjausAloitettu;
    int32_t TallennetutTositteet = 0;
    int32_t TallennetutViennit = 0;
    QString TallennetutYksilöinnit;
    double PieninTallennettuTositenro = 0;
    double SuurinTallennettuTositenro = 0;
};

// Empties the rows and the four sums, ends a row correction and forgets the last description.
void TyhjennäVientirivitaulukko(Tositetila& tila);
// Recounts the four sums from the rows.
void SummatLaske(Tositetila& tila);
// The euro amount that would balance the voucher: -(debit + credit).
Currency TasausEuro(const Tositetila& tila);
// True when the voucher is to be saved: its euro debits are not zero and its euro sums cancel.
bool TositeTäsmää(const Tositetila& tila);

// The proposed number and date ("ddmmyy") of a new voucher. Current year: the company's last
// voucher number + 1 and its last entry date. Next year: the greatest next-year number + 1 of the
// voucher type and its greatest date; 1 and no date for a type without next-year entries. Reads
// the open company database.
struct Tositeehdotus {
    QString tositenumero;
    QString pvm;
};
Tositeehdotus TositenumeroJaPvmEhdota(bool seuraavanTilikauden, const QString& tositelaji);

// Starts a new voucher in the state: the continued voucher ends, the rows are emptied, the number
// and date are proposed, the description is the last one when ehdotaEdellistäSelitystä is set,
// and the processing currency and the start time are taken afresh. The voucher type stays.
void UusiTositeTila(Tositetila& tila, bool ehdotaEdellistäSelitystä);

}  // namespace zelvo
