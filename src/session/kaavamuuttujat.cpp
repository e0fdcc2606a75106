#include "session/kaavamuuttujat.h"

#include "session/sovellustoiminto.h"
#include "session/sovellustoiminto_perheet.h"
#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "core/tekstit_arvot.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Recordset.h"
#include "printing/tulostusapu.h"

#include <QStringList>

#include <cmath>

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The sum of the query's field Summa; 0 for no rows or an empty sum.
Currency summaKyselystä(const QString& sql)
{
    if (!Tietokanta)
        return {};
    auto kysely = Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset);
    if (!kysely || !kysely->hasCurrentRecord())
        return {};
    const std::optional<QVariant> arvo = kysely->value(QStringLiteral("Summa"));
    if (!arvo || arvo->isNull())
        return {};
    return Currency::fromText(VarTekstiksi(*arvo).trimmed()).value_or(Currency());
}

// The chart the figures come from: the open year's, or the copy of the closed year being printed.
QString tilitaulu()
{
    return TekstienTilikausi.tilit.isEmpty() ? QStringLiteral("tilit") : u'[' + TekstienTilikausi.tilit + u']';
}

QString vuosisaldoSumma(const QString& pääte)
{
    return QStringLiteral("Select sum(vuosisaldo_") + pääte + QStringLiteral(") as Summa from ") + tilitaulu() +
           QStringLiteral(" where ");
}

// The year balances above the liabilities (the income statement), up to the turnover's end when asked.
Currency tuloslaskelmanSumma(const QString& pääte, bool vainLiikevaihto)
{
    QString sql = vuosisaldoSumma(pääte) + QStringLiteral("TilinroLajittelu>")
                  + LukuTekstinä(LajitteluavaimenRaja(VoitonPaikat[2]));
    if (vainLiikevaihto)
        sql += QStringLiteral(" and TilinroLajittelu<=") + LukuTekstinä(LajitteluavaimenRaja(VoitonPaikat[3]));
    return summaKyselystä(sql);
}

// A text of the financial statements shows its figures as the statements do: revenue and a
// surplus positive, a loss negative, the equity and liabilities positive. The books keep credits
// negative, so in a text the credit side's figures turn over.
bool tilinpäätöksenMerkein() { return RtfKenttäLaskennassa != 0; }

// The year balances of the accounts whose tax-form code list holds the codes between commas; in
// a text the accounts after the assets count with their sign turned.
Currency verolomakekoodinSumma(const QString& pääte, const QString& koodit)
{
    const QString saldo = QStringLiteral("vuosisaldo_") + pääte;
    const QString summa =
        tilinpäätöksenMerkein()
            ? QStringLiteral("Select sum(IIf(TilinroLajittelu>") + LukuTekstinä(LajitteluavaimenRaja(VoitonPaikat[1])) +
                  QStringLiteral(", -") + saldo + u',' + saldo + QStringLiteral(")) as Summa from ") + tilitaulu() +
                  QStringLiteral(" where ")
            : vuosisaldoSumma(pääte);
    return summaKyselystä(summa + QStringLiteral("InStr(',' & Verolomakekoodi & ',', ") +
                          SqlTekstiliteraali(QStringLiteral(",") + koodit + QStringLiteral(",")) +
                          QStringLiteral(")>0"));
}

// Marks are summed in whole marks, cut toward zero.
Currency valuutanTarkkuuteen(Currency summa, const QString& pääte)
{
    if (pääte != QStringLiteral("mk"))
        return summa;
    return Currency::fromUnits(summa.units() / Currency::Scale * Currency::Scale);
}

QString summaTekstinä(Currency summa)
{
    if (RtfKenttäLaskennassa != 0)
        return RahaTekstiksi(summa.toDouble());
    return summa.toText();
}

// Lines of the memo text, each split into trimmed cells, within the table's limits.
QList<QStringList> taulukonRivit(QString teksti)
{
    while (teksti.endsWith(CrLf))
        teksti.chop(2);
    QList<QStringList> rivit;
    for (const QString& rivi : teksti.split(CrLf)) {
        if (rivit.size() == 50)
            break;
        QStringList solut;
        for (const QString& solu : rivi.split(u'|')) {
            if (solut.size() == 10)
                break;
            solut << solu.trimmed();
        }
        rivit << solut;
    }
    return rivit;
}

// n lines side by side as columns of an RTF tab table, e empty paragraphs after each group.
QString rtfSarkaintaulukko(const QString& teksti, int n, int e)
{
    const QList<QStringList> rivit = taulukonRivit(teksti);
    const long leveys = std::lround(12000.0 / n);
    QString tulos = QStringLiteral("\\pard");
    for (int i = 1; i < n; ++i)
        tulos += QStringLiteral("\\tx") + QString::number(i * leveys);
    tulos += u' ';
    for (int alku = 0; alku < rivit.size(); alku += n) {
        const int loppu = std::min<int>(alku + n, rivit.size());
        for (int r = 0; r < n; ++r) {
            QStringList solut;
            for (int rivi = alku; rivi < loppu; ++rivi)
                solut << rivit[rivi].value(r);
            tulos += solut.join(QStringLiteral("\\tab ")) + QStringLiteral("\\par");
            if (r != n - 1)
                tulos += u' ';
        }
        tulos += QStringLiteral("\\par").repeated(e) + u' ';
    }
    return tulos;
}

