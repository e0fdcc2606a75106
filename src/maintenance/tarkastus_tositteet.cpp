// The checking run's steps 1 to 9: vouchers, dates and amounts.

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/tekstit_arvot.h"
#include "core/viestit.h"
#include "database/metatiedot.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "maintenance/rahamuunnos.h"
#include "maintenance/tarkastuskierros.h"
#include "maintenance/tarkastusvaiheet.h"
#include "platform/jet/Database.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/Recordset.h"

#include <QDateTime>

namespace zelvo {

namespace {

// A date moved a hundred years on, its time of day kept.
QDateTime SataVuottaEteenpäin(const QDateTime& pvm)
{
    return QDateTime(PvmLaske(32, pvm.date(), 100), pvm.time());
}

bool EnnenVuotta1930(const QDate& pvm)
{
    return PvmMuotoile(21, QDateTime(pvm, QTime())) < u"1930";
}

// Step 1.
bool TositteetIlmanVientejä(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(10);
    QString lista;
    const auto n = k.käy(QStringLiteral("select * from tosite where tosite.yksilöinti not in (select vienti.tositteen_yksilöinti "
                                        "from vienti where tosite.yksilöinti=vienti.tositteen_yksilöinti and vienti.Tositenumero>0) "
                                        "order by Tositenumero"),
                         202, [&](jet::Recordset& r) {
                             lista += u',' + Numerona(Luku(r, QStringLiteral("Tositenumero")));
                             return r.deleteRecord();
                         });
    if (!n)
        return false;
    if (*n > 0)
        k.osio({QStringLiteral("Tosite-taulun tositteet, joilla ei ole vientejä"), lista.mid(1),
                QStringLiteral("Ohjelma poisti tositteet.")});
    return true;
}

// Step 2: one section per earlier year's entry table that had such rows.
bool EdVuosienTyhjätViennit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(11);
    const QString taulut = DblaskutusTietoja(QStringLiteral("vienti_*"), QString(), QStringLiteral("Taulut")).toString();
    for (const QString& taulu : taulut.split(u'/', Qt::SkipEmptyParts)) {
        const auto n = k.käy(QStringLiteral("select * from [") + taulu + QStringLiteral("] where Tilinro is null or Pvm is null"), 0,
                             [](jet::Recordset& r) { return r.deleteRecord(); });
        if (!n)
            return false;
        if (*n > 0)
            k.osio({QStringLiteral("Poistettiin") + Numerona(double(*n)) + QStringLiteral(" vientiä vientitaulusta ") + taulu
                        + QStringLiteral(", joiden tilinro/pvm oli tyhjä (NULL)"),
                    QStringLiteral(" ")});
    }
    return true;
}

// Step 3: the parameter record, through its table slot.
bool ParametrienPäivämäärät(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(12);
    k.virhekohta = 212;
    if (!TauluEnsimmäinen(ParametritNro))
        return false;
    for (const QString& kenttä : {QStringLiteral("Tilikauden_alkupvm"), QStringLiteral("Tilikauden_loppupvm"),
                                  QStringLiteral("Viimeinen_kirjauspvm"), QStringLiteral("Suurin_pvm")}) {
        const QVariant arvo = KenttäLue(ParametritNro, kenttä);
        if (arvo.typeId() != QMetaType::QDateTime || !arvo.toDateTime().isValid() || !EnnenVuotta1930(arvo.toDate()))
            continue;
        const QDateTime korjattu = SataVuottaEteenpäin(arvo.toDateTime());
        k.osio({QStringLiteral("Pvm-virhe. Kenttä: ") + kenttä + QStringLiteral(", pvm: ") + VarTekstiksi(arvo)
                    + QStringLiteral(", korjattu pvm: ") + VarTekstiksi(korjattu),
                QStringLiteral(" ")});
        if (!TauluEditoi(ParametritNro) || !KenttäTalleta(ParametritNro, kenttä, korjattu) || !TauluTalleta(ParametritNro))
            return false;
    }
    return true;
}

// Steps 4 and 5.
bool VanhatPäivämäärät(Tarkastuskierros& k, const QString& taulu, int16_t kohta, const QString& otsikko)
{
    k.virhekohta = kohta;
    const auto n = k.käy(QStringLiteral("select * from ") + taulu + QStringLiteral(" where year(pvm)<1930 order by tositenumero"),
                         int16_t(kohta + 1), [](jet::Recordset& r) {
                             const QDateTime pvm = r.value(QStringLiteral("Pvm")).value_or(QVariant()).toDateTime();
                             return RiviKorjaa(r, {{QStringLiteral("Pvm"), SataVuottaEteenpäin(pvm)}});
                         });
    if (!n)
        return false;
    if (*n > 0)
        k.osio({otsikko + QStringLiteral(" yhteensä") + Numerona(double(*n)) + QStringLiteral(" kpl. Päivämäärät korjattu."),
                QStringLiteral(" ")});
    return true;
}

// Step 6. The query's test of whole cents is repeated on the exact amount, so that a binary
// rounding of the stored value cannot select an amount that is whole cents already.
bool SentinOsat(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(16);
    k.virhekohta = 280;
    qint64 korjattuja = 0;
    const auto n = k.käy(QStringLiteral("Select * from vienti Where Viitetaulu='LaskujenTilierittely' and "
                                        "(vienti_euro * 100 <> Int(vienti_euro * 100 + 0.5))"),
                         281, [&](jet::Recordset& r) {
                             const Currency euro = Raha(r, QStringLiteral("Vienti_euro"));
                             const Currency pyöristetty = SenteiksiPyöristä(euro);
                             if (pyöristetty == euro)
                                 return true;
                             ++korjattuja;
                             return RiviKorjaa(r, {{QStringLiteral("Vienti_euro"), Rahana(pyöristetty)}});
                         });
    if (!n)
        return false;
    if (korjattuja > 0)
        k.osio({QStringLiteral("Laskutuksesta siirretyissä vienneissä oli") + Numerona(double(korjattuja))
                + QStringLiteral(" kpl pyöristysvirheitä (sentin kymmenes- tai sadasosissa). Viennit on nyt pyöristetty sentin "
                                 "tarkkuuteen ")});
    return true;
}

// Step 7.
bool NollaEurot(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(17);
    k.virhekohta = 300;
    QString lista;
    const auto n = k.käy(QStringLiteral("select * from vienti Where vienti_mk <> 0 And vienti_euro = 0 and abs(vienti_mk)>0.05"), 302,
                         [&](jet::Recordset& r) {
                             const Currency markat = Raha(r, QStringLiteral("Vienti_mk"));
                             const Currency eurot = MarkatEuroiksi(markat, EuroKurssi);
                             lista += QStringLiteral(": Tos ") + Numerona(Luku(r, QStringLiteral("Tositenumero")))
                                 + QStringLiteral(" nyt ") + RahaTekstiksi(markat.toDouble()) + QStringLiteral(" mk, korjattu euro ")
                                 + RahaTekstiksi(eurot.toDouble()) + QStringLiteral(" euro");
                             return RiviKorjaa(r, {{QStringLiteral("Vienti_euro"), Rahana(eurot)}});
                         });
    if (!n)
        return false;
    if (*n > 0)
        k.osio({QStringLiteral("Viennit, joiden euro-summat oli nollia (mk-summat ok)."), lista.mid(1)});
    return true;
}

// Step 8.
bool TositenumeroNolla(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(18);
    QString lista;
    const auto n = k.käy(QStringLiteral("select * from vienti where vienti.tositenumero=0"), 0, [&](jet::Recordset& r) {
        lista += QStringLiteral(", pvm ") + PvmMuotoile(1, r.value(QStringLiteral("Pvm")).value_or(QVariant()))
            + QStringLiteral(" tili ") + Arvo(r, QStringLiteral("Tilinro"));
        return RiviKorjaa(r, {{QStringLiteral("Tositenumero"), 99999}});
    });
    if (!n)
        return false;
    if (lista.isEmpty())
        return true;
    k.osio({QStringLiteral("Viennit, joiden tosinumero oli nolla(?) => muutettu tositenumeroksi 9999"), lista.mid(2)});
    return Tietokanta->execute(QStringLiteral("UPDATE Tosite set Tositenumero=99999 where Tositenumero=0"));
}

// Step 9: a voucher record made with the identity that its entries point to.
bool VientienTositteet(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(20);
    k.virhekohta = 1000;
    QString tehdyt;
    QString tekemättä;
    bool kesken = false;
    const auto n = k.käy(
        QStringLiteral("select distinct vienti.tositteen_yksilöinti from vienti where vienti.Tositenumero>0 and "
                       "vienti.tositteen_yksilöinti not in (select tosite.yksilöinti from tosite where "
                       "tosite.yksilöinti=vienti.tositteen_yksilöinti)"),
        1010, [&](jet::Recordset& r) {
            k.virhekohta = 1020;
            const double tunnus = Luku(r, QStringLiteral("Tositteen_yksilöinti"));
            if (TauluHae(VientiNro, QStringLiteral("Vienti"), QStringLiteral("="), tunnus) == -1) {
                kesken = true;
                return false;
            }
            const QString numero = Numerona(LukuAlusta(KenttäLue(VientiNro, QStringLiteral("Tositenumero")).toString()));
            const QVariant yksilöinti = KenttäLue(VientiNro, QStringLiteral("Tositteen_yksilöinti"));
            if (TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), LukuAlusta(yksilöinti.toString())) == 0) {
                tekemättä += u',' + numero;
                return true;
            }
            const QDate pvm = PvmTekstistä(KenttäLue(VientiNro, QStringLiteral("Pvm")));
            const QList<std::pair<QString, QVariant>> kentät{
                {QStringLiteral("Tositelaji"), KenttäLue(VientiNro, QStringLiteral("Tositelaji"))},
                {QStringLiteral("Tositenumero"), KenttäLue(VientiNro, QStringLiteral("Tositenumero"))},
                {QStringLiteral("Pvm"), QDateTime(pvm, QTime())},
                {QStringLiteral("Tositeselitys"), QString()},
                {QStringLiteral("Tositeselitys_rtf"), QString()},
                {QStringLiteral("Aika_sek"), 0},
            };
            if (!TauluLisää(TositeNro) || !Taulupaikat[TositeNro].tietue()->setAutoNumber(qint64(LukuAlusta(yksilöinti.toString()))))
                return false;
            for (const auto& [kenttä, arvo] : kentät)
                if (!KenttäTalleta(TositeNro, kenttä, arvo))
                    return false;
            if (!TauluTalleta(TositeNro))
                return false;
            tehdyt += u',' + numero;
            return true;
        });
    if (kesken) {
        // Nothing of the step is kept: what it made could not be reported.
        k.pysäytetty = true;
        ViestiStop(QStringLiteral("Tarkastusajo ei löytänyt vientiä"));
        return false;
    }
    if (!n)
        return false;
    if (*n == 0)
        return true;
    QStringList rivit{QStringLiteral("Viennit, joilla ei tositetta")};
    if (!tehdyt.isEmpty())
        rivit << tehdyt.mid(1) << QStringLiteral("Ohjelma teki uudet tiedot Tosite-tauluun.");
    if (!tekemättä.isEmpty())
        rivit << QStringLiteral("Viennit, joille ei pystytty tekemään tositetta:") + tekemättä.mid(1) + u'.';
    k.osio(rivit);
    return true;
}

}  // namespace

bool TositetarkistuksetAja(Tarkastuskierros& k)
{
    return k.vaihe([&] { return TositteetIlmanVientejä(k); }) && k.vaihe([&] { return EdVuosienTyhjätViennit(k); })
        && k.vaihe([&] { return ParametrienPäivämäärät(k); })
        && k.vaihe([&] {
               OdotaRuutuNäytä(13);
               return VanhatPäivämäärät(k, QStringLiteral("tosite"), 213,
                                        QStringLiteral("Tositteissa (Tosite-taulu) oli virheellisiä pvm (vuosisata 1900)"));
           })
        && k.vaihe([&] {
               OdotaRuutuNäytä(14);
               return VanhatPäivämäärät(k, QStringLiteral("vienti"), 220,
                                        QStringLiteral("Vienneissä (Vienti-taulu) oli virheellisiä pvm (vuosisata 1900)"));
           })
        && k.vaihe([&] { return SentinOsat(k); }) && k.vaihe([&] { return NollaEurot(k); })
        && k.vaihe([&] { return TositenumeroNolla(k); }) && k.vaihe([&] { return VientienTositteet(k); });
}

}  // namespace zelvo
