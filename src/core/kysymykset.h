#pragma once
// Questions to the user through the shared dialogs: the question box (one answer on one line, as
// a password, or in a multi-line box), the general dialog built row by row at run time (input
// fields, option groups, Yes/No frames, combo boxes, a list, texts, buttons) with its one-of-n
// choice, and the choice list. Inputs and answers travel in the hand-over variables.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace zelvo {

// Names under which the dialogs are found: the form framework registers its windows under them.
inline const QString KysymysruutuNimi = QStringLiteral("KYSYMYSRUUTUFORM");
inline const QString YleisFormNimi = QStringLiteral("YleisForm");
inline const QString ValintalistaFormNimi = QStringLiteral("ValintalistaForm");

// Window-position slot of the general dialog.
inline constexpr int16_t YleisFormIkkunapaikka = 3;

inline QString YleisruutuOtsikko;  // caption of the general dialog

// The layout grid of the general dialog, measured from its font: the height of "X", and the width
// of "X" with the line-spacing factor 1.3.
inline int16_t YleisruutuRivinKorkeus = 0;
inline std::array<float, 2> YleisruutuMerkinLeveys{};
// Place of the next YleisruutuTekstiAsettele: grid line and column.
inline int16_t YleisruutuTekstiRivi = 0;
inline int16_t YleisruutuTekstiSarake = 0;

inline int16_t YleisruutuTekstejä = 0;    // prompt labels loaded so far
inline int16_t YleisruutuAloitettu = 0;   // 1 once the first row reset the counters
inline int16_t YleisruutuRivejä = 0;      // the bottom line of the layout
inline std::array<int16_t, 101> YleisruutuKenttäTyypit{};  // each row's kind
inline int16_t YleisruutuKäynnissä = 0;   // 1 after any value of the dialog changed
inline int16_t YleisruutuYksiValinta = 0; // cancel closes without the back-out question

namespace RunkoTila {
inline int16_t YleisruutuRivinro = 0;
inline int16_t YleisruutuSarkainjärjestys = 0;
inline int16_t YleisruutuSyöttökenttä = -1;
inline int16_t YleisruutuValintaryhmä = -1;
inline int16_t YleisruutuKylläEiRaami = -1;
inline int16_t YleisruutuYhdistelmäruutu = -1;
inline int16_t YleisruutuKomentonappi = -1;
inline int16_t YleisruutuSeuraavaRivi = 0;
}  // namespace RunkoTila

// Row kinds of the general dialog.
enum YleisruutuRivilaji : int16_t {
    RiviSyöttö = 1,
    RiviValintaryhmä = 2,
    RiviTekstisyöttö = 3,
    RiviKylläEi = 4,
    RiviYhdistelmä = 5,
    RiviPäivämäärä = 6,
    RiviLista = 7,
    RiviTeksti = 8,
    RiviKomento = 9,
};

// The field description of the current field variables packed into one text: the type and the
// length as one character each, then for type 0 the upper-case flag and the allowed characters,
// for type 2 the two limits as 8 characters each; other types only the first two.
QString KenttäkuvausPakattuna();

// Shows the question box; a non-zero flag asks in a multi-line box.
void KysymysruutuNäytä(int16_t moniRivinen = 0);

void YleisruutuAlusta();
void YleisruutuRiviLisää(int16_t laji, int16_t& rivi, int16_t sarake, int16_t& leveys, int16_t lippu,
                         QString& arvo, QString& kuvaus, const QString& kehote);
void YleisruutuTekstiAsettele(int16_t& tila);
// One-of-n choice; the choice is 1-based in and out.
void ValintaKysy(const QString& kehote, int16_t vaihtoehtoja, int16_t& valinta, const QStringList& vaihtoehdot);
// The back-out question of the general dialog: KylläEiVastaus 1 = close without saving.
void PalataankoKysy();

// The choice list; returns the chosen row (from 1), 0 after a cancel, and stores it in valinta.
// The list comes back as the window showed it (sorted unless the options say "EiLajitella"), and
// the number counts its rows. Without a choice list window nothing is asked and the answer is a
// cancel.
int32_t ValintalistaKysy(int32_t& valinta, const QString& kysymys, QString& lista, const QString& optiot = QString());
// The same for a list the caller keeps as it is: the number counts the rows as the caller gave them,
// whatever order the window showed them in.
int32_t ValintalistaKysyAnnetustaListasta(int32_t& valinta, const QString& kysymys, const QString& lista,
                                          const QString& optiot = QString());

}  // namespace zelvo
