/*
 * Gives every start-up test a program folder of its own and clears the traces of its run
 * afterwards. Company databases are copies of one model database, built when first needed. Choice
 * lists are answered from a queue and modal boxes by actions queued before they open, while
 * program endings are recorded by hooks. The program keeps its state in process-wide variables, so
 * SetUp resets them and TearDown closes what the start opened; a test that starts the program
 * twice does the part in between itself.
 */
#include "aloitus_kehys.h"
#include "Fokusvahti.h"

#include "app/aloitus.h"
#include "session/yksikaytto.h"
#include "session/yritysvalinta.h"
#include "core/asetustiedosto.h"
#include "core/kaynnistys.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/loki.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/tiedostot.h"
#include "core/tiedostosuoja.h"
#include "core/tiedostot_numerot.h"
#include "core/valitysmuuttujat.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/paivitys.h"
#include "database/rakenne.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruutunappain.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

namespace zelvo::test {

namespace {

// The choice list of the tests: answers from the fixture's queue, remembers what it was asked.
class ValintalistaVastaaja : public ui::Form, public ui::ValintalistaSuoritus {
public:
    ValintalistaVastaaja(std::deque<int32_t>& valinnat, QList<Valintakysymys>& kysymykset)
        : Form(ValintalistaFormNimi), valinnat_(valinnat), kysymykset_(kysymykset)
    {
    }

    // Answers from the front of the queue: a queued 2 sets the choice to 2 and returns 2. An empty
    // queue or a value below 1 is a cancel, reported in three ways: choice -1, KysymysPeruttu 1
    // and return value 0.
    int32_t ValintalistaSuorita(const QString& kysymys, QString& otsikko, int32_t& valinta, QString& lista,
                                QString&) override
    {
        // Recorded before the answer is decided, so cancelled questions count too and the choice
        // still holds the default the caller passed in.
        kysymykset_.append({kysymys, otsikko, lista.split(QStringLiteral("\r\n")), valinta});
        const int32_t vastaus = valinnat_.empty() ? 0 : valinnat_.front();
        if (!valinnat_.empty())
            valinnat_.pop_front();
        if (vastaus < 1) {
            valinta = -1;
            KysymysPeruttu = 1;
            return 0;
        }
        valinta = vastaus;
        return vastaus;
    }

private:
    std::deque<int32_t>& valinnat_;
    QList<Valintakysymys>& kysymykset_;
};

// The newest structure, built once per test program and copied for each company.
QString mallitietokanta()
{
    // Static, so the folder lives until the test program ends and later calls find the finished
    // file in it.
    static QTemporaryDir kansio;
    const QString polku = kansio.filePath(QStringLiteral("malli.mdb"));
    if (QFile::exists(polku))
        return polku;
    // The opening functions work on the global path, so it is lent to the model database and given
    // back at the end.
    const QString edellinen = Tietokantatiedosto;
    Tietokantatiedosto = polku;
    QString ominaisuudet;
    {
        // The block lets go of the new database before the same file is opened through the globals
        // below.
        auto uusi = jet::Database::create(polku);
        EXPECT_TRUE(uusi && TietokantarakenneRakenna(*uusi, TietokantarakenneTeksti(), ominaisuudet));
    }
    QString versio;
    EXPECT_TRUE(TietokantaJaTaulutAvaa()
                && RakennemuutoksetSovella(1, VersioaskeleidenKomennot(QStringLiteral("1.00"), versio), ominaisuudet,
                                           QString()));
    // Closed before the path is returned, since the caller copies the file.
    TietokantaObjektiSulje();
    Tietokantatiedosto = edellinen;
    return polku;
}

}  // namespace

void Ohjelmakansio::SetUp()
{
    ASSERT_TRUE(kansio_.isValid());
    // Taken before the start services or a test can register openers, so TearDown can restore the
    // set found here.
    avaajat_ = IkkunanAvaajatNyt();
    edellinenKansio_ = QDir::currentPath();
    QDir::setCurrent(kansio_.path());
    Käynnistyshakemisto = kansio_.path();
    Komentorivi.clear();
    Yrityshakemisto.clear();
    Datahakemisto.clear();
    Tietokantatiedosto.clear();
    TietokantaAuki = 0;
    YrityksiäLkm = 0;
    YrityksetLista.clear();
    RuutuAvautumassa = 0;
    // The focus-loop guard counts the field entries of the last seconds: a test starts as a fresh
    // program does, without the entries of the tests run just before it.
    FokusvahtiAlkutilaan();
    // Longest wait, in seconds, for an old copy to release its lock. It must exceed the 300 ms
    // after which the restart test's old copy lets go.
    UudelleenkäynnistysOdotusSek = 2;
    valinnat.clear();
    valintakysymykset.clear();
    ASSERT_EQ(AsetustiedostoOletuksinKirjoita(polku(AsetustiedostonNimi)), 0);
    tiedostoKirjoita(QStringLiteral("ZelvoKp.Dat"), "' definitions\r\nPVMMUOTO,dd.mm.yyyy\r\n");
    // Both hooks capture this fixture, so TearDown has to clear them before the object is gone.
    OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen& p) { päättymiset << p; };
    OhjelmanLopetusKoukku = [this](int koodi) { lopetukset << koodi; };
    ui::forms().registerForm(ValintalistaFormNimi,
                             [] { return std::make_unique<ValintalistaVastaaja>(valinnat, valintakysymykset); });
    AloitusPalvelutAsenna();
}

