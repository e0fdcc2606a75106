// Table and maintenance requests: the group-name maintenance window, the default of a new account,
// the key and main fields of the code tables, the default empty database and the extras commands.

#include "session/sovellustoiminto_taulut.h"

#include "session/sovellustoiminto.h"
#include "session/sovellustoiminto_perheet.h"
#include "core/tekstit_arvot.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietojensiirto.h"
#include "forms/ikkunaavaajat.h"
#include "forms/selausnappaimet.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

// Describes one table whose names the group-name window can maintain. taulu is what a request is
// matched against, and kytkin and varoitus decide whether a warning comes first. The other fields
// are copied into the request as they stand, so a new table needs only a new row, unless its key
// field is named differently from the table.
struct Ryhmätaulu {
    QString taulu;  // in lower case
    // Rows may share a switch: projekti, työkohde and työlaji all depend on Projektit_käytössä.
    QString kytkin;
    QString varoitus;
    QString nimitys;
    // Serves both as the table name and as the name of its key field; saldoreskontra is the
    // exception, with Asnro as its key.
    QString nimi;
    QString nimikenttä;
    QString nimikentänNimitys;
};

// The list is static, so it is built on the first call and shared after that. It must be returned
// by reference, because ryhmänimienYlläpito compares iterators taken from separate calls, and
// these have to belong to the same list.
const QList<Ryhmätaulu>& ryhmätaulut()
{
    const QString eiMääritelty = QStringLiteral("Parametreissa ei ole määritelty, että ");
    static const QList<Ryhmätaulu> taulut = {
        {QStringLiteral("tositelaji"), QStringLiteral("Tositelajit_käytössä"), eiMääritelty + QStringLiteral("tositelajit ovat käytössä"),
         QStringLiteral("Tositeryhmien ylläpito"), QStringLiteral("Tositelaji"), QStringLiteral("Tositelajin_nimi"),
         QStringLiteral("Tositelajin nimi")},
        {QStringLiteral("kustannuspaikka"), QStringLiteral("Kustannuspaikat_käytössä"),
         eiMääritelty + QStringLiteral("kustannuspaikat ovat käytössä"), QStringLiteral("Kustannuspaikkojen ylläpito"),
         QStringLiteral("Kustannuspaikka"), QStringLiteral("Kustannuspaikan_nimi"), QStringLiteral("Kustannuspaikan nimi")},
        {QStringLiteral("laskentakohde"), QStringLiteral("Laskentakohteet_käytössä"),
         eiMääritelty + QStringLiteral("laskentakohteet ovat käytössä"), QStringLiteral("Laskentakohteiden ylläpito"),
         QStringLiteral("Laskentakohde"), QStringLiteral("Laskentakohteen_nimi"), QStringLiteral("Laskentakohteen nimi")},
        {QStringLiteral("projekti"), QStringLiteral("Projektit_käytössä"), eiMääritelty + QStringLiteral("projektit ovat käytössä"),
         QStringLiteral("Projektien nimien ylläpito"), QStringLiteral("Projekti"), QStringLiteral("Projektin_nimi"),
         QStringLiteral("Projektin nimi")},
        {QStringLiteral("työkohde"), QStringLiteral("Projektit_käytössä"),
         eiMääritelty + QStringLiteral("projektit (ja työkohteet) ovat käytössä"), QStringLiteral("Työkohteiden nimien ylläpito"),
         QStringLiteral("Työkohde"), QStringLiteral("Työkohteen_nimi"), QStringLiteral("Työkohteen nimi")},
        {QStringLiteral("työlaji"), QStringLiteral("Projektit_käytössä"),
         eiMääritelty + QStringLiteral("projektit (ja työlajit) ovat käytössä"), QStringLiteral("Työlajien nimien ylläpito"),
         QStringLiteral("Työlaji"), QStringLiteral("Työlajin_nimi"), QStringLiteral("Työlajin nimi")},
        {QStringLiteral("saldoreskontra"), QStringLiteral("Saldoreskontra_käytössä"),
         eiMääritelty + QStringLiteral("saldoreskontra on käytössä"), QStringLiteral("Saldoreskontra-asiakkaiden nimien ylläpito"),
         QStringLiteral("Saldoreskontra"), QStringLiteral("Yritys"), QStringLiteral("Yrityksen nimi")},
    };
    return taulut;
}

