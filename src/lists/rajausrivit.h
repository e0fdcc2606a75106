#pragma once
// The selection rows of a list: each field of the file becomes row k = n - 1 of the print-selection
// dialog's row arrays (printing/tulostusrajaus.h), with the length, type and bounds its database
// type gives and its own options override; and the choices of the order question.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace zelvo {

struct ListaAjo;

// Per field n (from 1) of the current list: the type code of its row (KenTyyp wins), and the
// database type code itself (0 for a computed field and for a field found in no table).
inline std::array<int16_t, 101> ListanKenttäTyypit{};
inline std::array<int16_t, 101> ListanKenttienTietokantatyypit{};
// Per field n: its size in the database, at most 100; 0 for a computed field.
inline std::array<int16_t, 101> ListanKenttienKoot{};

// The value date "ddmmyy" of the lists; empty until a list with ARVOPVM is prepared.
inline QString ListanArvopvm;

inline constexpr int16_t TyyppiPvm = 8;
inline constexpr int16_t TyyppiMemo = 12;

// All rows 0..30 back to nothing: lengths, types, flags and bounds 0, texts empty.
void RajausrivitTyhjennä();
// The rows of the file's fields (and the type arrays above).
void RajausrivitRakenna(const ListaAjo& ajo);

// True for a field the query does not read (its expression is "KYSYMYS").
bool KysymyskenttäOnko(const QString& lauseke);
// True for a field that only selects (its option Rajauskenttä is nonzero).
bool RajauskenttäOnko(const QString& optiot);

// The order question's choices after "Oletus", and which one is selected (0 "Oletus").
struct Järjestysvalinnat {
    QStringList valinnat;
    int valittu = 0;
};
Järjestysvalinnat JärjestysvalinnatRakenna(const ListaAjo& ajo);

}  // namespace zelvo
