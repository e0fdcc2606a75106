/*
 * Reads a list definition file line by line into a Listamääritys. A line is split into key and
 * value, the value may be fetched from the application, a currency key is reduced to its plain
 * form, and then the key is tried first among the special keys and after that in the table of
 * plain ones. Errors of number conversion leave as exceptions, and the file is closed on the way
 * out. Settings that depend on several lines are settled after the last line, since keys may come
 * in any order.
 */
#include "lists/listamaaritys.h"

#include "lists/listavirhe.h"

#include "core/kaannokset.h"
#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/tekstit_merkit.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/kaava.h"
#include "database/parametrivarasto.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/numeric/CheckedConversion.h"
#include "printing/sivutapahtumat.h"

#include <variant>

namespace zelvo {

void Listamääritys::tiedostonAlkuun()
{
    const Listamääritys oletus;
    // The run-wide values are saved, the whole state is reset and those values are put back one by
    // one. A new field that should hold for the whole run has to be copied here as well, or it
    // returns to its default at the next file.
    const Listamääritys ajon = *this;
    *this = oletus;
    eiPaperinsuuntakysymystä = ajon.eiPaperinsuuntakysymystä;
    lomaketiedosto = ajon.lomaketiedosto;
    arvopvm = ajon.arvopvm;
    eiHuomautustaJosEiTulostettavia = ajon.eiHuomautustaJosEiTulostettavia;
    tulRajausformi = ajon.tulRajausformi;
    nollanTulostus = ajon.nollanTulostus;
    nollanTulostusarvo = ajon.nollanTulostusarvo;
    eiKysytäKenttiä = ajon.eiKysytäKenttiä;
    eiSiirtoaTeksturiin = ajon.eiSiirtoaTeksturiin;
    eiSiirtoaWordiin = ajon.eiSiirtoaWordiin;
    eiSiirtoaExceliin = ajon.eiSiirtoaExceliin;
    eiTulostustaTiedostoon = ajon.eiTulostustaTiedostoon;
    sulutHuomioidaan = ajon.sulutHuomioidaan;
}

// Clears the run-wide values too, so calling it between the files of a run would lose what earlier
// files set.
void Listamääritys::ajonAlkuun() { *this = Listamääritys(); }

QString ListanKäännöstaulu(const QString& tiedosto)
{
    const qsizetype piste = tiedosto.indexOf(QLatin1Char('.'));
    return (piste < 0 ? tiedosto : tiedosto.left(piste)) + QStringLiteral(".txt");
}

namespace {

using Arvo = MäärityksenArvo;

// Where a stored value comes from. Arvoluku takes the number kept from the evaluated formula,
// which is 0 for a quoted or "iif" value; Luku reads the number from the value's text. Läsnä marks
// keys whose mere presence counts: the flag turns on whatever stands after the "=".
enum class Muoto { Teksti, Luku, Arvoluku, Läsnä };

using Jäsen = std::variant<QString Listamääritys::*, int16_t Listamääritys::*, int32_t Listamääritys::*,
                           float Listamääritys::*, bool Listamääritys::*>;

// Ties a key to the member it fills. The member's own type decides how the value is converted, so
// a row needs a pointer of the right type more than a right Muoto.
struct Avain {
    const char* nimi;
    Muoto muoto;
    Jäsen jäsen;
};

// The keys whose value is stored as it is read; the keys that transform their value are handled
// before this table is looked at.
const std::vector<Avain>& tavallisetAvaimet()
{
    using L = Listamääritys;
    // Names are compared exactly with the key from the line, which is already in upper case, so a
    // new row must be in upper case too.
    static const std::vector<Avain> avaimet{
        {"TAULU", Muoto::Teksti, &L::taulu},
        {"OTSIKKO", Muoto::Teksti, &L::otsikko},
        {"ALAREUNANOTSIKKO", Muoto::Teksti, &L::alareunanOtsikko},
        {"REUNAMÄÄRITYS", Muoto::Luku, &L::reunamääritys},
        {"SIVUREUNAT", Muoto::Luku, &L::sivureunat},
        {"FONTTI", Muoto::Teksti, &L::fontti},
        {"FONTTIKOKO", Muoto::Luku, &L::fonttikoko},
        {"LEVEÄ", Muoto::Luku, &L::leveä},
        {"KURSIIVI", Muoto::Luku, &L::kursiivi},
        {"VÄRI", Muoto::Luku, &L::väri},
        {"JÄRJESTYSKYSYMYS", Muoto::Luku, &L::järjestyskysymys},
        {"OTSFONTTI", Muoto::Teksti, &L::otsFontti},
        {"OTSFONTTIKOKO", Muoto::Luku, &L::otsFonttikoko},
        {"OTSFONTLEVEÄ", Muoto::Luku, &L::otsFontLeveä},
        {"OTSFONTKURSIIVI", Muoto::Luku, &L::otsFontKursiivi},
        {"OTSFONTALLEVIIVATTU", Muoto::Luku, &L::otsFontAlleviivattu},
        {"TULOSTUSLAJI", Muoto::Luku, &L::tulostuslaji},
        {"EITULRAJAUSTA", Muoto::Arvoluku, &L::eiTulRajausta},
        {"KERTAASIAKASKÄSITTELY", Muoto::Arvoluku, &L::kertaasiakaskäsittely},
        {"TULOSTUSVAAKATASOSSA", Muoto::Arvoluku, &L::tulostusVaakatasossa},
        {"EIPAPERINSUUNTAKYSYMYSTÄ", Muoto::Arvoluku, &L::eiPaperinsuuntakysymystä},
        {"TULOSTUSLAITE", Muoto::Arvoluku, &L::tulostuslaite},
        {"KUNTAKÄSITTELY", Muoto::Arvoluku, &L::kuntakäsittely},
        {"GRAFIIKANOTSIKKOSARAKE", Muoto::Arvoluku, &L::grafiikanOtsikkosarake},
        {"GRAFIIKANOTSIKKOVIKASARAKE", Muoto::Arvoluku, &L::grafiikanOtsikkoVikasarake},
        {"LUETAULUT", Muoto::Teksti, &L::luetaulut},
        {"TULMARGINAALIT", Muoto::Arvoluku, &L::tulMarginaalit},
        {"TULERIKOISKÄSITTELY", Muoto::Teksti, &L::tulErikoiskäsittely},
        {"MÄÄRITYSTIEDOSTO", Muoto::Teksti, &L::määritystiedosto},
        {"TULERIKOISLISTA", Muoto::Teksti, &L::tulErikoislista},
        {"ARVOPVM", Muoto::Luku, &L::arvopvm},
        {"EIHUOMAUTUSTAJOSEITULOSTETTAVIA", Muoto::Luku, &L::eiHuomautustaJosEiTulostettavia},
        {"TULRAJAUSFORMI", Muoto::Teksti, &L::tulRajausformi},
        {"EIKYSYTÄKENTTIÄ", Muoto::Läsnä, &L::eiKysytäKenttiä},
        {"EISIIRTOATEKSTURIIN", Muoto::Läsnä, &L::eiSiirtoaTeksturiin},
        {"EISIIRTOAWORDIIN", Muoto::Läsnä, &L::eiSiirtoaWordiin},
        {"EISIIRTOAEXCELIIN", Muoto::Läsnä, &L::eiSiirtoaExceliin},
        {"EITULOSTUSTATIEDOSTOON", Muoto::Läsnä, &L::eiTulostustaTiedostoon},
        {"KENTTÄKÄSITTELYSSÄHUOMIOIDAANSULUTYM", Muoto::Läsnä, &L::sulutHuomioidaan},
    };
    return avaimet;
}

// A number rounded into the integer type; a value outside it is the overflow error.
template <typename T>
T kokonaisluvuksi(double luku)
{
    // Rounding comes before the range test: 40000 does not fit in int16_t and raises the overflow
    // error instead of wrapping.
    const std::optional<T> tulos = roundedTo<T>(luku);
    if (!tulos)
        ListaVirheNosta(YlivuotoVirhe);
    return *tulos;
}

void tallenna(Listamääritys& määritys, const Avain& avain, const Arvo& arvo)
{
    const double luku = avain.muoto == Muoto::Arvoluku ? arvo.luku : LukuAlusta(arvo.teksti);
    // The visit compiles one branch per member type; the integer branch alone can raise an error,
    // and then the member keeps its earlier value.
    std::visit(
        [&](auto jäsen) {
            auto& kohde = määritys.*jäsen;
            using T = std::remove_reference_t<decltype(kohde)>;
            if constexpr (std::is_same_v<T, QString>)
                kohde = arvo.teksti;
            else if constexpr (std::is_same_v<T, bool>)
                kohde = true;
            else if constexpr (std::is_same_v<T, float>)
                kohde = static_cast<float>(luku);
            else
                kohde = kokonaisluvuksi<T>(luku);
        },
        avain.jäsen);
}

// A currency variant of a key: the key without its suffix, or empty when that currency is not in
// use (the line is then ignored). Other keys come back as they are.
QString valuuttamuunnelma(const QString& avain)
{
    for (const QString& perus : {QStringLiteral("TULOSTUSKENTÄT"), QStringLiteral("RYHMÄT"),
                                QStringLiteral("LOMAKETIEDOSTO")}) {
        // "RYHMÄTMK" becomes "RYHMÄT" while MkKäytössä is nonzero and an empty key otherwise. A
        // definition can thus hold a line for each currency, and with one currency in use one of
        // them takes effect.
        if (avain == perus + QStringLiteral("MK"))
            return MkKäytössä != 0 ? perus : QString();
        if (avain == perus + QStringLiteral("EURO"))
            return EuroKäytössä != 0 ? perus : QString();
    }
    return avain;
}

QString korvattu(QString teksti, const QString& mistä, const QString& mihin)
{
    return teksti.replace(mistä, mihin, Qt::CaseInsensitive);
}

// The keys that transform their value or act beyond their own slot; false for any other key.
bool erikoisavainKäsittele(Listamääritys& määritys, const QString& avain, const Arvo& arvo)
{
    if (avain == QStringLiteral("TULOSTUSKENTÄT")) {
        // Takes the value as written, because a field list is not a formula result. Two lines
        // "Nimi" and "Summa" give ",Nimi,Summa", so readers of the list must expect the leading
        // comma.
        määritys.tulostuskentät += QLatin1Char(',') + korvattu(arvo.kirjoitettu, QStringLiteral("NytPvm"),
                                                               QStringLiteral("Date()"));
    } else if (avain == QStringLiteral("JÄRJESTYS")) {
        // "Summa LaskevaJärjestys" turns into " order by Summa  DESC ", and the first ordering
        // field, the text up to the first blank, is "Summa".
        const QString järjestys = korvattu(arvo.teksti, QStringLiteral("LaskevaJärjestys"), QStringLiteral(" DESC "));
        määritys.järjestys = järjestys.isEmpty() ? QString() : QStringLiteral(" order by ") + järjestys;
        määritys.ensimmäinenJärjestyskenttä = järjestys.section(QLatin1Char(' '), 0, 0);
    } else if (avain == QStringLiteral("TULOSTUSEHTO")) {
        QString ehto = korvattu(arvo.teksti, QStringLiteral("NytPvm"), QStringLiteral("Date()"));
        // The blanks around the words keep names that merely contain "ja" or "tai" untouched.
        ehto = korvattu(ehto, QStringLiteral(" JA "), QStringLiteral(" AND "));
        ehto = korvattu(ehto, QStringLiteral(" TAI "), QStringLiteral(" OR "));
        määritys.tulostusehto = ehto.isEmpty() ? QString() : QStringLiteral(" where ") + ehto;
    } else if (avain == QStringLiteral("RYHMÄT")) {
        määritys.ryhmät = arvo.teksti.isEmpty() ? QString() : QStringLiteral(" group by ") + arvo.teksti;
    } else if (avain == QStringLiteral("JÄRJESTYSVALINNAT")) {
        määritys.järjestysvalinnat = arvo.teksti;
    } else if (avain == QStringLiteral("LOMAKETIEDOSTO")) {
        määritys.lomaketiedosto = arvo.teksti;
        // Naming a form file also makes the list a letter run; a later TULOSTUSLAJI line can still
        // change that. The file name lasts for the run, but the kind goes back to 1 at the next
        // file.
        määritys.tulostuslaji = 4;
    } else if (avain == QStringLiteral("NOLLANTULOSTUSARVO")) {
        // The flag is separate from the text so that an empty replacement for zero also counts as
        // given.
        määritys.nollanTulostus = true;
        määritys.nollanTulostusarvo = arvo.teksti;
    } else if (avain == QStringLiteral("VSPRINTEREIALAOTSIKKOMUILLESIVUILLE")) {
        // Goes to a print setting outside the definition state, so neither reset of Listamääritys
        // undoes it.
        VsPrinterEiAlaotsikkoMuillesivuille = kokonaisluvuksi<int16_t>(LukuAlusta(arvo.teksti));
    } else {
        return false;
    }
    return true;
}

// Asks a "sovelluksesta:" value from the application; false when the request was refused.
bool sovelluksestaKysy(Arvo& arvo, QString& pyyntö)
{
    if (!arvo.teksti.toLower().startsWith(QStringLiteral("sovelluksesta:")))
        return true;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"),
                        arvo.teksti.mid(arvo.teksti.indexOf(QLatin1Char(':')) + 1));
    // A result of -1 means that the request was carried out; anything else shows the message and
    // ends the reading.
    if (ToimintopyyntöSuorita(pyyntö) != -1) {
        ViestiStop(QStringLiteral("Virhe tulostuskenttien noudossa"));
        return false;
    }
    arvo.teksti = ToimintopyyntöArvo(pyyntö, QStringLiteral("Sovelluksesta"), QStringLiteral("TulostuksenPaluuarvo"));
    // The answer replaces the written form as well, as the field-list key reads that one.
    arvo.kirjoitettu = arvo.teksti;
    return true;
}

// Applies one line; false when the file ends here.
bool riviKäsittele(const QString& luettu, QString& pyyntö, Listamääritys& määritys)
{
    MäärityksenRivi osat = MääritysriviJaa(luettu);
    QString avain = osat.avain;
    if (avain.isEmpty())
        return true;
    Arvo& arvo = osat.arvo;
    if (!sovelluksestaKysy(arvo, pyyntö))
        return false;

    // Reduced to the plain key before both lookups, because they know the plain names. An empty
    // result means the line belongs to a currency not in use, and it is passed over without a
    // message.
    avain = valuuttamuunnelma(avain);
    if (avain.isEmpty() || erikoisavainKäsittele(määritys, avain, arvo))
        return true;
    for (const Avain& tunnettu : tavallisetAvaimet()) {
        if (avain == QString::fromUtf8(tunnettu.nimi)) {
            tallenna(määritys, tunnettu, arvo);
            return true;
        }
    }
    if (määritys.tulRajausformi.isEmpty() && !luettu.isEmpty())
        VIESTI(QStringLiteral("Virheellinen listamääritys:\r\n") + luettu);
    return true;
}

void kaaviosarakkeetRajaa(Listamääritys& määritys)
{
    // -1 means that no last column was given, so the heading is the first column alone.
    if (määritys.grafiikanOtsikkoVikasarake == -1)
        määritys.grafiikanOtsikkoVikasarake = määritys.grafiikanOtsikkosarake;
    // Limits how wide the heading can be: with first column 1, a last column of 4 stays, while 5
    // reaches 1 + 4 and is set to 3.
    if (määritys.grafiikanOtsikkoVikasarake >= määritys.grafiikanOtsikkosarake + 4)
        määritys.grafiikanOtsikkoVikasarake = static_cast<int16_t>(määritys.grafiikanOtsikkosarake + 2);
}

// The line without its comment: from the first apostrophe outside double quotes on.
QString ilmanKommenttia(const QString& rivi)
{
    // Quotes switch the state on and off, so in OTSIKKO="Vko '24" ' vanha the first apostrophe is
    // text and the second starts the comment.
    bool lainauksessa = false;
    for (qsizetype i = 0; i < rivi.size(); ++i) {
        if (rivi[i] == QLatin1Char('"'))
            lainauksessa = !lainauksessa;
        else if (rivi[i] == QLatin1Char('\'') && !lainauksessa)
            return rivi.left(i);
    }
    return rivi;
}

MäärityksenArvo arvonMuodot(const QString& kirjoitettu)
{
    MäärityksenArvo arvo{kirjoitettu, QString(), 0};
    // A quoted value also replaces its written form, so users of either form get the text without
    // quotes. The number is left at 0 here.
    if (kirjoitettu.startsWith(QLatin1Char('"'))) {
        arvo.teksti = KaavaLaske(kirjoitettu, QString());
        arvo.kirjoitettu = arvo.teksti;
    } else if (kirjoitettu.trimmed().startsWith(QStringLiteral("iif"), Qt::CaseInsensitive)) {
        // Kept unevaluated so that the expression reaches the list query as it was written.
        arvo.teksti = kirjoitettu;
    } else {
        arvo.teksti = KaavaLaske(kirjoitettu, QString());
        arvo.luku = LukuAlusta(arvo.teksti);
    }
    return arvo;
}

}  // namespace

