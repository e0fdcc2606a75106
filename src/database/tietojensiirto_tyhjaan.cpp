// The company's data copied, table by table and field by field, into a fresh copy of the
// delivered empty database, which then replaces the company database. Every record keeps its
// identity, so the links between the tables still hold; nothing that the copy cannot hold is
// dropped without the user's consent, and the company file is replaced only at the very end.

#include "database/tietojensiirto.h"

#include "database/tietojensiirto_kopiointi.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString Lukumäärineen(const std::map<QString, qint64>& määrät)
{
    QStringList rivit;
    for (const auto& [nimi, määrä] : määrät)
        rivit << nimi + QStringLiteral(" (") + LukuPerusmuoto(double(määrä)).trimmed() + u')';
    return rivit.join(QStringLiteral(", "));
}

// Everything that the copy would leave behind, for the question before the company is replaced.
QString MenetyksetTekstinä(const Kopiointitulos& tulos)
{
    QString teksti;
    if (!tulos.kopioimattomat.isEmpty())
        teksti += QStringLiteral("Seuraavissa tauluissa oli tietoja, mutta niitä ei kopioitu uuteen tauluun: ")
            + tulos.kopioimattomat.mid(2) + CrLf + CrLf;
    if (!tulos.puuttuvatKentät.isEmpty())
        teksti += LukuPerusmuoto(double(tulos.puuttuvatKentät.size())).trimmed()
            + QStringLiteral(":a kenttää ei ollut, ei kopioitu. Määrittelemättömät kentät ")
            + tulos.puuttuvatKentät.join(QStringLiteral(", ")) + CrLf + CrLf;
    if (!tulos.hylätytArvot.empty())
        teksti += QStringLiteral("Arvoja ei voitu kopioida kenttiin (arvojen lukumäärä): ")
            + Lukumäärineen(tulos.hylätytArvot) + CrLf + CrLf;
    if (!tulos.hylätytTietueet.empty())
        teksti += QStringLiteral("Tietueita ei voitu tallentaa tauluihin (tietueiden lukumäärä): ")
            + Lukumäärineen(tulos.hylätytTietueet) + CrLf + CrLf;
    return teksti + QStringLiteral("Korvataanko tietokanta silti kopiolla? Jos ei, tietokanta jää ennalleen.");
}

// The program ends once the company database has been closed for the copy.
void Lopeta()
{
    ViestiHuutomerkki(QStringLiteral("Nyt ohjelman suoritus lopetetaan ja se täytyy käynnistää uudestaan"));
    OhjelmaLopeta();
}

void EnnallaanLopeta(const QString& syy)
{
    OdotaRuutuNäytä(-1);
    ViestiStop(syy + QStringLiteral(" Tietokanta on ennallaan."));
    Lopeta();
}

}  // namespace

void TiedotTyhjäänTietokantaan(int16_t versio)
{
    const QString vanhat = Käynnistyshakemisto + QStringLiteral("/Vanhat/Zelvo.mdb");
    if (versio == 1 && !OnkoFile(vanhat, 1)) {
        ViestiStop(QStringLiteral("Ei löydy ennen ohjelmapäivitystä olevaa tietokantaa '") + vanhat + u'\'');
        return;
    }
    const QString tyhjä = Käynnistyshakemisto + u'/' + TyhjäTietokantaNimi;
    if (!OnkoFile(tyhjä, 1)) {
        ViestiStop(QStringLiteral("Ei löydy tyhjää tietokantaa '") + tyhjä + u'\'');
        return;
    }
    if (KysymysKylläEi(QStringLiteral("Kopioidaanko tiedot tyhjään tietokantaan"), 0) != -1)
        return;
    OdotusTeksti = QStringLiteral("Kopioidaan tiedot");
    OdotaRuutuNäytä(0);
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    if (KopioiAutoVarmistukseen(Tietokantatiedosto,
                                u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_kopiointia_uuteen_Zelvo.Zip"), 0)
        == 2)
        return EnnallaanLopeta(QStringLiteral("Varmuuskopiota ei voitu tehdä, joten tietoja ei kopioitu."));
    // The source is read where it lies; the company file is not touched before the copy is done.
    const QString lähdetiedosto = versio == 1 ? vanhat : Tietokantatiedosto;
    // The working copy lies in a folder of its own, its owner's alone, removed after use: no file
    // of the program folder is overwritten or followed.
    QTemporaryDir työ(Käynnistyshakemisto + QStringLiteral("/Apu-XXXXXX"));
    if (!työ.isValid())
        return EnnallaanLopeta(QStringLiteral("Tietojen kopiointi ei onnistunut: työkansiota ei voitu luoda."));
    const QString apu = työ.filePath(QStringLiteral("Apu.mdb"));
    // The program ends without unwinding: the folder goes before each end.
    const auto peru = [&työ](const QString& syy) {
        työ.remove();
        EnnallaanLopeta(syy);
    };
    auto lähde = jet::Database::open(lähdetiedosto, jet::Database::OpenMode::ReadOnly);
    if (!lähde)
        return peru(QStringLiteral("Tietojen kopiointi ei onnistunut: ") + lähdetiedosto + QStringLiteral(" ei avaudu."));
    auto kohde = FileKopio(tyhjä, apu) == 0 ? jet::Database::open(apu) : nullptr;
    if (!kohde)
        return peru(QStringLiteral("Tietojen kopiointi ei onnistunut: ") + TyhjäTietokantaNimi + QStringLiteral(" ei avaudu."));
    const Kopiointitulos tulos = TiedotKopioi(*lähde, *kohde);
    OdotaRuutuNäytä(92);
    lähde->close();
    OdotaRuutuNäytä(93);
    kohde->close();
    if (!tulos.kunnossa)
        return EnnallaanLopeta(QStringLiteral("Tietojen kopiointi ei onnistunut."));
    if (tulos.menetyksiä() && KysymysKylläEi(MenetyksetTekstinä(tulos), 0) != -1)
        return peru(QStringLiteral("Tietoja ei kopioitu."));
    VIESTI(QStringLiteral("Kopioitiin seuraavien taulujen tiedot:") + tulos.kopioidut.mid(2));
    OdotaRuutuNäytä(94);
    // The company database itself is the file replaced, in its own folder, also in multi-company
    // use; the file before the copy is kept beside it as ".Bak".
    const QString bak = QFileInfo(Tietokantatiedosto).absolutePath() + u'/'
        + QFileInfo(Tietokantatiedosto).completeBaseName() + QStringLiteral(".Bak");
    QFile::remove(bak);
    QFile::copy(Tietokantatiedosto, bak);
    if (FileKopio(apu, Tietokantatiedosto) != 0) {
        työ.setAutoRemove(false);  // the copied data stays where the message says
        return EnnallaanLopeta(QStringLiteral("Uutta tietokantaa ei voitu kopioida tiedostoon ") + Tietokantatiedosto
                               + QStringLiteral("; kopioidut tiedot ovat tiedostossa ") + apu + u'.');
    }
    työ.remove();
    OdotaRuutuNäytä(98);
    OdotaRuutuNäytä(-1);
    VIESTI(QStringLiteral("Kopioitiin") + LukuPerusmuoto(double(tulos.kentät)) + QStringLiteral(" tietokenttää."));
    Lopeta();
}

}  // namespace zelvo
