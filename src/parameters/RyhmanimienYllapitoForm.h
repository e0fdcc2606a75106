#pragma once
// The group-name maintenance window: keeps the records of one code table (voucher types, cost
// centres, cost objects, projects, work objects, work types or balance-ledger customers) one at a
// time on the table's shared recordset. The window learns its table and fields from the request
// the dispatcher hands over; one window per table, found again by its tag.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <cstdint>

namespace zelvo {

// -1 while a window writes a record onto its screen: the change handlers that obey it ignore the
// writes made meanwhile.
inline int16_t RuutuunSiirtoKäynnissä = 0;

inline const QString RyhmänimienYlläpitoFormNimi = QStringLiteral("RyhmänimienYlläpitoForm");

class RyhmänimienYlläpitoForm : public ui::Form, public ui::PopupToiminnot {
public:
    RyhmänimienYlläpitoForm();
    ~RyhmänimienYlläpitoForm() override;

    // Sets the window up from its request (RyhmänimienYlläpitoPyyntö) and fetches the first record.
    void Alkutoimet();
    // Shows the record of the key in the key field, or prepares a new record for that key.
    void HaeTietue();
    void TiedotRuutuun();
    // Stores the screen into the table (adds or changes the record) in one transaction.
    void TiedotRuudustaTauluun();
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
    // The field name handled by the window's search (the key or the name field).
    QString KäsiteltäväKenttä;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onUnload(int16_t& cancel) override;
    void onGotFocus(ui::Control& control) override;
    void onLostFocus(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    void uusiTietueRuutuun(const QString& avain);
    // The fetch after the key field was left, with the filling flag set.
    void haeAvaimesta();
    void selausAvaa();
    // The key filter's field description for the field (KeyPress).
    void kenttäkuvausAseta(int indeksi, int16_t merkki);
    void postinumeroTäydennä(int indeksi);

    QString parametrit_;
    QString taulu_;
    int16_t taulupaikka_ = 0;
    QString avainkenttä_;
    QString kentät_;
    int16_t uusi_ = 0;
    QString etsittävä_;
};

// Opens a window for the request of RyhmänimienYlläpitoPyyntö, reusing an unloaded instance.
RyhmänimienYlläpitoForm& RyhmänimienYlläpitoFormAvaa();

}  // namespace zelvo
