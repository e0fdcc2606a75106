#pragma once
// Where each control of the parameters dialog is stored in the company's Parametrit record, and in
// which form: one table that both the filling of the dialog and its save walk through, in the
// order of the filling (filling one control can change another, so the order matters).

#include <QString>
#include <cstdint>
#include <vector>

namespace zelvo {

enum class ParametriMuoto {
    Teksti,           // stored exactly as the control holds it
    Trimmattu,        // stored without leading and trailing blanks
    Totuus,           // a Boolean field: ticked = true
    Pvm,              // a date field; the control holds "ddmmyy"
    Lippu,            // memo flag "1" / "0"
    LippuEtumerkillä, // memo flag " 1" / " 0"
    LippuMiinus,      // memo flag "-1" / " 0"
    Vaihtoehto,       // an option group: the index of the chosen option
    TilinronPituus,   // an option group: 4, 5 or 6 from options 0, 1, 2
    Kokonaisluku,     // the number the text begins with; shown "0" when empty
    Luku,             // a number field, shown as its text
    Valuutta,         // option "Euro" chosen = 1, "Mk" = 0
    Omapääomatyyppi,  // option 1 = "-1"; option 0 removes the key
    PvmJaKlo,         // two check boxes: their sum "0", "1" or "2"
    Määritystiedosto, // a combo of definition files: a ".mää" name, else the key removed
    AlvMääritykset,   // the VAT definitions grid
    ViimeisetTilit,   // six fields joined with "/"
};

// A process-wide value set by the save as well as the key (and shown from it on filling).
enum class ParametriKopio {
    Ei,
    Tekstimuotoilut,
    EiNäppäinstatuksenTarkastusta,
    ForminOtsikkoonYrityksenNimi,
    OhjeNäytäOhjerivi,
    OhjeNäytäRtfOhje,
    TulostusYrityksenNimi,
    TulostuksiinKuluvaPäiväJaKlo,
    ToinenKieliKäytössä,
    ToisenKielenNimitys,
};

struct ParametriRivi {
    QString kontrolli;  // the control array's name
    int indeksi;        // the control's index (the first of several)
    int välilehti;      // the tab that shows it
    QString kenttä;     // a field of Parametrit; empty for a memo key
    QString osio;       // the memo's section and key
    QString avain;
    ParametriMuoto muoto;
    ParametriKopio kopio = ParametriKopio::Ei;
    // Filled from the process-wide copy rather than from the memo.
    bool näytetäänKopiosta = false;
};

// The memo field of the settings, and the section and key of the version stamp.
inline const QString ParametriMuistio = QStringLiteral("Parametrimemo");
inline const QString VersioOsio = QStringLiteral("Parametrit");
inline const QString VersioAvain = QStringLiteral("TalletettuVersiolla");

// The stored items of the dialog in the order of filling.
const std::vector<ParametriRivi>& ParametriRivit();

}  // namespace zelvo
