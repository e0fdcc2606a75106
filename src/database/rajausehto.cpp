/*
 * Builds an SQL condition from a user's selection text. ehdotKenttään does the work for both
 * public functions: valmisteltu reduces the range signs to "<", the loop cuts the text at commas,
 * and a Rajaus object turns each value into SQL by the field's class. Equalities are gathered into
 * one "=" or "in", the other conditions stand beside them as alternatives, and the whole is
 * appended at the end. Rajaus holds the caller's field text by reference and may rewrite it, so
 * the field must be read after the value is converted.
 */
#include "database/rajausehto.h"

#include "core/luvut.h"
#include "core/optiolista.h"
#include "core/paivamaarat.h"
#include "core/pvmkentat.h"
#include "core/tekstit.h"
#include "core/viestit.h"
#include "database/kaava_luvut.h"
#include "database/metatiedot.h"
#include "database/parametrivarasto.h"
#include "platform/numeric/CheckedConversion.h"

#include <optional>

namespace zelvo {

QString SqlTekstiliteraali(const QString& teksti)
{
    QString lainattu = teksti;
    return u'\'' + lainattu.replace(u'\'', QStringLiteral("''")) + u'\'';
}

namespace {

enum class Luokka { Pvm, Teksti, Luku };

// A type given in the options wins over the structure. 0 from both means that the type is unknown,
// which Rajaus tests for.
int kentänTyyppi(const QString& kenttä, const QString& optiot)
{
    // A code beyond the range of int names no type: the structure is asked, as for a missing one.
    const int tyyppi = truncatedTo<int>(LukuAlusta(OptioArvo(QStringLiteral("KentänTyyppi"), optiot))).value_or(0);
    return tyyppi != 0 ? tyyppi : DblaskutusTietoja(QString(), kenttä, QStringLiteral("KentänTyyppi")).toInt();
}

// Every type not named here, the unknown 0 included, falls into Luku, so that class alone does not
// mean numeric contents; lukuja_ tells that.
Luokka kentänLuokka(int tyyppi)
{
    if (tyyppi == 8)
        return Luokka::Pvm;
    return tyyppi == 10 || tyyppi == 200 ? Luokka::Teksti : Luokka::Luku;
}

// Byte, integer, long, currency, single and double: fields that hold nothing but numbers.
bool onLukukenttä(int tyyppi) { return tyyppi >= 2 && tyyppi <= 7; }

// Compares the end of the name, so a field with a table name in front matches too, while one
// already wrapped as "Val(…)" ends in a parenthesis and is not wrapped again.
bool koodikenttä(const QString& kenttä)
{
    for (const char* nimi : {"Tositelaji", "Kustannuspaikka", "Laskentakohde", "Projekti"}) {
        if (kenttä.endsWith(QString::fromUtf8(nimi), Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool koodienNumerovertailu()
{
    return LukuAlusta(ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Tulostus"),
                                         QStringLiteral("TulrajauksetNumeroitaJosNumeroita"))) != 0;
}

// One value in its SQL form. A year, or a year and month, of a date field is a whole condition.
struct SqlArvo {
    QString sql;
    bool kokoEhto = false;
    bool kuvio = false;  // " Like '…'"
};

class Rajaus {
public:
    Rajaus(QString& kenttä, int tyyppi, bool tuntemattomanRajaTorjutaan)
        : kenttä_(kenttä), luokka_(kentänLuokka(tyyppi)), lukuja_(onLukukenttä(tyyppi)),
          rajaTorjutaan_(tyyppi == 0 && tuntemattomanRajaTorjutaan)
    {
    }

    // Only the equalities of a field of unknown type are made, when the caller asks so.
    bool rajaTorjutaan() const { return rajaTorjutaan_; }

    // A bound of a number field that is no number would be compared as a text, which SQL orders
    // after every number: "<3O00" would take in every account. Such a bound is refused.
    bool eiLukuna(const QString& arvo) const { return luokka_ == Luokka::Luku && lukuja_ && !OnPelkkäLuku(arvo); }

    // nullopt: a date that cannot be read.
    std::optional<SqlArvo> sqlMuoto(const QString& arvo, bool verrattu, const QString& operaattori)
    {
        if (luokka_ == Luokka::Pvm)
            return pvm(arvo, operaattori);
        if (luokka_ == Luokka::Teksti)
            return teksti(arvo, verrattu);
        // A field of another kind (a memo, a computed expression) compares a non-number as a text.
        return SqlArvo{OnPelkkäLuku(arvo) ? arvo : SqlTekstiliteraali(arvo)};
    }

    // Text order would put 10 before 2, so a range of codes with numeric ends is compared through
    // Val when the setting asks for it: "2..10" on Projekti gives Val(Projekti)>=2 and
    // Val(Projekti)<=10. The setting is tested last, so the memo is read only when the other
    // conditions hold.
    void numerokoodeiksi(const QString& a, const QString& b)
    {
        if (OnPaikallinenLuku(a) && OnPaikallinenLuku(b) && koodikenttä(kenttä_) && koodienNumerovertailu()) {
            kenttä_ = QStringLiteral("Val(") + kenttä_ + u')';
            luokka_ = Luokka::Luku;
            lukuja_ = true;
        }
    }

    Luokka luokka() const { return luokka_; }

private:
    std::optional<SqlArvo> pvm(const QString& arvo, const QString& operaattori)
    {
        // DateValue drops the time of day, so that a row from any hour of a day equals that day.
        // The prefix test keeps a second value from wrapping the field twice.
        if (kenttä_.toLower().contains(QStringLiteral("aika")) && !kenttä_.startsWith(QStringLiteral("DateValue(")))
            kenttä_ = QStringLiteral("DateValue(") + kenttä_ + u')';
        QString vuosi, kuukausi, päivä;
        if (!VuosiTekstistä(arvo, vuosi, kuukausi, päivä) || vuosi.isEmpty())
            return std::nullopt;
        if (!päivä.isEmpty()) {
            int16_t koodi = 0;
            const QDate pvm = PvmTekstistä(päivä.rightJustified(2, u'0') + kuukausi.rightJustified(2, u'0') + vuosi, &koodi);
            if (koodi != 0 || !pvm.isValid())
                return std::nullopt;
            return SqlArvo{QStringLiteral("DateValue('%1.%2.%3')").arg(pvm.day()).arg(pvm.month()).arg(pvm.year())};
        }
        // A year or a month is compared as text with the year first, which keeps time order:
        // "2011" on Pvm gives Format(Pvm,'yyyy')='2011', and ">2011" gives the same with ">".
        const QString maski = kuukausi.isEmpty() ? QStringLiteral("yyyy") : QStringLiteral("yyyymm");
        return SqlArvo{QStringLiteral("Format(") + kenttä_ + QStringLiteral(",'") + maski + QStringLiteral("')") +
                           operaattori + SqlTekstiliteraali(vuosi + kuukausi),
                       true};
    }

    static SqlArvo teksti(QString arvo, bool verrattu)
    {
        // A bare word is searched for anywhere in the field: "kassa" gives Like '*kassa*', while
        // "=kassa", which comes with verrattu set, gives the exact 'kassa'.
        if (!verrattu && !MrkJokinMerkeistä(arvo, QStringLiteral("*?#=<>")))
            arvo = u'*' + arvo + u'*';
        if (MrkJokinMerkeistä(arvo, QStringLiteral("*?#")))
            return SqlArvo{QStringLiteral(" Like ") + SqlTekstiliteraali(arvo), false, true};
        return SqlArvo{SqlTekstiliteraali(arvo)};
    }

    QString& kenttä_;
    Luokka luokka_;
    bool lukuja_;
    bool rajaTorjutaan_;
};

QString valmisteltu(const QString& rajaus)
{
    QString teksti = MrkVälilyönnitPois(rajaus);
    const bool välimerkki = teksti.contains(u'<') || teksti.contains(QStringLiteral(".."));
    // Three dots are replaced before two, or "..." would leave a stray dot behind.
    teksti.replace(QStringLiteral("..."), QStringLiteral("<"));
    teksti.replace(QStringLiteral(".."), QStringLiteral("<"));
    // A hyphen is a range sign only when the text has no other one, and not as the first character
    // of the whole text: "100-200" becomes "100<200", while "-5" and "-10..-5" keep their minus
    // signs.
    if (!välimerkki && teksti.size() > 1)
        teksti = teksti.left(1) + teksti.mid(1).replace(u'-', u'<');
    return teksti;
}

bool onOperaattorimerkki(QChar c) { return c == u'=' || c == u'>' || c == u'<'; }

void pvmVirhe(const QString& arvo)
{
    ViestiHuutomerkki(QStringLiteral("Virheellinen pvm-ehto: ") + arvo);
}

void rajausVirhe(const QString& arvo)
{
    ViestiHuutomerkki(QStringLiteral("Virheellinen rajausehto: ") + arvo);
}

bool ehdotKenttään(QString& ehto, QString& kenttä, const QString& rajaus, const QString& optiot,
                   bool tuntemattomanRajaTorjutaan)
{
    QString teksti = valmisteltu(rajaus);
    if (teksti.isEmpty())
        return true;
    Rajaus muunnos(kenttä, kentänTyyppi(kenttä, optiot), tuntemattomanRajaTorjutaan);
    QStringList vaihtoehdot;
    QStringList yhtäsuuret;

    while (!teksti.isEmpty()) {
        QString alkio = MrkVälilyönnitPois(PalautaAlkuosaPalautus(teksti, QStringLiteral(",")));
        if (alkio.isEmpty())
            continue;  // an empty item means nothing
        QString operaattori = QStringLiteral("=");
        bool verrattu = false;
        // After valmisteltu "<" has two meanings: at the start of an item it is a comparison,
        // later in it a range sign. Two operator characters are taken together, so ">=100" gives
        // ">=" and 100.
        if (onOperaattorimerkki(alkio[0])) {
            const int pituus = alkio.size() > 1 && onOperaattorimerkki(alkio[1]) ? 2 : 1;
            operaattori = alkio.left(pituus);
            alkio.remove(0, pituus);
            verrattu = true;
        }
        QString väli;
        QString arvo1 = MrkVälilyönnitPois(PalautaAlkuosaPalautus(alkio, QStringLiteral("<"), &väli));
        QString arvo2 = MrkVälilyönnitPois(alkio);
        const bool avoinLoppu = !väli.isEmpty();
        if (muunnos.rajaTorjutaan() && (!arvo2.isEmpty() || avoinLoppu || operaattori != QStringLiteral("="))) {
            rajausVirhe(arvo1.isEmpty() ? arvo2 : arvo1);
            return false;
        }

        if (!arvo2.isEmpty()) {
            // Ends of a number field with a minus sign are put in number order: "-5..-10" becomes
            // -10 to -5. A range without one keeps the order typed.
            if ((arvo1.contains(u'-') || (muunnos.luokka() != Luokka::Pvm && muunnos.luokka() != Luokka::Teksti
                                          && arvo2.contains(u'-')))
                && LukuAlusta(arvo2) < LukuAlusta(arvo1))
                Vaihda(arvo1, arvo2);
            // Must come before the checks and conversions below, which use the class that this
            // call may change.
            muunnos.numerokoodeiksi(arvo1, arvo2);
            if (muunnos.eiLukuna(arvo1) || muunnos.eiLukuna(arvo2)) {
                rajausVirhe(muunnos.eiLukuna(arvo1) ? arvo1 : arvo2);
                return false;
            }
            // The second end is converted only if the first could be, so the message names the
            // first bad end.
            const auto a = muunnos.sqlMuoto(arvo1, true, QStringLiteral(">="));
            const auto b = a ? muunnos.sqlMuoto(arvo2, true, QStringLiteral("<=")) : std::nullopt;
            // A year or a month at either end cannot stand as an end of a range: refused as a bad date.
            if (!a || !b || a->kokoEhto || b->kokoEhto) {
                pvmVirhe(!a || a->kokoEhto ? arvo1 : arvo2);
                return false;
            }
            // Nor can a pattern: a range compares values, a pattern only matches them.
            if (a->kuvio || b->kuvio) {
                rajausVirhe(a->kuvio ? arvo1 : arvo2);
                return false;
            }
            vaihtoehdot << u'(' + kenttä + QStringLiteral(">=") + a->sql + QStringLiteral(" and ") + kenttä +
                               QStringLiteral("<=") + b->sql + u')';
            continue;
        }

        if (muunnos.eiLukuna(arvo1)) {
            rajausVirhe(arvo1);
            return false;
        }
        const auto arvo = muunnos.sqlMuoto(arvo1, verrattu, operaattori);
        if (!arvo) {
            pvmVirhe(arvo1);
            return false;
        }
        // A plain value ends in one of the last three cases: ">100" keeps its operator, "100.." on
        // a number field becomes >=100, and "100" waits among the equalities.
        if (arvo->kokoEhto)
            vaihtoehdot << arvo->sql;
        else if (arvo->kuvio)
            vaihtoehdot << kenttä + arvo->sql;
        else if (operaattori != QStringLiteral("="))
            vaihtoehdot << kenttä + operaattori + arvo->sql;
        else if (avoinLoppu)
            vaihtoehdot << kenttä + QStringLiteral(">=") + arvo->sql;
        else
            yhtäsuuret << arvo->sql;
    }

    // For a number field F, "1910,1920,3000.." gives " and (F>=3000 or F in (1910,1920))"; the
    // equalities come last whatever their place in the text.
    if (yhtäsuuret.size() == 1)
        vaihtoehdot << kenttä + u'=' + yhtäsuuret[0];
    else if (yhtäsuuret.size() > 1)
        vaihtoehdot << kenttä + QStringLiteral(" in (") + yhtäsuuret.join(u',') + u')';
    // The only place that changes ehto, so a refused item leaves it untouched; a text of nothing
    // but commas adds nothing and still succeeds.
    if (!vaihtoehdot.isEmpty())
        ehto += QStringLiteral(" and (") + vaihtoehdot.join(QStringLiteral(" or ")) + u')';
    return true;
}

}  // namespace

bool RajausehtoSqlksi(QString& ehto, QString& kenttä, const QString& rajaus, const QString& optiot)
{
    return ehdotKenttään(ehto, kenttä, rajaus, optiot, false);
}

// Differs from RajausehtoSqlksi only when no field type is found: "100" and "=100" still pass, but
// ">100", "100.." and "100..200" are refused.
bool OmanKentänRajausehtoSqlksi(QString& ehto, QString& kenttä, const QString& rajaus, const QString& optiot)
{
    return ehdotKenttään(ehto, kenttä, rajaus, optiot, true);
}

}  // namespace zelvo
