#include "printing/officeavaus.h"

#include "core/odotusruutu.h"
#include "core/tiedostot_numerot.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "platform/office/OfficeFiles.h"
#include "platform/ui/UiServices.h"
#include "printing/tulostekirja.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

// The error number of an object that cannot be created: no program takes the document.
constexpr int32_t VirheEiOhjelmaa = 429;

bool avaaTaiVirhe(const QString& tiedosto, const QString& virhekohta)
{
    if (ui::uiServices().openWithDefaultApplication(tiedosto))
        return true;
    VirheAseta(VirheEiOhjelmaa, QStringLiteral("Tiedostolle ei löytynyt avaavaa ohjelmaa: ") + tiedosto);
    ErrorShow(virhekohta);
    return false;
}

void kirjoitusvirhe(const QString& tiedosto, const QString& virhekohta)
{
    VirheAseta(VirhePolkuTaiTiedosto, TiedostoVirheTeksti(VirhePolkuTaiTiedosto) + QStringLiteral(": ") + tiedosto);
    ErrorShow(virhekohta);
}

}  // namespace

QString OfficeTiedostoUusi(const QString& alku, const QString& pääte)
{
    return office::newDocumentPath(TulostusTilapäiskansio(), alku, pääte);
}

bool OfficeTiedostoAvaa(const QString& tiedosto, bool kirjoitettu, const QString& virhekohta)
{
    if (!kirjoitettu) {
        kirjoitusvirhe(tiedosto, virhekohta);
        return false;
    }
    return avaaTaiVirhe(tiedosto, virhekohta);
}

void AvaaWordissa(const QString& vientitiedosto)
{
    if (vientitiedosto.isEmpty())
        return;
    OdotusTeksti = QStringLiteral("Avaan tulosteen Wordissä");
    OdotaRuutuNäytä(10);
    avaaTaiVirhe(vientitiedosto, QStringLiteral("Virhe printer-lopetuksessa"));
    OdotaRuutuNäytä(90);
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(-1);
}

void AvaaExcelissä(const QString& /*vientitiedosto*/, const print::PrintDocument& dokumentti)
{
    OdotusTeksti = QStringLiteral("Avaan tulosteen Excelissä");
    OdotaRuutuNäytä(10);
    const QString kirja = OfficeTiedostoUusi(QStringLiteral("Tmp"), QStringLiteral(".xlsx"));
    if (kirja.isEmpty() || !TulosteTyökirjaksi(dokumentti, kirja)) {
        kirjoitusvirhe(kirja, QStringLiteral("Virhe ") + QString::number(VirhePolkuTaiTiedosto) +
                                  QStringLiteral(" tiedoston siirrossa Exceliin."));
    } else {
        OdotaRuutuNäytä(70);
        avaaTaiVirhe(kirja, QStringLiteral("Virhe 429 (ei voi luoda Excel-objektia). Tietokoneeseen ei ole asennettu "
                                           "Exceliä, joten tietoja ei voi siirtää Exceliin."));
    }
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(-1);
}

}  // namespace zelvo
