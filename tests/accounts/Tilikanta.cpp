#include "Tilikanta.h"
#include "Fokusvahti.h"
#include "Kenttakuvaus.h"

#include "accounts/TiliForm.h"
#include "accounts/tiliasennus.h"
#include "session/sovellustoiminto.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/paivitys.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zelvo::test {

Tilikanta::Tilikanta(const Asetukset& asetukset)
{
    KenttäkuvausAlkutilaan();
    FokusvahtiAlkutilaan();
    if (asetukset.vanhaYksilöivä) {
        jet::Database& kanta = yritys.kanta();
        jet::IndexDef vanha;
        vanha.name = QStringLiteral("Tilinrolajittelu");
        vanha.fields = {jet::IndexField{QStringLiteral("Tilinrolajittelu")}};
        vanha.primary = true;
        EXPECT_TRUE(kanta.deleteIndex(QStringLiteral("Tilit"), vanha.name));
        EXPECT_TRUE(kanta.appendIndex(QStringLiteral("Tilit"), vanha));
    }
    if (asetukset.aineisto)
        asetukset.aineisto(yritys);
    yritys.sulje();

    QDir::setCurrent(yritys.kansio());
    Käynnistyshakemisto = yritys.kansio();
    Tietokantatiedosto = yritys.polku();
    EXPECT_TRUE(TietokantaJaTaulutAvaa());
    // The fields of the later versions, as the program's start-up adds them.
    EXPECT_TRUE(UusiRakenneVersioaskelin(QString()));
    TietokantaAuki = -1;
    // The company's VAT rates: 24 % to 2939, 14 % to 1763 and 10 % to 2870.
    sql(QStringLiteral("Update Parametrit set Alv_määritykset='24,2939\t14,1763\t10,2870\t'"));
    if (asetukset.saldotNäkyvät)
        sql(QStringLiteral("Update Parametrit set Mk_käytössä=True, Parametrimemo="
                           "'{Tilien_ylläpito=[Näytä_tilin_saldo=\"-1\"][Tilin_saldo_voidaan_muuttaa=\"-1\"]}'"));
    TaulupaikanTietue(ParametritNro)->moveFirst();
    EuroKäytössä = -1;
    MkKäytössä = asetukset.saldotNäkyvät ? -1 : 0;
    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    TilitAsenna();
    UusiTili = 0;
}

Tilikanta::~Tilikanta()
{
    ui::forms().reset();
    UusiTili = 0;
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
}

TiliForm& Tilikanta::avaa(const QString& tilinro)
{
    TiliForm& ikkuna = TiliIkkuna();
    ikkuna.FormAloitus();
    ikkuna.TietoKenttä(0).setText(tilinro);
    ikkuna.TiliRuutuTilinhaku();
    return ikkuna;
}

QVariant Tilikanta::arvo(const QString& tilinro, const QString& kenttä)
{
    auto rivi = Tietokanta->openRecordset(QStringLiteral("Select [%1] from Tilit where Tilinro='%2'").arg(kenttä, tilinro),
                                          jet::RecordsetType::Dynaset);
    if (!rivi || !rivi->hasCurrentRecord())
        return {};
    const QVariant arvo = rivi->value(0).value_or(QVariant());
    // Amounts of money as plain numbers.
    return arvo.typeName() == QByteArrayLiteral("zelvo::Currency") ? QVariant(KenttäArvo(arvo).toDouble()) : arvo;
}

void Tilikanta::sql(const QString& lause)
{
    EXPECT_TRUE(Tietokanta->execute(lause)) << lause.toStdString() << " " << jet::lastError().description.toStdString();
}

QStringList Tilikanta::viestit()
{
    QStringList tekstit;
    for (const ui::MessageRequest& r : ui.shown)
        tekstit << r.text;
    ui.shown.clear();
    return tekstit;
}

}  // namespace zelvo::test
