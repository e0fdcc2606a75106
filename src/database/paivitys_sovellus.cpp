// The upgrade stage: the field-add commands and the property lines applied to the open database
// in one transaction, the version stamped, the tables reopened and the program restarted.

#include "database/paivitys.h"

#include "core/odotusruutu.h"
#include "core/tekstit_jako.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/kenttaominaisuudet.h"
#include "database/lopetus.h"
#include "database/rakennemuutostekstit.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/JetError.h"

#include <QMap>
#include <QSet>

#include <map>

namespace zelvo {

namespace {

// The highest table number a command may carry, inclusive. Rivi checks it before the number is
// narrowed to int16_t or used as a key.
constexpr int UusienTaulujenRaja = 100;

// One command line; a flag word outside the four is reported and left out, and the line applies.
Kenttäkomento KomentoJaa(const QString& rivi)
{
    // A line that reads as it stands skips the flag check below.
    if (const auto komento = KenttäkomentoLue(rivi))
        return *komento;
    QStringList osat = rivi.split(u'/');
    // The flags start at the fifth part. The walk goes backwards so that removeAt does not shift
    // parts still to be looked at: in "Nimi/10/1/30/IDX/FOO" the part FOO (5) is reported and
    // removed, IDX (4) stays, and "Nimi/10/1/30/IDX" is read again.
    for (int i = osat.size() - 1; i >= 4; --i) {
        const QString sana = osat[i].trimmed().toUpper();
        if (sana.isEmpty() || sana == u"IDX" || sana == u"PRIM" || sana == u"UNIQUE" || sana == u"AUTOINC")
            continue;
        VIESTI(QStringLiteral("Kentän lisäyskomento ") + osat[i] + QStringLiteral(" on virheellinen"));
        osat.removeAt(i);
    }
    // A line that still cannot be read goes on to Rivi as a default-constructed command; nothing
    // stops here.
    return KenttäkomentoLue(osat.join(u'/')).value_or(Kenttäkomento{});
}

bool OnJoOlemassa(int numero)
{
    return numero == jet::FieldAlreadyExists || numero == jet::IndexAlreadyExists || numero == jet::TableAlreadyExists;
}

// One run of the upgrade stage, used once inside a transaction that the caller has begun and must
// itself commit or roll back. Komennot handles the lines in order: changes to existing tables go
// straight to the database, new tables are gathered in memory and created after the last line, and
// widenings only queue up until Levennykset is called.
class Muutosajo {
public:
    // Runs every command; false at the first failure that leaves the structure other than asked.
    bool Komennot(const QString& komennot)
    {
        for (const QString& rivi : MuutosrivitErota(komennot))
            if (!Rivi(KomentoJaa(rivi)))
                return false;
        // New tables are created here, whole with the fields and indexes that the lines gathered,
        // in the order in which their creating commands came.
        for (int numero : uudetTaulut_)
            if (!Tietokanta->appendTableDef(uudet_.at(numero)))
                return Virhe(QStringLiteral("Virhe taulun '") + uudet_.at(numero).name() + QStringLiteral("' luonnissa"));
        return true;
    }

    // Called after the version stamp and the property lines but before the commit, so a widening
    // that fails undoes everything else as well.
    bool Levennykset()
    {
        for (const Levennys& l : levennykset_)
            if (!TekstikenttäLevennä(l.taulu, l.kenttä, l.koko))
                return Virhe(QStringLiteral("Virhe kentän '") + l.kenttä + QStringLiteral("' levennyksessä"));
        return true;
    }

private:
    // The result is false in every case, so a caller can report and fail in a single return
    // statement.
    bool Virhe(const QString& kohta)
    {
        MoottorinVirheAseta();
        ErrorShow(kohta);
        return false;
    }

