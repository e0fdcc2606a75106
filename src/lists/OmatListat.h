#pragma once
// The own-list window "Omien listojen määritys (yhdestä taulusta)": an own list (*.LST) made of one
// table's fields, picked in print order, with a title and an optional order; saved, deleted, and
// the own-list menu refreshed when the window closes.

#include "lists/omalista.h"

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

inline const QString OmatListatNimi = QStringLiteral("OmatListat");

class OmatListat : public ui::Form {
public:
    OmatListat();

    // Loads and shows the window modeless.
    void Aloitus();

    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onChange(ui::Control& kontrolli) override;
    void onClick(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    void listaValittu();
    // A list chosen in the chooser: unsaved changes are dropped only when the user agrees.
    void listaVaihdetaan();
    void uusiLista();
    void OmaListaLue(const QString& tiedosto);
    void TaulunKentätTäytä(const QString& taulu, const QString& järjestys);
    bool KenttäValittu(const QString& kenttä) const;
    void kenttäValittavaksi(int rivi);
    void kenttäPois(int rivi);
    // Writes the two field lists from the model; their choice handlers do nothing meanwhile.
    void kenttälistatNäytä();
    void talleta();
    void poista();
    void sulje();

    bool ladataan_ = false;
    OmaLista luettu_;              // the list as read, for the lines this window does not show
    QString luettuTiedosto_;
    QStringList taulunKentät_;     // the table's fields in table order
    QStringList valittavat_;       // shown in TaulunKentät
    QStringList tulostettavat_;    // shown in TulostettavatKentät
    bool järjestysMuutettu_ = false;
    int näytettyLista_ = 0;        // the chooser's entry that the window shows
};

// The window of the program.
OmatListat& OmatListatIkkuna();

}  // namespace zelvo
