/*
 * Opens a shared test company through the program's own opening, installs the hooks that the
 * windows and the parameters dialog need, and drives that dialog by script. What a test does in a
 * modal window is queued before the window opens and runs while it is shown. Checks read the
 * Parametrit table with queries of their own, so they see what was stored and not what the dialog
 * displays. Boxes are recorded by the scripted services until a test collects their texts.
 */
#include "Parametrikanta.h"

#include "Fokusvahti.h"

#include "session/sovellustoiminto.h"
#include "database/avaus_palvelut.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kontrollikoukut.h"
#include "core/kysymykset.h"
#include "parameters/ParamForm.h"
#include "parameters/parametriasennus.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"

#include <gtest/gtest.h>

namespace zelvo::test {

// The order counts: the statement needs the open company, and the memo must be written before
// ParametritMuistiin takes the settings into use.
Parametrikanta::Parametrikanta()
{
    FokusvahtiAlkutilaan();
    yritys.ohjelmalleAvaa();
    // Saved by this version: no statements-book defaults come with every opening.
    sql(QStringLiteral("Update Parametrit set Parametrimemo='{Parametrit=[TalletettuVersiolla=\"%1\"]}'").arg(Ohjelmaversio));
    // Opening a company takes its settings into use, also those an earlier test saved for another.
    ParametritMuistiin();
    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    ParametritAsenna();
}

Parametrikanta::~Parametrikanta()
{
    // The windows go before the company closes, so no form is left over a closed database.
    ui::forms().reset();
    yritys.ohjelmaltaSulje();
}

void Parametrikanta::avaa(const std::function<void(ParamForm&)>& toiminta)
{
    // Pushed to the front, because vastaa appends its answers to the same queue. A test may thus
    // queue a password answer first and open the dialog afterwards: the dialog still gets its own
    // action.
    ui.modalActions.push_front([toiminta](QWidget&) { toiminta(ParamIkkuna()); });
    ParamIkkuna().FormAloitus();
}

void Parametrikanta::talleta(const std::function<void(ParamForm&)>& toiminta)
{
    avaa([toiminta](ParamForm& f) {
        toiminta(f);
        f.c(QStringLiteral("Ok")).Click();
    });
}

void Parametrikanta::vastaa(const QString& vastaus)
{
    // The prompt is looked up when the action runs, since it is not yet on the screen when the
    // answer is queued.
    ui.modalActions.push_back([vastaus](QWidget&) {
        ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
        ruutu->control(QStringLiteral("KysymysruutuTieto"))->setText(vastaus);
        ruutu->control(QStringLiteral("Ok"))->Click();
    });
}

QVariant Parametrikanta::kenttä(const QString& nimi)
{
    // A missing row and a field without a value both give an invalid QVariant, so memo() returns
    // an empty string for either.
    auto rivi = Tietokanta->openRecordset(QStringLiteral("Select [%1] from Parametrit").arg(nimi), jet::RecordsetType::Dynaset);
    if (!rivi || !rivi->hasCurrentRecord())
        return {};
    return rivi->value(0).value_or(QVariant());
}

QString Parametrikanta::memo()
{
    return kenttä(QStringLiteral("Parametrimemo")).toString();
}

void Parametrikanta::sql(const QString& lause)
{
    // A failed statement marks the test as failed but lets it go on. The Parametrit slot is put
    // back on its first row after every statement, whichever table the statement touched.
    EXPECT_TRUE(Tietokanta->execute(lause)) << lause.toStdString() << " " << jet::lastError().description.toStdString();
    TaulupaikanTietue(ParametritNro)->moveFirst();
}

QStringList Parametrikanta::viestit()
{
    QStringList tekstit;
    for (const ui::MessageRequest& r : ui.shown)
        tekstit << r.text;
    ui.shown.clear();
    return tekstit;
}

void Parametrikanta::sulkeminenKysyyEnnenHylkäystä(zelvo::ui::Form& ikkuna)
{
    // Earlier boxes are dropped, so the comparison below sees the closing question alone.
    viestit();
    ui.answers.push_back(zelvo::ui::MessageResult::No);
    // The result is 0 when a window stays open and -1 when the closing went through.
    EXPECT_EQ(KaikkiRuudutSulje(), 0);
    EXPECT_EQ(viestit(), QStringList{ikkuna.Caption() + QStringLiteral("- ruudussa olevaa tietoa on muutettu\r\n"
                                                                         "hylätäänkö muutos (=poistutaan tallentamatta)?")});
    ASSERT_TRUE(ikkuna.isLoaded());
    ui.answers.push_back(zelvo::ui::MessageResult::Yes);
    EXPECT_EQ(KaikkiRuudutSulje(), -1);
    EXPECT_FALSE(ikkuna.isLoaded());
}

QByteArray PnroTietue(const QByteArray& koodi, const QByteArray& toimipaikka)
{
    // A record is 218 bytes filled with spaces: the code takes bytes 13 to 17 and the post office
    // bytes 18 to 47. "TAMPERE" thus gets 23 spaces after it. Longer arguments are not cut and
    // would lengthen the record, so keep the code within 5 bytes and the name within 30.
    QByteArray t(218, ' ');
    t.replace(13, 5, koodi.leftJustified(5, ' '));
    t.replace(18, 30, toimipaikka.leftJustified(30, ' '));
    return t;
}

void Kirjoita(ParamForm& f, int kenttä, const QString& teksti)
{
    ui::Control& k = f.Syöttökenttä(kenttä);
    k.setText(teksti);
}

void Napsauta(ParamForm& f, const QString& nimi, int indeksi)
{
    f.c(nimi, indeksi).Click();
}

}  // namespace zelvo::test
