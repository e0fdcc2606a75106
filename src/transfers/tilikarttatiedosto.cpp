/*
 * Takes apart the text of a chart-of-accounts file line by line, holding no state between calls. A
 * raw line goes through TilikarttarivinSisältö first, and the other functions work on its result:
 * lines before the header are recognised and skipped, the header is split and its names matched to
 * fields, and each data line is cut into as many values as the header has columns.
 */
#include "transfers/tilikarttatiedosto.h"

#include "core/luvut_perusmuoto.h"

#include <array>
#include <utility>

namespace zelvo {

namespace {

struct Sarakenimet {
    const char* kenttä;
    std::initializer_list<const char*> nimet;
};

// The accepted names must be lower case with underscores for blanks, since the lookup converts the
// header's text to that form before comparing.
const std::array<Sarakenimet, 15> Sarakkeet{{
    {"Tilinro", {"tilinro", "tilinumero", "tilin_numero"}},
    {"Tyyppi", {"tyyppi", "tilin_tyyppi"}},
    {"Tilin_nimi", {"tilin_nimi", "tilinimi"}},
    {"Vuosisaldo_mk", {"vuosisaldo", "vuosisaldomk", "vuosisaldo_mk", "saldo", "saldomk", "saldo_mk"}},
    {"Vuosisaldo_euro", {"vuosisaldoeuro", "vuosisaldo_euro", "saldoeuro", "saldo_euro"}},
    {"Alkusaldo_mk", {"alkusaldo", "alkusaldomk", "alkusaldo_mk"}},
    {"Alkusaldo_euro", {"alkusaldoeuro", "alkusaldo_euro"}},
    {"Edellinen_vuosi_mk", {"edellinen_vuosi_mk", "edvuosisaldomk", "ed_vuosisaldo_mk", "ed_vuosisaldo"}},
    {"Edellinen_vuosi_euro", {"edellinen_vuosi_euro", "edvuosisaldoeuro", "ed_vuosisaldo_euro"}},
    {"Alv_koodi", {"alv_koodi", "alvkoodi"}},
    {"Alv_prosentit", {"alv_prosentit", "alvprosentit", "alv_prosentti"}},
    {"Alv_autom_vastatilit", {"alv_autom_vastatilit"}},
    {"Apu_hakukoodi", {"apu_hakukoodi"}},
    {"Laskennallinen_tili", {"laskennallinen_tili"}},
    {"Tase_erittely", {"tase_erittely"}},
}};

// The text without the spaces at its ends; tabs separate values and stay.
QString ilmanReunavälejä(const QString& teksti)
{
    qsizetype alku = 0;
    qsizetype loppu = teksti.size();
    while (alku < loppu && teksti[alku] == u' ')
        ++alku;
    while (loppu > alku && teksti[loppu - 1] == u' ')
        --loppu;
    return teksti.mid(alku, loppu - alku);
}

QString ilmanReunalainausmerkkejä(QString arvo)
{
    // Quotes go before spaces, so that " Kassa " in quotes becomes Kassa. A lone quote is used up
    // by the first test and leaves nothing for the second.
    if (arvo.startsWith(u'"'))
        arvo.remove(0, 1);
    if (arvo.endsWith(u'"'))
        arvo.chop(1);
    return ilmanReunavälejä(arvo);
}

}  // namespace

QString TilikarttarivinSisältö(const QString& rivi)
{
    // The cut ignores quotes, so an apostrophe inside a quoted value also starts a comment.
    const qsizetype heittomerkki = rivi.indexOf(u'\'');
    return ilmanReunavälejä(heittomerkki < 0 ? rivi : rivi.left(heittomerkki));
}

bool TilikarttaOtsikonEdellä(const QString& sisältö)
{
    return sisältö.isEmpty() || sisältö.left(5).compare(QLatin1String("taulu"), Qt::CaseInsensitive) == 0;
}

QStringList TilikarttaOtsikonNimet(const QString& sisältö)
{
    QString otsikko = sisältö;
    otsikko.remove(u'"');
    // Only tabs at the end go. An empty name between two others stays and later matches no field.
    while (otsikko.endsWith(u'\t'))
        otsikko.chop(1);
    return otsikko.split(u'\t');
}

QString TilikarttaSarakkeenKenttä(const QString& nimi)
{
    // Trimming comes before the replacement, or blanks at the ends would turn into underscores.
    // "Tilin nimi " becomes tilin_nimi.
    const QString haettava = nimi.trimmed().replace(u' ', u'_').toLower();
    for (const Sarakenimet& sarake : Sarakkeet)
        for (const char* hyväksytty : sarake.nimet)
            if (haettava == QLatin1String(hyväksytty))
                return QLatin1String(sarake.kenttä);
    return {};
}

QStringList TilikarttarivinArvot(const QString& sisältö, int sarakkeita)
{
    const QStringList osat = sisältö.split(u'\t');
    QStringList arvot;
    // Values beyond the last named column are dropped.
    for (int i = 0; i < sarakkeita; ++i)
        arvot << (i < osat.size() ? ilmanReunalainausmerkkejä(osat[i]) : QString());
    return arvot;
}

QString TilikarttaTyyppiArvo(const QString& arvo)
{
    const QString pienin = arvo.toLower();
    if (pienin.isEmpty() || pienin == QLatin1String("tili") || pienin == QLatin1String("t"))
        return QStringLiteral("-1");
    return arvo;
}

float TilikarttaUudenTilinLajittelu(const QString& tilinro)
{
    // 123456 gives 1234 + 56 / 100 = 1234.56, which sorts it between 1234 and 1235.
    return float(LukuAlusta(tilinro.left(4)) + LukuAlusta(tilinro.mid(4, 2)) / 100);
}

}  // namespace zelvo
