// The generic browse window on the company's tables: opening and re-use, the splits and column
// formats, the sort and filter lists, the keys, the linked fields and the right-click commands.

#include "selaus_kehys.h"

#include "core/luvut.h"
#include "core/valitysmuuttujat.h"
#include "database/parametrivarasto.h"
#include "database/selaus.h"
#include "database/taulut_tietueet.h"
#include "forms/popupvalikko.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTest>

namespace zelvo::test {
namespace {

using SelausForm2Testi = SelausKehys;

ui::Control& lista(SelausForm2& ikkuna, const char* nimi)
{
    return *ikkuna.control(QString::fromUtf8(nimi));
}

void valitse(SelausForm2& ikkuna, const char* listanNimi, const QString& teksti)
{
    ui::Control& l = lista(ikkuna, listanNimi);
    for (int i = 0; i < l.ListCount(); ++i)
        if (l.List(i) == teksti) {
            l.setListIndex(i);
            return;
        }
    ADD_FAILURE() << "no entry " << teksti.toStdString();
}

QStringList entries(ui::Control& l)
{
    QStringList kaikki;
    for (int i = 0; i < l.ListCount(); ++i)
        kaikki << l.List(i);
    return kaikki;
}

TEST_F(SelausForm2Testi, OpensOnceByIdentityAndAnIdenticalTextOnlyBringsItForward)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    EXPECT_TRUE(tilit->Visible());
    EXPECT_EQ(tilit->Caption(), QStringLiteral("Tilit"));
    EXPECT_EQ(tilit->Kyselyteksti(), QStringLiteral("Select Tilinro,Tilin_nimi,Vuosisaldo_euro from Tilit order by Tilinro"));
    EXPECT_EQ(tilit->tulos()->recordCount(), Yritysaineisto::Tilit().size());

    // The user's own sort stays when the same text comes again.
    valitse(*tilit, "LajitteluCombo", QStringLiteral("Tilin_nimi"));
    EXPECT_TRUE(tilit->Kyselyteksti().endsWith(QStringLiteral("order by Tilin_nimi")));
    tilit->Hide();
    EXPECT_EQ(avaa(tilimääritys()), tilit);
    EXPECT_TRUE(tilit->Visible());
    EXPECT_TRUE(tilit->Kyselyteksti().endsWith(QStringLiteral("order by Tilin_nimi")));
    EXPECT_EQ(selausikkunoita(), 1);

    // Another text of the same identity queries again with its sort, filter and fields.
    EXPECT_EQ(avaa(tilimääritys({{"Filtteri", "Tilinro>='3000'"}})), tilit);
    EXPECT_EQ(tilit->Kyselyteksti(),
              QStringLiteral("Select Tilinro,Tilin_nimi,Vuosisaldo_euro from Tilit where Tilinro>='3000' order by Tilinro"));
    EXPECT_EQ(huomautus(*tilit), QStringLiteral("Taulussa ") + QString::number(tilit->tulos()->recordCount()) + QStringLiteral(" kpl rivejä"));
    EXPECT_EQ(lista(*tilit, "Filtteriarvot").Caption(), QStringLiteral("Tilinro>='3000'"));

    // Another identity opens a second window.
    SelausForm2* viennit = avaa(määritys({{"Kentät", "*"}, {"Taulut", "Vienti"}, {"Yksilöintinimi", "Selaa Vienti"}}));
    ASSERT_TRUE(viennit);
    EXPECT_NE(viennit, tilit);
    EXPECT_EQ(viennit->Caption(), QStringLiteral("Selaa Vienti"));
    EXPECT_EQ(selausikkunoita(), 2);

    // A closed window's instance serves the next opening.
    viennit->Unload();
    EXPECT_EQ(avaa(määritys({{"Kentät", "*"}, {"Taulut", "Tosite"}, {"Yksilöintinimi", "Selaa Tosite"}})), viennit);
}

}  // namespace
}  // namespace zelvo::test
