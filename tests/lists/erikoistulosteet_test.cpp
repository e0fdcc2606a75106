#include "AjoTesti.h"
#include "Yritysaineisto.h"

#include "lists/tktulostus.h"

#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "printing/tulostustyo.h"

namespace zelvo::test {

namespace {

const QString Toiminto = QStringLiteral("Toiminto");
const QString Tulostus = QStringLiteral("Tulostus");

QString arvo(const QString& pyyntö, const QString& osio, const QString& avain)
{
    return ToimintopyyntöArvo(pyyntö, osio, avain);
}

QString perustoiminto(const QString& pyyntö) { return arvo(pyyntö, Toiminto, QStringLiteral("Perustoiminto")); }

}  // namespace

class SpecialPrintTest : public AjoTesti {
protected:
    void SetUp() override
    {
        AjoTesti::SetUp();
        kirjoita(QStringLiteral("Valinta.Lis"),
                 {QStringLiteral("OTSIKKO=\"Päiväkirja\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro,Pvm"),
                  QStringLiteral("TAULU=\"Tosite,Vienti\""), QStringLiteral("JÄRJESTYSVALINNAT=\"Pvm,Tositenro\""),
                  QStringLiteral("TULERIKOISLISTA=\"päiväkirja\""), QStringLiteral("TULRAJAUSFORMI=\"Kirjanpito\""),
                  QStringLiteral("maxsaldovalintalkm=1")});
        kirjoita(QStringLiteral("Koko.Lis"),
                 {QStringLiteral("OTSIKKO=\"Tililuettelo\""), QStringLiteral("TAULU=\"Tilit\""),
                  QStringLiteral("TULOSTUSKENTÄT=Tilinro;Otsikko=\"Tili\",Tilin_nimi"),
                  QStringLiteral("TULOSTUSEHTO=\"Tyyppi=-1\""), QStringLiteral("JÄRJESTYS=\"Tilinro\""),
                  QStringLiteral("TULERIKOISLISTA=\"tililuettelo\"")});
        kirjoita(QStringLiteral("Kortit.Lis"),
                 {QStringLiteral("OTSIKKO=\"Tilikortit\""), QStringLiteral("TAULU=\"Tilit\""),
                  QStringLiteral("TULOSTUSKENTÄT=Tilinro,Tilin_nimi"), QStringLiteral("TULERIKOISKÄSITTELY=\"tilikortti\"")});
        // Three accounts of the fixture company, in number order.
        vaiheet->kysely = [this](ListaAjo& ajo) -> std::unique_ptr<jet::Recordset> {
            return aineisto.kanta().openRecordset(QStringLiteral("select ") + ajo.kysely.kentät +
                                                      QStringLiteral(" from Tilit where Tilinro in "
                                                                     "('1700','1910','3000') order by Tilinro"),
                                                  jet::RecordsetType::Dynaset);
        };
    }

    Yritysaineisto aineisto;
};

struct BreakOffCase {
    const char* suoritettu;
    const char* keskeytetty;
    bool tulostuu;
};

class SelectionAnswerTest : public SpecialPrintTest, public ::testing::WithParamInterface<BreakOffCase> {};

TEST_P(SelectionAnswerTest, BrokenOffSelectionSkipsOnlyThatFile)
{
    int valinnat = 0;
    vastaa = [&](QString& pyyntö) -> int16_t {
        if (perustoiminto(pyyntö) == QStringLiteral("TulRajausFormi")) {
            const bool ensimmäinen = ++valinnat == 1;
            ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("TulrajausSuoritettu"),
                                ensimmäinen ? QString::fromUtf8(GetParam().suoritettu) : QStringLiteral("2"));
            ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Keskeytetty"),
                                ensimmäinen ? QString::fromUtf8(GetParam().keskeytetty) : QStringLiteral("0"));
        }
        return -1;
    };
    QString tiedostot = QStringLiteral("Valinta.Lis/Valinta.Lis");
    EXPECT_EQ(TkTulostus(tiedostot), 0);
    int kokolistat = 0;
    for (const QString& pyyntö : pyynnöt)
        kokolistat += perustoiminto(pyyntö) == QStringLiteral("TulErikoiskäsittely");
    EXPECT_EQ(kokolistat, GetParam().tulostuu ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, SelectionAnswerTest,
                         ::testing::Values(BreakOffCase{"2", "0", true}, BreakOffCase{"3", "", false},
                                           BreakOffCase{"", "-1", false}));

