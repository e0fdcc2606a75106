// The table and field picker offscreen: tables and fields sorted and not, the three buttons and
// the two return forms, the hand-back into the SQL window's query, a second opener taking the
// window over, and the field listing in a file of the user's own.

#include "selaus_kehys.h"

#include "browse/SqlKysely.h"
#include "browse/TietokantakentanValinta.h"
#include "core/kaynnistys.h"
#include "core/parametriteksti.h"
#include "forms/ikkunaavaajat.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/PrintSurface.h"
#include "platform/ui/Control.h"
#include "printing/tulostustyo.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace zelvo::test {
namespace {

// Opens the table and field picker offscreen and works it through its click handler. A test opens
// the window with the name of a return box and a request string, chooses a table and then a field,
// and presses a return button; the result is read from the box or from the SQL window's query.
// Because the window comes from the form registry, a field chosen under one opener is still chosen
// under the next. The two listing tests call the preview and file functions directly, without the
// window.
class KentänValintaKehys : public SelausKehys {
protected:
    static TietokantakentänValinta& valinta() { return ui::forms().instance<TietokantakentänValinta>(); }
    static ui::Control& kontrolli(const QString& nimi) { return *valinta().control(nimi); }
    // Selects by exact text and then sends the click that the list would send. When no row
    // matches, the old index stays and the click is still sent, so a misspelt name shows up only
    // in the later expectations.
    static void valitse(const QString& lista, const QString& teksti)
    {
        ui::Control& c = kontrolli(lista);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == teksti)
                c.setListIndex(i);
        valinta().onClick(c);
    }
    static void paina(const QString& painike) { valinta().onClick(kontrolli(painike)); }
    static QStringList rivit(const QString& lista)
    {
        QStringList tulos;
        for (int i = 0; i < kontrolli(lista).ListCount(); ++i)
            tulos << kontrolli(lista).List(i);
        return tulos;
    }
    // Four calls add one key each to the same teksti, which starts empty. For the three Palauta
    // keys "-1" offers that return button and "0" leaves it out: pyyntö("1", "0", "-1", "-1")
    // hides the table button and shows the value button.
    static QString pyyntö(const QString& tyyppi, const QString& taulu, const QString& kenttä, const QString& arvo)
    {
        QString teksti;
        const QList<std::pair<QString, QString>> avaimet{{"Palautustyyppi", tyyppi}, {"Palautataulu", taulu},
                                                         {"Palautakenttä", kenttä}, {"Palautakentänarvo", arvo}};
        for (auto [avain, a] : avaimet)
            ParametriKäsittele(QStringLiteral("KentänValinta"), avain, a, teksti, QStringLiteral("{Aseta}"));
        return teksti;
    }
};

