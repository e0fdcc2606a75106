// The parameter record at every start-up opening: made when missing, else compared with the
// version steps; the checks of a current database and the repairs after an upgrade.

#include "database/paivitys.h"

#include "core/loki.h"
#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"

#include <QDateTime>

namespace zelvo {

namespace {

void ParametritietueLuo(int16_t paikka)
{
    LokiKirjoita(QStringLiteral("Luodaan parametritietue"));
    // A copy of the delivered empty database has the whole structure already: its record starts
    // at the version of that structure, so that no step is applied a second time.
    const QString versio = RakenteenVersio();
    // When the record cannot be added there is nothing to fill or save, so the defaults are
    // skipped.
    if (!TauluLisää(paikka))
        return;
    const QList<std::pair<QString, QVariant>> oletukset{
        {QStringLiteral("ParIndeksi"), 1},
        {QStringLiteral("ParPäivRuudutAutom"), true},
        {QStringLiteral("ParTulrajausArvot"), false},
        {QStringLiteral("ParFormFontSizemuutos"), 2},
        {QStringLiteral("NäytäVinkkiteksti"), true},
        {QStringLiteral("Tilinron_pituus"), 4},
        {QStringLiteral("Viimeinen_tositenro"), 0},
        {QStringLiteral("Suurin_tositenro"), 0},
        {QStringLiteral("Tositenron_max_des_arvo"), 0},
        {QStringLiteral("Versionro"), versio},
        {QStringLiteral("SelailuihinRyhmänimet"), false},
        {QStringLiteral("Käsittelyvaluutta"), 0},
        {QStringLiteral("Mk_käytössä"), -1},
    };
    for (const auto& [kenttä, arvo] : oletukset)
        KenttäTalleta(paikka, kenttä, arvo);
    // The record is saved once all defaults are in it, and the move to the first record then makes
    // it the current one for the reads that follow.
    TauluTalleta(paikka);
    TauluEnsimmäinen(paikka);
}

void VerolomaketiedostotPoista()
{
    for (const QString& kuvio : {QStringLiteral("Vero*.LLI"), QStringLiteral("Vero*.Lom")}) {
        // The listing is one text with a name per line, and the folder is put back in front of
        // each name for the deletion. An empty listing gives no names, because empty parts are
        // skipped.
        const QStringList nimet = DirLista(Käynnistyshakemisto + u'/' + kuvio).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& nimi : nimet)
            FilePoista(Käynnistyshakemisto + u'/' + nimi);
    }
}

// Does nothing when the slot has no recordset, no database is open, or the table has no indexes,
// so it can be called without checking first.
void EnsimmäinenIndeksiNykyiseksi(int16_t paikka)
{
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    const jet::TableSchema* määritys = tietue && Tietokanta ? Tietokanta->table(tietue->name()) : nullptr;
    if (!määritys || määritys->indexes.isEmpty())
        return;
    // The index is selected by the field text of the table's first index without its leading
    // character, not by the name stored in the index definition.
    tietue->setIndex(määritys->indexes.first().fieldsText().mid(1));
}

// Saves the record of the slot as it stands, without the change notice to the dispatcher.
bool TietueSuoraanTalleta(jet::Recordset& tietue)
{
    if (tietue.update())
        return true;
    // The engine's error is taken up and shown before cancelUpdate() runs; the cancel then drops
    // the unsaved changes so that the record does not stay in edit state.
    MoottorinVirheAseta();
    ErrorShow(QStringLiteral("Parametrien tallennus"));
    tietue.cancelUpdate();
    return false;
}

// Changes several keys of the parameter memo in one edit: the memo is read from the record, each
// key is set in the text, the running program's version is stamped in, and the whole text is
// written back. The stamp is what VerolomakeasetuksetPäivitä compares at the next opening.
void VerolomakeavaimetAseta(int16_t paikka, const QList<std::pair<QString, QString>>& avaimet)
{
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue || !TauluEditoi(paikka))
        return;
    QString muistio = KenttäArvo(*tietue, tietue->fieldIndex(QStringLiteral("ParametriMemo"))).toString();
    // Each pair is copied, as is the program version below, because ParametriKäsittele takes the
    // value by reference and writes to it when asked with "{Arvo}".
    for (auto [avain, arvo] : avaimet)
        ParametriKäsittele(QStringLiteral("Verolomakkeet"), avain, arvo, muistio, QStringLiteral("{Aseta}"));
    QString versio = Ohjelmaversio;
    ParametriKäsittele(QStringLiteral("Verolomakkeet"), QStringLiteral("TalletettuVersiolla"), versio, muistio,
                       QStringLiteral("{Aseta}"));
    KenttäTalleta(*tietue, QStringLiteral("ParametriMemo"), muistio);
    TietueSuoraanTalleta(*tietue);
}

