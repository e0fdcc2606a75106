#pragma once
// The fields of the pivot browse: each an expression of the query with a caption, placed as a row,
// column, summed or page field, shown or hidden, with the text of its total row or column; read
// from the opener's field lists, and written to and read from a layout file of our own.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zelvo {

enum class KuutionSuunta : int16_t { Sarake = 1, Rivi = 2, Summa = 3, Sivu = 4 };

struct KuutioKenttä {
    QString lauseke;  // also the field's name
    QString otsikko;
    KuutionSuunta suunta = KuutionSuunta::Rivi;
    bool näkyvä = true;
    QString yhteissummateksti;
    // A page field's chosen value; nothing while every value is taken.
    std::optional<QString> sivuarvo;
};

struct PivotKuutio {
    std::vector<KuutioKenttä> kentät;  // in the order they were added

    // Adds the fields of a list "expression;caption / expression;caption /" in that role.
    void kentätLisää(const QString& lista, KuutionSuunta suunta);
    // The fields of a role, in order.
    std::vector<const KuutioKenttä*> suunnassa(KuutionSuunta suunta) const;
    // The shown summed fields, in order.
    std::vector<const KuutioKenttä*> näkyvätSummat() const;
    // "Yhteensä " + the field's caption in lower case; for a row field, when exactly one summed
    // field is shown, "Yhteensä " + that field's caption.
    void OletusYhteissummatekstit();
    // Shows a hidden summed field of the name, hides a shown one.
    void summakenttäVaihda(const QString& nimi);

    // The layout file's text: a parameter text of the fields in order.
    QString tallennusteksti() const;
    // Nothing when the text holds no layout.
    static std::optional<PivotKuutio> tallennustekstistä(const QString& teksti);
};

}  // namespace zelvo
