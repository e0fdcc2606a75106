#pragma once
// The form check of a calculation rule typed into the tax-form parameter window: the prefix it
// must start with, read as the tax-form run reads it, the first bracketed word, which must be one
// the tax forms sum by, and the fixed sum or account list, which must read as the user meant.

#include <QString>

namespace zelvo {

enum class Sääntömuoto {
    Kelpaa,
    VääräAlku,        // none of S, T, VL, RA: or RA1 to RA4, each with or without its colon
    TuntematonSana,   // accepted, but the bracketed word is none the forms know
    VääräSumma,       // a fixed sum whose thousands points or commas cannot be read as meant
    VääräTilivalinta, // an item of an account list that is no account or range of them
};

struct Sääntötarkistus {
    Sääntömuoto muoto = Sääntömuoto::Kelpaa;
    QString sana;  // the unknown bracketed word, the fixed sum, or the account list's item
};

// The text checked in any case; an empty text passes.
Sääntötarkistus SääntömuotoTarkista(const QString& teksti);

// The warning of a refused rule: the text of the rule's form, or of its sum or list item.
QString SääntömuodonVaroitus(const Sääntötarkistus& tarkistus);

inline const QString SääntömuotoVaroitus =
    QStringLiteral("Summakenttä täytyy olla muotoa S:<summa> tai T:<tilit> tai VL:<verolomakekoodit> tai RA:<raporttiapukoodit>");

}  // namespace zelvo