// Updates the tax form keys of a memo that mentions "Verolomake62" and was stamped before 7.0e.
// Versions compare as texts, in which "10.1" sorts before "7.0e"; the added test that the number
// is below 10 keeps such a version out.
void VerolomakeasetuksetPäivitä(int16_t paikka)
{
    QString muistio = KenttäLue(paikka, QStringLiteral("ParametriMemo")).toString();
    QString versio;
    ParametriKäsittele(QStringLiteral("Verolomakkeet"), QStringLiteral("TalletettuVersiolla"), versio, muistio,
                       QStringLiteral("{Arvo}"));
    // A version text is read with "." as its point whatever the user's number settings are.
    if (!(versio < u"7.0e") || !(LukuAlusta(versio) < 10) || !muistio.contains(QStringLiteral("Verolomake62")))
        return;
    // Here versio still holds the old stamp, although the first call writes a new one. A memo from
    // "7.0b" gets both sets of keys and one from "7.0d" only the last. The second call reads the
    // memo again from the record, so the keys of the first are kept.
    if (versio < u"7.0c")
        VerolomakeavaimetAseta(paikka, {{QStringLiteral("VälittömätVerot"), QStringLiteral("VL:390,396[Kreditviennit]")},
                                        {QStringLiteral("Veronpalautus"), QStringLiteral("VL:390,396[Debetviennit]")}});
    VerolomakeavaimetAseta(paikka, {{QStringLiteral("Tilikauden_aikana_jaettu_osinko"), QStringLiteral("VL:642")}});
}

}  // namespace

// Hands its outcome back through the arguments: commands left in komennot are for the caller to
// carry out, and empty ones mean that the checks at the end were reached. ominaisuudet is only
// cleared here.
void ParametritJaVersiopäivitys(QString& komennot, QString& uusiVersio, QString& ominaisuudet)
{
    komennot.clear();
    uusiVersio.clear();
    ominaisuudet.clear();
    const int16_t paikka = ParametritNro;
    // The test for a current record runs only after the move to the first record has succeeded. An
    // empty table leaves the stored version empty and leads to a new record.
    const bool tietueOn = TauluEnsimmäinen(paikka) && TaulupaikanTietue(paikka)->hasCurrentRecord();
    TallennettuVersio = tietueOn ? KenttäLue(paikka, QStringLiteral("Versionro")).toString() : QString();

    if (!tietueOn) {
        ParametritietueLuo(paikka);
    } else {
        komennot = VersioaskeleidenKomennot(TallennettuVersio, uusiVersio);
        if (TallennettuVersio < u"1.12")
            VerolomaketiedostotPoista();
        // The version says the structure is current, yet a field is missing, so the version steps
        // alone would not add it. The commands for it are appended to whatever the steps gave.
        if (TallennettuVersio == UusinVersio && !OnkoKenttää(QStringLiteral("Tosite"), QStringLiteral("Tito"))) {
            ViestiHuutomerkki(QStringLiteral(
                "Ohjelman ed. versiot eivät lisänneet 1-3 tarvittavaa tietokantakenttää. Ohjelma lisää ne nyt. Jos "
                "niiden lisäyksessä tulee ruutuun virheilmoitus, että kenttä on tietokannassa, niin "
                "virheilmoituksesta ei tarvitse välittää."));
            komennot += Kenttälisäyskomento(QStringLiteral("Tito"), 12, TositeNro, 0)
                + Kenttälisäyskomento(QStringLiteral("Parametrit"), 12, TositeNro, 0)
                + Kenttälisäyskomento(QStringLiteral("Tulostusrajaukset"), 12, ParametritNro, 0);
        }
    }
    // Runs before the early return, so the parameters are loaded even when commands are still
    // waiting.
    ParametritMuistiin();
    // Pending commands mean that the structure is not yet complete, so the version check, index
    // choice and repairs below wait for an opening that has none.
    if (!komennot.isEmpty())
        return;
    if (TallennettuVersio > UusinVersio) {
        ViestiStop(QStringLiteral("Ohjelma vaatii uudemman ohjelmaversion kirjanpidosta. Päivitä ohjelma ja "
                                  "käynnistä ohjelma uudestaan"));
        // The end hook can let this call return; the return below then keeps an older program from
        // changing a newer database.
        OhjelmaLopeta();
        return;
    }
    // From here on the version is not above the newest one this program knows and no command is
    // pending, so the tables may be set up and the memo rewritten.
    EnsimmäinenIndeksiNykyiseksi(KustannuspaikkaNro);
    EnsimmäinenIndeksiNykyiseksi(VertailukausiNro);
    VerolomakeasetuksetPäivitä(paikka);
    // Repairs that an upgrade stamped but an ended run left undone.
    TietokantaKorjauksetAvattaessa();
}

}  // namespace zelvo
