// An analysis window is found and reported by the name it was opened under, also when the company
// name stands in front of its caption.

#include "AnalyysiTesti.h"
#include "Yritysaineisto.h"

#include "browse/analyysi/analyysiselaus.h"
#include "browse/analyysi/analyysiselausavaus.h"
#include "database/parametrivarasto.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/ui/FormRegistry.h"
#include "database/taulut_tietueet.h"

namespace zelvo::test {
namespace {

const QString Nimi = QStringLiteral("Pääkirjan_analyysiselaus");
const QString Osio = QStringLiteral("Analyysiselaus");

class AnalyysinNimiTest : public AnalyysiTesti {
protected:
    void SetUp() override
    {
        AnalyysiTesti::SetUp();
        yritys.ohjelmalleAvaa();
        // The value -1 turns the company name in captions on. It is a global, so TearDown sets it
        // back to 0 for the tests that follow.
        ForminOtsikkoonYrityksenNimi = -1;
        // Requests of other kinds are let through unrecorded, so nimet holds only the names
        // reported after a query has run.
        SovellusToimintoKoukku = [this](QString& pyyntö) {
            if (ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Alatoiminto")) == u"SqlKyselyTehty")
                nimet << ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Nimitys"));
            return int16_t(0);
        };
    }
    void TearDown() override
    {
        // The hook holds a pointer to this test, so it is removed before the forms are dropped.
        // The company is closed last, when no window uses it any more.
        SovellusToimintoKoukku = nullptr;
        ForminOtsikkoonYrityksenNimi = 0;
        AnalyysiTesti::TearDown();
        yritys.ohjelmaltaSulje();
    }
    static int ikkunoita()
    {
        int määrä = 0;
        // Windows are counted by type, because their captions vary with the company name.
        for (ui::Form* form : ui::forms().loaded())
            määrä += dynamic_cast<OmaAnalyysiselausformi*>(form) ? 1 : 0;
        return määrä;
    }

    Yritysaineisto yritys;
    QStringList nimet;
};

TEST_F(AnalyysinNimiTest, TheCompanyNameInTheCaptionDoesNotHideTheWindowFromItsName)
{
    QString parametrit;
    ToimintopyyntöAseta(parametrit, Osio, QStringLiteral("Nimitys"), Nimi);
    AnalyysiselausAvaa(QStringLiteral("select Tilinro, Tilin_nimi from Tilit order by Tilinro"), parametrit);
    ASSERT_EQ(ikkunoita(), 1);
    ui::Form* ikkuna = nullptr;
    for (ui::Form* form : ui::forms().loaded())
        if (dynamic_cast<OmaAnalyysiselausformi*>(form))
            ikkuna = form;
    EXPECT_EQ(ikkuna->Caption(), QStringLiteral("Testiyritys Oy: ") + Nimi);

    // The request is the same but the query is shorter. The name alone decides, so no second
    // window opens even though the caption now starts with the company.
    AnalyysiselausAvaa(QStringLiteral("select Tilinro from Tilit"), parametrit);
    EXPECT_EQ(ikkunoita(), 1) << "the open window gets the focus";

    // The statement grid's click on account 1910 narrows the open ledger analysis to it.
    ToimintopyyntöAseta(parametrit, Osio, QStringLiteral("Rajausarvot"), QStringLiteral("Tilit.tilinro\t=1910"));
    // Forgets the names from the opening, so the comparison below sees only the run caused by the
    // narrowing.
    nimet.clear();
    EXPECT_EQ(AnalyysiselausAutomaatti(parametrit), -1);
    // The value reaches the field as given, equals sign included, although the label is written
    // "tilinro" and the query has "Tilinro".
    EXPECT_EQ(ikkuna->control(QStringLiteral("TietoKenttä"), 1)->Text(), QStringLiteral("=1910"));
    EXPECT_EQ(nimet, QStringList{Nimi}) << "the dispatcher hears the analysis by its own name";
}

}  // namespace
}  // namespace zelvo::test