TEST_F(SpecialPrintTest, SelectionRequestCarriesTheDefinitionAndItsAnswersSetTheJob)
{
    vastaa = [](QString& pyyntö) -> int16_t {
        if (perustoiminto(pyyntö) == QStringLiteral("TulRajausFormi")) {
            ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Otsikko"), QStringLiteral("Päiväkirja 2011"));
            ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("TulVaakatasossa"), QStringLiteral("-1"));
            ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Tulostusvalinta"), QStringLiteral("0"));
        }
        return -1;
    };
    TulostusEsiasetukset = QStringLiteral("{Tulostus=[EhdotonTulEhto0=\"Vienti.Tilinro='1910'\"]}");
    QString tiedosto = QStringLiteral("Valinta.Lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0);
    ASSERT_EQ(pyynnöt.size(), 2);
    const QString& valinta = pyynnöt[0];
    EXPECT_EQ(arvo(valinta, Tulostus, QStringLiteral("EhdotonTulEhto0")), QStringLiteral("Vienti.Tilinro='1910'"))
        << "the presets reach the report";
    const QList<std::tuple<QString, QString, QString>> odotetut{
        {Toiminto, "Perustoiminto", "TulRajausFormi"},      {Tulostus, "Määritysfile", "Valinta.Lis"},
        {Toiminto, "Tulrajausformi", "Kirjanpito"},         {Toiminto, "Tulostusnimi", "päiväkirja"},
        {Toiminto, "TulKentät", "Tilinro,Pvm"},             {Toiminto, "TulTaulu", "Tosite,Vienti"},
        {Toiminto, "TulEhto", ""},                          {Toiminto, "TulJärjestys", ""},
        {Tulostus, "Otsikko", "Päiväkirja"},                {Tulostus, "Järjestyskysymys", "-1"},
        {Tulostus, "Järjestysvalinnat", "Pvm,Tositenro"},   {"Tulostusmäärityksiä", "TulVaakatasossa", " 0"}};
    for (const auto& [osio, avain, odotettu] : odotetut)
        EXPECT_EQ(arvo(valinta, osio, avain), odotettu) << avain.toStdString();

    const QString& kokolista = pyynnöt[1];
    EXPECT_EQ(perustoiminto(kokolista), QStringLiteral("TulErikoiskäsittely"));
    EXPECT_EQ(arvo(kokolista, Toiminto, QStringLiteral("TulostuksenAloitus")), QStringLiteral("-1"));
    EXPECT_TRUE(arvo(kokolista, Toiminto, QStringLiteral("Otsikko")).isEmpty()) << "the window's answers stand";
    ASSERT_EQ(esikatsellut.size(), 1);
    EXPECT_TRUE(sivunTeksti(1).contains(QStringLiteral("Päiväkirja 2011")));
    EXPECT_EQ(esikatsellut[0]->pages()[0].width > esikatsellut[0]->pages()[0].height, true) << "landscape";
}

