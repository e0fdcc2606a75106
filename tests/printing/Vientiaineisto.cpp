/*
 * Extends the print set-up with a company database and one sales table for the grid prints and
 * copies. The base set-up runs first and its tear-down last, so the database lives inside the
 * print state. Tests open recordsets on the table, queue an answer for the file name dialog before
 * the call that shows it, and read the written file back from the temporary folder.
 */
#include "Vientiaineisto.h"

#include "core/valitysmuuttujat.h"
#include "database/parametrivarasto.h"
#include "forms/tiedostonimidialogi.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QFile>

namespace zelvo::test {

void Vientiaineisto::SetUp()
{
    TulostusTesti::SetUp();
    VainEuroKäytössä = 0;
    KysymysPeruttu = 0;
    TiedostonimiDialogiAsenna();
    yritys = std::make_unique<Yritysaineisto>();
    jet::Database& kanta = yritys->kanta();
    ASSERT_TRUE(kanta.execute(QStringLiteral(
        "CREATE TABLE Myynnit (Yksilöinti LONG, Asiakas TEXT(50), Vienti_mk CURRENCY, Vienti_euro CURRENCY, "
        "Pvm DATETIME, Osuus DOUBLE)")));
    // Dates between # signs are month first: #12/1/2011# is 1 December. The rows cover a TAB in
    // text, a zero amount in marks, a negative amount and Null in the last two fields.
    const QStringList rivit{
        QStringLiteral("1, 'Mäki\tOy', 594.57, 100, #3/15/2011#, 0.25"),
        QStringLiteral("2, 'Harju', 0, 1234.5, #12/1/2011#, 12"),
        QStringLiteral("3, 'Oja', 0, -5, Null, Null"),
    };
    for (const QString& rivi : rivit)
        ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Myynnit VALUES (") + rivi + QStringLiteral(")")));
}

void Vientiaineisto::TearDown()
{
    VainEuroKäytössä = 0;
    for (const QString& avattu : ui.openedDocuments)
        QFile::remove(avattu);  // the documents handed on live in the per-user runtime folder
    yritys.reset();
    TulostusTesti::TearDown();
}

std::unique_ptr<jet::Recordset> Vientiaineisto::kysely(const QString& sql)
{
    auto tietue = yritys->kanta().openRecordset(sql);
    EXPECT_TRUE(tietue) << sql.toStdString();
    return tietue;
}

void Vientiaineisto::tiedostoksi(const QString& nimi)
{
    const QString polku = kansio.filePath(nimi);
    // The action is only queued here and runs when the dialog is up, so the path is captured by
    // value; the local would be gone by then.
    ui.modalActions.push_back([polku](QWidget&) {
        ui::Form& dialogi = *ui::forms().instance(TiedostonimiDialogiNimi);
        dialogi.control(QStringLiteral("TiedostonNimi"))->setText(polku);
        dialogi.control(QStringLiteral("Ok"))->Click();
    });
}

QByteArray Vientiaineisto::tiedosto(const QString& nimi) const
{
    QFile f(kansio.filePath(nimi));
    // A file that can't be opened gives the same empty result as an empty file, so compare against
    // expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace zelvo::test