    // A failure that is reported and passed over: fields and indexes that are there already.
    bool Ohitettava(const QString& kohta)
    {
        // The engine's error number is read before Virhe runs, so that the decision rests on the
        // call that failed whatever the reporting does to the last error.
        const bool ohita = OnJoOlemassa(jet::lastError().number);
        Virhe(kohta);
        return ohita;
    }

    QString TaulunNimiNumerolla(int numero)
    {
        // Tables created in this run come first, so that later lines with the same number reach
        // the new definition's name and not a slot.
        if (const auto uusi = uudet_.find(numero); uusi != uudet_.end())
            return uusi->second.name();
        // The name is looked up once and kept, because the slot may be closed by the time a later
        // line needs it.
        if (!muistetut_.contains(numero))
            muistetut_.insert(numero, TaulunNimi(int16_t(numero)));
        return muistetut_.value(numero);
    }

    // Before the first change of a table: its slot lets go of the table.
    void PaikkaSulje(int numero)
    {
        // A new table has no slot to close, and one closing is enough for an old one. Rivi lets
        // numbers up to 100 through, so the bounds test here also keeps the index within
        // Taulupaikat.
        if (uudet_.count(numero) || suljetut_.contains(numero) || numero < 0 || numero >= TaulupaikkojenLkm)
            return;
        // Called for its side effect: the name must be in muistetut_ before the slot is closed.
        TaulunNimiNumerolla(numero);
        Taulupaikat[numero].sulje();
        suljetut_.insert(numero);
    }

    bool Rivi(const Kenttäkomento& k)
    {
        if (k.taulunro < 0 || k.taulunro > UusienTaulujenRaja) {
            // No engine call has failed here, so an error is set by hand for Virhe to report.
            jet::fail(jet::InvalidArgument, QStringLiteral("Taulun numero %1 ei kelpaa.").arg(k.taulunro));
            return Virhe(QStringLiteral("Virhe versionpäivityksessä kentän '") + k.nimi + u'\'');
        }
        // Only the table name is settled now; the widening itself waits for Levennykset, and the
        // slot is not closed for it.
        if (k.levennys) {
            levennykset_.append({TaulunNimiNumerolla(k.taulunro), k.nimi, int16_t(k.koko)});
            return true;
        }
        if (k.tyyppi == KomentoUusiTaulu) {
            // try_emplace keeps the first definition when the number comes again, so fields
            // already gathered for the table are not lost.
            uudet_.try_emplace(k.taulunro, jet::TableDef(k.nimi));
            if (!uudetTaulut_.contains(k.taulunro))
                uudetTaulut_.append(k.taulunro);
            return true;
        }
        // Everything from here on may change the table, so its slot must let go first. Widenings
        // and new tables have returned already.
        PaikkaSulje(k.taulunro);
        const QString taulu = TaulunNimiNumerolla(k.taulunro);
        auto uusi = uudet_.find(k.taulunro);
        // The pointer decides where the change goes: to the definition in memory for a table of
        // this run, to the database when it is null.
        if (k.tyyppi == KomentoUusiIndeksi)
            return Indeksi(k, taulu, uusi == uudet_.end() ? nullptr : &uusi->second);
        if (k.tyyppi == KomentoPoistaKenttä) {
            if (!Tietokanta->deleteField(taulu, k.nimi))
                return Ohitettava(QStringLiteral("Virhe kentän '") + k.nimi + QStringLiteral("' poistossa"));
            return true;
        }
        // Negative types other than the commands handled above are passed over without a message.
        if (k.tyyppi < 0)
            return true;
        return Kenttä(k, taulu, uusi == uudet_.end() ? nullptr : &uusi->second);
    }

