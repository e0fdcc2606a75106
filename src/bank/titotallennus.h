#pragma once
// Saving the statements of a read file as vouchers: every numbered statement becomes one Tosite
// row that keeps the statement's text and postings, with Vienti rows for the bank account and
// the counter accounts and the accounts' year balances raised in marks and euros. All
// statements of the file land in one transaction with the dates of Parametrit, or none does.

#include "bank/titoluku.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace zelvo {

// One entry of a statement's voucher; marks are computed when the voucher is written.
struct TitoVienti {
    QString tilinro;
    Currency euro;
    QString selitys;
    int16_t alvKoodi = 0;
    QString alvProsentti;
    bool pankki = false;         // an entry on the bank account
};

// The account number that an account text (a number or a search code) stands for.
using TitoTilinumerohaku = std::function<std::optional<QString>(const QString& tiliteksti)>;
// The company's chart: the number itself, or that of the posting account whose search code it is.
std::optional<QString> TitoKirjanpidonTilinumero(const QString& tiliteksti);

// The entries of one statement's rows, in the order they are written: the bank entries first
// when the total is 0 or more, last when it is below. Collective rows give none. A row without
// an entry text of its own takes its payee's name and message (TitoRivinSelitys).
QVector<TitoVienti> TitoTiliotteenViennit(const QVector<TitoTiliöintirivi>& rivit, const QString& pankkitili,
                                          const TitoTilinumerohaku& tilinumero);
// The entry text of a row: its own, else the payee's or payer's name (or the booking text and
// its suffix) followed by the message, cut to what an entry's text holds.
QString TitoRivinSelitys(const TitoTiliöintirivi& rivi);
// The marks of the entries: each euros × EuroKurssi rounded to cents, the entry written last
// taking the difference so that the marks net to zero.
QVector<Currency> TitoVientienMarkat(const QVector<TitoVienti>& viennit);
// The postings kept with the voucher, one "D "/"K " entry per non-collective row.
QString TitoTiliotteenTiliöinnit(const QVector<TitoTiliöintirivi>& rivit);
// A message naming the first split row whose part amounts do not add up to its amount, or empty.
QString TitoJakovirhe(const QVector<TitoTiliöintirivi>& rivit);

// The refusal of a statement whose bank account has no ledger account.
QString TitoPankkitiliPuuttuu(const QString& pankkitili);

struct TitoTallennettavat {
    QString teksti;                          // the converted text of the file
    QVector<TitoTiliöintirivi> rivit;        // the transaction table as posted
    QString tositelaji;
    // The ledger account of every bank account of the file (short form): each statement is
    // booked on its own account's.
    QHash<QString, QString> pankkitilit;
    TitoTilinumerohaku tilinumero = TitoKirjanpidonTilinumero;
    QDate tilikaudenLoppu;
    // Statements left out, by their place among the text's statements (the first is 0).
    QSet<qsizetype> ohitettavat;
};

struct TitoTallennustulos {
    bool tallennettu = false;
    int tositteita = 0;
    QString virhe;                           // the message of a refusal or a failure
    // One line per statement whose number another voucher of the type had: its voucher took the
    // next free number.
    QStringList numeronMuutokset;
    // One line per statement left out.
    QStringList ohitetut;
};

// Writes the vouchers; the change notices go out after the commit. On any failure nothing stays.
// A statement's voucher takes the statement's number, or the next number free for the type.
// A statement whose bank account has no ledger account, or whose date lies outside the fiscal
// year (or, for a statement after it, outside the next year's limits), is refused.
TitoTallennustulos TitoTositteetTallenna(const TitoTallennettavat& tallennettavat);

}  // namespace zelvo
