#pragma once
// The fields a user adds with the structure editor: the type list, the checks of a new field, and
// the added-field line (a field-add command of the database layer) with its property line.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace zelvo {

// The captions of the type list; an entry's position is the type code it stands for.
const QStringList& KenttätyyppiOtsikot();
inline constexpr int TekstiTyyppi = 10;

// The message of the first check a new field fails, or empty when it passes. The name is trimmed
// first; for the type Text the length is read from the text, any other type gets the length 0.
QString UusiKenttäTarkista(QString& nimi, int tyyppi, const QString& pituusteksti, int& pituus);

struct LisättyKenttä {
    QString nimi;
    int tyyppi = 0;
    int taulupaikka = 0;
    int pituus = 0;
};
// "Asiakasnro/ 10/ 1/ 30": the numbers in the sign-position form.
QString LisättyKenttäRivi(const LisättyKenttä& kenttä);
LisättyKenttä LisättyKenttäLue(const QString& rivi);
// "Tilit,Asiakasnro,Käsittelytapa,Oma".
QString OmaKenttäOminaisuusrivi(const QString& taulu, const QString& kenttä);

}  // namespace zelvo
