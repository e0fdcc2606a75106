// One operand of a formula: a quoted text, a number, a field or control ("name.name"), a built-in
// name or a variable. A variable is asked of the request dispatcher, then of the script language
// and the definitions file; a name that none of them knows stands for itself.

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/paivamaarat_kuvio.h"
#include "core/parametriteksti.h"
#include "core/tekstit.h"
#include "database/kaava_koukut.h"
#include "database/kaava_laskenta.h"
#include "database/kaava_luvut.h"
#include "database/taulut_tietueet.h"

#include <QDate>
#include <QRegularExpression>

namespace zelvo::kaava {

namespace {

// Names whose value is being looked up: a variable met again inside its own value (a KAAVA that
// names itself, directly or through others) counts as unknown, so the cycle ends.
QStringList haettavatNimet;

QString lainattuTeksti(const QString& operandi)
{
    const QChar merkki = operandi[0];
    const qsizetype loppu = operandi.indexOf(merkki, 1);
    return loppu < 0 ? operandi.mid(1) : operandi.mid(1, loppu - 1);
}

// A percentage is the number before "%" divided by 100, typed with a decimal comma or point alike
// ("12,5%" and "12.5%" are both .125).
std::optional<double> prosenttiluku(const QString& operandi)
{
    static const QRegularExpression luku(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)%$"));
    if (!luku.match(operandi).hasMatch())
        return std::nullopt;
    return LukuAlusta(QString(operandi).chopped(1).replace(u',', u'.')) / 100;
}

QString luvunArvo(const QString& operandi)
{
    if (const std::optional<double> prosentti = prosenttiluku(operandi))
        return LukuTekstinä(*prosentti);
    QString tarkistettava = operandi;
    const qsizetype piste = tarkistettava.indexOf(u'.');
    if (piste >= 0)
        tarkistettava[piste] = u',';
    if (operandi.contains(u',') || !OnPaikallinenLuku(tarkistettava))
        return operandi;
    return LukuPerusmuoto(LukuAlusta(operandi));
}

std::optional<QString> sisäänrakennettuNimi(const QString& nimi)
{
    if (nimi == QStringLiteral("TRUE") || nimi == QStringLiteral("TOSI"))
        return QStringLiteral("-1");
    if (nimi == QStringLiteral("FALSE") || nimi == QStringLiteral("EPÄTOSI"))
        return QStringLiteral("0");
    if (nimi == QStringLiteral("#PVM"))
        return PvmKuviolla(QDate::currentDate(), PvmMuoto);
    // No print run sets a copy number, so there is never a copy text.
    if (nimi == QStringLiteral("#KOPIO"))
        return QString();
    if (nimi == QStringLiteral("#KOPIOLKM"))
        return QStringLiteral("0");
    if (nimi == QStringLiteral("HAEEILÖYTÄNYT"))
        return QString::number(OhjelmaHakuTulos);
    if (nimi == QStringLiteral("TIETOJENTULOSTUSRUUTUUNKÄYNNISSÄ"))
        return QString::number(OmaFormiUusiTietue);
    return std::nullopt;
}

// The dispatcher's answer to the request "Muuttuja" for the name.
std::optional<QString> sovelluksenMuuttuja(const QString& nimi)
{
    if (!SovellusToimintoKoukku)
        return std::nullopt;
    QString pyyntö;
    QString arvo = QStringLiteral("Muuttuja");
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), arvo, pyyntö,
                       QStringLiteral("{Aseta}"));
    arvo = nimi;
    ParametriKäsittele(QStringLiteral("Muuttuja"), QStringLiteral("Nimi"), arvo, pyyntö, QStringLiteral("{Aseta}"));
    if (SovellusToimintoKoukku(pyyntö) != -1)
        return std::nullopt;
    QString vastaus;
    ParametriKäsittele(QStringLiteral("Muuttuja"), QStringLiteral("Arvo"), vastaus, pyyntö, QStringLiteral("{Arvo}"));
    return vastaus;
}

// The dispatcher's answer (even an empty one), else a non-empty script or definitions value.
std::optional<QString> muuttujanArvo(const QString& nimi)
{
    if (haettavatNimet.contains(nimi))
        return std::nullopt;
    haettavatNimet << nimi;
    std::optional<QString> arvo = sovelluksenMuuttuja(nimi);
    if (!arvo) {
        const QString muuttuja = MuuttujaArvo(nimi);
        if (!muuttuja.isEmpty())
            arvo = muuttuja;
    }
    haettavatNimet.removeLast();
    return arvo;
}

}  // namespace

QString OperandinArvo(Laskenta& laskenta, const QString& operandi)
{
    laskenta.virhemerkki = false;
    const QString o = MrkVälilyönnitPois(operandi);
    if (o.isEmpty())
        return QString();
    if (OnLainausmerkki(o[0]))
        return lainattuTeksti(o);
    if (o[0].isDigit() || o[0] == u'-' || o[0] == u'.')
        return luvunArvo(o);
    if (o.contains(u'.'))
        return KenttäTaiKontrolliArvo(laskenta, o);
    return NimenArvo(o);
}

QString NimenArvo(const QString& nimi)
{
    QString iso = MrkIsoksi(nimi);
    iso.remove(u'"');
    iso.remove(QChar(0x201E));
    if (const auto arvo = sisäänrakennettuNimi(iso))
        return *arvo;
    return muuttujanArvo(iso).value_or(nimi);
}

}  // namespace zelvo::kaava
