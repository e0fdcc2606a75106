#pragma once
// A few vouchers for the journal and ledger tests, small enough to read every printed line:
// two voucher types with a row in Tositelaji (M, O), one type without (X) and one voucher
// without a type, a zero entry, a voucher number with a decimal, an entry of the next fiscal
// year, opening balances, an account without entries and one whose number sorts after "9999".

#include "Raporttitesti.h"

#include "session/sovellustoiminto.h"
#include "forms/selausnappaimet_pyynto.h"
#include "reports/raportit.h"

#include <QDate>

namespace zelvo::test {

class Kirjatesti : public Raporttitesti {
public:
    // A request as the selection run writes it: euros, this year's entries, the column heading
    // kept on every page; then the given keys ("section/key", value).
    static QString kirjapyyntö(const QList<std::pair<QString, QString>>& avaimet = {});

protected:
    void aineisto() override
    {
        // The dispatcher answers the reports' default lists; the memo voucher opens by name.
        SovellusToimintoAsenna();
        RaportitAsenna();
        sql("update Parametrit set Tositelajit_käytössä=-1, Käsittelyvaluutta=1");
        sql("insert into Tositelaji (Tositelaji, Tositelajin_nimi) values ('O', 'Ostotositteet')");
        sql("update Tilit set Alkusaldo_euro=500, Vuosisaldo_euro=500 where Tilinro='1910'");
        sql("update Tilit set Alkusaldo_euro=60, Vuosisaldo_euro=60 where Tilinro='1763'");
        sql("update Tilit set Alkusaldo_euro=-260, Vuosisaldo_euro=-260 where Tilinro='2870'");
        sql("insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu, Alkusaldo_euro, Vuosisaldo_euro, Alkusaldo_mk, "
            "Vuosisaldo_mk) values ('99990', 'Pitkä tilinumero', -1, 99990, -300, -300, 0, 0)");
        const QString M = "M", O = "O";
        yritys.lisääTosite(M, 1, QDate(2011, 1, 10), "Myynti tammikuu",
                           {{"1700", 124, 0, 0, "Lasku 1"}, {"3000", -100, 20, 24, "Myynti"}, {"2939", -24, 0, 0, ""}});
        yritys.lisääTosite(M, 2, QDate(2011, 1, 20), "Maksu",
                           {{"1910", 124, 0, 0, "Maksu"}, {"1700", -124, 0, 0, "Maksu asiakkaalta"}});
        yritys.lisääTosite(O, 1, QDate(2011, 2, 5), "Ostolasku",
                           {{"4000", 50, 30, 24, "Toimistotarvikkeet"}, {"2939", 12, 0, 0, ""}, {"2870", -62, 0, 0, "Ostolasku 1"}});
        yritys.lisääTosite("X", 3, QDate(2011, 3, 1), "Tuntematon laji", {{"6800", 10, 0, 0, "Postimerkit"}, {"1910", -10, 0, 0, ""}});
        yritys.lisääTosite("", 4, QDate(2011, 3, 15), "Nollatosite", {{"6800", 0, 0, 0, "Nollavienti"}});
        yritys.lisääTosite(M, 12.5, QDate(2011, 3, 31), "Puolikas", {{"6800", 5.5, 0, 0, "Puolikas"}, {"1910", -5.5, 0, 0, ""}});
        // An entry of the next fiscal year does not belong to this year's balances.
        yritys.lisääTosite(M, 13, QDate(2012, 1, 2), "Seuraava vuosi", {{"6800", 1, 0, 0, "Ensi vuonna"}, {"1910", -1, 0, 0, ""}});
        sql("update Vienti set Viennin_tyyppi=1 where Tositenumero=13");
        sql("update Vienti set Viennin_tyyppi=0 where Viennin_tyyppi is null");
        sql("update Tilit set Vuosisaldo_euro=Vuosisaldo_euro-1 where Tilinro='6800'");
        sql("update Tilit set Vuosisaldo_euro=Vuosisaldo_euro+1 where Tilinro='1910'");
        parametritLue();
    }
};

inline QString Kirjatesti::kirjapyyntö(const QList<std::pair<QString, QString>>& avaimet)
{
    QString pyyntö;
    const auto aseta = [&pyyntö](const QString& avain, const QString& arvo) {
        const qsizetype kauttaviiva = avain.indexOf('/');
        ToimintopyyntöAseta(pyyntö, avain.left(kauttaviiva), avain.mid(kauttaviiva + 1), arvo);
    };
    aseta("Tulostusvalinta/MkVaiEuro", "1");
    aseta("Tulostus/Kokonaan", "-1");
    aseta("Tulostus/MitkäViennit", " 1");
    aseta("Tulostus/VienninTyypit", " Viennin_tyyppi = 0 ");
    for (const auto& [avain, arvo] : avaimet)
        aseta(avain, arvo);
    return pyyntö;
}

}  // namespace zelvo::test
