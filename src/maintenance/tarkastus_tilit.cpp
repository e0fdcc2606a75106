// The checking run's steps 26 to 30: the chart of accounts.

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/raha.h"
#include "database/tietokanta.h"
#include "maintenance/rahamuunnos.h"
#include "maintenance/tarkastuskierros.h"
#include "maintenance/tarkastusvaiheet.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

constexpr int NullinKäyttö = 94;

bool NullArvo(const QString& kenttä)
{
    return jet::fail(NullinKäyttö, QStringLiteral("Kentän %1 arvo puuttuu (Null).").arg(kenttä));
}

// Whether any entry is booked on the account.
std::optional<bool> VientejäTilillä(const QString& tilinro)
{
    auto kysely = Tietokanta->openRecordset(QStringLiteral("select count(*) as Lkm from vienti where tilinro=?"), {tilinro});
    if (!kysely)
        return std::nullopt;
    return kysely->value(0).value_or(0).toLongLong() > 0;
}

// Step 26. An account whose number reads below 1 is deleted, unless entries are still booked on it:
// then it is kept and named for the user to correct, as deleting it would leave them on no account.
bool Lajittelupaikat(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(81);
    return k.luettelo(
        QStringLiteral("Select Tilinrolajittelu,Tilinro,Tyyppi from tilit Where TilinroLajittelu > 10000 OR Tilinrolajittelu<0 or "
                       "(Tilinrolajittelu<999 and mid(tilinro,4,1)='_') Order by Tilinrolajittelu"),
        QStringLiteral("Otsikkotilit, joiden lajittelupaikka oli virheellinen (korjattu 6.0q-versiossa) "), [](jet::Recordset& r, QString& lista) {
            if (Tyhjä(r, QStringLiteral("Tilinro")))
                return NullArvo(QStringLiteral("Tilinro"));
            const QString tilinro = Arvo(r, QStringLiteral("Tilinro"));
            if (LukuAlusta(tilinro) < 1) {
                const std::optional<bool> vientejä = VientejäTilillä(tilinro);
                if (!vientejä)
                    return false;
                if (*vientejä) {
                    lista += QStringLiteral(", tili '") + tilinro + QStringLiteral("' jätettiin poistamatta, tilillä on vientejä");
                    return true;
                }
                lista += QStringLiteral(", tili '") + tilinro + QStringLiteral("' poistettu");
                return r.deleteRecord();
            }
            if (Tyhjä(r, QStringLiteral("Tyyppi")))
                return NullArvo(QStringLiteral("Tyyppi"));
            lista += QStringLiteral(", ") + tilinro;
            return RiviKorjaa(r, {{QStringLiteral("Tilinrolajittelu"), TilinroLajitteluLaske(tilinro, Arvo(r, QStringLiteral("Tyyppi")))}});
        });
}

// Step 27: only the fields that read 0 are written.
bool TyhjätSaldokentät(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(83);
    return k.luettelo(
        QStringLiteral("select * from tilit where tyyppi=-1 and (Alkusaldo_mk is null or Vuosisaldo_mk is null or Alkusaldo_euro is "
                       "null or Vuosisaldo_euro is null)"),
        QStringLiteral("Tilit, joiden alkusaldokenttä oli tyhjä, muutettiin nollaksi"), [](jet::Recordset& r, QString& lista) {
            lista += QStringLiteral(", ") + Arvo(r, QStringLiteral("Tilinro"));
            QList<std::pair<QString, QVariant>> nollat;
            for (const QString& kenttä : {QStringLiteral("Alkusaldo_mk"), QStringLiteral("Vuosisaldo_mk"), QStringLiteral("Alkusaldo_euro"),
                                          QStringLiteral("Vuosisaldo_euro")})
                if (Raha(r, kenttä) == Currency())
                    nollat << std::pair{kenttä, Rahana(Currency())};
            return RiviKorjaa(r, nollat);
        });
}

// Step 28.
bool SaldollisetOtsikkotilit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(85);
    return k.luettelo(QStringLiteral("select * from tilit where tyyppi<>-1 and (Vuosisaldo_mk<>0 or Vuosisaldo_euro<>0)"),
                      QStringLiteral("Otsikkotilit, joilla oli saldoa (muutettiin tavallisiksi tiliksi)"), [](jet::Recordset& r, QString& lista) {
                          lista += QStringLiteral(", ") + Arvo(r, QStringLiteral("Tilinro"));
                          return RiviKorjaa(r, {{QStringLiteral("Tyyppi"), -1}});
                      });
}