    // The name part of an index command holds "index,fields,PRIM", the last being optional.
    // "Vienti,Tositteen_yksilöinti" gives an index Vienti on the field Tositteen_yksilöinti, not
    // primary.
    bool Indeksi(const Kenttäkomento& k, const QString& taulu, jet::TableDef* uusi)
    {
        QString loput = k.nimi, nimi, kentät, ensisijainen;
        PalautaAlkuosa(nimi, loput, QStringLiteral(","));
        PalautaAlkuosa(kentät, loput, QStringLiteral(","));
        PalautaAlkuosa(ensisijainen, loput, QStringLiteral(","));
        jet::IndexDef indeksi;
        indeksi.name = nimi;
        indeksi.fields = jet::IndexDef::parseFields(kentät);
        indeksi.primary = ensisijainen.trimmed().compare(QStringLiteral("PRIM"), Qt::CaseInsensitive) == 0;
        const bool tehty = uusi ? uusi->appendIndex(indeksi) : Tietokanta->appendIndex(taulu, indeksi);
        // An index that exists already is reported and the run goes on; another failure ends it.
        return tehty || Ohitettava(QStringLiteral("Virhe versionpäivityksessä indeksin '") + nimi + QStringLiteral("' lisäyksessä"));
    }

    bool Kenttä(const Kenttäkomento& k, const QString& taulu, jet::TableDef* uusi)
    {
        jet::FieldDef kenttä;
        kenttä.name = k.nimi;
        kenttä.type = jet::DataType(k.tyyppi);
        // The length counts for text fields only, and a length of 0 leaves the size that FieldDef
        // has by default.
        if (k.koko != 0 && kenttä.type == jet::DataType::Text)
            kenttä.size = k.koko;
        kenttä.allowZeroLength = true;
        if (k.automaattinen)
            kenttä.attributes = jet::AutoIncrField;
        // The index takes the field's name and has it as its only key. It is filled in for every
        // field but appended only when the command asks for an index.
        jet::IndexDef indeksi;
        indeksi.name = k.nimi;
        indeksi.fields = {jet::IndexField{k.nimi, false}};
        indeksi.primary = k.pääavain;
        indeksi.unique = k.yksilöivä;
        const QString kohta = QStringLiteral("Virhe versionpäivityksessä kentän '") + k.nimi;
        if (uusi) {
            if (!uusi->appendField(kenttä) || (k.indeksi && !uusi->appendIndex(indeksi)))
                return Ohitettava(kohta + QStringLiteral("' lisäyksessä"));
            return true;
        }
        if (!Tietokanta->appendField(taulu, kenttä))
            return Ohitettava(kohta + QStringLiteral("' lisäyksessä"));
        if (k.indeksi && !Tietokanta->appendIndex(taulu, indeksi))
            return Ohitettava(kohta + QStringLiteral("' indeksin lisäyksessä"));
        return true;
    }

