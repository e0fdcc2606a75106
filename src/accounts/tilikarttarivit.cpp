#include "accounts/tilikarttarivit.h"

#include "accounts/tilikarttateksti.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

namespace zelvo {

namespace {

// What the chart's tables hold: the number (a heading's with "_" and its code), and the name.
constexpr int TilinronPituusEnintään = 6;
constexpr int NimenPituusEnintään = 100;
constexpr int TyyppisarakkeitaEnintään = 3;

bool onNumero(const QString& teksti)
{
    static const QRegularExpression numerot(QStringLiteral("^[0-9]+$"));
    return numerot.match(teksti).hasMatch();
}

bool onKoodi(const QString& koodi)
{
    static const QSet<QString> koodit{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("9")};
    return koodit.contains(koodi);
}

// The type column of the three-column layout as a chart code; nothing when it names none.
std::optional<QString> tyypinKoodi(const QString& tyyppi)
{
    const QString t = tyyppi.trimmed().toLower();
    if (t == u"-1" || t == u"tili" || t == u"t")
        return QStringLiteral("5");
    if (onKoodi(t))
        return t;
    static const QRegularExpression sanaJaTaso(QStringLiteral("^([a-zåäö]+)\\D*([0-9])"));
    const QRegularExpressionMatch osat = sanaJaTaso.match(t);
    if (!osat.hasMatch())
        return std::nullopt;
    const QString sana = osat.captured(1);
    const int taso = osat.captured(2).toInt();
    if ((sana == u"otsikko" || sana == u"otsikkotaso") && taso >= 1 && taso <= 4)
        return QString::number(taso);
    if ((sana == u"yhteissumma" || sana == u"summa") && (taso == 1 || taso == 2))
        return QString::number(taso + 7);
    return std::nullopt;
}

// The sort key given in a cell, with either decimal character; nothing when it is no number.
std::optional<double> annettuAvain(const QString& teksti)
{
    bool ok = false;
    const double avain = QString(teksti).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(avain) : std::nullopt;
}

// One row in the chart layout; nothing when it cannot be read.
std::optional<QStringList> tilikartanRivi(const QString& koodi, const QString& numero, const QString& nimi,
                                          const QString& avain)
{
    if (!onKoodi(koodi) || !onNumero(numero) || nimi.isEmpty() || nimi.size() > NimenPituusEnintään)
        return std::nullopt;
    // A heading is stored as its number, "_" and its code.
    const qsizetype pituus = TilikarttaOnTilinKoodi(koodi) ? numero.size() : numero.size() + 2;
    if (pituus > TilinronPituusEnintään)
        return std::nullopt;
    const std::optional<double> lajittelu =
        avain.isEmpty() ? std::optional<double>(TilikarttaRivinLajittelu(numero, koodi)) : annettuAvain(avain);
    if (!lajittelu)
        return std::nullopt;
    return TilikarttaRivi(koodi, numero, nimi, *lajittelu);
}

std::optional<QStringList> riviLue(const QStringList& solut, bool tilikartanSarakkeet)
{
    const auto solu = [&solut](int i) { return solut.value(i).trimmed(); };
    if (!tilikartanSarakkeet) {
        const std::optional<QString> koodi = tyypinKoodi(solu(2));
        return koodi ? tilikartanRivi(*koodi, solu(0), solu(1), QString()) : std::nullopt;
    }
    const QString koodi = solu(TilikarttaKoodi);
    const QString numero = solu(TilikarttaOnTilinKoodi(koodi) ? TilikarttaTilinro : TilikarttaOtsikkonro);
    return tilikartanRivi(koodi, numero, solu(TilikarttaNimi), solu(TilikarttaLajittelu));
}

QString tallennettavaNumero(const QStringList& rivi)
{
    const QString& koodi = rivi[TilikarttaKoodi];
    return TilikarttaOnTilinKoodi(koodi) ? rivi[TilikarttaTilinro] : rivi[TilikarttaOtsikkonro] + u'_' + koodi;
}

}  // namespace

TilikarttarivitLuettu TilikarttarivitLue(const QList<QStringList>& ruudukko)
{
    bool tilikartanSarakkeet = false;
    for (const QStringList& solut : ruudukko) {
        for (qsizetype s = TyyppisarakkeitaEnintään; s < solut.size() && !tilikartanSarakkeet; ++s)
            tilikartanSarakkeet = !solut[s].trimmed().isEmpty();
    }
    TilikarttarivitLuettu tulos;
    QHash<QString, int> numeroidenRivit;
    QSet<int> virheelliset;
    for (int r = 0; r < ruudukko.size(); ++r) {
        if (ruudukko[r].join(QString()).trimmed().isEmpty())
            continue;
        const std::optional<QStringList> rivi = riviLue(ruudukko[r], tilikartanSarakkeet);
        if (!rivi) {
            virheelliset.insert(r + 1);
            continue;
        }
        // The same number twice would leave one of the two lines out of the chart.
        const QString numero = tallennettavaNumero(*rivi);
        if (numeroidenRivit.contains(numero)) {
            virheelliset.insert(numeroidenRivit.value(numero));
            virheelliset.insert(r + 1);
        }
        numeroidenRivit.insert(numero, r + 1);
        tulos.rivit << *rivi;
    }
    tulos.virheelliset = virheelliset.values();
    std::sort(tulos.virheelliset.begin(), tulos.virheelliset.end());
    if (!tulos.virheelliset.isEmpty())
        tulos.rivit.clear();
    return tulos;
}

bool TilikartanOtsikkorivi(const QStringList& rivi)
{
    return !onNumero(rivi.value(0).trimmed());
}

QString TilikarttarivitVirheteksti(const QList<int>& virheelliset, int ensimmäinen)
{
    constexpr int NimettyjäEnintään = 20;
    QStringList numerot;
    for (const int rivi : virheelliset.mid(0, NimettyjäEnintään))
        numerot << QString::number(rivi + ensimmäinen - 1);
    QString luettelo = numerot.join(QStringLiteral(", "));
    if (virheelliset.size() > NimettyjäEnintään)
        luettelo += QStringLiteral(" ja %1 muuta").arg(virheelliset.size() - NimettyjäEnintään);
    return QStringLiteral("Tilikarttaa ei kopioitu, koska seuraavia rivejä ei voi lukea tilikartan riveiksi: ") + luettelo
        + QStringLiteral(
               ".\r\n\r\nSarakkeiden on oltava joko tilinumero, nimi ja tyyppi (tili, otsikko 1-4, yhteissumma 1-2 tai "
               "koodi) tai koodi, otsikon numero, tilin numero, nimi ja lajitteluavain. Sama numero saa olla vain "
               "kerran.\r\n\r\nYrityksen tiedot ovat ennallaan.");
}

}  // namespace zelvo
