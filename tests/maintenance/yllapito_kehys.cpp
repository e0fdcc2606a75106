/*
 * Gives each maintenance test an opened company database and drives it the way a user and the
 * engine would. Setup installs the form and program-end hooks before opening the company, so that
 * code run during opening already meets them. Statements run on the shared Tietokanta connection,
 * while queries go through yritys.rivit. Question box answers are queued before the action that
 * opens the box, and shown messages are read afterwards from ui.
 */
#include "yllapito_kehys.h"

#include "Kenttakuvaus.h"
#include "core/kysymykset.h"
#include "database/avaus.h"
#include "database/lopetus.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "forms/kysymysruutu.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QLineEdit>
#include <sqlite3.h>

namespace zelvo::test {

void Yllapitokanta::SetUp()
{
    test::KenttäkuvausAlkutilaan();
    LomakeKehysAsenna();
    KysymysruutuAsenna();
    // The hook captures this fixture, so TearDown has to clear it before the object goes away.
    OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen&) { ++loppuja_; };
    yritys.ohjelmalleAvaa();
}

void Yllapitokanta::TearDown()
{
    ui::forms().reset();
    OhjelmanPäättymisKoukku = nullptr;
    yritys.ohjelmaltaSulje();
}

void Yllapitokanta::sql(const QString& lause)
{
    // A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_TRUE(Tietokanta->execute(lause)) << lause.toStdString() << ": " << jet::lastError().description.toStdString();
}

void Yllapitokanta::raaka(const QString& lause)
{
    char* virhe = nullptr;
    const int tulos = sqlite3_exec(Tietokanta->handle(), lause.toUtf8().constData(), nullptr, nullptr, &virhe);
    ASSERT_EQ(tulos, SQLITE_OK) << lause.toStdString() << ": " << (virhe ? virhe : "");
    // On success virhe is still null, which sqlite3_free accepts.
    sqlite3_free(virhe);
}

qlonglong Yllapitokanta::lukumäärä(const QString& taulu, const QString& ehto)
{
    return arvo(QStringLiteral("select count(*) from \"%1\"%2").arg(taulu, ehto.isEmpty() ? QString() : QStringLiteral(" where ") + ehto))
        .toLongLong();
}

QVariant Yllapitokanta::arvo(const QString& sqliteSql)
{
    const QList<QVariantList> rivit = yritys.rivit(sqliteSql);
    // No rows gives an invalid QVariant, which a caller such as lukumäärä turns into 0.
    return rivit.isEmpty() || rivit.first().isEmpty() ? QVariant() : rivit.first().first();
}

QString Yllapitokanta::sisältö()
{
    QString teksti;
    for (const QString& taulu : Tietokanta->tableNames()) {
        teksti += taulu + u'\n';
        // The fixed rowid order lets two dumps be compared as plain text.
        for (const QVariantList& rivi : yritys.rivit(QStringLiteral("select * from \"%1\" order by rowid").arg(taulu))) {
            for (const QVariant& solu : rivi)
                teksti += solu.toString() + u'|';
            teksti += u'\n';
        }
    }
    return teksti;
}

void Yllapitokanta::kirjoita(const QString& vastaus)
{
    // The answer is captured by value because the action runs after this method has returned.
    ui.modalActions.push_back([vastaus](QWidget&) {
        ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
        ruutu->control(QStringLiteral("KysymysruutuTieto"))->widgetAs<QLineEdit>()->setText(vastaus);
        ruutu->control(QStringLiteral("Ok"))->Click();
    });
}

void Yllapitokanta::avaaUudestaan()
{
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
}

bool Yllapitokanta::näytetty(const QString& alku) const
{
    for (const ui::MessageRequest& laatikko : ui.shown)
        if (laatikko.text.startsWith(alku))
            return true;
    return false;
}

}  // namespace zelvo::test
