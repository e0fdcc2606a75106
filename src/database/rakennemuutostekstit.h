#pragma once
// The structure-change texts: field-add commands and field-property lines, written by the creation,
// the upgrade, the change file and the structure editor, and applied in one place. Every line ends
// in CR LF.
//
// Command line: name/type/table number/size, then flag words each between "/" ("IDX", "PRIM",
// "UNIQUE", "AUTOINC"). Type -1 creates a table, -2 an index ("name,fields[,PRIM]"), -4 deletes a
// field, 0 and up adds a field of that type code; a name beginning with "+" widens a text field.
// Property line: table,field,property,value (the value may hold commas; empty removes it).

#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

inline QString Kentänlisäyskomennot;
inline QString Kenttäominaisuuslista;

inline constexpr int KomentoUusiTaulu = -1;
inline constexpr int KomentoUusiIndeksi = -2;
inline constexpr int KomentoPoistaKenttä = -4;

struct Kenttäkomento {
    QString nimi;            // without the "+" of a widening
    int tyyppi = 0;
    int taulunro = 0;
    int koko = 0;
    bool levennys = false;   // the name began with "+"
    bool indeksi = false;    // IDX, or implied by PRIM or UNIQUE
    bool pääavain = false;   // PRIM
    bool yksilöivä = false;  // UNIQUE (PRIM too)
    bool automaattinen = false;  // AUTOINC
};

struct Kenttäominaisuus {
    QString taulu;
    QString kenttä;
    QString ominaisuus;
    QString arvo;
};

// One command line (without its CR LF). Numbers read as their leading number (0 when missing);
// nullopt for an unknown flag word.
std::optional<Kenttäkomento> KenttäkomentoLue(const QString& rivi);
// One property line; nullopt when it has fewer than three commas.
std::optional<Kenttäominaisuus> KenttäominaisuusLue(const QString& rivi);
// The non-empty lines of a list.
QStringList MuutosrivitErota(const QString& lista);

}  // namespace zelvo
