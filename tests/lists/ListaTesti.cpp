#include "ListaTesti.h"

#include "lists/listaajo.h"
#include "lists/listamaaritys.h"
#include "lists/tktulostus.h"

#include "core/kaannokset.h"
#include "database/kaava.h"
#include "database/kenttamaaritykset.h"
#include "database/parametrivarasto.h"
#include "database/taulut_tietueet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "printing/sivutapahtumat.h"
#include "printing/taulukkotulostus.h"

#include <QFile>
#include <QStringEncoder>

namespace zelvo::test {

void ListaTesti::SetUp()
{
    ASSERT_TRUE(kansio.isValid());
    alkuperäinenKansio = QDir::currentPath();
    QDir::setCurrent(kansio.path());
    OptioKaavatKäyttöön();
    MkKäytössä = 0;
    EuroKäytössä = -1;
    KenttäOletusAvaimet.fill(QString());
    KenttäOletusMääritykset.fill(QString());
    TulostusEsiasetukset.clear();
    TulostusKesken = 0;
    TulostusTiedostoParametrit.clear();
    VsPrinterEiAlaotsikkoMuillesivuille = 0;
    SarakeattribuutitTyhjennä();
    SovellusToimintoKoukku = [this](QString& pyyntö) -> int16_t {
        // The formula evaluator asks for variables by name; those are not the engine's requests.
        if (ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto")) ==
            QStringLiteral("Muuttuja"))
            return 0;
        pyynnöt << pyyntö;
        return vastaa ? vastaa(pyyntö) : 0;
    };
}

void ListaTesti::TearDown()
{
    SovellusToimintoKoukku = nullptr;
    ListanVaiheetAseta(nullptr);
    TekstiKäännä(QStringLiteral("TOIMINTOTYHJENNÄ"));
    QDir::setCurrent(alkuperäinenKansio);
}

void ListaTesti::kirjoita(const QString& nimi, const QStringList& rivit)
{
    QFile tiedosto(kansio.filePath(nimi));
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    QStringEncoder koodaus("windows-1252");
    for (const QString& rivi : rivit) {
        tiedosto.write(koodaus.encode(rivi));
        tiedosto.write("\r\n");
    }
}

QStringList ListaTesti::näytetyt() const
{
    QStringList tekstit;
    for (const auto& ruutu : ui.shown)
        tekstit << ruutu.text;
    return tekstit;
}

}  // namespace zelvo::test