TEST_F(KentänValintaKehys, SqlWindowF6PicksTableAndFieldIntoTheQuery)
{
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("SqlKysely.FormAloita"), {QString()}));
    SqlKysely& sql = SqlKyselyVakioikkuna();
    sql.setKyselyteksti(QString());
    ui::Control& kysely = *sql.control(QStringLiteral("SqlKyselyTietokenttä"));
    // Key code 117 is F6, and a vaihto of 0 means that no modifier key is held.
    int16_t näppäin = 117;
    int16_t vaihto = 0;
    sql.onKeyDown(kysely, näppäin, vaihto);
    ASSERT_TRUE(valinta().Visible());
    EXPECT_TRUE(rivit(QStringLiteral("Taululista")).contains(QStringLiteral("Tilit")));
    EXPECT_TRUE(kontrolli(QStringLiteral("PalautaTaulunNimi")).Visible());
    EXPECT_TRUE(kontrolli(QStringLiteral("PalautaKentänNimi")).Visible());
    EXPECT_FALSE(kontrolli(QStringLiteral("PalautaKentänArvoTekstiin")).Visible());
    EXPECT_FALSE(kontrolli(QStringLiteral("PalautaKentänNimi")).Enabled());

    valitse(QStringLiteral("Taululista"), QStringLiteral("Tilit"));
    // Kept in the table's own order, so that the end of the test can check that clearing the sort
    // box brings this order back.
    const QStringList kentät = rivit(QStringLiteral("Kenttälista"));
    EXPECT_EQ(kentät.value(0), QStringLiteral("Tilinro"));
    EXPECT_TRUE(kontrolli(QStringLiteral("Huomautusteksti")).Caption().startsWith(
        QStringLiteral("Taulussa 'Tilit' on %1 kenttää, tietueita (rivejä) on ").arg(kentät.size())));
    paina(QStringLiteral("PalautaTaulunNimi"));
    EXPECT_EQ(sql.kyselyteksti(), QStringLiteral("Select * from Tilit"));

    valitse(QStringLiteral("Kenttälista"), QStringLiteral("Tilin_nimi"));
    EXPECT_TRUE(kontrolli(QStringLiteral("PalautaKentänNimi")).Enabled());
    EXPECT_TRUE(kontrolli(QStringLiteral("KäsiteltäväKenttä")).Caption().startsWith(QStringLiteral("Tilit.Tilin_nimi = ")));
    EXPECT_TRUE(kontrolli(QStringLiteral("KäsiteltäväKenttä")).Caption().contains(QStringLiteral("\r\nKentän tyyppi= ")));
    paina(QStringLiteral("PalautaKentänNimi"));
    // The field name follows the query text directly, with no space put between: "Select * from
    // Tilit" and "Tilit.Tilin_nimi" run together.
    EXPECT_EQ(sql.kyselyteksti(), QStringLiteral("Select * from TilitTilit.Tilin_nimi"));

    kontrolli(QStringLiteral("Aakkosjärjestyksessä")).setValue(1);
    valinta().onClick(kontrolli(QStringLiteral("Aakkosjärjestyksessä")));
    QStringList järjestetty = kentät;
    // Compares in lower case, so that capitals and small letters sort together; a plain comparison
    // would put every capital A to Z before the small letters.
    std::sort(järjestetty.begin(), järjestetty.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    EXPECT_EQ(rivit(QStringLiteral("Kenttälista")), järjestetty);
    kontrolli(QStringLiteral("Aakkosjärjestyksessä")).setValue(0);
    valinta().onClick(kontrolli(QStringLiteral("Aakkosjärjestyksessä")));
    EXPECT_EQ(rivit(QStringLiteral("Kenttälista")), kentät);
}

TEST_F(KentänValintaKehys, ASecondOpenerTakesTheWindowOverWithItsReturnForm)
{
    QLineEdit sqlLaatikko;
    // The picker is handed only this name, not a pointer, so the two boxes need different names
    // for the returns to be told apart.
    sqlLaatikko.setObjectName(QStringLiteral("Palautusarvo:sql"));
    QLineEdit asiakirja;
    asiakirja.setObjectName(QStringLiteral("Palautusarvo:1"));
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("TietokantakentänValinta.Aloitus"), {sqlLaatikko.objectName(), pyyntö("0", "-1", "-1", "0")}));
    paina(QStringLiteral("PalautaTaulunNimi"));
    EXPECT_EQ(sqlLaatikko.text(), QString());  // no table chosen yet
    valitse(QStringLiteral("Taululista"), QStringLiteral("Tilit"));
    valitse(QStringLiteral("Kenttälista"), QStringLiteral("Tilinro"));
    paina(QStringLiteral("PalautaKentänNimi"));
    EXPECT_EQ(sqlLaatikko.text(), QStringLiteral("Tilit.Tilinro"));
    // Taken while Tilit.Tilinro is the chosen field, to be compared with what the value button
    // writes for the second opener.
    const QString arvo = valinta().ValitunKentänArvo;

    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("TietokantakentänValinta.Aloitus"), {asiakirja.objectName(), pyyntö("1", "0", "-1", "-1")}));
    EXPECT_FALSE(kontrolli(QStringLiteral("PalautaTaulunNimi")).Visible());
    EXPECT_TRUE(kontrolli(QStringLiteral("PalautaKentänArvoTekstiin")).Visible());
    valitse(QStringLiteral("Taululista"), QStringLiteral("Tosite"));  // the field chosen earlier stays
    paina(QStringLiteral("PalautaKentänNimi"));
    // Return type "1" wraps the name as "|<...>|", while type "0" gave it bare. The table part is
    // still Tilit, although Tosite is now selected in the table list.
    EXPECT_EQ(asiakirja.text(), QStringLiteral("|<Tilit.Tilinro>|"));
    paina(QStringLiteral("PalautaKentänArvoTekstiin"));
    EXPECT_EQ(asiakirja.text(), arvo);
    EXPECT_EQ(sqlLaatikko.text(), QStringLiteral("Tilit.Tilinro"));

    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("TietokantakentänValinta.Aloitus"), {asiakirja.objectName(), pyyntö("2", "0", "-1", "0")}));
    // Emptied first, so that the empty text below shows that type "2" writes nothing for a field,
    // not that old text was left over.
    asiakirja.clear();
    paina(QStringLiteral("PalautaKentänNimi"));
    EXPECT_EQ(asiakirja.text(), QString());
}

