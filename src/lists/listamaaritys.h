#pragma once
// A list definition file: one "KEY=value" entry a line, read into the definition state of the
// file. Keys are case-insensitive; a later line replaces an earlier value, except the field-list
// keys, which append. Values are formulas unless they begin with a double quote or "iif"; a value
// that reads "sovelluksesta:NAME" is asked from the application through the request dispatcher.

#include "printing/tulostusrajaus.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

// The definition file being printed is named by TulostusTiedostoParametrit (the print-selection
// state); it keeps the last file's name after the run.

struct Listamääritys {
    // Reset at the start of every file.
    QString taulu;
    QString otsikko;
    QString alareunanOtsikko;
    int16_t reunamääritys = 0;
    int16_t sivureunat = 0;
    QString fontti;
    float fonttikoko = 0;
    int16_t leveä = -2;
    int16_t kursiivi = -2;
    int32_t väri = 0;
    QString järjestys;             // " order by ..." or empty
    QString ensimmäinenJärjestyskenttä;
    int16_t järjestyskysymys = -1;
    QString järjestysvalinnat;
    QString tulostusehto;          // " where ..." or empty
    QString otsFontti;
    float otsFonttikoko = 0;
    int16_t otsFontLeveä = -1;
    int16_t otsFontKursiivi = 0;
    int16_t otsFontAlleviivattu = 0;
    int16_t tulostuslaji = 1;      // 1 list, 2 chart, 3 both, 4 letters, 8 labels
    QString ryhmät;                // " group by ..." or empty
    int16_t eiTulRajausta = 0;
    int16_t kertaasiakaskäsittely = 0;
    int16_t tulostusVaakatasossa = 0;
    int16_t tulostuslaite = 0;
    int16_t kuntakäsittely = 0;
    int16_t grafiikanOtsikkosarake = 1;
    int16_t grafiikanOtsikkoVikasarake = -1;
    QString luetaulut;
    int16_t tulMarginaalit = 0;
    QString tulErikoiskäsittely;
    QString määritystiedosto;
    QString tulErikoislista;
    QString tulostuskentät;        // the field lines appended, each after a ","

    // Reset only when the run starts: a value set in one file holds for the later files.
    int16_t eiPaperinsuuntakysymystä = 0;
    QString lomaketiedosto;
    int16_t arvopvm = 0;
    int16_t eiHuomautustaJosEiTulostettavia = 0;
    QString tulRajausformi;
    bool nollanTulostus = false;
    QString nollanTulostusarvo;
    bool eiKysytäKenttiä = false;
    bool eiSiirtoaTeksturiin = false;
    bool eiSiirtoaWordiin = false;
    bool eiSiirtoaExceliin = false;
    bool eiTulostustaTiedostoon = false;
    bool sulutHuomioidaan = false;

    void tiedostonAlkuun();
    void ajonAlkuun();
};

enum class MääritysLuettu { Valmis, Keskeytetty };

// The three forms of a line's value: as written, its text (a value in double quotes is the text
// between them, any other value the formula's result, one beginning "iif" as it stands) and the
// number it begins with (of a formula's result).
struct MäärityksenArvo {
    QString kirjoitettu;
    QString teksti;
    double luku = 0;
};
// A line as the reader takes it: the DOS letters converted, the comment cut off, the key before
// the first "=" trimmed and in upper case (empty for a blank or comment line), and its value.
struct MäärityksenRivi {
    QString avain;
    MäärityksenArvo arvo;
};
MäärityksenRivi MääritysriviJaa(const QString& luettu);

// Reads the definition file into the state; the request text carries the "sovelluksesta:"
// requests and their answers. Keeps reading after an unknown key (it is shown until a
// TULRAJAUSFORMI line has been read in this run); a refused request ends the file (Keskeytetty).
// An empty file raises the read-past-the-end error. At the end the list's translation table is
// loaded and the chart heading columns are settled.
MääritysLuettu ListamääritysLue(const QString& tiedosto, QString& pyyntö, Listamääritys& määritys);

// The name of the translation table of a definition: the name up to its first "." and ".txt".
QString ListanKäännöstaulu(const QString& tiedosto);

}  // namespace zelvo
