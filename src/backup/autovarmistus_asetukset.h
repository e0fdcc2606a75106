#pragma once
// The settings of the automatic backups, the one line of "Autovar.dat": the periods archived at
// start-up ("/pp" day, "/vk" week, "/kk" month, "/vv" year), the number of start-day archives
// kept ("/Viimeiset n") and the folder of the start-up archives ("/Hakemisto:" to the end of the
// line). The log "Autovar.Lok" beside it collects one line for every archive, restore and deletion.

#include <QString>

namespace zelvo {

struct AutovarAsetukset {
    bool päivittäin = false;
    bool viikoittain = false;
    bool kuukausittain = false;
    bool vuosittain = false;
    int viimeiset = 0;  // start-day archives kept, 0 to 99
    QString hakemisto;  // as written, empty when none
};

// Reads a settings line. The flags count only before "/Viimeiset" and the folder is the rest of
// the line after "/Hakemisto:", so a folder path full of "/" survives and switches no period on.
AutovarAsetukset AutovarAsetuksetTekstistä(const QString& rivi);
// The settings line as the settings window writes it.
QString AutovarRivi(const AutovarAsetukset& asetukset);

// Files of the company folder (Datahakemisto).
QString AutovarTiedosto();
QString AutovarLoki();
// The default backup folder, always the folder of the single-file archives; ends in "/".
QString AutomaattisetVarmistuksetHakemisto();

// The settings of the company (a missing file reads as none).
AutovarAsetukset AutovarAsetuksetLue();
// The folder the settings name with a "/" at its end, or the default folder.
QString AutovarHakemisto(const AutovarAsetukset& asetukset);
// Appends one line to the log; a line that cannot be written is dropped.
void AutovarLokiin(const QString& rivi);

}  // namespace zelvo
