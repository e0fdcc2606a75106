#include "accounts/tilikarttateksti.h"

#include "session/tilihaut.h"

#include "core/lukuasetukset.h"
#include "core/luvut.h"

#include <QSet>

namespace zelvo {

namespace {

bool onSummanKoodi(const QString& koodi)
{
    return koodi == u"8" || koodi == u"9";
}

bool onTunnettuKoodi(const QString& koodi)
{
    static const QSet<QString> tunnetut{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                        QStringLiteral("8"), QStringLiteral("9")};
    return tunnetut.contains(koodi);
}

// Lines of the source chart that the program makes itself or that the standard chart leaves out:
// the top totals of code 9, the result lines and the closing lines.
bool ohitettavaRivi(const QString& numero, const QString& koodi)
{
    static const QSet<QString> ylimmätSummat{QStringLiteral("199"), QStringLiteral("299"), QStringLiteral("899"),
                                             QStringLiteral("969"), QStringLiteral("979"), QStringLiteral("999")};
    static const QSet<QString> ainaOhitettavat{QStringLiteral("2371"), QStringLiteral("2375"), QStringLiteral("359"),
                                               QStringLiteral("9998"), QStringLiteral("9999")};
    return ainaOhitettavat.contains(numero) || (koodi == u"9" && ylimmätSummat.contains(numero));
}

// The source chart marks some totals with the other total code.
QString korjattuKoodi(const QString& numero, const QString& koodi)
{
    static const QSet<QString> vaihtuvat{QStringLiteral("149"), QStringLiteral("298")};
    static const QSet<QString> yhdeksästäKahdeksaan{QStringLiteral("238"), QStringLiteral("249"), QStringLiteral("258"),
                                                    QStringLiteral("449"), QStringLiteral("679"), QStringLiteral("699"),
                                                    QStringLiteral("898")};
    if (vaihtuvat.contains(numero) && onSummanKoodi(koodi))
        return koodi == u"8" ? QStringLiteral("9") : QStringLiteral("8");
    if (koodi == u"9" && yhdeksästäKahdeksaan.contains(numero))
        return QStringLiteral("8");
    return koodi;
}

QString sisennys(const QString& koodi)
{
    if (TilikarttaOnTilinKoodi(koodi))
        return QString(8, u' ');
    const int taso = koodi.toInt();
    return taso >= 1 && taso <= 4 ? QString(taso, u' ') : QString();
}

QString lajitteluTekstinä(double avain)
{
    QString teksti = QString::number(avain, 'f', 3);
    while (teksti.endsWith(u'0'))
        teksti.chop(1);
    if (teksti.endsWith(u'.'))
        teksti.chop(1);
    return teksti.replace(u'.', DesimaaliErotin);
}

}  // namespace

bool TilikarttaOnTilinKoodi(const QString& koodi)
{
    return koodi == u"5" || koodi == u"6";
}

double TilikarttaRivinLajittelu(const QString& numero, const QString& koodi)
{
    if (numero.size() != 3)
        return TilinroLajitteluNumerosta(numero);
    const double luku = LukuTekstistä(numero);
    if (onSummanKoodi(koodi))
        return luku * 10 + LukuTekstistä(QStringLiteral("9.00") + koodi);
    return luku * 10 - 1 + LukuTekstistä(QStringLiteral("0.99") + koodi);
}

QStringList TilikarttaRivi(const QString& koodi, const QString& numero, const QString& nimi, double avain)
{
    QStringList sarakkeet(TilikarttaSarakkeita);
    sarakkeet[TilikarttaKoodi] = koodi;
    sarakkeet[TilikarttaOnTilinKoodi(koodi) ? TilikarttaTilinro : TilikarttaOtsikkonro] = numero;
    sarakkeet[TilikarttaNimi] = sisennys(koodi) + nimi;
    sarakkeet[TilikarttaLajittelu] = lajitteluTekstinä(avain);
    return sarakkeet;
}

TilikarttaLuettu TilikarttaTekstistä(const QString& teksti)
{
    TilikarttaLuettu tulos;
    double edellinen = 0;
    for (const QString& rivi : teksti.split(QStringLiteral("\r\n"))) {
        const QStringList kentät = rivi.split(u'\t');
        const QString numeroKenttä = kentät.value(0).trimmed();
        QString koodi = kentät.value(1).trimmed();
        // The first two non-empty fields after the code.
        QStringList arvot;
        for (int i = 2; i < kentät.size() && arvot.size() < 2; ++i) {
            if (!kentät[i].trimmed().isEmpty())
                arvot << kentät[i].trimmed();
        }
        const QString numero = TilikarttaOnTilinKoodi(koodi) ? arvot.value(0) : numeroKenttä;
        const QString nimi = TilikarttaOnTilinKoodi(koodi) ? arvot.value(1) : arvot.value(0);
        if (koodi == u"0" || koodi.isEmpty() || numero.isEmpty() || ohitettavaRivi(numero, koodi))
            continue;
        if (!onTunnettuKoodi(koodi)) {
            tulos.tuntemattomatKoodit << rivi;
            continue;
        }
        koodi = korjattuKoodi(numero, koodi);
        const double avain = TilikarttaRivinLajittelu(numero, koodi);
        if (!tulos.rivit.isEmpty() && edellinen > avain)
            tulos.järjestyksestäPoikkeavat << int(tulos.rivit.size());
        tulos.rivit << TilikarttaRivi(koodi, numero, nimi, avain);
        edellinen = avain;
    }
    return tulos;
}

}  // namespace zelvo
