/*
 * Sets up and takes down the surroundings that the session tests run in. The constructor points
 * the program's global folder, database path and ending hook at this object, and with a database
 * also creates, upgrades and opens it. The helpers then change data through the open database, and
 * the destructor undoes the global settings. Because those are shared by the whole process, two of
 * these objects must not be alive at once.
 */
#include "sovellustoiminto_kanta.h"

#include "session/sovellustoiminto.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zelvo::test {

Yrityskanta::Yrityskanta(bool tietokanta) : edellinenKansio_(QDir::currentPath())
{
    QDir::setCurrent(kansio_.path());
    Käynnistyshakemisto = kansio_.path();
    Yrityshakemisto.clear();
    Tietokantatiedosto = kansio_.filePath(QStringLiteral("Zelvo.mdb"));
    TietokantaAuki = 0;
    // The hook holds a pointer to this object, so the destructor has to clear it.
    OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen& p) { päättymiset << p; };
    // Each box stays open a second, so that boxes in a row are never taken for a flood.
    ui.clockStepPerBox = 1;
    SovellusToimintoAsenna();
    if (!tietokanta)
        return;
    tiedosto(QStringLiteral("ZelvoKp.Dat"), "' definitions\r\nPVMMUOTO,dd.mm.yyyy\r\n");
    // The missing database is created; the next start upgrades it and restarts, after which the
    // upgraded file is opened with all its tables.
    ui.answers = {ui::MessageResult::Yes};
    TietokantaAvaa(0);
    TietokantaObjektiSulje();
    TietokantaAvaa(0);
    TietokantaJaTaulutAvaa();
    TietokantaAuki = -1;
    TaulupaikanTietue(ParametritNro)->moveFirst();
    // Creating and upgrading have left a restart, boxes and perhaps an unused answer behind; a
    // test must start with empty records.
    päättymiset.clear();
    ui.shown.clear();
    ui.answers.clear();
}

// The body runs before the members are destroyed: openers that point here are removed, the
// database is closed and the old working folder restored while the temporary folder still exists.
Yrityskanta::~Yrityskanta()
{
    for (const QString& nimi : tallennettavat_)
        IkkunanAvaajaRekisteröi(nimi, nullptr);
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    OhjelmanPäättymisKoukku = nullptr;
    QDir::setCurrent(edellinenKansio_);
}

void Yrityskanta::tiedosto(const QString& nimi, const QByteArray& sisältö) const
{
    QFile f(kansio_.filePath(nimi));
    f.open(QIODevice::WriteOnly);
    f.write(sisältö);
}

void Yrityskanta::sql(const QString& lause) const
{
    Tietokanta->execute(lause);
}

// The value goes into the statement as it stands, so a text must bring its own quotes. There is no
// condition, so every row of the table is set. The record in the table slot is then moved to the
// first row again.
void Yrityskanta::parametri(const QString& kenttä, const QString& arvo) const
{
    sql(QStringLiteral("Update Parametrit set ") + kenttä + QStringLiteral("=") + arvo);
    TaulupaikanTietue(ParametritNro)->moveFirst();
}

// The first arg call fills %1 and %2 together; each later one fills the lowest number left, so the
// order of the calls must follow the columns. Amounts are written with a decimal point whatever
// the locale, 12.5 as 12.50.
void Yrityskanta::tili(const QString& tilinro, const QString& nimi, int tyyppi, double lajittelu, double saldoMk,
                       double saldoEuro, const QString& verolomakekoodi, const QString& hakukoodi) const
{
    sql(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu, Vuosisaldo_mk, "
                       "Vuosisaldo_euro, Verolomakekoodi, Apu_hakukoodi) values ('%1', '%2', %3, %4, %5, %6, '%7', '%8')")
            .arg(tilinro, nimi)
            .arg(tyyppi)
            .arg(lajittelu, 0, 'f', 3)
            .arg(saldoMk, 0, 'f', 2)
            .arg(saldoEuro, 0, 'f', 2)
            .arg(verolomakekoodi, hakukoodi));
}

// A failed ASSERT leaves this helper only; the calling test is marked failed but goes on.
void Yrityskanta::lajitteluavain(const QString& tilinro, double avain) const
{
    auto tili = Tietokanta->openRecordset(QStringLiteral("select * from Tilit where Tilinro=?"), {tilinro});
    ASSERT_TRUE(tili && tili->hasCurrentRecord() && tili->edit());
    ASSERT_TRUE(tili->setValue(QStringLiteral("Tilinrolajittelu"), avain));
    ASSERT_TRUE(tili->update());
}

// The name is remembered so that the destructor can unregister the opener, which captures this
// object.
void Yrityskanta::tallennaAvaaja(const QString& nimi)
{
    tallennettavat_ << nimi;
    IkkunanAvaajaRekisteröi(nimi, [this, nimi](const QStringList& argumentit) { avatut << AvattuIkkuna{nimi, argumentit}; });
}

}  // namespace zelvo::test
