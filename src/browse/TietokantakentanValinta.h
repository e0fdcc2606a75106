#pragma once
// The table and field picker "Tietokantakentän valinta": lists the open tables of the company
// database and the fields of the chosen one, shows the chosen field's type and current value, and
// writes the table name, the field name (plain or as a document variable "|<" ... ">|") or the
// value into the text of the opener's return box. A later opener takes the open window over.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace zelvo {

inline const QString KentänValintaNimi = QStringLiteral("TietokantakentänValinta");
inline constexpr int16_t KentänValintaIkkunapaikka = 195;
inline const QString KentätEsikatseluunKomento = QStringLiteral("Tulosta taulun kentät esikatseluun");
inline const QString KentätMuistioonKomento = QStringLiteral("Taulun kentät Muistioon");

class TietokantakentänValinta : public ui::Form, public ui::PopupToiminnot {
public:
    TietokantakentänValinta();

    // The return box (any widget with a text property) and the options of section KentänValinta.
    void Aloitus(QWidget* palautuskontrolli, const QString& parametrit);
    void PopupToimintoSuorita() override;

    int16_t Palautustyyppi = 0;
    QString ValittuTaulu;
    QString ValittuKenttä;
    QString ValitunKentänArvo;
    QStringList KentänNimet;

protected:
    void build() override;

public:
    void onLoad() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    void tauluValittu();
    void kenttäValittu();
    void palauta(const QString& teksti);

    QPointer<QWidget> palautuskontrolli_;
};

// The field listing of a table printed to the preview; false when there was nothing to print.
bool TaulunKentätEsikatseluun(const QString& taulu);
// The field listing of a table into a new file of the user's temporary folder, opened in the
// desktop's viewer; the file's path, empty when it could not be written.
QString TaulunKentätMuistioon(const QString& taulu);

void TietokantakentänValintaAsenna();

}  // namespace zelvo
