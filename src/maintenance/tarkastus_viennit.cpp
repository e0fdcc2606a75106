// The checking run's steps 16 to 25: paid sums, voucher links, VAT codes, unbalanced and duplicate
// vouchers, and the account numbers of entries.

#include "core/odotusruutu.h"
#include "database/tietokanta.h"
#include "maintenance/tarkastuskierros.h"
#include "maintenance/tarkastusvaiheet.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

// Step 16.
bool SuoritussummienEtumerkit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(36);
    QString lista;
    const auto n = k.käy(QStringLiteral("Select * from vienti where saldoreskontratila=2 and SGN(saldoreskontra_suoritettu_euro)<>"
                                        "SGN(saldoreskontra_suoritettu_mk) order by Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Pvm"),
                         0, [&](jet::Recordset& r) {
                             lista += TiliJaTosite(r);
                             return RiviKorjaa(r, {{QStringLiteral("Saldoreskontra_suoritettu_mk"), Rahana(-Raha(r, QStringLiteral("Vienti_mk")))},
                                                   {QStringLiteral("Saldoreskontra_suoritettu_euro"),
                                                    Rahana(-Raha(r, QStringLiteral("Vienti_euro")))}});
                         });
    if (!n)
        return false;
    if (*n > 0)
        k.osio({QStringLiteral("saldoreskontravienneistä seuraavat") + Numerona(double(*n))
                    + QStringLiteral(" oli loppuunsuoritettu, mutta suoritussumma (toisella valuutalla) väärän merkkinen"),
                lista.mid(2)});
    return true;
}

// Step 17.
bool AvoimienEränTositelinkit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(37);
    k.virhekohta = 3700;
    const auto n = k.käy(QStringLiteral("select * From Vienti where tositenumero<0 and viennin_tyyppi=8 and Vienti.Tositteen_yksilöinti > 0"),
                         3710, [](jet::Recordset& r) { return RiviKorjaa(r, {{QStringLiteral("Tositteen_yksilöinti"), 0}}); });
    if (!n)
        return false;
    if (*n > 0)
        k.osio({QStringLiteral("Ed. vuosien avoimista saldoreskontravienneistä poistettiin") + Numerona(double(*n))
                + QStringLiteral(" virheellistä viitettä Tosite-tauluun")});
    return true;
}

// Step 18.
bool VanhatAlvKoodit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(40);
    k.virhekohta = 4000;
    QString lista;
    const auto n = k.käy(QStringLiteral("select * from vienti where Viennin_tyyppi=0 and (Alv_koodi=2 or Alv_koodi=3) "), 4002,
                         [&](jet::Recordset& r) {
                             const int koodi = int(Luku(r, QStringLiteral("Alv_koodi")));
                             lista += u',' + Numerona(Luku(r, QStringLiteral("Tositenumero")));
                             return RiviKorjaa(r, {{QStringLiteral("Alv_koodi"), koodi == 2 ? 20 : 30}});
                         });
    if (!n)
        return false;
    if (*n > 0)
        k.osio({QStringLiteral("Päivitetään alv-koodit (siirretty 1.8-versiosta)"), lista.mid(1),
                QStringLiteral("Yhteensä") + Numerona(double(*n)) + QStringLiteral(" vientiä päivitetty.")});
    return true;
}

// Step 19: nothing is reported.
bool AlvittomienTilienAsetukset()
{
    OdotaRuutuNäytä(50);
    return Tietokanta->execute(QStringLiteral("UPDATE Tilit set Alv_prosentit='',Alv_autom_vastatilit='' where Alv_koodi=0"));
}

// Step 20. A voucher whose entries hold no euro amount at all sums to nothing: it is listed.
bool EpätasapainoisetTositteet(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(60);
    return k.luettelo(QStringLiteral("select  Tositelaji,Tositenumero, (sum(vienti_euro)) as Vientisumma from vienti where "
                                   "tositenumero>0 group by Tositelaji,Tositenumero,Tositteen_yksilöinti"),
                    QStringLiteral("Tositteet, jotka eivät mene tasan (debet<>kredit)"), [](jet::Recordset& r, QString& lista) {
                        if (!Tyhjä(r, QStringLiteral("Vientisumma")) && Raha(r, QStringLiteral("Vientisumma")) == Currency())
                            return true;
                        lista += QStringLiteral(", Toslaji ") + Arvo(r, QStringLiteral("Tositelaji")) + QStringLiteral(" tosite ")
                            + Arvo(r, QStringLiteral("Tositenumero"));
                        return true;
                    });
}

