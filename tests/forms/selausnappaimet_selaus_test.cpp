// F6 and F8 in a maintenance window's field: the dispatcher's own browse first, then the generic
// browse window opened, re-activated or opened anew; the group-name maintenance window.

#include "core/odota.h"
#include "database/taulut_tietueet.h"
#include "forms/ikkunaavaajat.h"
#include "forms/selausnappaimet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "ruudukot_tilit.h"

namespace zelvo::test {
namespace {

// A test hook stands in for the dispatcher and a test opener for the browse window, and both write
// down what reaches them. A key press goes through SelausNäppäin to the hook first: an answer of
// -1 ends the matter there, while 0 lets the generic window open or be activated again. The
// definition travels as one request text, kept in SelausParametrit, which the opener reads back to
// tag the window it makes. Hooks, openers and these texts are global, so SetUp installs or clears
// them and TearDown removes what captures the fixture.
constexpr int16_t F6 = 117;
constexpr int16_t F8 = 119;

// An open browse window: its tag is the identity of its definition.
class Selausikkuna : public KehysForm, public SelausruudunAktivointi {
public:
    Selausikkuna() : KehysForm(QStringLiteral("SelausForm2")) {}
    QStringList määritykset;
    // Filled when an open window is given a new definition; a window opened anew shows up in
    // avatut instead, so the two lists tell the cases apart.
    void AktivoiUusillaMäärityksillä(QString& määritys) override { määritykset << määritys; }
};

class Selausnäppäimet : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        // The base must run first, since it sets up the db that the new table is added to.
        RuudukkoKehys::SetUp();
        jet::TableDef t(QStringLiteral("Tositelaji"));
        t.appendField({QStringLiteral("Tositelaji"), jet::DataType::Text, 4});
        t.appendField({QStringLiteral("Tositelajin_nimi"), jet::DataType::Text, 50});
        ASSERT_TRUE(db->appendTableDef(t));
        SovellusToimintoKoukku = [this](QString& pyyntö) {
            // The copy is taken before the request is completed below, so pyynnöt holds each
            // request as it arrived.
            pyynnöt << pyyntö;
            const QString sana = toiminto(pyyntö);
            if (sana == QStringLiteral("Selruutu"))
                ToimintopyyntöAseta(pyyntö, QStringLiteral("Selruutu"), QStringLiteral("FetchToimintonro"), QStringLiteral("1"));
            // -1 means the dispatcher has done the browse itself, which here happens just for
            // "Selaa Tilit"; 0 leaves the work to the caller.
            return int16_t(sana == QStringLiteral("Selaa Tilit") ? -1 : 0);
        };
        IkkunanAvaajaRekisteröi(SelausruudunAvaaja, [this](const QStringList& argumentit) {
            avatut << argumentit.value(0);
            Selausikkuna& ikkuna = ui::forms().create<Selausikkuna>();
            ikkuna.Load();
            // The identity comes from the global and not from the argument, so SelausParametrit
            // must be set before the opener is called. The tag becomes for example "Selaa
            // Tositelaji".
            ikkuna.Tag = ToimintopyyntöArvo(SelausParametrit, QStringLiteral("Selruutu"), QStringLiteral("Yksilöintinimi"));
            ikkunat << &ikkuna;
        });
        SelausParametrit.clear();
        RyhmänimienYlläpitoPyyntö.clear();
    }
    void TearDown() override
    {
        // The hook and the openers capture this fixture or a test's local variables by reference,
        // so they must go before those objects die.
        SovellusToimintoKoukku = nullptr;
        IkkunanAvaajaRekisteröi(SelausruudunAvaaja, {});
        IkkunanAvaajaRekisteröi(RyhmänimienYlläpidonAvaaja, {});
        RuudukkoKehys::TearDown();
    }
    // Presses a key in a field of the given table and returns what is left of the key code: 0 when
    // it was used up, the same code when it passes on.
    int16_t paina(int16_t näppäin, const QString& taulu, int16_t modaali = 0)
    {
        auto rs = db->openRecordset(taulu);
        SelausNäppäin(näppäin, *rs, modaali);
        return näppäin;
    }
    static QString toiminto(const QString& pyyntö)
    {
        return ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"));
    }
    // The key is UTF-8 text because names such as Yksilöintinimi hold letters outside ASCII.
    QString selruutu(const QString& määritys, const char* avain)
    {
        return ToimintopyyntöArvo(määritys, QStringLiteral("Selruutu"), QString::fromUtf8(avain));
    }