MäärityksenRivi MääritysriviJaa(const QString& luettu)
{
    // Letters are converted before anything is compared, since many keys contain Ä or Ö and would
    // not match in the DOS character set.
    const QString rivi = ilmanKommenttia(MerkitDosAnsiksi(luettu));
    // Splitting at the first "=" leaves later ones in the value: TULOSTUSEHTO=Tila=1 gives the
    // value "Tila=1".
    const qsizetype yhtäsuuri = rivi.indexOf(QLatin1Char('='));
    MäärityksenRivi osat;
    osat.avain = (yhtäsuuri < 0 ? rivi : rivi.left(yhtäsuuri)).trimmed().toUpper();
    // Without a key the value is not evaluated, so blank and comment lines run no formula.
    if (!osat.avain.isEmpty())
        osat.arvo = arvonMuodot(yhtäsuuri < 0 ? QString() : rivi.mid(yhtäsuuri + 1));
    return osat;
}

MääritysLuettu ListamääritysLue(const QString& tiedosto, QString& pyyntö, Listamääritys& määritys)
{
    QString nimi = tiedosto;
    ParametriKäsittele(QStringLiteral("Tiedosto"), QStringLiteral("Nimi"), nimi, TulostusTiedostoParametrit,
                       QStringLiteral("{Aseta}"));
    const int16_t numero = FileAvaa(tiedosto, TilaSyöte);
    if (numero == 0)
        ListaVirheNosta(TiedostoPuuttuuVirhe);
    QString luettu;
    // The first line is read ahead of the loop to tell an empty file, which is an error, from the
    // normal end of a file.
    bool jatkuu = TiedostoRiviLue(numero, luettu);
    if (!jatkuu) {
        FileSulje(numero);
        ListaVirheNosta(TiedostonLoppuVirhe);
    }
    try {
        while (jatkuu) {
            if (!riviKäsittele(luettu, pyyntö, määritys)) {
                // A refused request leaves here with the lines read so far already applied, but
                // without the translation table and the settling of the chart columns.
                FileSulje(numero);
                return MääritysLuettu::Keskeytetty;
            }
            jatkuu = TiedostoRiviLue(numero, luettu);
        }
    } catch (...) {
        // Overflowing numbers, among others, arrive here as exceptions; the file number is
        // released before the error goes on to the caller.
        FileSulje(numero);
        throw;
    }
    FileSulje(numero);
    TekstiKäännä(QStringLiteral("ToimintoLueFile:") + ListanKäännöstaulu(tiedosto));
    kaaviosarakkeetRajaa(määritys);
    return MääritysLuettu::Valmis;
}

}  // namespace zelvo
