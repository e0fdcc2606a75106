// The checking run's steps 10 to 15: entry descriptions and balance-ledger data.

#include "session/tilihaut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/tekstit_korvaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "maintenance/rahamuunnos.h"
#include "maintenance/tarkastuskierros.h"
#include "maintenance/tarkastusvaiheet.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

// Step 10.
bool PystyviivatSelityksistä(Tarkastuskierros& k)
{
    k.virhekohta = 1030;
    OdotaRuutuNäytä(21);
    k.virhekohta = 1040;
    QString lista;
    bool rivejä = false;
    const auto n = k.käy(QStringLiteral("Select Tositenumero,Vientiselitys from vienti where instr(1,Vientiselitys,chr(124))"), 1042,
                         [&](jet::Recordset& r) {
                             if (!rivejä) {
                                 rivejä = true;
                                 k.virhekohta = 1044;
                             }
                             lista += u',' + Numerona(Luku(r, QStringLiteral("Tositenumero")));
                             const QString selitys = Arvo(r, QStringLiteral("Vientiselitys"));
                             return RiviKorjaa(r, {{QStringLiteral("Vientiselitys"), KorvaaKaikki(selitys, QStringLiteral("|"), QString())}});
                         });
    if (!n)
        return false;
    if (*n > 0) {
        QStringList rivit{QStringLiteral("Vientiselitykset, joista poistettu ylimääräinen pystyviiva")};
        if (!lista.isEmpty())
            rivit << lista.mid(1);
        k.osio(rivit);
    }
    k.virhekohta = 1049;
    return true;
}

// Step 11: carried-over entries of a party on a ledger account become open invoices.
bool EdVuodenReskontraviennit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(30);
    k.virhekohta = 3000;
    QString tositteet;
    QString tilit;
    const auto n = k.käy(
        QStringLiteral("select * from vienti where Tositenumero<0 and Saldoreskontra_asnro<>'' and Saldoreskontratos_yksilöinti "
                       "is null order by Tositenumero desc"),
        3002, [&](jet::Recordset& r) {
            const QString tili = Arvo(r, QStringLiteral("Tilinro"));
            const int laji = TiliOnko(tili) == -1
                ? int(LukuAlusta(KenttäLue(TilitNro, QStringLiteral("Saldoreskontratili")).toString()))
                : 0;
            if (laji == 0) {
                tilit += QStringLiteral(", ") + tili;
                return true;
            }
            tositteet += u',' + Numerona(Luku(r, QStringLiteral("Tositenumero")));
            const QVariant oma = r.value(QStringLiteral("Yksilöinti")).value_or(QVariant());
            return RiviKorjaa(r, {{QStringLiteral("Viennin_tyyppi"), 8},
                                  {QStringLiteral("Saldoreskontratos_yksilöinti"), oma},
                                  {QStringLiteral("Saldoreskontratyyppi"), laji == 1 ? 2 : 1},
                                  {QStringLiteral("Saldoreskontratila"), 1},
                                  {QStringLiteral("Saldoreskontra_suoritettu_mk"), Rahana(Currency())},
                                  {QStringLiteral("Saldoreskontra_suoritettu_euro"), Rahana(Currency())}});
        });
    if (!n)
        return false;
    if (*n == 0)
        return true;
    QStringList rivit{QStringLiteral("Ed.vuoden normaaliviennit, muutetaan viennin saldoreskontravienneiksi"), tositteet.mid(1),
                      QStringLiteral("Yhteensä") + Numerona(double(*n)) + QStringLiteral(" vientiä.")};
    if (!tilit.isEmpty())
        rivit << tositteet.mid(1) << QStringLiteral("Virheelliset tilit (ei saldoreskontramääritystä):") + tilit;
    k.osio(rivit);
    return true;
}

