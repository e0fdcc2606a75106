/*
 * Keeps a test company open for the life of one object: the constructor opens it for the program
 * and the destructor closes it. Statements go two ways, sql() through the program's own execute,
 * which takes dates such as #3/1/2011#, and rivit() and arvo() straight to the SQLite handle.
 * lasku() uses both, inserting an entry and reading its key back. A failing statement is reported
 * as a test failure, but the helper still goes on and returns what it has.
 */
#include "Kirjauskanta.h"

#include "Sisarkanta.h"

#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <sqlite3.h>

namespace zelvo::test {

Kirjauskanta::Kirjauskanta()
{
    yritys.ohjelmalleAvaa();
}

Kirjauskanta::~Kirjauskanta()
{
    yritys.ohjelmaltaSulje();
}

void Kirjauskanta::sql(const QString& lause)
{
    EXPECT_TRUE(Tietokanta->execute(lause)) << lause.toStdString();
}

QList<QVariantList> Kirjauskanta::rivit(const QString& sqliteSql)
{
    QString virhe;
    const QList<QVariantList> tulos = SqliteRivit(Tietokanta->handle(), sqliteSql, &virhe);
    EXPECT_TRUE(virhe.isEmpty()) << virhe.toStdString();
    return tulos;
}

QVariant Kirjauskanta::arvo(const QString& sqliteSql)
{
    const QList<QVariantList> tulos = rivit(sqliteSql);
    // A query without rows gives an invalid QVariant, which reads as 0 once it is converted to a
    // number.
    return tulos.isEmpty() || tulos.first().isEmpty() ? QVariant() : tulos.first().first();
}

void Kirjauskanta::asetus(const QString& osio, const QString& avain, const QString& arvo)
{
    QString a = arvo;
    EXPECT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), osio, avain, a));
}

qint64 Kirjauskanta::lasku(const QString& tilinro, const QString& asnro, double euro, int tyyppi)
{
    // The marks are rounded to whole pennies: 124 euros x 594,573 = 73727,05, which is rounded and
    // divided by 100 to 737,27.
    sql(QStringLiteral("Insert into Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vienti_mk, Saldoreskontratyyppi, "
                       "Saldoreskontratila, Saldoreskontra_asnro, Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro, "
                       "Viennin_tyyppi) values ('M', 100, #3/1/2011#, '%1', %2, %3, %4, 1, '%5', 0, 0, 0)")
            .arg(tilinro)
            .arg(euro)
            .arg(std::round(euro * 594.573) / 100)
            .arg(tyyppi)
            .arg(asnro));
    // The new entry is found by the highest key, so no other insert may come between.
    const qint64 yksilöinti = arvo(QStringLiteral("select max(Yksilöinti) from Vienti")).toLongLong();
    // An invoice entry points at itself; a payment carries its invoice's key in this same column.
    sql(QStringLiteral("Update Vienti set Saldoreskontratos_yksilöinti=Yksilöinti where Yksilöinti=%1").arg(yksilöinti));
    return yksilöinti;
}

QStringList Kirjauskanta::viestit()
{
    QStringList tekstit;
    for (const ui::MessageRequest& r : ui.shown)
        tekstit << r.text;
    ui.shown.clear();
    return tekstit;
}

Tositetila Kirjauskanta::uusiTosite(const QString& pvm, const QString& numero)
{
    Tositetila tila;
    UusiTositeTila(tila, false);
    tila.tositelaji = QStringLiteral("M");
    tila.tositenumero = numero;
    tila.pvm = pvm;
    return tila;
}

Vientisyöttö Kirjauskanta::syöttö(const QString& tilinro, const QString& mk, const QString& euro,
                                   const QString& alvProsentti, int alvValinta)
{
    Vientisyöttö s;
    s.tilinro = tilinro;
    s.mk = mk;
    s.euro = euro;
    s.alvProsentti = alvProsentti;
    s.alvValinta = alvValinta;
    return s;
}

}  // namespace zelvo::test
