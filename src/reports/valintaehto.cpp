#include "reports/valintaehto.h"

#include "core/luvut_perusmuoto.h"
#include "database/metatiedot.h"
#include "database/parametrivarasto.h"
#include "platform/jet/Database.h"

#include <functional>

namespace zelvo {

namespace {

constexpr int TekstikentänTyyppi = 10;
constexpr int YksinkertaisenTarkkuudenTyyppi = 6;

// How the field holds its values: texts, numbers, or numbers in single precision (the sort key
// of the accounts), which hold a value such as 2999.1 a little above or below it.
enum class Arvolaji { Teksti, Luku, Yksinkertainen };

QString tekstiliteraali(const QString& teksti)
{
    return u'\'' + QString(teksti).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// A value inside a Like pattern matches itself only: the pattern characters go into brackets.
QString kuvionOsa(const QString& teksti)
{
    QString tulos;
    for (const QChar merkki : teksti) {
        if (merkki == u'*' || merkki == u'?' || merkki == u'#' || merkki == u'[')
            tulos += u'[' + merkki + u']';
        else
            tulos += merkki;
    }
    return tulos;
}

bool onLuku(const QString& teksti)
{
    bool luku = false;
    teksti.toDouble(&luku);
    return luku;
}

// "a-b" ranges: a "-" becomes the range sign unless it begins a value (first in the list, after a
// "," or after another range sign), where it is the value's sign.
QString viivatVäleiksi(const QString& valinta)
{
    QString tulos = valinta;
    QChar edellinen = u'(';
    const int alku = int(valinta.indexOf(u'('));
    for (int i = 0; i < tulos.size(); ++i) {
        const QChar merkki = tulos[i];
        if (merkki == u'-' && i > 0 && i > alku && edellinen != u'(' && edellinen != u',' && edellinen != u'<')
            tulos[i] = u'<';
        if (!merkki.isSpace())
            edellinen = tulos[i];
    }
    return tulos;
}

// How one value is written into the condition; väli tells a range bound from a listed value, as
// the condition puts the listed values first.
using Kirjoittaja = std::function<QString(const QString& arvo, Arvolaji laji, bool väli)>;

QString ehtoRakenna(QString valinta, QString& ehto, int16_t like, const QString& etuliite, const QString& jälkiliite,
                    const Kirjoittaja& kirjoita, const Kirjoittaja& kuvio)
{
    const bool välimerkit = valinta.contains(u'<') || valinta.contains(QLatin1String(".."));
    valinta.replace(QStringLiteral("..."), QStringLiteral("<")).replace(QStringLiteral(".."), QStringLiteral("<"));
    if (!välimerkit)
        valinta = viivatVäleiksi(valinta);

    const qsizetype sulku = valinta.indexOf(u'(');
    const QString viite = sulku < 0 ? valinta : valinta.left(sulku);
    const QString loput = sulku < 0 ? QString() : valinta.mid(sulku + 1);
    const qsizetype piste = viite.indexOf(u'.');
    const QString taulu = piste < 0 ? viite : viite.left(piste);
    const QString kenttä = piste < 0 ? QString() : viite.mid(piste + 1);
    if (DblaskutusTietoja(taulu, kenttä, QStringLiteral("Onkokenttää")).toInt() == 0)
        return QString();
    const int tyyppi = DblaskutusTietoja(taulu, kenttä, QStringLiteral("KentänTyyppi")).toInt();
    Arvolaji laji = tyyppi == TekstikentänTyyppi               ? Arvolaji::Teksti
                    : tyyppi == YksinkertaisenTarkkuudenTyyppi ? Arvolaji::Yksinkertainen
                                                               : Arvolaji::Luku;
    QString lauseke = taulu + u'.' + kenttä;

    const qsizetype loppu = loput.indexOf(u')');
    const QString lista = (loppu < 0 ? loput : loput.left(loppu)).trimmed();
    const bool numeroinaJosNumeroita =
        LukuAlusta(ParametritMemoArvo(QStringLiteral("ParametriMemo"), QStringLiteral("Tulostus"),
                                      QStringLiteral("TulrajauksetNumeroitaJosNumeroita"))) != 0;
    QString välit, arvot;
    bool useita = false;
    const QStringList alkiot = lista.isEmpty() ? QStringList() : lista.split(u',');
    for (qsizetype i = 0; i < alkiot.size(); ++i) {
        const QString alkio = alkiot[i].trimmed();
        const qsizetype merkki = alkio.indexOf(u'<');
        const QString ala = (merkki < 0 ? alkio : alkio.left(merkki)).trimmed();
        const QString ylä = merkki < 0 ? QString() : alkio.mid(merkki + 1).trimmed();
        if (!ylä.isEmpty()) {
            // Code fields may be compared as numbers when both bounds are numbers.
            if (numeroinaJosNumeroita && onLuku(ala) && onLuku(ylä)
                && (lauseke.endsWith(QLatin1String("Kustannuspaikka")) || lauseke.endsWith(QLatin1String("Laskentakohde"))
                    || lauseke.endsWith(QLatin1String("Tositelaji")) || lauseke.endsWith(QLatin1String("Projekti")))) {
                lauseke = QStringLiteral("Val(") + lauseke + u')';
                laji = Arvolaji::Luku;
            }
            // One bound after the other: the bound form numbers its parameters in this order.
            const QString alaraja = kirjoita(ala, laji, true);
            const QString yläraja = kirjoita(ylä, laji, true);
            välit += QStringLiteral(" or (") + lauseke + QStringLiteral(">=") + alaraja + QStringLiteral(" and ") + lauseke
                     + QStringLiteral("<=") + yläraja + u')';
        } else if (merkki >= 0) {
            välit += QStringLiteral(" or (") + lauseke + QStringLiteral(">=") + kirjoita(ala, laji, true) + u')';
        } else if (like == 0) {
            arvot += u',' + kirjoita(alkio, laji, false);
        } else {
            arvot += QStringLiteral(" or ");
            if (!etuliite.isEmpty())
                arvot += tekstiliteraali(etuliite) + u'+';
            arvot += lauseke;
            if (!jälkiliite.isEmpty())
                arvot += u'+' + tekstiliteraali(jälkiliite);
            arvot += QStringLiteral(" like ") + kuvio(alkio, Arvolaji::Teksti, false);
        }
        if (i + 1 < alkiot.size())
            useita = true;
    }

    QString tulos;
    if (!arvot.isEmpty() && like == 0)
        tulos = QStringLiteral(" (") + lauseke + QStringLiteral(" in (") + arvot.mid(1) + QStringLiteral("))") + välit;
    else if (!arvot.isEmpty())
        tulos = arvot.mid(3) + välit;
    else
        tulos = välit.mid(3);
    if ((!arvot.isEmpty() && !välit.isEmpty()) || useita)
        tulos = QStringLiteral(" (") + tulos.trimmed() + QStringLiteral(") ");
    ehto = tulos;
    return QStringLiteral("Select sum(<valintaehto>) from ") + taulu + QStringLiteral(" where ") + ehto;
}

// A number as the number parser reads it, written in the plain form.
QString lukuarvo(const QString& arvo) { return LukuPerusmuoto(LukuAlusta(arvo)).trimmed(); }

// A value as a parameter: a single-precision field's number as that precision holds it, so that a
// listed value finds the record saved with it and a range's bounds take in the records at them.
QVariant parametriarvo(const QString& arvo, Arvolaji laji)
{
    if (laji == Arvolaji::Teksti)
        return arvo;
    const double luku = LukuAlusta(arvo);
    return laji == Arvolaji::Yksinkertainen ? double(float(luku)) : luku;
}

}  // namespace

QString ValintaehtoSqlksi(QString valinta, QString& ehto, int16_t& like, QString& etuliite, QString& jälkiliite)
{
    const Kirjoittaja literaali = [](const QString& arvo, Arvolaji laji, bool) {
        return laji == Arvolaji::Teksti ? tekstiliteraali(arvo) : lukuarvo(arvo);
    };
    const Kirjoittaja kuvio = [&](const QString& arvo, Arvolaji, bool) {
        return tekstiliteraali(u'*' + kuvionOsa(etuliite + arvo + jälkiliite) + u'*');
    };
    return ehtoRakenna(std::move(valinta), ehto, like, etuliite, jälkiliite, literaali, kuvio);
}

QString ValintaehtoSqlksiSidottuna(QString valinta, QString& ehto, QVariantList& arvot, int16_t& like,
                                   QString& etuliite, QString& jälkiliite)
{
    QVariantList listatut, välit;
    const Kirjoittaja parametri = [&](const QString& arvo, Arvolaji laji, bool väli) {
        (väli ? välit : listatut) << parametriarvo(arvo, laji);
        return QStringLiteral("?");
    };
    const Kirjoittaja kuvio = [&](const QString& arvo, Arvolaji, bool) {
        listatut << QVariant(u'*' + kuvionOsa(etuliite + arvo + jälkiliite) + u'*');
        return QStringLiteral("?");
    };
    QString tulos = ehtoRakenna(std::move(valinta), ehto, like, etuliite, jälkiliite, parametri, kuvio);
    if (!tulos.isEmpty())
        arvot = listatut + välit;
    return tulos;
}

}  // namespace zelvo