// Expands the short table name of the request into the Ryhmänimet section that describes the
// table, then opens the window with that same request text. The result is -1 once the window has
// been opened and 0 when the table is unknown.
int16_t ryhmänimienYlläpito(QString& pyyntö, const QString&)
{
    // Lower-cased because the taulu values are in lower case: a request for "Projekti" finds the
    // row "projekti".
    const QString nimi = ToimintopyyntöArvo(pyyntö, QStringLiteral("RyhmänimienYlläpito"), QStringLiteral("Taulu")).toLower();
    const auto taulu = std::find_if(ryhmätaulut().begin(), ryhmätaulut().end(),
                                    [&nimi](const Ryhmätaulu& t) { return t.taulu == nimi; });
    if (taulu == ryhmätaulut().end()) {
        ViestiStop(QStringLiteral("Ryhmänimien ylläpitomäärityksessä virhe"));
        return 0;
    }
    // A switched-off parameter brings up only the warning; the code goes on and opens the window
    // all the same.
    if (!ParametriPäällä(taulu->kytkin))
        ViestiHuutomerkki(taulu->varoitus);
    const QString ryhmä = QStringLiteral("Ryhmänimet");
    const bool saldoreskontra = taulu->taulu == QStringLiteral("saldoreskontra");
    // For projekti the key field is Projekti, the same as the table name; for saldoreskontra it is
    // Asnro. The key field's name also serves as its label two steps below.
    const QString avain = saldoreskontra ? QStringLiteral("Asnro") : taulu->nimi;
    ToimintopyyntöAseta(pyyntö, ryhmä, QStringLiteral("Nimitys"), taulu->nimitys);
    ToimintopyyntöAseta(pyyntö, ryhmä, QStringLiteral("Taulu"), taulu->nimi);
    ToimintopyyntöAseta(pyyntö, ryhmä, QStringLiteral("Avainkenttä"), avain);
    ToimintopyyntöAseta(pyyntö, ryhmä, QStringLiteral("Avainkentän_nimitys"), avain);
    ToimintopyyntöAseta(pyyntö, ryhmä, QStringLiteral("Nimikenttä"), taulu->nimikenttä);
    ToimintopyyntöAseta(pyyntö, ryhmä, QStringLiteral("Nimikentän_nimitys"), taulu->nimikentänNimitys);
    // Only saldoreskontra has extra fields. The count 4 has to agree with the sections Lisäkenttä1
    // to Lisäkenttä4 that follow, so adding a field means changing both. Only the first one is
    // given a label of its own here.
    if (saldoreskontra) {
        ToimintopyyntöAseta(pyyntö, ryhmä, QStringLiteral("Lisäkenttälkm"), QStringLiteral("4"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Lisäkenttä1"), QStringLiteral("Kenttä"), QStringLiteral("Yhteyshenkilö"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Lisäkenttä1"), QStringLiteral("Nimitys"), QStringLiteral("Yhteyshenkilö"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Lisäkenttä2"), QStringLiteral("Kenttä"), QStringLiteral("Osoite"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Lisäkenttä3"), QStringLiteral("Kenttä"), QStringLiteral("Pnro"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Lisäkenttä4"), QStringLiteral("Kenttä"), QStringLiteral("Selitystekstiä"));
    }
    // The window gets its whole description from pyyntö, so every value has to be written before
    // this call.
    RyhmänimienYlläpitoAvaa(pyyntö);
    return -1;
}

// Supplies a default only for the table tilit, whose name is compared without regard to case. The
// result is 0 for every table, also when the default was applied.
int16_t uusiTietue(QString& pyyntö, const QString&)
{
    if (ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Taulu")).toLower() == QStringLiteral("tilit"))
        KenttäAsetaJosTyhjä(TilitNro, QStringLiteral("Vientiselitys_kysytään"), -1);
    return 0;
}

// The one mapping from a table number to its key field (first) and main field (second). Both the
// request handler and TaulunAvainkenttä read it, so a new code table is added here once.
std::pair<QString, QString> pääkentät(int taulunro)
{
    if (taulunro == TilitNro)
        return {QStringLiteral("Tilinro"), QStringLiteral("Tilin_nimi")};
    if (taulunro == KustannuspaikkaNro)
        return {QStringLiteral("Kustannuspaikka"), QStringLiteral("Kustannuspaikan_nimi")};
    if (taulunro == TositelajiNro)
        return {QStringLiteral("Tositelaji"), QStringLiteral("Tositelajin_nimi")};
    if (taulunro == LaskentakohdeNro)
        return {QStringLiteral("Laskentakohde"), QStringLiteral("Laskentakohteen_nimi")};
    if (taulunro == ProjektiNro)
        return {QStringLiteral("Projekti"), QStringLiteral("Projektin_nimi")};
    if (taulunro == TyökohdeNro)
        return {QStringLiteral("Työkohde"), QStringLiteral("Työkohteen_nimi")};
    if (taulunro == TyölajiNro)
        return {QStringLiteral("Työlaji"), QStringLiteral("Työlajin_nimi")};
    // An unlisted table gives two empty names, which the callers pass on as they are.
    return {};
}

// Answers by writing both field names back into the section that held the table number. It returns
// -1 for an unlisted table too, so a caller sees that case only from the empty names.
int16_t taulunPääkentät(QString& pyyntö, const QString&)
{
    const QString osio = QStringLiteral("Taulun_pääkentät");
    // The number arrives as text and is cut to a whole one, so " 3 " reads as 3. Text that is no
    // number reads as 0.
    const auto [avain, pää] = pääkentät(int(ToimintopyyntöArvo(pyyntö, osio, QStringLiteral("Taulunro")).trimmed().toDouble()));
    ToimintopyyntöAseta(pyyntö, osio, QStringLiteral("Avainkenttä"), avain);
    ToimintopyyntöAseta(pyyntö, osio, QStringLiteral("Pääkenttä"), pää);
    return -1;
}

// The answer travels in the request itself, under Paluuarvo; the -1 carries no part of the name.
int16_t oletusTyhjätietokanta(QString& pyyntö, const QString&)
{
    ToimintopyyntöAseta(pyyntö, QStringLiteral("OletusTyhjätietokanta"), QStringLiteral("Paluuarvo"),
                PerustilikarttaTietokantaNimi);
    return -1;
}

// Looks up the command text in a fixed table and opens what is paired with it. An unknown command
// shows no message and gives 0.
int16_t suoritaLisätoiminto(QString& pyyntö, const QString&)
{
    // Each row pairs a command text with the name and the arguments handed to IkkunaAvaa. The
    // command texts must stay in lower case, since the request is lower-cased before the
    // comparison and a capital letter here would never match.
    static const QList<std::pair<QString, std::pair<QString, QStringList>>> komennot = {
        {QStringLiteral("lue tilikartta välitiedostosta"),
         {QStringLiteral("TilikarttaVälitiedostostaLue"), {QStringLiteral("TulFile.txt")}}},
        {QStringLiteral("lue excel-muotoinen tilikartta"), {QStringLiteral("ExcelTiedostokäsittely.Aloitus"), {}}},
        {QStringLiteral("lue tilikartta ja tiedot zelvo-dos/mvq-hakemistosta"),
         {QStringLiteral("AiemmanVersionTiedotLue"), {QString()}}},
        {QStringLiteral("lue kirjanpidon välitiedosto (siirtotiedosto)"), {QStringLiteral("SiirtotiedostoLue"), {}}},
        {QStringLiteral("siirrä zelvo-dos/mvq-summat uuteen tilikarttaan"), {QStringLiteral("SiirräMvqTiedot.Aloitus"), {}}},
        {QStringLiteral("kaikkien summien tyhjennys"), {QStringLiteral("KaikkiTiedotTyhjennä"), {}}},
        {QStringLiteral("kirjanpidon tarkastusajo"), {QStringLiteral("Tarkastusajo"), {}}},
        {QStringLiteral("tilikartan vaihto perustilikarttaan"), {QStringLiteral("TilikartanVaihto.Aloitus"), {}}},
    };
    const QString komento = ToimintopyyntöArvo(pyyntö, QStringLiteral("SuoritaLisätoiminto"), QStringLiteral("Toiminto")).toLower();
    for (const auto& [nimi, toiminto] : komennot) {
        // The whole text has to match: "kirjanpidon tarkastusajo" opens Tarkastusajo, while
        // "tarkastusajo" alone finds nothing.
        if (nimi == komento) {
            IkkunaAvaa(toiminto.first, toiminto.second);
            return -1;
        }
    }
    return 0;
}

}  // namespace

// Reads the mapping directly, without building a request as TaulunPääkenttäArvo does.
QString TaulunAvainkenttä(int16_t taulunro) { return pääkentät(taulunro).first; }

QString TaulunPääkenttäArvo(int16_t taulunro, const QString& avain, QString& kenttä)
{
    // The name found is left in kenttä, so a caller that keeps the variable for its next lookup in
    // the same table skips the request. For another table it must be emptied first, or the old
    // table's field name is used.
    if (kenttä.isEmpty()) {
        QString pyyntö;
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), QStringLiteral("Taulun_pääkentät"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Taulun_pääkentät"), QStringLiteral("Taulunro"), QString::number(taulunro));
        // The request text is both question and answer: taulunPääkentät writes Pääkenttä into it,
        // and the next line reads it from there.
        SovellusToiminto(pyyntö);
        kenttä = ToimintopyyntöArvo(pyyntö, QStringLiteral("Taulun_pääkentät"), QStringLiteral("Pääkenttä"));
    }
    jet::Recordset* taulu = TaulupaikanTietue(taulunro);
    // The search uses the index currently set on the table's recordset, so avain is compared with
    // that index's field, which must be the key field for the code to be found. A result of 0
    // means found.
    if (!taulu || TauluHae(taulunro, taulu->index(), QStringLiteral("="), avain) != 0)
        return {};
    // Reads from the record the search has just stopped on, so nothing that moves the table's
    // position may come between the two.
    return VarTekstiksi(KenttäLue(taulunro, kenttä));
}

// Pairs request names, in capitals, with the handlers above. All the handlers share one signature:
// the request by reference, so that they can answer in it, and a second text that none of them
// uses.
std::vector<Pyyntösana> TauluPyynnöt()
{
    return {
        {QStringLiteral("RYHMÄNIMIENYLLÄPITO"), ryhmänimienYlläpito},
        {QStringLiteral("UUSITIETUE"), uusiTietue},
        {QStringLiteral("TAULUN_PÄÄKENTÄT"), taulunPääkentät},
        {QStringLiteral("OLETUSTYHJÄTIETOKANTA"), oletusTyhjätietokanta},
        {QStringLiteral("SUORITALISÄTOIMINTO"), suoritaLisätoiminto},
    };
}

}  // namespace zelvo