TEST_F(SpecialPrintTest, RefusedSelectionAndSelectionWithoutReportAreFaultyDefinitions)
{
    QString tiedosto = QStringLiteral("Valinta.Lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0);
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Virheellinen tulostusmääritys")});

    ui.shown.clear();
    vastaa = [](QString&) -> int16_t { return -1; };
    kirjoita(QStringLiteral("Vajaa.Lis"), {QStringLiteral("TULRAJAUSFORMI=\"Kirjanpito\"")});
    tiedosto = QStringLiteral("Vajaa.Lis");
    TkTulostus(tiedosto);
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Virheellinen tulostusmääritys")});
    EXPECT_TRUE(esikatsellut.isEmpty());
}

TEST_F(SpecialPrintTest, WholeListRequestCarriesTheQueryParts)
{
    vastaa = [](QString&) -> int16_t { return -1; };
    QString tiedostot = QStringLiteral("Koko.Lis/Koko.Lis");
    EXPECT_EQ(TkTulostus(tiedostot), 0);
    ASSERT_EQ(pyynnöt.size(), 2);
    const QString& pyyntö = pyynnöt[0];
    const QList<std::tuple<QString, QString, QString>> odotetut{
        {Toiminto, "Perustoiminto", "TulErikoiskäsittely"},
        {Toiminto, "Tulostusnimi", "tililuettelo"},
        {Toiminto, "TulKentät", "Tilinro as [Tili],Tilin_nimi"},
        {Toiminto, "TulTaulu", "Tilit"},
        {Toiminto, "TulEhto", " where Tyyppi=-1"},
        {Toiminto, "TulRyhmittely", ""},
        {Toiminto, "TulJärjestys", " order by Tilinro"},
        {Toiminto, "Otsikko", "Tililuettelo"},
        {Toiminto, "TulVaakatasossa", "-1"},
        {Toiminto, "Tulostuslaite", "0"},
        {Toiminto, "TulostuksenAloitus", "-1"},
        {Tulostus, "EiHuomautustaJosEiTulostettavia", "-1"}};
    for (const auto& [osio, avain, odotettu] : odotetut)
        EXPECT_EQ(arvo(pyyntö, osio, avain), odotettu) << avain.toStdString();
    ASSERT_EQ(esikatsellut.size(), 1);
    EXPECT_EQ(esikatsellut[0]->pageCount(), 2);
}

TEST_F(SpecialPrintTest, PerRecordRequestsHoldOnlyTheRecordAndNoEmptyPageFollowsTheLast)
{
    vastaa = [](QString& pyyntö) -> int16_t {
        ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Sivunsiirto"), QStringLiteral("-1"));
        ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Loppuyhteenveto"), QStringLiteral("-1"));
        return -1;
    };
    TulostusEsiasetukset = QStringLiteral("{Tulostus=[Oma=\"x\"]}");
    QString tiedosto = QStringLiteral("Kortit.Lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0);
    const QString alku = QStringLiteral("{Toiminto=[Perustoiminto=\"TulErikoiskäsittely\"][Tulostusnimi=\"tilikortti\"]}");
    EXPECT_EQ(pyynnöt,
              (QStringList{QStringLiteral("{Toiminto=[Perustoiminto=\"TulErikoiskäsittely\"][Tulostusnimi=\"tilikortti\"]"
                                          "[TulostuksenAloitus=\"-1\"]}"
                                          "{Muuttuja=[Tilinro=\"1700\"][Tilin_nimi=\"Myyntisaamiset\"]}"),
                           alku + QStringLiteral("{Muuttuja=[Tilinro=\"1910\"][Tilin_nimi=\"Pankkitili\"]}"),
                           alku + QStringLiteral("{Muuttuja=[Tilinro=\"3000\"][Tilin_nimi=\"Myynti\"]}"),
                           alku + QStringLiteral("{Tulostus=[SuoritaLoppuyhteenveto=\"-1\"]}")}));
    ASSERT_EQ(esikatsellut.size(), 1);
    EXPECT_EQ(esikatsellut[0]->pageCount(), 3) << "a page per record and no empty page after the last";
}

TEST_F(SpecialPrintTest, KeptParameterTextCarriesPresetsAndEarlierAnswers)
{
    vastaa = [](QString& pyyntö) -> int16_t {
        ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Vastattu"), QStringLiteral("-1"));
        return -1;
    };
    TulostusEsiasetukset = QStringLiteral("{Tulostus=[ÄläTyhjennäParametrimuuttujaa=\"-1\"][Oma=\"x\"]}");
    QString tiedosto = QStringLiteral("Kortit.Lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0);
    ASSERT_EQ(pyynnöt.size(), 3) << "no final summary was asked for";
    EXPECT_EQ(arvo(pyynnöt[0], Tulostus, QStringLiteral("Oma")), QStringLiteral("x"));
    EXPECT_TRUE(arvo(pyynnöt[0], Tulostus, QStringLiteral("Vastattu")).isEmpty());
    EXPECT_EQ(arvo(pyynnöt[1], Tulostus, QStringLiteral("Vastattu")), QStringLiteral("-1"));
    EXPECT_EQ(arvo(pyynnöt[2], QStringLiteral("Muuttuja"), QStringLiteral("Tilinro")), QStringLiteral("3000"));
}

TEST_F(SpecialPrintTest, PresetWithAnApostropheStaysOneTextLiteral)
{
    ASSERT_TRUE(aineisto.kanta().execute(QStringLiteral("update Tilit set Tilin_nimi = 'O''Brien' where Tilinro = '1910'")))
        << jet::lastError().description.toStdString();
    vastaa = [](QString&) -> int16_t { return -1; };
    qint64 löydetyt = -1;
    vaiheet->kysely = [&](ListaAjo& ajo) -> std::unique_ptr<jet::Recordset> {
        for (const ListanKenttä& kenttä : ajo.kentät.kentät) {
            if (!kenttä.esiarvoMistä.isEmpty())
                ajo.kysely.ehto += QStringLiteral(" and ") + kenttä.lauseke + QStringLiteral(">=") +
                                   kenttä.esiarvoMistä + QStringLiteral(" and ") + kenttä.lauseke +
                                   QStringLiteral("<=") + kenttä.esiarvoMihin;
        }
        auto tietueet = aineisto.kanta().openRecordset(QStringLiteral("select ") + ajo.kysely.kentät +
                                                           QStringLiteral(" from Tilit") + ajo.kysely.ehto,
                                                       jet::RecordsetType::Dynaset);
        if (tietueet) {
            tietueet->moveLast();
            löydetyt = tietueet->recordCount();
        }
        return tietueet;
    };
    TulostusEsiasetukset = QStringLiteral("{Tulostus=[TulostuskriteeritAuto=\"Tilit.Tilin_nimi\r\nO'Brien\r\nO'Brien\"]}");
    kirjoita(QStringLiteral("Nimet.Lis"),
             {QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro,Tilin_nimi"),
              QStringLiteral("TULOSTUSEHTO=\"Tyyppi=-1\""), QStringLiteral("TULERIKOISLISTA=\"tililuettelo\"")});
    QString tiedosto = QStringLiteral("Nimet.Lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0);
    EXPECT_EQ(löydetyt, 1);
    ASSERT_EQ(pyynnöt.size(), 1);
    EXPECT_EQ(arvo(pyynnöt[0], Toiminto, QStringLiteral("TulEhto")),
              QStringLiteral(" where Tyyppi=-1 and Tilin_nimi>='O''Brien' and Tilin_nimi<='O''Brien'"));
}

}  // namespace zelvo::test
