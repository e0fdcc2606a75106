// The EU-trade and reverse-charge sections of the VAT reports: the acquisitions booked without VAT
// with the tax their rate gives, the VAT debt and receivable booked for them with the base computed
// back, and the untaxed EU sales; and, in the VAT calculation, the VAT receivable carried from one
// month to the next through the settlement rows 91 to 94.

#include "tax/alvlaskenta.h"

#include "core/raha.h"
#include "tax/alvsummat.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "reports/raporttikehys.h"

#include <QDate>

namespace zelvo {

namespace {

const QString Viiva = QString(15, u'-');

QString raha(Currency summa) { return RahaTekstiksi(summa.toDouble()); }

QString rivi(const QStringList& solut) { return u'|' + solut.join(u'|') + u';'; }

QString suluissa(const QString& teksti) { return u'(' + teksti + u')'; }

QString kuunNimi(const QDate& päivä) { return KuukausiNimet[size_t(päivä.month())].toLower(); }

// Where the entries of a month are, as the table and the start of the condition after it: the
// closed year's copy once the year-end has moved a month before the fiscal year there; otherwise
// the entry table, under either kind, since the fiscal year's month before the first month of the
// next period is one of the fiscal year's entries.
QString kuukaudenViennit(const QDate& kuukausi)
{
    const QDate kaudenAlku = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm")).toDateTime().date();
    if (kaudenAlku.isValid() && kuukausi < kaudenAlku) {
        const QString suljettu = QStringLiteral("Vienti_") + kaudenAlku.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
        if (Tietokanta->tableNames().contains(suljettu, Qt::CaseInsensitive))
            return suljettu + QStringLiteral(" where Nz(viennin_tyyppi,0)<>1");
    }
    return QStringLiteral("vienti where (viennin_tyyppi=0 or viennin_tyyppi=1)");
}

}  // namespace

Currency AlvKertymät::koodisumma(int16_t koodi) const
{
    const auto summa = koodisummat.find(koodi);
    return summa == koodisummat.end() ? Currency() : summa->second;
}

void AlvLaskenta::hankintaOsa(int16_t koodi, const QString& otsikko)
{
    const std::vector<AlvRyhmä> tilit = ryhmät(koodi, false, true);
    if (tilit.empty())
        return;
    // The tax of a reverse-charge purchase is owed by the buyer: the return shows it in parentheses.
    const bool sulkeissa = koodi == 72;
    const auto vero = [sulkeissa](Currency summa) { return sulkeissa ? suluissa(raha(summa)) : raha(summa); };
    QString rivit = u'|' + otsikko + u';';
    Currency summat, verot;
    for (const AlvRyhmä& r : tilit) {
        const Currency v = alv::osuus(r.summa, r.prosentti);
        rivit += rivi({tilisolu(r.tilinro), raha(r.summa), LukuPerusmuoto(r.prosentti), raha(r.summa), vero(v)});
        summat += r.summa;
        verot += v;
    }
    k_.koodisummat[koodi] = summat;
    rivit += rivi({QString(), Viiva, QString(), Viiva, Viiva});
    rivit += rivi({QString(), raha(summat), QString(), raha(summat), vero(verot)}) + QStringLiteral(" | ;");
    tulosta(rivit);
}

void AlvLaskenta::hankintaAlvOsa(int16_t koodi, const QString& otsikko)
{
    const std::vector<AlvRyhmä> tilit = ryhmät(koodi, false, true);
    if (tilit.empty())
        return;
    QString rivit = u'|' + otsikko + u';';
    Currency verot, perusteet;
    for (const AlvRyhmä& r : tilit) {
        const Currency peruste = alv::perusteVerosta(r.summa, r.prosentti);
        rivit += rivi({tilisolu(r.tilinro), raha(r.summa), LukuPerusmuoto(r.prosentti), raha(peruste), raha(r.summa)});
        verot += r.summa;
        perusteet += peruste;
    }
    k_.koodisummat[koodi] = verot;
    rivit += rivi({QString(), Viiva, QString(), Viiva, Viiva});
    rivit += rivi({QString(), raha(verot), QString(), raha(perusteet), raha(verot)}) + QStringLiteral(" | ;");
    tulosta(rivit);
}

void AlvLaskenta::yhteisömyyntiOsa(int16_t koodi, const QString& otsikko)
{
    const std::vector<std::pair<QString, Currency>> tilit = tileittäin(koodi);
    if (tilit.empty())
        return;
    QString rivit = u'|' + otsikko + u';';
    Currency yhteensä;
    for (const auto& [tilinro, summa] : tilit) {
        rivit += rivi({tilisolu(tilinro), raha(summa)});
        yhteensä += summa;
    }
    k_.koodisummat[koodi] = yhteensä;
    rivit += rivi({QString(), Viiva, QString()}) + rivi({QString(), raha(yhteensä), QString()});
    tulosta(rivit);
}

Currency AlvLaskenta::edellisenKuunSaaminen() const
{
    // The month before the report's month; over a quarter, the month before its first month.
    const alv::Alvkausi kausi = alv::kausi(v_.yksikuukausi);
    if (!kausi.kelpaa())
        return Currency();
    const QDate alku = kausi.alku;
    const QDate edellinen = alku.addMonths(-1);
    std::unique_ptr<jet::Recordset> summa = ajo_.apukysely(
        QStringLiteral("Select Sum(Vienti_") + v_.valuutta + QStringLiteral(") as VientiEuro from ") + kuukaudenViennit(edellinen)
            + QStringLiteral(" and alv_koodi=91 and pvm >= ? and pvm < ?"),
        {alv::päivänumero(edellinen), alv::päivänumero(alku)});
    return summa->eof() ? Currency() : RahaArvo(Raporttiajo::sarake(*summa, QStringLiteral("VientiEuro")));
}

void AlvLaskenta::saamisenSiirto()
{
    const alv::Alvkausi kausi = alv::kausi(v_.yksikuukausi);
    k_.siirtyväSaaminen = edellisenKuunSaaminen();
    const Currency& saaminen = k_.siirtyväSaaminen;
    if (saaminen > Currency()) {
        const QString kuu = kuunNimi(kausi.alku.addMonths(-1));
        k_.tilitys.lisää({v_.velkatili, QString(), saaminen, QStringLiteral("Alv-saaminen ") + kuu + QStringLiteral("lta"), 93, 0});
        k_.tilitys.lisää({v_.saamistili, QString(), -saaminen, QStringLiteral("Alv-saamisen osuus ") + kuu + QStringLiteral("lta"), 94, 0});
    }
    k_.vähennettäväAlv = alv::katkaistu(k_.vähennettäväAlv, v_.käsitteleeMarkkoja());
    Currency myynninVero;
    for (const AlvVerokanta& kanta : k_.verokannat.kannat())
        myynninVero += kanta.vero;
    k_.nettoMaksettava = -myynninVero - k_.koodisumma(43) - k_.koodisumma(44) - saaminen - k_.vähennettäväAlv;
    if (k_.nettoMaksettava > Currency() || v_.saamistili.isEmpty() || !kausi.kelpaa())
        return;
    // The month after the report's month; over a quarter, the month after the quarter.
    const QDate& seuraava = kausi.loppu;
    k_.tilitys.lisää({v_.velkatili, QString(), k_.nettoMaksettava, QStringLiteral("Jää alv-saamiseksi"), 92, 0});
    k_.tilitys.lisää({v_.saamistili, QString(), -k_.nettoMaksettava,
                      QStringLiteral("Alv-saaminen ") + kuunNimi(seuraava) + QStringLiteral("lle"), 91, 0});
}

}  // namespace zelvo
