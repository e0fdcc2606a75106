// The entry window's read of vouchers from an XML file: the file chosen, its vouchers checked, the
// refused ones listed with their reasons, and the rest saved one by one when the user agrees.

#include "vouchers/KirjausForm.h"

#include "core/odota.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "forms/kytketytkentat.h"
#include "platform/ui/UiServices.h"
#include "vouchers/xmltuonti.h"

#include <QFile>

namespace zelvo {

namespace {

// At most this many refused vouchers are named in the box; the rest are counted.
constexpr int HylätytEnintään = 20;

// Joins the heading and the lines into one message. With 23 lines it shows 20 and then "... ja 3
// muuta".
QString Hylkäysluettelo(const QStringList& rivit, const QString& otsikko = QStringLiteral("Seuraavia xml-tiedoston tositteita ei voida tallentaa:"))
{
    QString teksti = otsikko;
    for (qsizetype i = 0; i < rivit.size() && i < HylätytEnintään; ++i)
        teksti += QStringLiteral("\r\n") + rivit[i];
    if (rivit.size() > HylätytEnintään)
        teksti += QStringLiteral("\r\n... ja ") + QString::number(rivit.size() - HylätytEnintään) + QStringLiteral(" muuta");
    return teksti;
}

}  // namespace

// Refusal has two levels. A value that cannot be read stops the whole file before anything is
// saved, while an obstacle found by XmlTositteenEsteet drops just that voucher and leaves the
// others to the user's decision.
void KirjausForm::LueTositteetXmlTiedostosta()
{
    // A second call while a read is under way, for instance during the file dialog, returns at
    // once.
    if (XmlLukuKäynnissä)
        return;
    XmlLukuKäynnissä = true;
    AutomaattiPäivitysKäynnissä = -1;
    // Every return after this point has to call lopeta first. Otherwise XmlLukuKäynnissä would
    // stay true and later reads would end at the test above.
    const auto lopeta = [this] {
        OdotaPois();
        AutomaattiPäivitysKäynnissä = 0;
        XmlLukuKäynnissä = false;
    };
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Save;
    pyyntö.filter = TositetiedotSuodatin;
    pyyntö.filterIndex = 1;
    pyyntö.fileName = XmlTiedostonNimi;
    pyyntö.flags = ui::FileDialogHideReadOnly;
    const std::optional<ui::FileDialogResult> valinta = ui::uiServices().chooseFile(pyyntö);
    OhjelmahakemistoonSiirry();
    if (!valinta) {
        lopeta();
        return;
    }
    XmlTiedostonNimi = valinta->fileName;
    QFile tiedosto(PolkuLevyllä(XmlTiedostonNimi));
    // A file that does not open gives an empty list and takes the same way out as a file without
    // vouchers.
    const QList<XmlTosite> tositteet =
        tiedosto.open(QIODevice::ReadOnly) ? TositetiedotLue(TositetiedotTekstiksi(tiedosto.readAll())) : QList<XmlTosite>();
    if (tositteet.isEmpty()) {
        lopeta();
        return;
    }
    // A value that does not read refuses the whole file: its vouchers may belong together.
    QStringList lukuvirheet;
    for (const XmlTosite& tosite : tositteet)
        if (!tosite.lukuvirheet.isEmpty())
            lukuvirheet << XmlTositteenHylkäysrivi(tosite, tosite.lukuvirheet);
    if (!lukuvirheet.isEmpty()) {
        VIESTI(Hylkäysluettelo(lukuvirheet, QStringLiteral("Xml-tiedoston tositteissa on virheellisiä tietoja:"))
               + QStringLiteral("\r\nTositteita ei tallennettu."));
        lopeta();
        return;
    }
    // Has to precede the checks, which read Tila.SeuraavanTilikaudenTosite, and the saving, which
    // works with Tila.
    otsikkoTilaan();
    QList<XmlTosite> tallennettavat;
    QStringList hylätyt;
    for (const XmlTosite& tosite : tositteet) {
        const QStringList esteet = XmlTositteenEsteet(tosite, Tila.SeuraavanTilikaudenTosite);
        if (esteet.isEmpty())
            tallennettavat << tosite;
        else
            hylätyt << XmlTositteenHylkäysrivi(tosite, esteet);
    }
    if (!hylätyt.isEmpty()) {
        // With nothing left to save there is no question to ask, just the list of reasons.
        if (tallennettavat.isEmpty()) {
            VIESTI(Hylkäysluettelo(hylätyt) + QStringLiteral("\r\nTositteita ei tallennettu."));
            lopeta();
            return;
        }
        // The answer 0 means no, and then the accepted vouchers are not saved either.
        if (KysymysKylläEi(Hylkäysluettelo(hylätyt) + QStringLiteral("\r\nTallennetaanko muut tositteet (")
                               + QString::number(tallennettavat.size()) + QStringLiteral(" kpl)?"),
                           0)
            == 0) {
            lopeta();
            return;
        }
    }
    Odota();
    const XmlTallennustulos tulos = XmlTositteetTallenna(Tila, tallennettavat);
    UusiTosite();
    PäiväkirjaSelausruutuun();
    // The wait state ends before the message box opens; lopeta calls this once more afterwards.
    OdotaPois();
    // The counts come from the result of the saving, not from the length of the list given to it.
    VIESTI(QStringLiteral("Luettu tositteet xml-tiedostosta. Tiedosto= ") + XmlTiedostonNimi + QStringLiteral("\r\nTositteita ")
           + QString::number(tulos.tositteita) + QStringLiteral(" kpl ja vientejä yhteensä ") + QString::number(tulos.vientejä)
           + QStringLiteral(" kpl"));
    lopeta();
}

}  // namespace zelvo
