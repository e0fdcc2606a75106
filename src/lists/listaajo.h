#pragma once
// One run of the list engine: the state that lives for the run and for its current file, and the
// stages of a file that the run calls: the selection dialog, the list query and the rows. The
// stages are an interface so that the dialog and the print stages plug in; until they do, the
// stand-ins ask nothing, open no query and print no rows.

#include "lists/listamaaritys.h"
#include "lists/listankentat.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace zelvo {

namespace jet {
class Recordset;
}

// The parts of the list query as the definition gives them; the selection adds the user's
// choices (the where part, the order, the answers and the description) before the query opens.
struct ListanKyselyosat {
    QString kentät;
    QString taulu;
    QString ehto;
    QString ryhmittely;
    QString järjestys;
    QString kysymysvastaukset;
    QString rajauskuvaus;  // the readable selection, printed as the second title
    QString ryhmäehto;     // " having ..." or empty: the conditions on sums
};

struct ListaAjo {
    QString tiedosto;           // the definition file being printed
    Listamääritys määritys;
    Kenttätaulukko kentät;
    ListanKyselyosat kysely;
    QString esiasetukset;       // the caller's presets, read again for every file
    QString pyyntö;             // the run's request text
    bool useitaTiedostoja = false;
    bool työAuki = false;
    // A file printed into the open job and more files follow: the next file that prints into the
    // job starts on a new page. A file that prints nothing (missing, cancelled) adds no page.
    bool sivunsiirtoOdottaa = false;
    bool tulostuksenAloitusIlmoitettu = false;
    int16_t loppuyhteenveto = 0;
    bool rajausikkunaOhitetaan = false;  // the preset EiTulRajausformShow
    bool euroina = false;                // the dialog's "Euroina"
    bool muotovirheIlmoitettu = false;   // a proposal's bad display format is told once a run
    // A label layout file: the layout's parameter text and the dialog's copies per row and empty
    // labels at the start of the first sheet.
    QString tarraParametrit;
    int16_t tarroja = 1;
    int16_t tyhjiäTarroja = 0;
    // The printer that was current before a label layout chose its own; made current again at the
    // end of the run.
    QString palautettavaKirjoitin;
};

class ListanVaiheet {
public:
    virtual ~ListanVaiheet() = default;
    // A clean selection dialog for the file, the default printer in its printer caption.
    virtual void rajausikkunaValmistele(ListaAjo&) {}
    // True while the dialog waits for the user; a second call of the engine then brings it to the
    // front.
    virtual bool rajausikkunaAuki() const { return false; }
    virtual void rajausikkunaEteen() {}
    // The dialog rows of the file's fields, before the presets are applied.
    virtual void rajausrivitTäytä(ListaAjo&) {}
    // Shows the dialog and reads its answers into the run (orientation, device, title, query
    // parts); false when the user cancelled. Without a dialog the definition stands as it is.
    virtual bool rajausKysy(ListaAjo&) { return true; }
    // Opens the list query; nullptr when the list runs none. A failure raises ListaAjonVirhe with
    // the query text.
    virtual std::unique_ptr<jet::Recordset> kyselyAvaa(ListaAjo&);
    // Counts the rows of the open query and lays out the columns and the title; false when the
    // result is empty (told as the run asks) and the file prints nothing.
    virtual bool sarakkeetAsettele(ListaAjo&, jet::Recordset*) { return true; }
    // Prints the rows, groups and totals of the open job.
    virtual void rivitTulosta(ListaAjo&, jet::Recordset*) {}
    // The file's printing has ended: the user's print font and size, which the list's own gave way
    // to, are in force again.
    virtual void fonttiPalauta() {}
};

// Called just before a file continues the open job with a new section: the page break that the
// file before it left pending.
void ListanSivunsiirtoTee(ListaAjo& ajo);

// The stages in use, and the way the dialog and the print stages install theirs.
ListanVaiheet& listanVaiheet();
void ListanVaiheetAseta(std::unique_ptr<ListanVaiheet> vaiheet);

}  // namespace zelvo