// Step 12: only the mark amounts decide the state.
bool LaskuviennitIlmanLinkkiä(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(32);
    return k.luettelo(
        QStringLiteral("select * from vienti Where (Saldoreskontratyyppi = 1 Or Saldoreskontratyyppi = 2) and saldoreskontratos_yksilöinti=0"),
        QStringLiteral("Korjattu saldoreskontraviennit, joiden yksilöintiä/tilaa ei ollut määritelty"), [](jet::Recordset& r, QString& lista) {
            const Currency suoritettu = Raha(r, QStringLiteral("Saldoreskontra_suoritettu_mk"));
            const Currency vienti = Raha(r, QStringLiteral("Vienti_mk"));
            QList<std::pair<QString, QVariant>> arvot{
                {QStringLiteral("Saldoreskontratos_yksilöinti"), r.value(QStringLiteral("Yksilöinti")).value_or(QVariant())},
                {QStringLiteral("Saldoreskontratila"), SenteiksiPyöristä(suoritettu + vienti) == Currency() ? 2 : 1}};
            if (SenteiksiPyöristä(suoritettu) == Currency())
                arvot << std::pair{QStringLiteral("Saldoreskontra_suoritettu_mk"), Rahana(Currency())}
                      << std::pair{QStringLiteral("Saldoreskontra_suoritettu_euro"), Rahana(Currency())};
            lista += TositeJaTili(r);
            return RiviKorjaa(r, arvot);
        });
}

// Step 13.
bool TyhjäReskontratila(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(33);
    return k.luettelo(QStringLiteral("select * from vienti where Saldoreskontratila is null and Tositenumero>0"),
                      QStringLiteral("Viennit, joiden saldoreskontratila oli tyhjä(null) => muutettu 0:ksi"),
                      [](jet::Recordset& r, QString& lista) {
                          lista += TositeJaTili(r);
                          return RiviKorjaa(r, {{QStringLiteral("Saldoreskontratila"), 0}});
                      });
}

// Step 14: carried-over entries that are neither open nor paid items.
bool VäärinJätetytViennit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(34);
    return k.luettelo(QStringLiteral("select * from vienti where (Saldoreskontratila is null or Saldoreskontratila=0) and Tositenumero<0 and Viennin_tyyppi=8"),
                      QStringLiteral("poistettu ne ed. vuoden viennit, jotka vuodenvaihdeajo oli virheellisesti jättänyt"),
                      [](jet::Recordset& r, QString& lista) {
                          lista += TositeJaTili(r);
                          return r.deleteRecord();
                      });
}

// Step 15, in euro books only.
bool MaksetutLaskut1701(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(35);
    if (k.käsittelyvaluutta != 1)
        return true;
    QString lista;
    const auto n = k.käy(QStringLiteral("Select * from vienti where Vienti.Tilinro='1701' and saldoreskontratos_yksilöinti > 0 and "
                                        "saldoreskontratila=1 and saldoreskontra_suoritettu_euro=-vienti_euro order by "
                                        "Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Pvm"),
                         0, [&](jet::Recordset& r) {
                             lista += TiliJaTosite(r);
                             return RiviKorjaa(r, {{QStringLiteral("Saldoreskontratila"), 2}});
                         });
    if (!n)
        return false;
    if (*n > 0)
        k.osio({QStringLiteral("saldoreskontravienneistä seuraavat") + Numerona(double(*n))
                    + QStringLiteral(" merkittiin loppuunsuoritetuksi (suor. summa oli sama kuin vientisumma)"),
                lista.mid(2)});
    return true;
}

}  // namespace

bool ReskontrakorjauksetAja(Tarkastuskierros& k)
{
    return k.vaihe([&] { return PystyviivatSelityksistä(k); }) && k.vaihe([&] { return EdVuodenReskontraviennit(k); })
        && k.vaihe([&] { return LaskuviennitIlmanLinkkiä(k); }) && k.vaihe([&] { return TyhjäReskontratila(k); })
        && k.vaihe([&] { return VäärinJätetytViennit(k); }) && k.vaihe([&] { return MaksetutLaskut1701(k); });
}

}  // namespace zelvo
