#pragma once
// An account's list of VAT percentages (Tilit.Alv_prosentit): the rates separated by ",", each
// written with "." as its decimal point, as the company's own list of rates writes them
// ("25.5,14"). One reader and one writer of the list, for every window that reads or stores it.

#include <QString>
#include <QStringList>

namespace zelvo {

struct AlvProsenttilista {
    QStringList prosentit;  // in their order, "." as the decimal point
    QString virhe;          // the message naming a rate that reads two ways; empty when none
    QString arvattu;        // the message naming a rate with a decimal comma read as two rates that
                            // are not both the company's: a list that was typed so is refused
};

// Reads a list as stored or as typed. A rate typed with its decimal comma ("25,5") is one rate
// when the company's list of rates (entries of a rate, ",", an account and a TAB) holds it and
// does not hold both of its halves; when it holds all three, the text is refused with a message
// naming the rate. Digits after the comma that are all zeros are a rate of their own ("10,0" is
// 10 and 0). Any other rate with a decimal comma is read as two rates, named in `arvattu` unless
// the company's list holds both. Empty parts are no rates.
AlvProsenttilista AlvProsentitLue(const QString& teksti, const QString& alvMääritykset);
// The same against the open company's list of rates.
AlvProsenttilista AlvProsentitLue(const QString& teksti);

// The first rate of a list, the one proposed for an entry; empty for an empty list or one that
// reads two ways.
QString AlvEnsimmäinenProsentti(const QString& teksti);

// The stored text of the rates.
QString AlvProsentitTekstiksi(const QStringList& prosentit);

}  // namespace zelvo
