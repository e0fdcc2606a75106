// The company's data copied, table by table and field by field, into a fresh copy of the
// delivered empty database, which then replaces the company database.

#include "database/tietojensiirto.h"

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
#include "platform/jet/Recordset.h"

#include <QFile>
#include <QFileInfo>

namespace zelvo {

namespace {

struct Kopiointitulos {
    QString kopioidut;
    QString kopioimattomat;
    qint64 kentät = 0;
};

void TauluKopioiTietueittain(jet::Database& lähde, jet::Database& kohde, const QString& taulu, int paikka,
                             int taulujenLkm, Kopiointitulos& tulos)
{
    auto luku = lähde.openRecordset(taulu, jet::RecordsetType::Table);
    auto kirjoitus = kohde.openRecordset(kohde.storedTableName(taulu), jet::RecordsetType::Table);
    if (!luku || !kirjoitus)
        return;
    luku->moveLast();
    luku->moveFirst();
    const qint64 lukumäärä = luku->recordCount();
    for (qint64 n = 0; luku->hasCurrentRecord(); ++n) {
        kirjoitus->addNew();
        for (int i = 0; i < luku->fieldCount(); ++i) {
            const QString nimi = luku->field(i).def.name.toLower();
            const auto arvo = luku->value(i);
            if (arvo && kirjoitus->fieldIndex(nimi) >= 0 && kirjoitus->setValue(nimi, *arvo))
                ++tulos.kentät;
        }
        OdotaRuutuNäytä(int((paikka + 1) * 90 / taulujenLkm) + (n == lukumäärä - 1 ? 5 : 0));
        if (!kirjoitus->update())
            kirjoitus->cancelUpdate();
        luku->moveNext();
    }
}

Kopiointitulos TiedotKopioi(jet::Database& lähde, jet::Database& kohde)
{
    Kopiointitulos tulos;
    const QStringList taulut = lähde.tableNames();
    kohde.beginTrans();
    for (int paikka = 0; paikka < taulut.size(); ++paikka) {
        const QString& taulu = taulut[paikka];
        const jet::TableSchema* määritys = lähde.table(taulu);
        if (!määritys || määritys->fields.isEmpty())
            continue;
        if (!kohde.table(taulu)) {
            tulos.kopioimattomat += QStringLiteral(", ") + taulu;
            continue;
        }
        tulos.kopioidut += QStringLiteral(", ") + taulu;
        TauluKopioiTietueittain(lähde, kohde, taulu, paikka, int(taulut.size()), tulos);
        OdotaRuutuNäytä((paikka + 1) * 90 / 20);
    }
    kohde.commitTrans();
    return tulos;
}

}  // namespace

void TiedotTyhjäänTietokantaan(int16_t versio)
{
    const QString vanhat = Käynnistyshakemisto + QStringLiteral("/Vanhat/Zelvo.mdb");
    if (versio == 1 && !OnkoFile(vanhat, 1)) {
        ViestiStop(QStringLiteral("Ei löydy ennen ohjelmapäivitystä olevaa tietokantaa '") + vanhat + u'\'');
        return;
    }
    if (KysymysKylläEi(QStringLiteral("Kopioidaanko tiedot tyhjään tietokantaan"), 0) != -1)
        return;
    OdotusTeksti = QStringLiteral("Kopioidaan tiedot");
    OdotaRuutuNäytä(0);
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    KopioiAutoVarmistukseen(Tietokantatiedosto,
                            u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_kopiointia_uuteen_Zelvo.Zip"), 0);
    // The company database itself is the file replaced, in its own folder, also in multi-company
    // use; the file before the copy is kept beside it as ".Bak".
    const QString bak = QFileInfo(Tietokantatiedosto).absolutePath() + u'/'
        + QFileInfo(Tietokantatiedosto).completeBaseName() + QStringLiteral(".Bak");
    QFile::remove(bak);
    QFile::copy(Tietokantatiedosto, bak);
    if (versio == 1)
        FileKopio(vanhat, Tietokantatiedosto);
    const QString apu = Käynnistyshakemisto + QStringLiteral("/Apu.mdb");
    QFile::remove(apu);
    auto lähde = jet::Database::open(Tietokantatiedosto);
    auto kohde = FileKopio(Käynnistyshakemisto + u'/' + TyhjäTietokantaNimi, apu) == 0 ? jet::Database::open(apu) : nullptr;
    if (!lähde || !kohde) {
        OdotaRuutuNäytä(-1);
        ViestiStop(QStringLiteral("Tietojen kopiointi ei onnistunut: ") + (lähde ? TyhjäTietokantaNimi : Tietokantatiedosto)
                   + QStringLiteral(" ei avaudu. Tietokanta on ennallaan."));
        OhjelmaLopeta();
        return;
    }
    const Kopiointitulos tulos = TiedotKopioi(*lähde, *kohde);
    if (!tulos.kopioimattomat.isEmpty())
        VIESTI(QStringLiteral("Seuraavissa tauluissa oli tietoja, mutta niitä ei kopioitu uuteen tauluun: ")
               + tulos.kopioimattomat.mid(2));
    VIESTI(QStringLiteral("Kopioitiin seuraavien taulujen tiedot:") + tulos.kopioidut.mid(2));
    OdotaRuutuNäytä(92);
    lähde->close();
    OdotaRuutuNäytä(93);
    kohde->close();
    OdotaRuutuNäytä(94);
    FileKopio(apu, Tietokantatiedosto);
    OdotaRuutuNäytä(98);
    OdotaRuutuNäytä(-1);
    VIESTI(QStringLiteral("Kopioitiin") + LukuPerusmuoto(double(tulos.kentät)) + QStringLiteral(" tietokenttää."));
    ViestiHuutomerkki(QStringLiteral("Nyt ohjelman suoritus lopetetaan ja se täytyy käynnistää uudestaan"));
    OhjelmaLopeta();
}

}  // namespace zelvo
