#pragma once
// The guide texts: short texts, tooltips and rich-text guides of the program's windows and their
// controls, kept in a database of their own beside the program ("Opaste.mdb", one for every
// company). OpasteForm is at once the guide service (reacting to the focus and mouse events of
// every control), the two lookups of a rich-text guide, and the guide editor of the edit mode,
// whose window follows the control the service handles.

#include "platform/jet/Database.h"
#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace zelvo {

namespace jet {
class Recordset;
}
namespace grid {
class DataGrid;
}

inline const QString OpasteFormNimi = QStringLiteral("OpasteForm");
inline const QString OpasteTiedostonNimi = QStringLiteral("Opaste.mdb");

// The open guide database; null while it is not open.
inline std::unique_ptr<jet::Database> OpasteTietokanta;

class OpasteForm : public ui::Form {
public:
    OpasteForm();
    ~OpasteForm() override;

    // --- The guide database ---
    // Opens the guide database unless it is open already (or switched off for this run); nothing
    // while no company database is open. A missing file is created after the user's Yes.
    void DbOpasteTietokantaAvaa();
    // Builds a new guide database from the table-creation text.
    void OpasteTietokantaLuo();
    // The table-creation text of the guide database.
    static void DbOpasteTietokantaKentätLuo(QString& luoTaulut);

    // --- The service ---
    // A control's event (1 focus, 2 mouse move, 3 mouse down; no control for the form itself):
    // the short text in the notice line, the tooltip and the rich-text guide, as the settings
    // allow. Always 0: the service never consumes an event.
    int16_t Opaste(ui::Form* formi, ui::Control* kontrolli, int16_t eventTyyppi, int16_t button = 0,
                   int16_t shift = 0, const QString& parametrit = QString());
    // The rich-text guide of a control (or of the form itself), trimmed; empty when none.
    QString OpasteOhjeRtf(ui::Form* formi, ui::Control* kontrolli, int16_t eventTyyppi = 0, int16_t button = 0,
                          int16_t shift = 0, const QString& parametrit = QString());
    // The rich-text guide of the rows of a reference name, trimmed; empty when none.
    QString OpasteOhjeNimelläRtf(const QString& linkkiteksti);
    // Loads the rows of the current form or control (empty rajausehto) or of a reference name;
    // in the edit mode it also fills the editor.
    void OpasteetRuutuun(const QString& rajausehto);

    // The edit mode was switched on or off: the service follows the controls again.
    void MuokkaustilaVaihtui();

    // --- State ---
    QString OpasteTiedosto;
    int16_t OpasteAuki = 0;
    // -1 after the guide database could not be made or opened: the guides are off for this run.
    int16_t OpasteEiKäytössä = 0;
    std::unique_ptr<jet::Recordset> OpasteTaulu;
    std::unique_ptr<jet::Recordset> OpasteRivit;
    ui::ControlRef KäsiteltäväKontrolli;
    ui::ControlRef EdellinenKontrolli;
    QString EdellinenFormiNimi;
    int16_t NäytettävätOhjeet = 1;
    // -1 after the editor window was closed: it no longer follows the controls until the edit
    // mode is switched again.
    int16_t OpasteLopetettu = 0;
    int16_t ViitetyyppiOhita = 0;
    int16_t OpasteKäsittelyssä = 0;
    int16_t RivitHaussa = 0;

    // The form whose guide is current, while it is still loaded; null otherwise.
    ui::Form* KäsiteltäväFormi() const;
    void setKäsiteltäväFormi(ui::Form* formi) { käsiteltäväFormi_ = formi; }

    grid::DataGrid* Selausruutu() const;

protected:
    void build() override;
    void onLoad() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    // Of the editor's controls only the short text hands its keys to the shared key filter.
    void onGotFocus(ui::Control&) override;
    void onLostFocus(ui::Control&) override;
    void onKeyDown(ui::Control&, int16_t&, int16_t&) override;
    int16_t onMouseDown(ui::Control&, int16_t, int16_t, double, double) override;
    void onMouseMove(ui::Control&, int16_t, int16_t, double, double) override;

private:
    // The opening's steps 3 to 6 with their error cases; false when the guides go off.
    bool tiedostoAvaa();
    void palveluPois(const QString& syy);
    // The rows of the last load: the current one chosen outside the edit mode.
    void riviValitse(jet::Recordset& rivit, const QString& otsikko) const;
    void editoriTäytä(std::unique_ptr<jet::Recordset>& uudet);
    void riviEditoriin();
    void tallenna();
    void päivitä();
    void linkkiAvaa();
    void kentätTyhjennä();

    ui::Form* käsiteltäväFormi_ = nullptr;
    QString viimeRajaus_;  // the reference name of the last load, empty for a control's rows
    int korjauksia_ = 0;
};

// The service's form, made on first use.
OpasteForm& OpasteFormi();

// Closes the guide database (before the backup copies the files); the next use opens it again.
void OpasteTietokantaSulje();

// Turns the guide edit mode on or off, as Ctrl+O on the main window asks: on shows the guide
// editor beside the windows, off closes it.
void OhjeidenMuokkaustilaVaihda();

// Installs the guide service, the info window and the rich-text windows into the form framework.
void OpasteAsenna();

}  // namespace zelvo
