// The statements of the script language and the block lines that the block pass tagged.

#include "browse/omat/ohjelmamuuttujat.h"
#include "browse/omat/ohjelmointikieli.h"
#include "browse/omat/ohjelmointikieli_ajo.h"
#include "browse/omat/skripti_ikkuna.h"
#include "browse/omat/vainnaytettavat.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "database/kaava_koukut.h"
#include "database/metatiedot.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_tietueet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "help/rtfeditori.h"
#include "platform/jet/Recordset.h"

#include <functional>
#include <map>

namespace zelvo::ohjelma {

namespace {

// The common result of a statement after which the run goes on with the line following the
// counter.
const Tulos Seuraava{};

// The code given here becomes the return value of OhjelmaSuorita for this run.
Tulos lopeta(int16_t koodi)
{
    return {Jatko::Lopeta, koodi};
}

// The next comma-separated argument, trimmed.
QString argumentti(QString& loput)
{
    return IlmanVälejä(Leikkaa(loput, QStringLiteral(",")));
}

// The slot of the open table that the expression names; a fault when no open table has the name.
int16_t taulunPaikka(const QString& lauseke)
{
    const int paikka = DblaskutusTietoja(Arvo(lauseke), QString(), QStringLiteral("Taulunro")).toInt();
    if (paikka < 0 || !TaulupaikanTietue(paikka))
        throw Ajovirhe{};
    return int16_t(paikka);
}

// The text of the line being run, for messages.
const QString& nykyinenRivi(const Ajo& ajo)
{
    return ajo.rivit[ajo.laskuri];
}

// A module of the running form: the first whose key line is the form's caption and the name.
const OhjelmaModuli* moduliEtsi(const Ajo& ajo, const QString& nimi)
{
    // The caption keeps apart modules of the same name on different forms: caption "Tilaus" and
    // name "Laske" look for the key line "TilausLaske", in any case.
    const QString avain = ajo.form.otsikko() + nimi;
    for (const OhjelmaModuli& moduli : OhjelmaModulit()) {
        if (moduli.teksti.section(u'\r', 0, 0).compare(avain, Qt::CaseInsensitive) == 0)
            return &moduli;
    }
    return nullptr;
}

// A call does not come back to its caller's next line: when the module has run, the calling run
// ends too. Only when the module is missing does the caller go on, with a message for "suorita"
// and silently for "suoritajoson".
Tulos moduliSuorita(Ajo& ajo, const QString& nimi, bool ilmoitaPuuttuva)
{
    const OhjelmaModuli* moduli = moduliEtsi(ajo, nimi);
    if (!moduli) {
        if (ilmoitaPuuttuva)
            ViestiStop(QStringLiteral("Modulia '") + nimi + QStringLiteral("' ei löydy"));
        return Seuraava;
    }
    // A copy: the nested run may read descriptions that replace the table's entries.
    const QString runko = moduli->teksti.section(u'\r', 1);
    // The nested run gets the same form and parameters, so its options hold in the module as well.
    // Its result code is dropped and the caller ends with 0.
    OhjelmaSuorita(ajo.form, runko, ajo.parametrit);
    return lopeta(0);
}

Tulos mene(Ajo& ajo, const QString& kohde)
{
    const QString haettu = kohde.toLower();
    for (int i = 1; i < ajo.rivit.size(); ++i) {
        if (ajo.rivit[i].left(haettu.size()).toLower() == haettu) {
            ajo.laskuri = i;
            return Seuraava;
        }
    }
    // A jump without a target shows its message, and the run goes on with the next line.
    ViestiStop(QStringLiteral("Virheellinen Mene-komento: ") + nykyinenRivi(ajo));
    return Seuraava;
}

// Cuts "a=1 niin viesti b muuten viesti c" into the condition, "viesti b" and "viesti c". The
// first "muuten" ends the first branch, so a further one-line condition can stand only after it,
// where the whole rest is handed on as one statement.
Tulos yksiriviEhto(Ajo& ajo, const QString& argumentit)
{
    QString loput = argumentit;
    const QString ehto = Leikkaa(loput, QStringLiteral("niin"));
    const QString ensimmäinen = IlmanVälejä(Leikkaa(loput, QStringLiteral("muuten")));
    const QString toinen = IlmanVälejä(loput);
    const QString haara = Pitää(ehto) ? ensimmäinen : toinen;
    // A branch runs as a statement of the same run, so a jump in it moves the same counter. A
    // missing branch does nothing.
    return haara.isEmpty() ? Seuraava : LauseSuorita(ajo, haara);
}

// Moves the counter to the first following line holding the tag; false when there is none.
bool siirryTagille(Ajo& ajo, const QStringList& tagit)
{
    for (int i = ajo.laskuri + 1; i < ajo.rivit.size(); ++i) {
        for (const QString& tagi : tagit) {
            if (ajo.rivit[i].contains(tagi, Qt::CaseInsensitive)) {
                ajo.laskuri = i;
                return true;
            }
        }
    }
    return false;
}

// Ends the run with code 1, also for a block line whose matching tag is not found.
Tulos tuntematon(const QString& argumentit)
{
    ViestiStop(QStringLiteral("Virheellinen käskyrivi: ") + argumentit);
    return lopeta(1);
}

Tulos sijoita(Ajo&, const QString& argumentit)
{
    QString lauseke = argumentit;
    // The cut is at the first "=", so the formula may hold more of them: "x = a=b" assigns the
    // value of "a=b" to x.
    const QString kohde = IlmanVälejä(Leikkaa(lauseke, QStringLiteral("=")));
    // A refused assignment has shown its message already; the run goes on.
    MuuttujaAseta(kohde, Arvo(lauseke));
    return Seuraava;
}

Tulos ruudunKenttäänTeksti(Ajo& ajo, const QString& argumentit)
{
    QString lauseke = argumentit;
    // The "=" is cut before the ".", so a point in the formula does no harm: "Tilaus.Nimi = 1.5"
    // gives the window "Tilaus", the control "Nimi" and the formula "1.5".
    QString ohjaus = Leikkaa(lauseke, QStringLiteral("="));
    const QString ikkunanNimi = IlmanVälejä(Leikkaa(ohjaus, QStringLiteral(".")));
    const QString kontrollinNimi = IlmanVälejä(ohjaus);
    // The formula is evaluated before the look-ups, because a window query inside it could change
    // KysyttyFormi between them.
    const QString arvo = Arvo(lauseke);
    const int16_t ikkunaNro = FormTietoKysy(ikkunanNimi, kontrollinNimi, QStringLiteral("FormNro"));
    // The control is searched in the window that the query above left in KysyttyFormi. After a
    // failed window query that would be an earlier window, so the search is skipped.
    const int16_t kontrolliNro =
        ikkunaNro >= 0 ? FormTietoKysy(ikkunanNimi, kontrollinNimi, QStringLiteral("KentänNro")) : int16_t(-1);
    SkriptiIkkuna* ikkuna = SkriptiIkkunaPaikassa(ikkunaNro);
    if (!ikkuna || kontrolliNro < 0) {
        ViestiStop(QStringLiteral("Kenttää ") + ikkunanNimi + u'.' + kontrollinNimi
                   + QStringLiteral(" ei ole määritelty"));
        return Seuraava;
    }
    // The option holds back text boxes only, and without a message; other kinds of control are
    // still written.
    if (ikkuna->onTekstikenttä(kontrolliNro)) {
        const QString kielto = ToimintopyyntöArvo(ajo.parametrit, QStringLiteral("Ohjelmointikieli"),
                                                  QStringLiteral("EiSijoitustaTekstikenttään"));
        if (LukuAlusta(kielto) != 0)
            return Seuraava;
    }
    // A write that fails ends the run, whereas a control that is not found only gives a message.
    if (!ikkuna->kirjoita(kontrolliNro, arvo))
        throw Ajovirhe{};
    return Seuraava;
}

Tulos hae(Ajo&, const QString& argumentit)
{
    QString loput = argumentit;
    const QString taulu = Arvo(argumentti(loput));
    const QString indeksi = Arvo(argumentti(loput));
    const QString vertailu = Arvo(argumentti(loput));
    // The key is all that remains after three cuts, so its formula may contain commas; those of
    // the table, index and comparison may not.
    const QString avain = Arvo(IlmanVälejä(loput));
    const int paikka = DblaskutusTietoja(taulu, QString(), QStringLiteral("Taulunro")).toInt();
    jet::Recordset* tietue = paikka >= 0 ? TaulupaikanTietue(paikka) : nullptr;
    if (!tietue)
        throw Ajovirhe{};
    // An empty table is no fault: the run goes on, and OhjelmaHakuTulos keeps the result of the
    // search before.
    if (tietue->fullRecordCount() <= 0) {
        ViestiStop(QStringLiteral("Taulussa '") + taulu
                   + QStringLiteral("' ei ole yhtään tietoa ==> ei voi suorittaa HAE-komentoa"));
        return Seuraava;
    }
    OhjelmaHakuTulos = TauluHae(int16_t(paikka), indeksi, vertailu, avain);
    return Seuraava;
}

// Shared by the statements that differ only in the table function they call. A table that is not
// open raises the fault before the function is reached.
Tulos tauluToiminto(const QString& argumentit, bool (*toiminto)(int16_t))
{
    QString loput = argumentit;
    toiminto(taulunPaikka(argumentti(loput)));
    return Seuraava;
}

// A script adds no entry, voucher or account: those rows are kept by the program's own windows.
Tulos uusiTietue(Ajo&, const QString& argumentit)
{
    QString loput = argumentit;
    const QString lauseke = argumentti(loput);
    if (const QString taulu = Arvo(lauseke); KirjanpidonTaulu(taulu)) {
        ViestiStop(RiviäEiVoiLisätäTaiPoistaaViesti(taulu));
        // The fault ends the run, so later lines cannot assign to or store some other record in
        // place of the one that was not added.
        throw Ajovirhe{};
    }
    TauluLisää(taulunPaikka(lauseke));
    return Seuraava;
}

Tulos kontrolliToiminto(Ajo& ajo, const QString& argumentit)
{
    QString loput = argumentit;
    const QString kontrolli = Arvo(argumentti(loput));
    const QString siirto = Arvo(argumentti(loput)).toLower();
    static const QStringList siirrot = {QStringLiteral("movefirst"), QStringLiteral("moveprevious"),
                                        QStringLiteral("movenext"), QStringLiteral("movelast")};
    // An unknown move word gives a message and the run goes on; a known move that the form cannot
    // carry out is a fault.
    if (!siirrot.contains(siirto)) {
        ViestiStop(QStringLiteral("Virheellinen Kontrollitoimintorivi: ") + nykyinenRivi(ajo));
        return Seuraava;
    }
    if (!ajo.form.dataSiirrä(kontrolli, siirto))
        throw Ajovirhe{};
    return Seuraava;
}

// The first argument is the name of the receiving variable and is taken as written; the control,
// the kind of query and the field are formulas.
Tulos palautaKontrolliarvo(Ajo& ajo, const QString& argumentit)
{
    QString loput = argumentit;
    const QString muuttuja = argumentti(loput);
    const QString kontrolli = Arvo(argumentti(loput));
    const QString laji = Arvo(argumentti(loput)).toLower();
    const QString kenttä = Arvo(argumentti(loput));
    std::optional<QString> arvo;
    if (laji == QStringLiteral("recordcount")) {
        // No value means that the count could not be had, which is a fault below; a count of 0 is
        // a value and is stored as "0".
        const std::optional<qint64> lkm = ajo.form.dataTietueLkm(kontrolli);
        if (lkm)
            arvo = QString::number(*lkm);
    } else if (laji == QStringLiteral("recordfield")) {
        arvo = ajo.form.dataKenttä(kontrolli, kenttä);
    } else {
        ViestiStop(QStringLiteral("Virheellinen Kontrollin arvokysely: ") + nykyinenRivi(ajo));
        return Seuraava;
    }
    if (!arvo)
        throw Ajovirhe{};
    // A name with a "." stores the value in a table field, by the rules of MuuttujaAseta.
    MuuttujaAseta(muuttuja, IlmanVälejä(*arvo));
    return Seuraava;
}

Tulos rtfEdit(const QString& argumentit)
{
    QString tiedosto = Arvo(argumentit);
    QString parametrit;
    // The editor receives the file name as an option of its parameter text, not as an argument of
    // its own.
    ToimintopyyntöAseta(parametrit, QStringLiteral("Tiedosto"), QStringLiteral("Avaa"), tiedosto);
    QString teksti;
    RtfEditori().FormAloitus(parametrit, teksti);
    return Seuraava;
}

using Lause = std::function<Tulos(Ajo&, const QString&)>;

// The keys are in lower case because LauseSuorita lowers the first word before it searches here. A
// key can hold no blank, since that word ends at the first one.
const std::map<QString, Lause>& lauseet()
{
    static const std::map<QString, Lause> taulu = {
        {QStringLiteral("jos"), yksiriviEhto},
        {QStringLiteral("suorita"), [](Ajo& a, const QString& m) { return moduliSuorita(a, m, true); }},
        {QStringLiteral("suoritajoson"), [](Ajo& a, const QString& m) { return moduliSuorita(a, m, false); }},
        {QStringLiteral("mene"), mene},
        {QStringLiteral("sijoita"), sijoita},
        {QStringLiteral("viesti"),
         [](Ajo&, const QString& e) {
             VIESTI(Arvo(e));
             return Seuraava;
         }},
        {QStringLiteral("ruudunkenttäänteksti"), ruudunKenttäänTeksti},
        {QStringLiteral("hae"), hae},
        {QStringLiteral("taululisääuusi"), uusiTietue},
        {QStringLiteral("taulumuuta"), [](Ajo&, const QString& t) { return tauluToiminto(t, TauluEditoi); }},
        {QStringLiteral("taulupäivitä"),
         [](Ajo&, const QString& t) { return tauluToiminto(t, TauluTalletaJaPäivitä); }},
        {QStringLiteral("kontrollitoiminto"), kontrolliToiminto},
        {QStringLiteral("palautakontrolliarvo"), palautaKontrolliarvo},
        {QStringLiteral("rtfedit"), [](Ajo&, const QString& e) { return rtfEdit(e); }},
        // The closed form's controls are gone: the run ends with it.
        {QStringLiteral("formiunload"),
         [](Ajo& a, const QString&) {
             a.form.sulje();
             return lopeta(0);
         }},
        {QStringLiteral("odota"),
         [](Ajo&, const QString&) {
             Odota();
             return Seuraava;
         }},
        {QStringLiteral("odotapois"),
         [](Ajo&, const QString&) {
             OdotaPois();
             return Seuraava;
         }},
        {QStringLiteral("debugtulosta"),
         [](Ajo&, const QString& e) {
             // The value is dropped; only what the evaluation itself does remains.
             Arvo(e);
             return Seuraava;
         }},
    };
    return taulu;
}

}  // namespace

// Labels and tagged block lines are dealt with before the table of statements, which has no
// entries for them. The text may be a stored line or a branch of a one-line condition.
Tulos LauseSuorita(Ajo& ajo, const QString& lause)
{
    const QString teksti = IlmanVälejä(lause);
    // "sijoita x = 1" gives the word "sijoita" and the arguments "x = 1".
    const qsizetype väli = teksti.indexOf(u' ');
    const QString sana = (väli < 0 ? teksti : teksti.left(väli)).toLower();
    const QString argumentit = väli < 0 ? QString() : teksti.mid(väli + 1);

    // A label is a first word ending in ":"; anything after it on the line is not run.
    if (sana.endsWith(u':'))
        return Seuraava;
    if (sana.startsWith(QStringLiteral("#jos"))) {
        const QString syvyys = sana.mid(4, 1);
        // A true condition just goes on into the block, until the "#muuten" line sends it past the
        // other branch.
        if (Pitää(argumentit))
            return Seuraava;
        // The number in the tag keeps the jump in its own block: from "#jos1" the search passes
        // over "#muuten2" and "#loppujos2". The counter stops on the tag line and the run goes on
        // after it, so the "#muuten" line itself is not run and its branch is.
        if (siirryTagille(ajo, {QStringLiteral("#muuten") + syvyys, QStringLiteral("#loppujos") + syvyys}))
            return Seuraava;
        return tuntematon(argumentit);
    }
    // This line is run only when the lines before it lead here, as at the end of a true branch, so
    // the rest of the block is skipped.
    if (sana.startsWith(QStringLiteral("#muuten"))) {
        if (siirryTagille(ajo, {QStringLiteral("#loppujos") + sana.mid(7, 1)}))
            return Seuraava;
        return tuntematon(argumentit);
    }
    if (sana.startsWith(QStringLiteral("#loppujos")))
        return Seuraava;
    const auto lause_ = lauseet().find(sana);
    if (lause_ == lauseet().end())
        return tuntematon(argumentit);
    return lause_->second(ajo, argumentit);
}

}  // namespace zelvo::ohjelma
