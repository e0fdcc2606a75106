#pragma once
// The common way of the two group windows, each keeping the records of one code table on the
// table's shared recordset: the key, the name and the extra fields, fetching by key, the new
// record, saving, deleting, moving through the table, the browse and search keys, the states of
// the save and delete buttons and the key handed over by other windows. A window adds how it
// learns its table, reads a typed key, shows and stores a record and filters the keys of a field.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <cstdint>

namespace zelvo {

class Ryhmäikkuna : public ui::Form, public ui::PopupToiminnot {
public:
    // The window's controls hold this many extra fields.
    Ryhmäikkuna(const QString& nimi, int lisäkenttiä);

    // Shows the record of the key in the key field, or prepares a new record for that key.
    virtual void HaeTietue() = 0;
    virtual void TiedotRuutuun() = 0;
    // Stores the screen into the table (adds or changes the record) in one transaction.
    virtual void TiedotRuudustaTauluun() = 0;
    void KäsiteltäväKenttäNimi(int indeksi);
    void PopupToimintoSuorita() override;

    // The buttons.
    void Talleta_Click();
    void Poista_Click();
    void Sulje_Click();
    // Moves first (0), previous (1), next (2) or last (3), asking first when the screen is changed.
    void SelButton_Click(int suunta);

    ui::Control& TietoKenttä(int indeksi) const;
    const QString& taulu() const { return taulu_; }
    // The database fields shown, "/"-separated, key field first.
    const QString& kentät() const { return kentät_; }
    bool uusiTietue() const { return uusi_ != 0; }
    // The field name handled by the window's search.
    QString KäsiteltäväKenttä;

protected:
    void build() override;
    // Unsaved changes are not dropped without a question, whether the window is closed by Sulje,
    // from its frame or by the program's quit.
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onGotFocus(ui::Control& control) override;
    void onLostFocus(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;

    // The flag set while the window writes into its own fields.
    virtual int16_t& täyttölippu() = 0;
    // The key filter's field description for the field (KeyPress).
    virtual void kenttäkuvausAseta(int indeksi, int16_t merkki) = 0;
    // The field of the list that a key pressed in field indeksi (0 or 1) searches by.
    virtual int etsintäkenttä(int indeksi) const { return indeksi; }
    // After a save: the group-name window shows the stored record again.
    virtual void talletuksenJälkeen() {}
    // Entering and leaving an extra field.
    virtual void lisäkenttäänTulo(int) {}
    virtual void lisäkentästäPoistuminen(int) {}

    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    // The new-record step: the key, "Uusi " and the table name, the other fields cleared.
    void uusiTietueRuutuun(const QString& avain);
    // The fetch after the key field was left, with the filling flag set.
    void haeAvaimesta();
    void painikkeetTallennetulle();
    // Shows an extra field and its label with the caption.
    void lisäkenttäNäytä(int indeksi, const QString& otsikko);

    QString parametrit_;
    QString taulu_;
    int16_t taulupaikka_ = 0;
    QString avainkenttä_;
    QString kentät_;
    int16_t uusi_ = 0;

private:
    void selausAvaa();
    // True when the screen holds no unsaved changes or the user drops them; otherwise the focus
    // goes back to the name field.
    bool muutoksetHylätään();

    int lisäkenttiä_;
    QString etsittävä_;
};

}  // namespace zelvo
