#pragma once
// The periodic tax return dialog "Kausiveroilmoitus": the VAT period with its entry source, rate
// set, lower-limit relief and months without activity; the employer-payment period with its
// months without payroll; up to five other self-assessed taxes; and which of the three the return
// prints. "Tulosta kausiveroilmoitus" checks the choices, makes the selection text and prints the
// return. The window is modeless, stays open after printing and stores nothing.

#include "tax/kausiveroilmoitusvalinnat.h"

#include "platform/ui/Form.h"

#include <QString>
#include <optional>

namespace zelvo {

inline const QString KausiveroilmoitusFormNimi = QStringLiteral("Kausiveroilmoitus");

class KausiveroilmoitusForm : public ui::Form {
public:
    KausiveroilmoitusForm();

    void Aloitus();
    // Refills the period list of row 0 (VAT) or 1 (employer payments) from its kind and source.
    void KaudetComboon(int16_t& rivi);
    // The selection text of the window's choices, or none after the message of a failed check.
    std::optional<QString> Valintateksti() const;
    void Tulosta_Click();

    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    // The entry tables the rows read: "VIENTI" or "VIENTI_" and the earlier year's suffix.
    QString vientitaulu(int rivi) const { return vientitaulut_[size_t(rivi)]; }

protected:
    void build() override;
    void onLoad() override;
    void onClick(ui::Control& control) override;
    void onGotFocus(ui::Control& control) override;
    void onLostFocus(ui::Control& control) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;

private:
    void alvRakenna();
    void työnantajaRakenna();
    void muutVerotRakenna();
    // Programmatic changes of boxes have the effect of a click.
    void aseta(const QString& nimi, int indeksi, bool päällä);
    void ilmoitetaanVaihtui(int indeksi);
    void toimintaVaihtui();
    void huojennusVaihtui();
    void kausiValittu(int rivi);
    void huojennusLaske(int kenttä);
    // The relief figures and the other taxes' amounts.
    static bool summakenttä(const ui::Control& k);
    // False, with the reason told and the focus on the field, when an amount cannot be read.
    bool summatLuettavissa() const;
    Ilmoitusosa osa(int rivi) const;
    int valittu(const QString& nimi, int alku, int määrä) const;

    QString edellinenPääte_;
    std::array<QString, 2> vientitaulut_{QStringLiteral("VIENTI"), QStringLiteral("VIENTI")};
    // The rate sets offered, in the order of the options.
    QList<int> kantasarjat_;
};

}  // namespace zelvo
