#pragma once
// The list editor "Listojen muokkaus": one own list (*.LST) on screen. The list-level settings on
// the page "Lomake"; the print fields as a row of field boxes in a layout picture, widened from
// their edges with the mouse and renamed by dropping a field name from the table lists beside
// them; the selected field's title, format, width and yes/no options on the other pages. An
// editing run reads the file, waits while the window is open and writes the file when saved.

#include "lists/listanmuokkaus.h"
#include "lists/omalista.h"

#include "platform/ui/Form.h"

#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

namespace zelvo {

inline const QString ListamuutosNimi = QStringLiteral("Listamuutos");

// The layout picture: twips on the window and layout units, in which the field boxes are held.
namespace Listakuva {
inline constexpr int Leveys = 30000;                 // twips, as many units
inline constexpr int Korkeus = 1000;                 // twips, 500 units
inline constexpr int TwipsiäVaakayksikölle = 1;
inline constexpr int TwipsiäPystyyksikölle = 2;
inline constexpr int Väli = 200;                     // units between two boxes of the row
}  // namespace Listakuva

class Listamuutos : public ui::Form {
public:
    Listamuutos();

    // One editing run to its end. With an empty `tiedosto` the user chooses the file, and the
    // choice is stored back. `parametrit` is not read.
    void ListanMuokkaus(QString& tiedosto, const QString& parametrit);
    // Lays the field boxes out in a row, 200 units apart.
    void SiirräKentät();

    // 0 while the window is open for editing, 1 once the user asked to save.
    int16_t MuokkausTila = 0;

    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onUnload(int16_t& peruuta) override;
    void onLostFocus(ui::Control& kontrolli) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y) override;
    void onMouseMove(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y) override;
    void onMouseUp(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    void rakennaLomakesivu(ui::Control& sivu);
    void rakennaKoordinaattisivu(ui::Control& sivu);
    void rakennaFonttisivu(ui::Control& sivu);
    void rakennaMuutsivu(ui::Control& sivu);

    // Chooses and reads the file; false when the run ends without the window.
    bool lue(QString& tiedosto);
    void täytä();
    void taulutNäytä();
    void kirjoita();
    void muutettu();

    // The selected field and its box on the attribute pages.
    void KentänTiedotRuutuun(int i);
    void kenttäValitse(int i);
    void merkitPiirrä(int i);
    void laatikkoNäytä(int i);
    void kenttäArvoksi(int i, const QString& arvo);
    void arvoMuutettu();
    void otsikkoMuutettu();
    void muotoMuutettu();
    void leveysMuutettu();
    void kyllä_eiValittu(const QString& pari, int vaihtoehto);
    void tulostuslajiValittu();
    void spinVieritetty(ui::Control& palkki);
    void uusiKenttä();
    void poistaKenttä();

    // The field box under a point of a control, -1 when none.
    int laatikkoKohdassa(ui::Control& kontrolli, double x, double y) const;
    int16_t reunat(int i, double x, double y) const;
    void reunaaVedetty(int i, double x, double y);
    void nimiPudotettu(int i);

    OmaLista lista_;
    QString MuokattavaTiedosto;
    QStringList taulut_;
    QList<Tulostuskenttä> kentät_;
    QList<QRect> laatikot_;  // the field boxes in layout units, one a field
    int kentännro_ = 0;
    int16_t raahausReunat_ = 0;
    int raahattavaKenttä_ = -1;
    QString raahattuKenttänimi_;
    bool täyttöKäynnissä_ = false;
    bool valintaKesken_ = false;
    bool comboKesken_ = false;
    bool spinKesken_ = false;
};

// The window of the program.
Listamuutos& ListamuutosIkkuna();

}  // namespace zelvo