TEST_F(KentänValintaKehys, TheParameterTableIsPickedAndADateValueGoesIntoTheTextAsTheDateIsWritten)
{
    QLineEdit asiakirja;
    asiakirja.setObjectName(QStringLiteral("Palautusarvo:1"));
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("TietokantakentänValinta.Aloitus"), {asiakirja.objectName(), pyyntö("1", "0", "-1", "-1")}));
    valitse(QStringLiteral("Taululista"), QStringLiteral("Parametrit"));
    valitse(QStringLiteral("Kenttälista"), QStringLiteral("Tilikauden_alkupvm"));
    const QString kenttä = kontrolli(QStringLiteral("KäsiteltäväKenttä")).Caption();
    // The stored date is shown without leading zeros, and the value button must return exactly
    // this form.
    EXPECT_TRUE(kenttä.startsWith(QStringLiteral("Parametrit.Tilikauden_alkupvm = 1.1.2011\r\nKentän tyyppi= ")))
        << kenttä.toStdString();
    paina(QStringLiteral("PalautaKentänArvoTekstiin"));
    EXPECT_EQ(asiakirja.text(), QStringLiteral("1.1.2011"));
}

TEST_F(KentänValintaKehys, FieldListingIsPrintedAsPageText)
{
    ASSERT_TRUE(TaulunKentätEsikatseluun(QStringLiteral("Tilit")));
    ASSERT_TRUE(TulostusPinta().document());
    // The page's texts come as separate pieces; joining them with spaces lets one search cover the
    // whole first page.
    const QString sivu = TulostusPinta().document()->pageTexts(1).join(u' ');
    EXPECT_TRUE(sivu.contains(QStringLiteral("Tilin_nimi"))) << sivu.toStdString();
    EXPECT_TRUE(sivu.contains(QStringLiteral("Tilinro")));
    EXPECT_FALSE(TaulunKentätEsikatseluun(QString()));
}

TEST_F(KentänValintaKehys, FieldListingGoesIntoAFileOfTheUsersOwn)
{
    const QString polku = TaulunKentätMuistioon(QStringLiteral("Tilit"));
    ASSERT_FALSE(polku.isEmpty());
    EXPECT_TRUE(polku.startsWith(QDir::tempPath()));
    EXPECT_EQ(ui.openedDocuments.value(0), polku);
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tiedosto.readAll().contains("Tilin_nimi"));
    // Only the two read bits are compared: neither the group nor other users may read a listing
    // that lies in the shared temporary directory.
    EXPECT_EQ(tiedosto.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    // Closed before the removal below, since Windows does not delete a file that is still open.
    tiedosto.close();
    // A second listing gets a file of its own; the program's end removes both.
    const QString toinen = TaulunKentätMuistioon(QStringLiteral("Tilit"));
    EXPECT_NE(toinen, polku);
    EXPECT_TRUE(QFile::exists(toinen));
    // The hook takes the place of the real process end, so the call returns and the test can look
    // at the files afterwards. It is set back to null so that it does not outlive this test.
    OhjelmanLopetusKoukku = [](int) {};
    OhjelmaLopetaHeti(0);
    OhjelmanLopetusKoukku = nullptr;
    EXPECT_FALSE(QFile::exists(polku));
    EXPECT_FALSE(QFile::exists(toinen));
    EXPECT_EQ(TaulunKentätMuistioon(QString()), QString());
}

}  // namespace
}  // namespace zelvo::test
