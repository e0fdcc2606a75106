#include "maintenance/kenttatulostus.h"

#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/print/TableData.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

print::TableData Taulukko(const QString& otsikko1, const QString& otsikko2)
{
    print::TableData taulukko;
    taulukko.columns = print::parseTableFormat(QStringLiteral("3500|5000"));
    taulukko.rows.push_back({otsikko1, otsikko2});
    return taulukko;
}

}  // namespace

namespace rakennetuloste {

void TaulunKentätEsikatseluun(const QString& taulu)
{
    if (taulu.isEmpty())
        return;
    const jet::TableSchema* määritys = Tietokanta ? Tietokanta->table(taulu) : nullptr;
    if (!määritys) {
        jet::fail(jet::ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(taulu));
        MoottorinVirheAseta();
        ErrorShow(QStringLiteral("Virhe taulun kenttien tulostuksessa"));
        return;
    }
    OdotusTeksti = QStringLiteral("Taulun kenttien tulostus");
    OdotaRuutuNäytä(1);
    QString otsikko = QStringLiteral("Taulun '") + taulu + QStringLiteral("' kenttien tulostus");
    QString alatunniste;
    if (VsPrinterAloita(otsikko, alatunniste, 0, 0, 0) != 0) {
        OdotaRuutuNäytä(-1);
        return;
    }
    print::TableData kentät = Taulukko(QStringLiteral("Kenttä"), QStringLiteral("Tyyppi"));
    for (const jet::FieldDef& kenttä : määritys->fields)
        kentät.rows.push_back({kenttä.name, KentänTyyppiteksti(kenttä)});
    VsPrinterTable(std::move(kentät));
    OdotaRuutuNäytä(60);
    print::TableData indeksit = Taulukko(QStringLiteral("Indeksikentän nimi"), QStringLiteral("Kentät"));
    for (const jet::IndexDef& indeksi : määritys->indexes)
        indeksit.rows.push_back({indeksi.name, indeksi.fieldsText().replace(u';', u',')
                                                   + (indeksi.primary ? QStringLiteral(" (pääavain)") : QString())});
    VsPrinterTable(std::move(indeksit));
    OdotaRuutuNäytä(-1);
    VsPrinterLoppu();
}

}  // namespace rakennetuloste

}  // namespace zelvo