    QStringList pyynnöt;
    QStringList avatut;
    // The windows are created in the form registry; these are plain pointers for looking at them,
    // also after one has been closed.
    QList<Selausikkuna*> ikkunat;
};

TEST_F(Selausnäppäimet, F6OnTheAccountsReachesTheDispatchersOwnBrowse)
{
    // The hook answers -1 for "Selaa Tilit", so the key is used up and no window opens.
    EXPECT_EQ(paina(F6, QStringLiteral("Tilit")), 0);
    ASSERT_EQ(pyynnöt.size(), 1);
    EXPECT_EQ(toiminto(pyynnöt[0]), QStringLiteral("Selaa Tilit"));
    EXPECT_TRUE(avatut.isEmpty());

    // The same table with the negative code gets the generic window, although the dispatcher would
    // have its own browse for it.
    EXPECT_EQ(paina(-F6, QStringLiteral("Tilit")), 0);
    ASSERT_EQ(avatut.size(), 1) << "-117 forces the generic window";
    EXPECT_EQ(selruutu(avatut[0], "Yksilöintinimi"), QStringLiteral("Selaa Tilit"));
}

TEST_F(Selausnäppäimet, F6OnOtherTablesOpensTheGenericBrowseWindowWithItsDefinition)
{
    EXPECT_EQ(paina(F6, QStringLiteral("Tositelaji")), 0);
    ASSERT_EQ(avatut.size(), 1);
    const QString& m = avatut[0];
    EXPECT_EQ(selruutu(m, "Otsikko"), QStringLiteral("Taulun Tositelaji selaus"));
    EXPECT_EQ(selruutu(m, "Kentät"), QStringLiteral("*"));
    EXPECT_EQ(selruutu(m, "Taulut"), QStringLiteral("Tositelaji"));
    // The form is table.field; the halves look alike because the table's first field bears the
    // table's name.
    EXPECT_EQ(selruutu(m, "Paluukentät"), QStringLiteral("Tositelaji.Tositelaji"));
    EXPECT_EQ(selruutu(m, "Yksilöintinimi"), QStringLiteral("Selaa Tositelaji"));
    EXPECT_EQ(selruutu(m, "LukittavatSarakkeet"), QStringLiteral("Tositelaji"));
    EXPECT_EQ(selruutu(m, "FetchToimintonro"), QStringLiteral("1")) << "the dispatcher completes the definition";
    EXPECT_EQ(toiminto(m), QStringLiteral("Selruutu"));
    // The global holds the completed text, with the dispatcher's addition, not the one first sent.
    EXPECT_EQ(SelausParametrit, m);
    // Neither the opening flag nor the busy pointer may be left on once the window is open.
    EXPECT_EQ(RuutuAvautumassa, 0);
    EXPECT_EQ(ui.pointer, ui::MousePointer::Normal);
}

