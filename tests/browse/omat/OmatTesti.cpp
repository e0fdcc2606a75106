/*
 * Builds the state in which the user-form tests run and offers them small helpers for files,
 * message boxes and stored rows. SetUp opens the company first, because the table and its rows are
 * then created through the global Tietokanta. The module and variable tables are global too, so
 * they are emptied before a test body starts. TearDown resets the forms while the company is still
 * open, then closes it and clears the hooks, so that no callback outlives its test.
 */
#include "OmatTesti.h"

#include "browse/omat/ohjelmamuuttujat.h"
#include "browse/omat/skripti_ikkuna.h"
#include "browse/omat/ohjelmointikieli.h"
#include "browse/omat/omatasennus.h"
#include "database/kaava.h"
#include "database/kaava_koukut.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

void OmatTesti::SetUp()
{
    yritys.ohjelmalleAvaa();
    jet::TableDef asiakkaat(QStringLiteral("Asiakkaat"));
    asiakkaat.appendField({QStringLiteral("Asnro"), jet::DataType::Long});
    asiakkaat.appendField({QStringLiteral("Nimi"), jet::DataType::Text, 30});
    asiakkaat.appendField({QStringLiteral("Kaupunki"), jet::DataType::Text, 80});
    asiakkaat.appendField({QStringLiteral("Saldo"), jet::DataType::Currency});
    asiakkaat.appendField({QStringLiteral("Kerroin"), jet::DataType::Double});
    asiakkaat.appendField({QStringLiteral("Eräpäivä"), jet::DataType::Date});
    asiakkaat.appendField({QStringLiteral("Luontipvm"), jet::DataType::Date});
    asiakkaat.appendField({QStringLiteral("Muutospvm"), jet::DataType::Date});
    asiakkaat.appendField({QStringLiteral("Lisätiedot"), jet::DataType::Memo});
    asiakkaat.appendField({QStringLiteral("Muistio2"), jet::DataType::Memo});
    asiakkaat.appendIndex({QStringLiteral("Asnro"), {{QStringLiteral("Asnro")}}, true});
    ASSERT_TRUE(Tietokanta->appendTableDef(asiakkaat)) << jet::lastError().description.toStdString();
    // Number 3 is left out, so asiakas(3, ...) gives an invalid value. Eräpäivä is filled only for
    // customer 1 and Kerroin only for customer 2.
    for (const char* rivi : {"insert into Asiakkaat (Asnro, Nimi, Kaupunki, Saldo, Eräpäivä) values (1, 'Alfa', 'Helsinki', 10, #02/15/2011#)",
                             "insert into Asiakkaat (Asnro, Nimi, Kaupunki, Saldo, Kerroin) values (2, 'Beta', 'Oulu', 20.5, 0.125)",
                             "insert into Asiakkaat (Asnro, Nimi, Kaupunki, Saldo) values (4, 'Delta', 'Oulu', 5)"})
        ASSERT_TRUE(Tietokanta->execute(QString::fromUtf8(rivi))) << jet::lastError().description.toStdString();
    ASSERT_TRUE(TaulutKerää());
    OmatLomakkeetAsenna();
    OptioKaavatKäyttöön();
    OhjelmaModulitTyhjennä();
    OhjelmaMuuttujatTyhjennä();
}

void OmatTesti::TearDown()
{
    ui::forms().reset();
    yritys.ohjelmaltaSulje();
    SkriptiIkkunatKoukku = nullptr;
    SkriptimuuttujaKoukku = nullptr;
    FormTietoKysyKoukku = nullptr;
    FormKontrolliArvoKoukku = nullptr;
}

QString OmatTesti::kirjoita(const QString& nimi, const QStringList& rivit)
{
    // The name is resolved against the current directory, so the company must be open before this
    // is called. Characters outside Latin-1 do not survive toLatin1, and the last line gets no
    // line end.
    QFile tiedosto(QDir::current().filePath(nimi));
    EXPECT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write(rivit.join(QStringLiteral("\r\n")).toLatin1());
    return nimi;
}

QStringList OmatTesti::viestit()
{
    QStringList tekstit;
    for (const ui::MessageRequest& r : ui.shown)
        tekstit.append(r.text);
    ui.shown.clear();
    return tekstit;
}

QVariant OmatTesti::asiakas(int asnro, const QString& kenttä)
{
    // A missing customer and a field that yields no value both come back as an invalid QVariant,
    // so a test cannot tell them apart.
    auto rivit = Tietokanta->openRecordset(QStringLiteral("select * from Asiakkaat where Asnro = ?"), {asnro});
    if (!rivit || rivit->eof())
        return {};
    return rivit->value(kenttä).value_or(QVariant());
}

}  // namespace zelvo::test
