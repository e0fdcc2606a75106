// The bracketed parts of a formula: the one comparison put between parentheses, then each
// innermost group replaced by its value, with a function applied when its name stands right
// before the "(".

#include "core/luvut.h"
#include "core/tekstit.h"
#include "core/viestit.h"
#include "database/kaava_laskenta.h"

#include <cmath>
#include <optional>

namespace zelvo::kaava {

namespace {

// 0-based position of the first of the characters outside quotes and parentheses, or -1.
qsizetype sulkeidenUlkopuolella(const QString& teksti, const QString& merkki)
{
    QString lähde = teksti;
    // A returned part as long as the whole text means that none of the characters was found.
    const QString alku = PalautaAlkuosaSulkeidenUlkopuolelta(lähde, merkki, QString());
    return alku.size() == teksti.size() ? -1 : alku.size();
}

// Names match in any letter case. An unknown name gives no value, and the caller then treats the
// parentheses as plain grouping.
std::optional<double> funktionArvo(const QString& nimi, double x)
{
    const QString n = nimi.toLower();
    if (n == QStringLiteral("kokluku"))
        return std::floor(x);
    // Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
    if (n == QStringLiteral("pyör"))
        return std::floor(x + 0.5);
    if (n == QStringLiteral("pyör1"))
        return Pyöristä(x, 1);
    if (n == QStringLiteral("pyör2"))
        return Pyöristä(x, 2);
    // Hours with minutes as decimals become decimal hours: 1.30 gives 1 + 0.30 / 0.6 = 1.5.
    if (n == QStringLiteral("tuntikäs")) {
        const double i = std::floor(x);
        return i + (x - i) / 0.6;
    }
    // Minutes become hours with the minutes as decimals: 90 gives h = 1 and 1 + 30 / 100 = 1.30.
    if (n == QStringLiteral("minuutittunneiksi")) {
        const double h = std::floor(x / 60);
        return h + (x - 60 * h) / 100;
    }
    // The reverse of "tuntikäs": 1.5 gives 1 + 0.5 * 0.6 = 1.30.
    if (n == QStringLiteral("minuuttimuotoon")) {
        const double i = std::floor(x);
        return i + (x - i) * 0.6;
    }
    return std::nullopt;
}

// valintalista: the first item picks one of the following (from 1; 0 or less the first).
QString valintalistanArvo(const QStringList& lista)
{
    if (lista.isEmpty())
        return QString();
    const double valinta = std::nearbyint(LukuAlusta(lista[0]));
    // The choice is limited while still a double, so a huge number never reaches the integer cast.
    // With the list 2;a;b the result is "b"; a choice of 5 is cut to 3, the list size, and gives
    // an empty text.
    const qsizetype n = valinta < 1 ? 1 : valinta > double(lista.size()) ? lista.size() : qsizetype(valinta);
    return n < lista.size() ? lista[n] : QString();
}

// Where the function name before the "(" at `avaus` begins.
qsizetype nimenAlku(const QString& teksti, qsizetype avaus)
{
    // In "2*pyör(3)" the scan back from the "(" stops at "*" and returns 2, the position of "p".
    for (qsizetype i = avaus - 1; i >= 0; --i) {
        if (QStringLiteral("+-*/(").contains(teksti[i]))
            return i + 1;
    }
    return 0;
}

QString loppuvälitPois(QString teksti)
{
    while (teksti.endsWith(u' '))
        teksti.chop(1);
    return teksti;
}

}  // namespace

// The flat calculation has no precedence and reads what follows "=" as a bare number, so both
// sides must be reduced to values first: "a+1=b*2" becomes "(a+1)=(b*2)". "=" is looked for before
// "<" and ">", and only one comparison is wrapped.
QString VertailuSulkeisiin(const QString& lauseke)
{
    for (const QString& merkki : {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">")}) {
        const qsizetype paikka = sulkeidenUlkopuolella(lauseke, merkki);
        if (paikka < 0)
            continue;
        QString loppu = lauseke.mid(paikka + 1);
        QString vertailu = merkki;
        // "<>" is turned into the single character "!", which the flat calculation knows as "not
        // equal".
        if (merkki == u'<' && loppu.startsWith(u'>')) {
            loppu.remove(0, 1);
            vertailu = QStringLiteral("!");
        }
        return u'(' + lauseke.left(paikka) + u')' + vertailu + u'(' + loppu + u')';
    }
    return lauseke;
}

bool RyhmätLaske(Laskenta& laskenta, QString& lauseke)
{
    // The first ")" and the nearest "(" before it enclose a group with no other group inside.
    // "2*(3+(4-1))" goes through "2*(3+3)" to "2*6".
    for (qsizetype sulku = lauseke.indexOf(u')'); sulku >= 0; sulku = lauseke.indexOf(u')')) {
        const qsizetype avaus = sulku == 0 ? -1 : lauseke.lastIndexOf(u'(', sulku - 1);
        if (avaus < 0) {
            VIESTI(QStringLiteral("Virhe laskentakaavassa:") + lauseke);
            return false;
        }
        const QStringList argumentit = lauseke.mid(avaus + 1, sulku - avaus - 1).split(u';');
        QStringList lista;
        TasainenArvo arvo;
        for (const QString& argumentti : argumentit) {
            // Each argument is calculated in order, but `arvo` keeps only the last one; the other
            // values are seen only by valintalista, through `lista`.
            arvo = TasainenLaske(laskenta, argumentti);
            if (argumentit.size() > 1)
                lista << (arvo.tekstina ? arvo.teksti : LukuTekstinä(arvo.luku));
        }

        const qsizetype alku = nimenAlku(lauseke, avaus);
        const QString nimi = lauseke.mid(alku, avaus - alku);
        QString korvaava;
        qsizetype korvattavaAlku = avaus;
        if (nimi.compare(QStringLiteral("valintalista"), Qt::CaseInsensitive) == 0) {
            // The quotes make the next flat calculation read the chosen item as a text, and text
            // mode stays on for the rest of the evaluation.
            korvaava = u'"' + valintalistanArvo(lista) + u'"';
            laskenta.tekstitila = true;
            korvattavaAlku = alku;
        } else if (const auto funktiolla = funktionArvo(nimi, arvo.luku)) {
            korvaava = LukuTekstinä(*funktiolla);
            korvattavaAlku = alku;
        } else {
            // Without a known function only the parentheses and their content are replaced; what
            // stands before the "(" stays.
            korvaava = LukuTekstinä(arvo.luku);
        }
        lauseke = loppuvälitPois(lauseke.left(korvattavaAlku) + korvaava + lauseke.mid(sulku + 1));
    }
    return true;
}

}  // namespace zelvo::kaava
