#pragma once
// The form check of a calculation rule typed into the tax-form parameter window: the prefix it
// must start with, read as the tax-form run reads it, and the first bracketed word, which must be
// one the tax forms sum by.

#include <QString>

namespace zelvo {

enum class Sääntömuoto {
    Kelpaa,
    VääräAlku,        // none of S, T, VL, RA: or RA1 to RA4, each with or without its colon
    TuntematonSana,   // accepted, but the bracketed word is none the forms know
};

struct Sääntötarkistus {
    Sääntömuoto muoto = Sääntömuoto::Kelpaa;
    QString sana;  // the unknown bracketed word
};

// The text checked in any case; an empty text passes.
Sääntötarkistus SääntömuotoTarkista(const QString& teksti);

inline const QString SääntömuotoVaroitus =
    QStringLiteral("Summakenttä täytyy olla muotoa S:<summa> tai T:<tilit> tai VL:<verolomakekoodit> tai RA:<raporttiapukoodit>");

}  // namespace zelvo