// Steps 21 and 22: a voucher type and number that two voucher records of entries of the kind share.
bool Kaksoisnumerot(Tarkastuskierros& k, int laji, const QString& otsikko)
{
    const QString tyyppi = QString::number(laji);
    return k.luettelo(QStringLiteral("select distinct tosite.tositelaji,tosite.tositenumero,Viennin_tyyppi from tosite,vienti where "
                                   "Viennin_tyyppi=")
                        + tyyppi
                        + QStringLiteral(" and tosite.yksilöinti=vienti.tositteen_yksilöinti and tosite.tositenumero in (select "
                                         "tosite.tositenumero from tosite Aputosite,vienti Apuvienti where "
                                         "tosite.tositenumero=Aputosite.tositenumero and Apuvienti.Viennin_tyyppi=")
                        + tyyppi
                        + QStringLiteral(" and Aputosite.yksilöinti=Apuvienti.tositteen_yksilöinti and "
                                         "tosite.tositelaji=Aputosite.tositelaji and tosite.yksilöinti<>Aputosite.yksilöinti)"),
                    otsikko, [](jet::Recordset& r, QString& lista) {
                        const QString tositelaji = Arvo(r, QStringLiteral("Tositelaji")).trimmed();
                        lista += (tositelaji.isEmpty() ? QStringLiteral(" ,") : QStringLiteral(", toslaji ") + tositelaji)
                            + QStringLiteral(" tosite ") + Arvo(r, QStringLiteral("Tositenumero"));
                        return true;
                    });
}

// Step 23: blanks around an account number; one inside it stays.
bool TilinumeroidenVälilyönnit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(70);
    return k.luettelo(QStringLiteral("select * from vienti where instr(1,tilinro,' ')<>0"),
                    QStringLiteral("Tositteet, joissa tilinumerokentässä oli 'tyhjä'-merkki liikaa"), [](jet::Recordset& r, QString& lista) {
                        lista += QStringLiteral(", ") + Arvo(r, QStringLiteral("Tositenumero"));
                        return RiviKorjaa(r, {{QStringLiteral("Tilinro"), Arvo(r, QStringLiteral("Tilinro")).trimmed()}});
                    });
}

// Step 24.
bool NegatiivisetTilinumerot(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(75);
    return k.luettelo(QStringLiteral("select * from vienti where vienti.tilinro<'0'"),
                    QStringLiteral("Viennit, joiden tilinumero oli negatiivinen tai tyhjä (?) => muutettu positiiviseksi (ja tyhjät "
                                   "tilinrolle 9999)"),
                    [](jet::Recordset& r, QString& lista) {
                        lista += TositeJaTili(r);
                        const QString tili = Arvo(r, QStringLiteral("Tilinro")).trimmed();
                        return RiviKorjaa(r, {{QStringLiteral("Tilinro"), tili.startsWith(u'-') ? tili.mid(1) : QStringLiteral("9999")}});
                    });
}

// Step 25: reported only; the user opens the accounts.
bool AvaamattomatTilit(Tarkastuskierros& k)
{
    OdotaRuutuNäytä(80);
    return k.luettelo(QStringLiteral("select * from vienti where vienti.tilinro not in (select tilit.tilinro from tilit where "
                                   "vienti.tilinro=tilit.tilinro)"),
                    QStringLiteral("Viennit, joilla ei ole tiliä avattu (NÄITÄ EI MUUTETTU, AVAA TILIT)"), [](jet::Recordset& r, QString& lista) {
                        lista += TositeJaTili(r);
                        return true;
                    });
}

}  // namespace

bool VientitarkistuksetAja(Tarkastuskierros& k)
{
    return k.vaihe([&] { return SuoritussummienEtumerkit(k); }) && k.vaihe([&] { return AvoimienEränTositelinkit(k); })
        && k.vaihe([&] { return VanhatAlvKoodit(k); }) && k.vaihe([] { return AlvittomienTilienAsetukset(); })
        && k.vaihe([&] { return EpätasapainoisetTositteet(k); })
        && k.vaihe([&] {
               OdotaRuutuNäytä(65);
               return Kaksoisnumerot(k, 0, QStringLiteral("Tositenumerot, jotka samalla tositelajilla useamman kertaa (duplikaatit)"));
           })
        && k.vaihe([&] {
               OdotaRuutuNäytä(66);
               return Kaksoisnumerot(
                   k, 1, QStringLiteral("Seuraavan vuoden tositenumerot, jotka samalla tositelajilla useamman kertaa (duplikaatit)"));
           })
        && k.vaihe([&] { return TilinumeroidenVälilyönnit(k); }) && k.vaihe([&] { return NegatiivisetTilinumerot(k); })
        && k.vaihe([&] { return AvaamattomatTilit(k); });
}

}  // namespace zelvo
