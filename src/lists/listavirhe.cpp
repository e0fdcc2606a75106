/*
 * Raises a list run's numbered errors as exceptions and shows the box for a missing definition
 * file.
 */
#include "lists/listavirhe.h"

#include "platform/ui/UiServices.h"

namespace zelvo {

void ListaVirheNosta(int32_t numero)
{
    QString teksti;
    switch (numero) {
    case YlivuotoVirhe:
        teksti = QStringLiteral("Ylivuoto");
        break;
    case IndeksiVirhe:
        teksti = QStringLiteral("Indeksi alueen ulkopuolella");
        break;
    case TiedostoPuuttuuVirhe:
        teksti = QStringLiteral("Tiedostoa ei löydy");
        break;
    case TiedostonLoppuVirhe:
        teksti = QStringLiteral("Luku tiedoston lopun yli");
        break;
    // A number without a text of its own keeps its number and gets the general text.
    default:
        teksti = QStringLiteral("Sovelluksen määrittämä tai objektin määrittämä virhe");
        break;
    }
    throw ListaAjonVirhe{numero, teksti, QString()};
}

// This only tells the user and returns; it throws nothing, so the caller must itself stop handling
// the file.
void MääritystiedostoPuuttuu(const QString& otsikko, const QString& tiedosto)
{
    ui::uiServices().showMessage(ui::MessageRequest{
        otsikko, QStringLiteral("Tulostuksen määritystiedostoa '") + tiedosto + QStringLiteral("' ei löydy"),
        ui::MessageButtons::Ok, ui::MessageIcon::Stop});
}

}  // namespace zelvo