// "#parametrit:section:key[:options]": the memo text laid out; nothing for a definition without
// a section or a key (after the warning).
std::optional<QString> parametritMuuttuja(const QString& nimi, const QString& pienellä)
{
    QString loput = pienellä.mid(QStringLiteral("#parametrit:").size()).trimmed();
    const auto seuraava = [&loput] {
        const int kohta = loput.indexOf(u':');
        const QString osa = (kohta < 0 ? loput : loput.left(kohta)).trimmed();
        loput = kohta < 0 ? QString() : loput.mid(kohta + 1);
        return osa;
    };
    const QString osio = seuraava();
    const QString avain = seuraava();
    int sarakkeita = 0;
    int tyhjiä = 0;
    for (int i = 0; i + 1 < loput.size() && (loput[i] == u's' || loput[i] == u'e') && loput[i + 1].isDigit(); i += 2)
        (loput[i] == u's' ? sarakkeita : tyhjiä) = loput[i + 1].digitValue();
    if (tyhjiä == 0)
        tyhjiä = 1;
    if (osio.isEmpty() || avain.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Virheellinen muuttujamääritys: ") + nimi);
        return std::nullopt;
    }
    QString arvo = ParametritMemoArvo(QStringLiteral("Parametrimemo"), osio, avain);
    if (RtfKenttäLaskennassa == 0)
        return arvo.replace(u'|', u'\t');
    if (sarakkeita < 2)
        return arvo.replace(CrLf, QStringLiteral(" \\par "));
    return rtfSarkaintaulukko(arvo, sarakkeita, tyhjiä);
}

QString tilikausi()
{
    if (!TekstienTilikausi.kausi.isEmpty())
        return TekstienTilikausi.kausi;
    return PvmMuotoile(26, KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm"))) + QStringLiteral(" - ") +
           PvmMuotoile(26, KenttäLue(ParametritNro, QStringLiteral("Tilikauden_loppupvm")));
}

int16_t muuttujaPyyntö(QString& pyyntö, const QString&)
{
    QString arvo;
    // The processing currency is read again for the variable.
    if (KaavamuuttujaArvo(ToimintopyyntöArvo(pyyntö, QStringLiteral("Muuttuja"), QStringLiteral("Nimi")),
                          KäsittelyvaluutanPääte(), arvo) == 0)
        return 0;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Muuttuja"), QStringLiteral("Arvo"), arvo);
    return -1;
}

}  // namespace

int16_t KaavamuuttujaArvo(const QString& nimi, const QString& pääte, QString& arvo)
{
    const QString pienellä = nimi.toLower();
    const bool markat = pääte == QStringLiteral("mk");
    std::optional<QString> tulos;
    const auto tuloslaskelmasta = [&pääte](bool vainLiikevaihto) {
        const Currency summa = valuutanTarkkuuteen(tuloslaskelmanSumma(pääte, vainLiikevaihto), pääte);
        return summaTekstinä(tilinpäätöksenMerkein() ? -summa : summa);
    };
    if (pienellä == QStringLiteral("#liikevaihto")) {
        tulos = tuloslaskelmasta(true);
    } else if (pienellä == QStringLiteral("#tilikaudenvoittotappio")) {
        tulos = tuloslaskelmasta(false);
    } else if (pienellä == QStringLiteral("#tilikaudenvoittotappiopositiivisena")) {
        const Currency summa = tuloslaskelmanSumma(pääte, false);
        tulos = summaTekstinä(valuutanTarkkuuteen(summa < Currency() ? -summa : summa, pääte));
    } else if (pienellä == QStringLiteral("#voittoavaitappiotatekstinä")) {
        const Currency summa = valuutanTarkkuuteen(tuloslaskelmanSumma(pääte, false), pääte);
        tulos = summa > Currency() ? QStringLiteral("tappiota") : QStringLiteral("voittoa");
    } else if (pienellä == QStringLiteral("#tilikausi")) {
        tulos = tilikausi();
    } else if (pienellä == QStringLiteral("#xkunmk")) {
        tulos = markat ? QStringLiteral("X") : QString();
    } else if (pienellä == QStringLiteral("#xkuneuro")) {
        tulos = markat ? QString() : QStringLiteral("X");
    } else if (pienellä.startsWith(QStringLiteral("#vl"))) {
        tulos = summaTekstinä(valuutanTarkkuuteen(verolomakekoodinSumma(pääte, pienellä.mid(3)), pääte));
    } else if (pienellä.startsWith(QStringLiteral("sarake")) && pienellä.size() <= 8) {
        // No part of the program gives these columns a value.
        const double n = LukuAlusta(pienellä.mid(6));
        if (n >= 0 && n <= 20)
            tulos = QStringLiteral("0");
    } else if (pienellä.startsWith(QStringLiteral("#parametrit:"))) {
        tulos = parametritMuuttuja(nimi, pienellä);
    }
    if (!tulos)
        return 0;
    arvo = *tulos;
    return -1;
}

std::vector<Pyyntösana> MuuttujaPyynnöt()
{
    return {{QStringLiteral("MUUTTUJA"), muuttujaPyyntö}};
}

}  // namespace zelvo