void Ohjelmakansio::TearDown()
{
    TiedostosuojaAseta(false);  // a company with a password protects the files the next test makes
    // The forms go while the database is still open and the ending hooks are still set, so an
    // ending asked for on the way is recorded and not carried out.
    ui::forms().reset();
    OhjelmaLukkoVapauta();
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    KirjanpitoLukittu = 0;
    TiedostotSuljeKaikki();
    IkkunapaikatSulje();  // the window places of this test's folder, not of the next test's
    LokiTiedosto = 0;
    OhjelmanPäättymisKoukku = nullptr;
    OhjelmanLopetusKoukku = nullptr;
    Pääikkuna = nullptr;
    OptioKaavaLaske = nullptr;  // the start-up installs the formula evaluator that options are read through
    IkkunanAvaajatPalauta(std::move(avaajat_));
    // Leaves the temporary folder before its destructor removes it; some systems do not delete a
    // current folder.
    QDir::setCurrent(edellinenKansio_);
}

void Ohjelmakansio::yritysLuo(const QString& tiedosto, const QString& nimi, const QVariantMap& kentät)
{
    const QString kohde = polku(tiedosto);
    QDir().mkpath(QFileInfo(kohde).path());
    // The copy fails if the target exists, so a path can be used again within a test once the old
    // file is removed.
    ASSERT_TRUE(QFile::copy(mallitietokanta(), kohde));
    auto kanta = jet::Database::open(kohde);
    ASSERT_TRUE(kanta);
    auto parametrit = kanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
    ASSERT_TRUE(parametrit && parametrit->addNew());
    parametrit->setValue(QStringLiteral("Yrityksen_nimi"), nimi);
    parametrit->setValue(QStringLiteral("ParIndeksi"), 1);
    // Marked as the newest version so that the start finds nothing to upgrade. The extra fields
    // are set after this and win: a test passing "1.15" gets an old database.
    parametrit->setValue(QStringLiteral("Versionro"), UusinVersio);
    parametrit->setValue(QStringLiteral("NäytäVinkkiteksti"), true);
    for (auto it = kentät.begin(); it != kentät.end(); ++it)
        ASSERT_TRUE(parametrit->setValue(it.key(), it.value())) << it.key().toStdString();
    ASSERT_TRUE(parametrit->update()) << jet::lastError().description.toStdString();
    // The recordset is released before the database it belongs to is closed.
    parametrit.reset();
    kanta->close();
}

void Ohjelmakansio::tiedostoKirjoita(const QString& nimi, const QByteArray& sisältö) const
{
    QFile f(polku(nimi));
    // WriteOnly empties an existing file first, so a shorter content leaves no tail of the old
    // one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sisältö);
}

QByteArray Ohjelmakansio::tiiviste(const QString& tiedosto) const
{
    QFile f(polku(tiedosto));
    // EXPECT and not ASSERT, which needs a void function. After a failed open the hash is that of
    // no bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tiedosto.toStdString();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void Ohjelmakansio::valintalistastaValitse(std::function<int(const QStringList&)> rivi, QStringList& näytetyt,
                                           QString& valittu)
{
    // Runs later, when the list is up. The two outputs are held by reference and must live until
    // then, while the picking function is copied.
    ui.modalActions.push_back([rivi, &näytetyt, &valittu](QWidget& ikkuna) {
        QApplication::setActiveWindow(&ikkuna);
        (void)QTest::qWaitForWindowActive(&ikkuna, 1000);
        grid::DataGrid& lista = *ikkuna.findChild<grid::DataGrid*>();
        näytetyt.clear();
        for (int r = 0; r < lista.model()->rowCount(); ++r)
            näytetyt << lista.cellText(r, 0);
        const int kohta = rivi(näytetyt);
        if (kohta < 0 || kohta >= näytetyt.size())
            return;
        lista.setFocus();
        QTest::keyClick(&lista, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < kohta; ++i)
            QTest::keyClick(&lista, Qt::Key_Down);
        QApplication::processEvents();
        // Read from the row the keys reached, not from the index asked for, so the caller can
        // compare the two.
        valittu = lista.cellText(lista.row(), 0);
        ui::forms().instance(ValintalistaFormNimi)->control(QStringLiteral("Ok"))->Click();
    });
}

void Ohjelmakansio::vastaa(const std::optional<QString>& vastaus)
{
    // The answer is copied into the action, as the box opens after the caller's temporary text is
    // gone.
    ui.modalActions.push_back([vastaus](QWidget& ikkuna) {
        // Another window run in its place is closed as it is.
        if (!vastaus || ikkuna.objectName() != KysymysruutuNimi)
            return;
        ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
        ruutu->control(QStringLiteral("KysymysruutuTieto"))->setText(*vastaus);
        ruutu->control(QStringLiteral("Ok"))->Click();
    });
}

}  // namespace zelvo::test