TEST_F(Selausnäppäimet, SecondF6ReactivatesTheOpenWindowUnlessAModalOneIsAsked)
{
    paina(F6, QStringLiteral("Tositelaji"));
    ASSERT_EQ(ikkunat.size(), 1);
    // No second window is opened: the open one, known by its tag, receives the definition.
    paina(F6, QStringLiteral("Tositelaji"));
    EXPECT_EQ(avatut.size(), 1);
    ASSERT_EQ(ikkunat[0]->määritykset.size(), 1);
    EXPECT_EQ(selruutu(ikkunat[0]->määritykset[0], "Yksilöintinimi"), QStringLiteral("Selaa Tositelaji"));

    // A modal browse cannot reuse the open window, so that one is closed and a second is opened
    // with ModalForm set to 1.
    paina(F6, QStringLiteral("Tositelaji"), 1);
    EXPECT_FALSE(ikkunat[0]->isLoaded()) << "the open window closes";
    ASSERT_EQ(avatut.size(), 2);
    EXPECT_EQ(ToimintopyyntöArvo(avatut[1], QStringLiteral("Form"), QStringLiteral("ModalForm")), QStringLiteral("1"));
}

TEST_F(Selausnäppäimet, F8AsksTheTreeBrowseAndOtherKeysPass)
{
    // The request is sent and the key still comes back as F8, unlike F6, which turns to 0.
    EXPECT_EQ(paina(F8, QStringLiteral("Tositelaji")), F8);
    ASSERT_EQ(pyynnöt.size(), 1);
    EXPECT_EQ(toiminto(pyynnöt[0]), QStringLiteral("Puuselaus"));
    EXPECT_EQ(ToimintopyyntöArvo(pyynnöt[0], QStringLiteral("Puuselaus"), QStringLiteral("Taulu")),
              QStringLiteral("Tositelaji"));
    // 118, the key between the two, is returned as it was and adds no request to the one from F8.
    EXPECT_EQ(paina(118, QStringLiteral("Tositelaji")), 118);
    EXPECT_EQ(pyynnöt.size(), 1);
}

TEST_F(Selausnäppäimet, ReadyDefinitionsAndAMissingRecordset)
{
    SelausruutuAvaa(QStringLiteral("{Selruutu=[Yksilöintinimi=\"TulRajausform\"][Taulut=\"Tilit\"]}"));
    ASSERT_EQ(avatut.size(), 1);
    EXPECT_EQ(selruutu(avatut[0], "Taulut"), QStringLiteral("Tilit"));
    EXPECT_TRUE(pyynnöt.isEmpty()) << "a ready definition goes to no dispatcher";

    // With neither a recordset nor a definition the user gets a message and the number of opened
    // windows stays at 1.
    SelausruutuAvaa(nullptr, QString());
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.last().text, QStringLiteral("Virheellinen selausruudun kutsu"));
    EXPECT_EQ(avatut.size(), 1);
}

TEST_F(Selausnäppäimet, GroupNameWindowIsShownAgainOrOpenedOnTheRequest)
{
    QString pyyntö = QStringLiteral("{Ryhmänimet=[Nimitys=\"Tositeryhmien ylläpito\"][Taulu=\"Tositelaji\"]}");
    // No opener is registered yet at this point, so the call ends in the message.
    RyhmänimienYlläpitoAvaa(pyyntö);
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.last().text, ToimintoEiKäytettävissäTeksti) << "the window is not in this version yet";

    QStringList saatu;
    IkkunanAvaajaRekisteröi(RyhmänimienYlläpidonAvaaja, [&](const QStringList& a) { saatu = a; });
    RyhmänimienYlläpitoAvaa(pyyntö);
    EXPECT_EQ(saatu, QStringList{pyyntö});
    EXPECT_EQ(RyhmänimienYlläpitoPyyntö, pyyntö);

    saatu.clear();
    // The tag equals the request's Nimitys, which is how the open window is recognised; saatu
    // staying empty proves that the opener was not called.
    form().Tag = QStringLiteral("Tositeryhmien ylläpito");
    RyhmänimienYlläpitoAvaa(pyyntö);
    EXPECT_TRUE(saatu.isEmpty());
    EXPECT_TRUE(form().Visible()) << "the open window of the same group is shown";
    EXPECT_EQ(ui.pointer, ui::MousePointer::Normal);
}

}  // namespace
}  // namespace zelvo::test
