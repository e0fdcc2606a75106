#pragma once
// An own list (*.LST) as the own-list window and the list editor read and write it: the keys they
// show, and every other line carried through as it was read. Values are read as the list engine
// reads them (the comment from the first apostrophe outside double quotes, a value in double
// quotes as its text) and written so that the engine's reader gives back exactly the text held
// here. Own lists are bare file names of the program folder.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace zelvo {

struct OmaLista {
    QString taulu;
    QString otsikko;
    QString järjestys;       // as written, "LaskevaJärjestys" included
    QString tulostusehto;
    QString ryhmät;
    QString tulostuskentät;  // the field lines joined, each after a ","
    int16_t tulostuslaji = 1;
    bool vaakatasossa = false;
    int16_t grafiikanOtsikkosarake = 1;
    int16_t grafiikanOtsikkoVikasarake = -1;
    // The lines of the other keys, as read and in their order.
    QStringList muutRivit;
    // The first line whose key the list editor does not know, empty when none.
    QString tuntematonRivi;
    // A line of TULERIKOISLISTA, TULERIKOISKÄSITTELY or MÄÄRITYSTIEDOSTO was read.
    bool erikoiskäsittely = false;
    bool lomaketiedosto = false;  // a LOMAKETIEDOSTO line was read
};

enum class OmaListaLuettu { Valmis, Puuttuu };

// Reads the file into the list. Puuttuu when it cannot be opened.
OmaListaLuettu OmaListaLue(const QString& tiedosto, OmaLista& lista);

// The text of the file: Taulu, Otsikko, the print kind and chart columns, Järjestys,
// Tulostusehto, Ryhmät, Tulostusvaakatasossa, the carried lines and Tulostuskentät, each line
// ended by CR LF but the last (the file routine ends it). Keys with their default are left out.
QString OmaListaTekstiksi(const OmaLista& lista);

// The file name of a typed name: trimmed, ".Lst" appended when it has no extension; nothing when
// it has a folder part or another extension than ".LST".
std::optional<QString> OmanListanTiedosto(const QString& nimi);

// Writes the file of the program folder: asks first when it replaces another file than
// `muokattava` (default No), keeps the delivered version in "PerusLom" and the previous one as
// ".Bak". False when the user declined or the write failed (its message has been shown).
bool OmaListaTalleta(const OmaLista& lista, const QString& tiedosto, const QString& muokattava);

// The field names of a table of the open company in field order; none when it has no such table.
QStringList TaulunKenttänimet(const QString& taulu);

// The own lists of the program folder (*.LST in any case), sorted by name.
QStringList OmatListatKansiossa();

namespace ui {
class Form;
}

// Fills the main window's own-list menu; installed by the application.
inline std::function<void(ui::Form& pääikkuna)> OmatListatValikkoonPäivitä;
// Refreshes that menu of the main window, when there is one.
void OmatListatValikkoonPäivitys();

}  // namespace zelvo
