// Stepping through a slot and refreshing the browse window of a table.

#include "tietokanta_testikanta.h"

#include "core/huomautus.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_tietueet.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

// A maintenance form with its key field.
class TiliForm : public ui::Form {
public:
    TiliForm() : Form(QStringLiteral("TiliForm")) {}
    ui::Control& avainkenttä() { return addControl(ui::ControlKind::TextBox, QStringLiteral("Tilinro")); }
};

TEST(Selaus, SteppingStopsAtBothEnds)
{
    TietokantaTestikanta kanta;
    for (const char* nro : {"1910", "2000", "3000"})
        kanta.lisääRivi(QStringLiteral("Tilit"), {{QStringLiteral("Tilinro"), QString::fromLatin1(nro)}});
    TiliForm& lomake = ui::forms().create<TiliForm>();
    lomake.Load();
    ui::Control& avain = lomake.avainkenttä();
    int16_t suunta = SelaaEnsimmäinen;
    DbTableSelaa(&lomake, &avain, QStringLiteral("Tilinro"), TilitNro, suunta);
    EXPECT_EQ(avain.Text(), QStringLiteral("1910"));
    suunta = SelaaEdellinen;
    DbTableSelaa(&lomake, &avain, QStringLiteral("Tilinro"), TilitNro, suunta);
    EXPECT_EQ(avain.Text(), QStringLiteral("1910"));
    suunta = SelaaSeuraava;
    DbTableSelaa(&lomake, &avain, QStringLiteral("Tilinro"), TilitNro, suunta);
    EXPECT_EQ(avain.Text(), QStringLiteral("2000"));
    suunta = SelaaViimeinen;
    DbTableSelaa(&lomake, &avain, QStringLiteral("Tilinro"), TilitNro, suunta);
    suunta = SelaaSeuraava;
    DbTableSelaa(&lomake, &avain, QStringLiteral("Tilinro"), TilitNro, suunta);
    EXPECT_EQ(avain.Text(), QStringLiteral("3000"));
    EXPECT_EQ(suunta, SelaaSeuraava);
    ui::forms().release(lomake);
}

TEST(Selaus, EmptyTableAndEmptyFieldName)
{
    TietokantaTestikanta kanta;
    int16_t suunta = SelaaSeuraava;
    DbTableSelaa(nullptr, nullptr, QStringLiteral("Koodi"), TositelajiNro, suunta);
    EXPECT_EQ(suunta, -1);
    suunta = SelaaSeuraava;
    DbTableSelaa(nullptr, nullptr, QString(), TositelajiNro, suunta);
    ASSERT_EQ(kanta.ui.shown.size(), 2);
    EXPECT_EQ(kanta.ui.shown[0].text, QStringLiteral("Yhtään tietoa ei ole avattu tauluun tositelaji"));
    EXPECT_EQ(kanta.ui.shown[1].text, QStringLiteral("Taulun haussa kentän nimi tyhjä: DbTableSelaa"));
    EXPECT_EQ(suunta, SelaaSeuraava);
}

TEST(Selaus, DeleteRefreshesTheFirstVisibleBrowseWindowOrClosesAHiddenOne)
{
    TietokantaTestikanta kanta;
    QStringList kyselyt, suljetut;
    SelausKyselyUudelleenKoukku = [&](ui::Form& f) { kyselyt << f.Name(); };
    FormSuljeKoukku = [&](ui::Form& f) { suljetut << f.Name(); };
    ui::Form& muu = ui::forms().create<ui::Form>(QStringLiteral("Muu"));
    ui::Form& selaus = ui::forms().create<ui::Form>(QStringLiteral("SelausForm2"));
    ui::Form& toinen = ui::forms().create<ui::Form>(QStringLiteral("SelausForm3"));
    muu.Tag = QStringLiteral("Selaa tilit");
    selaus.Tag = QStringLiteral("Selaa Tilit");
    toinen.Tag = QStringLiteral("Selaa Tilit");
    for (ui::Form* f : {&muu, &selaus, &toinen})
        f->Show();
    kanta.lisääRivi(QStringLiteral("Tilit"), {{QStringLiteral("Tilinro"), QStringLiteral("1910")}});
    ASSERT_TRUE(TauluEnsimmäinen(TilitNro));
    ASSERT_TRUE(TauluPoista(TilitNro));
    EXPECT_EQ(kyselyt, QStringList{QStringLiteral("SelausForm2")});
    selaus.Hide();
    SelausPäivitä(QStringLiteral("Tilit"));
    EXPECT_EQ(suljetut, QStringList{QStringLiteral("SelausForm2")});
    SelausPäivitä(QStringLiteral("Tosite"));
    EXPECT_EQ(kyselyt.size() + suljetut.size(), 2);
    SelausKyselyUudelleenKoukku = nullptr;
    FormSuljeKoukku = nullptr;
    for (ui::Form* f : {&muu, &selaus, &toinen})
        ui::forms().release(*f);
}

}  // namespace
}  // namespace zelvo
