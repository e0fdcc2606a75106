#pragma once
// Print-form definitions (*.LOM) and label layouts (*.TR): the text file of a form's type, its
// parameter text and one line per printed item, and the process-wide field table it is read into.
// The designer edits the table; the label and form print engines read a definition just before
// they print it. Nothing here needs a window.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

// Kinds of printed items (the first column of a field line).
enum LomakeKenttäLajit : int16_t {
    LajiKenttä = 1,       // a data field, normally "table.field"
    LajiKuva = 2,         // a picture; the text is the image file
    LajiTaustakuva = 3,   // the background picture of the whole sheet
    LajiRivikenttä = 4,   // one column of the repeated row area
    LajiVakioteksti = 5,  // a constant text
    LajiRivialue = 6,     // the row area; no text
    LajiViiva = 7,        // a line from (left, top) to (width, height); the text is its caption
};

// One printed item. Places and sizes are whole millimetres; a height or width of 0 lets the item
// keep its own size. For a line the four numbers are its start y, start x, end y and end x.
struct LomakeKenttä {
    int16_t laji = LajiKenttä;
    int16_t ykoord = 0;
    int16_t xkoord = 0;
    int16_t korkeus = 0;
    int16_t leveys = 0;
    // Without the quotes and the "Kuva=" / "Taustakuva=" prefixes of the file.
    QString teksti;
    // The option list ("Key=value;..."), kept verbatim.
    QString optiot;
    // The print format when the option list begins "MUOTO=": what follows it. Never written back.
    QString muoto;
};

// The definition being handled: its fields in file order, its type code and its file name.
inline QList<LomakeKenttä> LomakeKentät;
inline int16_t LomakeTyyppiKoodi = 0;
inline QString LomakeTiedosto;

// The index of the last field, -1 when there is none.
inline int LomakeKenttäLkm() { return static_cast<int>(LomakeKentät.size()) - 1; }

// Type codes: 0 invoicing, 1 label, 2 sales ledger, 3 person, 4 order handling, 5 bookkeeping.
// The code of a type word in any letter case, or -1 for a word of no type.
int16_t LomakeTyyppiSanasta(const QString& sana);
// The word written for a code; empty for a code of no type.
QString LomakeTyyppiSana(int16_t koodi);

// The name the designer shows for a kind ("Kenttä", "Kuva", ...); empty for an unknown code.
QString LomakeKenttäLajinNimi(int16_t laji);

// Whether a field of the kind can carry the text through the file and back as it is, options
// following. False for an apostrophe (the file reads one as the start of a comment), for letters
// the file's code page lacks or reads as others, and for quotes that no quoting gets through.
bool LomakemääritysTekstiKelpaa(int16_t laji, const QString& teksti);

// The table that a label layout's data fields read: the table part of the first field written as
// "Taulu.Kenttä"; empty when no field names one.
QString TarrakenttienTaulu(const QStringList& kentät);

// A line of the file as the reader takes it: DOS letters converted, the comment from an
// apostrophe on cut off, blanks trimmed.
QString LomakemääritysRiviLuettuna(const QString& rivi);
// The field of a field line so taken.
LomakeKenttä LomakemääritysKenttärivi(const QString& rivi);

// Reads the definition (a name relative to the program folder) into the field table and sets
// LomakeTiedosto; LomakeTyyppiKoodi changes only by the file's type line. The parameter text
// receives the file's parameter line with the key Lomaketyyppi set to the file's type word.
// 0 read, 1 no such file, -1 open error or a word of no type (each told to the user). The
// hourglass stays on; the caller restores the pointer.
int16_t LomakemääritysLue(const QString& nimi, QString& parametrit);

// Writes the field table, LomakeTyyppiKoodi and the parameter text as the definition (a name
// relative to the current folder). The first save keeps the delivered file in "PerusLom", and the
// previous version stays as ".Bak". Nothing is written when a line would not read back as it is
// (told to the user), and the new file replaces the old one only once it is written whole:
// 0 written, 1 not written (the old file and its ".Bak" are left as they were).
int16_t LomakemääritysTalleta(const QString& nimi, const QString& parametrit);

}  // namespace zelvo