    std::map<int, jet::TableDef> uudet_;
    // Keeps the order of creation, which uudet_ loses because it sorts by number.
    QList<int> uudetTaulut_;
    QMap<int, QString> muistetut_;
    QSet<int> suljetut_;
    struct Levennys {
        QString taulu;
        QString kenttä;
        int16_t koko = 0;
    };
    QList<Levennys> levennykset_;
};

// The new version and the repairs it leaves owed, in one write of the record.
bool VersioLeimaa(const QString& versio, const QString& vanhaVersio)
{
    // The old debt is read before the record is edited. From version 1.08 without debt the result
    // is "1.08", which owes both repairs; from 1.12 only the indexes are owed; from 1.14 nothing,
    // unless an earlier upgrade left something.
    const QString velka = KorjauksetTarvitaan(vanhaVersio, KorjauksetVersiosta());
    auto tietue = Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
    return tietue && tietue->moveFirst() && tietue->hasCurrentRecord() && tietue->edit()
        && tietue->setValue(QStringLiteral("Versionro"), versio) && KorjausmerkintäMuistioon(*tietue, velka)
        && tietue->update();
}

void PäivitysIlmoitusJaUudelleenkäynnistys(const QString& uusiVersio)
{
    OdotaRuutuNäytä(-1);
    // The version is empty when the commands came from the change file alone, with no version
    // step.
    const QString viesti = (uusiVersio.isEmpty() ? QStringLiteral("Tietokantaan lisätty automaattisesti uusia kenttiä")
                                                 : QStringLiteral("Ohjelman tietokanta päivitetty versioon ") + uusiVersio)
        + QStringLiteral("\r\nOhjelman versio ") + Ohjelmaversio + QStringLiteral("\r\nNyt ohjelma käynnistetään uudestaan");
    VIESTI(viesti);
    OhjelmaUudelleenkäynnistä(QStringLiteral("/EiKysymystä"));
}

}  // namespace

void KenttäominaisuudetSovella(const QString& ominaisuudet)
{
    // Lines that KenttäominaisuusLue cannot read are skipped. Nothing is returned, so the caller
    // cannot fail the stage on a property line.
    for (const QString& rivi : MuutosrivitErota(ominaisuudet))
        if (const auto o = KenttäominaisuusLue(rivi))
            KenttäOminaisuusAseta(o->taulu, o->kenttä, o->ominaisuus, jet::PropertyText, o->arvo);
}

bool TietokantaVarmistaJaAvaa()
{
    // The database is closed for the archiving and opened again only when that did not fail; on
    // the failing path it stays closed.
    TietokantaObjektiSulje();
    if (KopioiAutoVarmistukseen(Tietokantatiedosto,
                                KellonaikaNimeen() + QStringLiteral("_Ennen_Tietokannan_päivitystä_Zelvo.Zip"), 0)
        == 2) {
        ViestiStop(QStringLiteral("Tietokannasta ei saatu varmuuskopiota, joten tietokantaa ei päivitetty uuteen versioon. "
                                  "Tietokanta on ennallaan."));
        OhjelmaLopeta();
        // The caller has to stop on this value and not count on OhjelmaLopeta never returning.
        return false;
    }
    TietokantaJaTaulutAvaa();
    return true;
}

bool RakennemuutoksetSovella(int16_t tila, QString komennot, QString ominaisuudet, const QString& uusiVersio)
{
    // Copied at the start, since it is needed for the stamp and again in the failure message after
    // the database has been reopened.
    const QString vanhaVersio = TallennettuVersio;
    Muutosajo ajo;
    bool onnistui = Tietokanta->beginTrans() && ajo.Komennot(komennot);
    // The stamp belongs to the same transaction as the structure, so neither can be saved without
    // the other. Mode 1 never stamps.
    if (onnistui && tila == 0 && !uusiVersio.isEmpty())
        onnistui = VersioLeimaa(uusiVersio, vanhaVersio);
    if (onnistui) {
        // Property lines may name fields that the commands have just added, so they come after
        // them.
        KenttäominaisuudetSovella(ominaisuudet);
        onnistui = ajo.Levennykset() && Tietokanta->commitTrans();
    }
    if (!onnistui) {
        Tietokanta->rollback();
        // The run may have closed table slots, so the tables are opened again even though nothing
        // was changed.
        TietokantaJaTaulutAvaa();
        ViestiStop(QStringLiteral("Tietokannan rakenteen muutos ei onnistunut, joten tietokanta jätettiin ennalleen")
                   + (vanhaVersio.isEmpty() ? QString() : QStringLiteral(" (versio ") + vanhaVersio + u')')
                   + QStringLiteral(". Ota yhteys ohjelman toimittajaan."));
        // In mode 1 the program goes on, and the caller handles the false result.
        if (tila == 0)
            OhjelmaLopeta();
        return false;
    }
    TietokantaJaTaulutAvaa();
    if (tila == 1)
        return true;
    // Runs only after the commit and the reopening, because the repairs work on the upgraded
    // tables and use a transaction of their own.
    TietokantaKorjauksetAvattaessa();
    PäivitysIlmoitusJaUudelleenkäynnistys(uusiVersio);
    return true;
}

}  // namespace zelvo
