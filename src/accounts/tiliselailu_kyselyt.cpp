#include "accounts/tiliselailu_kyselyt.h"

#include "session/sovellustoiminto.h"
#include "core/raha.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/saldoreskontrasuoritus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <QStringList>

#include <cmath>

namespace zelvo {

namespace {

struct Kytkimet {
    bool lajit = ParametriPäällä(QStringLiteral("Tositelajit_käytössä"));
    bool mk = ParametriPäällä(QStringLiteral("Mk_käytössä"));
    bool euro = ParametriPäällä(QStringLiteral("Euro_käytössä"));
    bool kustannuspaikat = ParametriPäällä(QStringLiteral("Kustannuspaikat_käytössä"));
    bool laskentakohteet = ParametriPäällä(QStringLiteral("Laskentakohteet_käytössä"));
    bool projektit = ParametriPäällä(QStringLiteral("Projektit_käytössä"));
    bool täsmäytys = ParametriPäällä(QStringLiteral("Tositteiden_täsmäytysmerkintä_käytössä"));
    bool tarkastus = ParametriPäällä(QStringLiteral("Vientien_tarkastusmerkki_käytössä"));
    bool reskontra = ParametriPäällä(QStringLiteral("Saldoreskontra_käytössä"));
};

void lisääJos(QStringList& lista, bool ehto, const QString& kohta)
{
    if (ehto)
        lista << kohta;
}

QString järjestys(const Kytkimet& k)
{
    return QStringLiteral(" order by ") + QString(k.lajit ? QStringLiteral("Vienti.Tositelaji, ") : QString())
           + QStringLiteral("Vienti.Tositenumero, Vienti.Pvm");
}

// The entries whose VAT rate is none of the rates their account lists. The chart holds few lists:
// each is read here and its items bound as numbers, so that "25.5", "25.50" and " 25.5" are one
// rate. A list whose items are no numbers lists no rate.
QString poikkeavaProsentti(QVariantList& parametrit)
{
    QStringList listanEhdot;
    auto listat = Tietokanta ? Tietokanta->openRecordset(QStringLiteral(
                                   "Select distinct Alv_prosentit from Tilit where Nz(Alv_prosentit, '') <> ''"), QVariantList())
                             : nullptr;
    for (; listat && !listat->eof(); listat->moveNext()) {
        const QString lista = listat->value(0).value_or(QVariant()).toString();
        parametrit << lista;
        QStringList paikat;
        for (const QString& kohta : lista.split(u',')) {
            bool luku = false;
            const double prosentti = kohta.trimmed().toDouble(&luku);
            if (luku) {
                paikat << QStringLiteral("?");
                parametrit << std::round(prosentti * 10000) / 10000;
            }
        }
        listanEhdot << QStringLiteral("(Tilit.Alv_prosentit = ? and ")
                           + (paikat.isEmpty() ? QStringLiteral("Vienti.Alv_prosentti <> 0")
                                               : QStringLiteral("Round(Vienti.Alv_prosentti, 4) not in (") + paikat.join(QStringLiteral(", "))
                                                     + u')')
                           + u')';
    }
    listanEhdot << QStringLiteral("(Nz(Tilit.Alv_prosentit, '') = '' and Vienti.Alv_prosentti <> 0)");
    return QStringLiteral("Vienti.Alv_koodi < 80 and (Vienti.Alv_koodi <> Tilit.Alv_koodi or ")
           + listanEhdot.join(QStringLiteral(" or ")) + u')';
}

TiliselailuKysely viennit(const Kytkimet& k, const QString& tilinro, bool alvPoikkeavat)
{
    QStringList s;
    lisääJos(s, tilinro.isEmpty(), QStringLiteral("Vienti.Tilinro"));
    lisääJos(s, k.lajit, QStringLiteral("Vienti.Tositelaji"));
    s << QStringLiteral("Vienti.Tositenumero") << QStringLiteral("Vienti.Pvm");
    lisääJos(s, k.mk, QStringLiteral("Vienti.Vienti_mk"));
    lisääJos(s, k.euro, QStringLiteral("Vienti.Vienti_euro"));
    s << QStringLiteral("Tosite.Tositeselitys") << QStringLiteral("Vienti.Vientiselitys");
    lisääJos(s, k.kustannuspaikat, QStringLiteral("Vienti.Kustannuspaikka"));
    lisääJos(s, k.laskentakohteet, QStringLiteral("Vienti.Laskentakohde"));
    lisääJos(s, k.projektit, QStringLiteral("Vienti.Projekti, Vienti.Työkohde, Vienti.Työlaji"));
    lisääJos(s, k.täsmäytys, QStringLiteral("Vienti.Täsmäytetty"));
    lisääJos(s, k.tarkastus, QStringLiteral("Vienti.Tarkastettava"));
    s << QStringLiteral("Vienti.Alv_prosentti") << QStringLiteral("Vienti.Alv_koodi");
    lisääJos(s, k.reskontra, QStringLiteral("Vienti.Saldoreskontra_asnro, Vienti.Saldoreskontratyyppi"));
    QString sql = QStringLiteral("Select ") + s.join(QStringLiteral(", "))
                  + QStringLiteral(" from Vienti inner join Tosite on Tosite.Yksilöinti = Vienti.Tositteen_yksilöinti");
    QStringList ehdot;
    TiliselailuKysely kysely;
    if (alvPoikkeavat) {
        sql += QStringLiteral(" inner join Tilit on Tilit.Tilinro = Vienti.Tilinro");
    }
    if (!tilinro.isEmpty()) {
        ehdot << QStringLiteral("Vienti.Tilinro = ?");
        kysely.parametrit << tilinro;
    }
    if (alvPoikkeavat)
        ehdot << poikkeavaProsentti(kysely.parametrit);
    if (!ehdot.isEmpty())
        sql += QStringLiteral(" where ") + ehdot.join(QStringLiteral(" and "));
    kysely.sql = sql + järjestys(k);
    return kysely;
}

TiliselailuKysely kuukaudet(const Kytkimet& k, const QString& tilinro)
{
    const QString kuukausi = QStringLiteral("Format(Pvm, 'yyyy/mm')");
    QStringList s{kuukausi + QStringLiteral(" AS Kuukausi")};
    lisääJos(s, k.mk, QStringLiteral("Sum(Vienti_mk) AS Mk"));
    lisääJos(s, k.euro, QStringLiteral("Sum(Vienti_euro) AS Euro"));
    return {QStringLiteral("Select ") + s.join(QStringLiteral(", ")) + QStringLiteral(" from Vienti where Tilinro = ? group by ")
                + kuukausi,
            {tilinro}};
}

TiliselailuKysely reskontra(const Kytkimet& k, const QString& tilinro, bool vainAvoimet)
{
    QStringList s;
    lisääJos(s, k.lajit, QStringLiteral("Vienti.Tositelaji"));
    s << QStringLiteral("Vienti.Tositenumero") << QStringLiteral("Vienti.Pvm");
    lisääJos(s, k.mk, QStringLiteral("Vienti.Vienti_mk"));
    lisääJos(s, k.euro, QStringLiteral("Vienti.Vienti_euro"));
    s << QStringLiteral("Vienti.Saldoreskontra_asnro") << QStringLiteral("Vienti.Saldoreskontratyyppi")
      << QStringLiteral("Vienti.Saldoreskontratila");
    lisääJos(s, k.mk, QStringLiteral("Vienti.Saldoreskontra_suoritettu_mk"));
    lisääJos(s, k.euro, QStringLiteral("Vienti.Saldoreskontra_suoritettu_euro"));
    s << QStringLiteral("(Select Tositeselitys from Tosite where Tosite.Yksilöinti = Vienti.Tositteen_yksilöinti) AS Tositeselitys")
      << QStringLiteral("Vienti.Vientiselitys") << QStringLiteral("Vienti.Saldoreskontratos_yksilöinti")
      << QStringLiteral("Vienti.Yksilöinti");
    QString sql = QStringLiteral("Select ") + s.join(QStringLiteral(", "))
                  + QStringLiteral(" from Vienti where Vienti.Tilinro = ? and Vienti.Saldoreskontratos_yksilöinti > 0");
    if (vainAvoimet)
        sql += QStringLiteral(" and Vienti.Saldoreskontratila = 1");
    return {sql + järjestys(k), {tilinro}};
}

std::unique_ptr<jet::Recordset> vientiLue(qint64 yksilöinti)
{
    if (!Tietokanta)
        return nullptr;
    auto rs = Tietokanta->openRecordset(QStringLiteral("Select * from Vienti where Yksilöinti = ?"), {yksilöinti});
    if (!rs || !rs->hasCurrentRecord())
        return nullptr;
    return rs;
}

bool kirjaa(jet::Recordset& rs, const Saldoreskontrasuoritus& s)
{
    Kirjaustapahtuma tapahtuma;
    const bool tehty = rs.edit()
                       && rs.setValue(QStringLiteral("Saldoreskontra_suoritettu_mk"), QVariant::fromValue(s.suoritettuMk))
                       && rs.setValue(QStringLiteral("Saldoreskontra_suoritettu_euro"), QVariant::fromValue(s.suoritettuEuro))
                       && rs.setValue(QStringLiteral("Saldoreskontratila"), s.tila) && rs.update();
    if (!tehty)
        rs.cancelUpdate();
    return tapahtuma.tarkista(tehty) && tapahtuma.vahvista();
}

}  // namespace

TiliselailuKysely TiliselailuNäkymänKysely(int16_t näkymä, const QString& tilinro, bool alvPoikkeavat, bool vainAvoimet)
{
    const Kytkimet k;
    switch (näkymä) {
    case NäkymäKuukausimuutokset:
        return kuukaudet(k, tilinro);
    case NäkymäSaldoreskontra:
        return reskontra(k, tilinro, vainAvoimet);
    default:
        return viennit(k, tilinro, alvPoikkeavat);
    }
}

std::optional<SaldoreskontraLasku> SaldoreskontraLaskuLue(qint64 yksilöinti)
{
    auto rs = vientiLue(yksilöinti);
    if (!rs)
        return std::nullopt;
    return SaldoreskontraLasku{RahaArvo(rs->value(QStringLiteral("Vienti_mk"))),
                               RahaArvo(rs->value(QStringLiteral("Vienti_euro"))),
                               ParametriPäällä(QStringLiteral("Käsittelyvaluutta"))};
}

bool SaldoreskontraMerkitseSuoritetuksi(qint64 yksilöinti)
{
    auto rs = vientiLue(yksilöinti);
    return rs
           && kirjaa(*rs, SaldoreskontraLoppuunsuoritettu(RahaArvo(rs->value(QStringLiteral("Vienti_mk"))),
                                                          RahaArvo(rs->value(QStringLiteral("Vienti_euro")))));
}

std::optional<int16_t> SaldoreskontraSuoritusKirjaa(qint64 yksilöinti, Currency suoritettu)
{
    auto rs = vientiLue(yksilöinti);
    if (!rs)
        return std::nullopt;
    const Saldoreskontrasuoritus s =
        SaldoreskontraSuoritus(RahaArvo(rs->value(QStringLiteral("Vienti_mk"))),
                               RahaArvo(rs->value(QStringLiteral("Vienti_euro"))), suoritettu,
                               ParametriPäällä(QStringLiteral("Käsittelyvaluutta")), EuroKurssi);
    if (!kirjaa(*rs, s))
        return std::nullopt;
    return int16_t(s.tila == SaldoreskontraSuoritettu ? -1 : 0);
}

}  // namespace zelvo