// Step 29.
bool LaskennallisetTilit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(86);
    return k.luettelo(QStringLiteral("select Tilinro,Laskennallinen_tili from tilit where Laskennallinen_tili is null order by Tilinro"),
                      QStringLiteral("Tilit, joiden Laskennallinen_tili -kentän arvo oli tyhjä muutettiin arvoksi 0"),
                      [](jet::Recordset& r, QString& lista) {
                          lista += QStringLiteral(", ") + Arvo(r, QStringLiteral("Tilinro"));
                          return RiviKorjaa(r, {{QStringLiteral("Laskennallinen_tili"), 0}});
                      });
}

// The euro sum of the account's entries of the current year; nothing on a failure. An entry whose
// kind was never set (Null) is an ordinary entry of the year, as the year-end run reads it: left
// out, its amount would be taken off the year balance.
std::optional<Currency> VuodenViennit(const QString& tilinro)
{
    auto summa = Tietokanta->openRecordset(
        QStringLiteral("select sum(Vienti_euro) as VientiEuro from vienti where Tilinro=? and Nz(Viennin_tyyppi,0)=0"), {tilinro});
    if (!summa)
        return std::nullopt;
    return RahaArvo(summa->value(0).value_or(QVariant()));
}

// Step 30: the euro year balance is the opening balance and the year's entries, compared at the cent.
bool Vuosisaldot(Tarkastuskierros& k)
{
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(90, 1);
    QString lista;
    qint64 i = 0;
    qint64 n = 0;
    const auto tilejä = k.käy(QStringLiteral("select * from tilit where tyyppi=-1"), 0, [&](jet::Recordset& r) {
        if (n == 0)
            n = r.recordCount();
        ++i;
        const QString tilinro = Arvo(r, QStringLiteral("Tilinro"));
        const Currency alkusaldo = Raha(r, QStringLiteral("Alkusaldo_euro"));
        const Currency vuosisaldo = Raha(r, QStringLiteral("Vuosisaldo_euro"));
        const std::optional<Currency> viennit = VuodenViennit(tilinro);
        if (!viennit)
            return false;
        const Currency oikea = SenteiksiPyöristä(alkusaldo + *viennit);
        if (SenteiksiPyöristä(vuosisaldo) != oikea) {
            lista += QStringLiteral("Tili ") + tilinro + QStringLiteral(", alkusaldo: ") + RahaTekstiksi(alkusaldo.toDouble())
                + QStringLiteral(" euro, viennit: ") + RahaTekstiksi(viennit->toDouble()) + QStringLiteral(" euro, vuosisaldo: ")
                + RahaTekstiksi(vuosisaldo.toDouble()) + QStringLiteral(" euro, ");
            if (!RiviKorjaa(r, {{QStringLiteral("Alkusaldo_euro"), Rahana(alkusaldo)}, {QStringLiteral("Vuosisaldo_euro"), Rahana(oikea)}}))
                return false;
            lista += QStringLiteral("KORJATTU alkusaldo: ") + RahaTekstiksi(alkusaldo.toDouble()) + QStringLiteral(" euro, vuosisaldo: ")
                + RahaTekstiksi(oikea.toDouble()) + QStringLiteral(" euro. ");
        }
        OdotaRuutuNäytä(90.0 + 5.0 * double(i) / double(n));
        return true;
    });
    if (!tilejä)
        return false;
    if (!lista.isEmpty())
        k.osio({QStringLiteral("Tilit, joiden Alkusaldo+Viennit<>Loppusaldo"), lista});
    return true;
}

}  // namespace

bool TilitarkistuksetAja(Tarkastuskierros& k)
{
    return k.vaihe([&] { return Lajittelupaikat(k); }) && k.vaihe([&] { return TyhjätSaldokentät(k); })
        && k.vaihe([&] { return SaldollisetOtsikkotilit(k); }) && k.vaihe([&] { return LaskennallisetTilit(k); })
        && k.vaihe([&] { return Vuosisaldot(k); });
}

}  // namespace zelvo
