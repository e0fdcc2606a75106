#include "maintenance/tarkastusajo.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/virhe.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "maintenance/tarkastuskierros.h"
#include "maintenance/tarkastusvaiheet.h"
#include "platform/jet/Database.h"

namespace zelvo {

namespace {

// Entries whose cost object holds the character of code 0 get an empty one.
bool LaskentakohteidenNollamerkit()
{
    OdotaRuutuNäytä(96);
    return Tietokanta->execute(QStringLiteral("UPDATE Vienti set Laskentakohde='' where instr(1,Laskentakohde,chr$(0))"));
}

void VirheIlmoita(Tarkastuskierros& kierros)
{
    if (kierros.virhe.number != jet::NoError)
        VirheAseta(kierros.virhe.number, kierros.virhe.description);
    ErrorShow(QStringLiteral("Virhe tarkastusajossa, virhekohta=") + Numerona(kierros.virhekohta));
}

}  // namespace

void Tarkastusajo()
{
    OdotusTeksti = QStringLiteral("Tarkastusajo (voi kestää 30 min.)");
    OdotaRuutuNäytä(1);
    Tarkastuskierros kierros;
    kierros.käsittelyvaluutta = int16_t(LukuAlusta(KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta")).toString()));
    OdotaRuutuNäytä(10);
    kierros.virhekohta = 200;

    const bool loppuun = TositetarkistuksetAja(kierros) && ReskontrakorjauksetAja(kierros) && VientitarkistuksetAja(kierros)
        && TilitarkistuksetAja(kierros) && kierros.vaihe(LaskentakohteidenNollamerkit);
    const bool virhe = !loppuun && !kierros.pysäytetty;
    if (virhe)
        VirheIlmoita(kierros);

    OdotaRuutuNäytä(99, 1);
    if (!kierros.raporttiLopeta()) {
        if (virhe)
            ViestiStop(QStringLiteral("Tarkastusajossa tuli virhe ja se keskeytettiin"));
        else
            VIESTI(QStringLiteral("Tarkastusajo suoritettu, ei ollut virheitä/ongelmallisia/korjattavia."));
    }
    OdotaRuutuNäytä(100, 1);
    OdotaRuutuNäytä(-1);
}

}  // namespace zelvo
