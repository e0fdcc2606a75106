#pragma once
// The VAT calculation's tests on the VAT company: a request for a period, the run with its printed
// rows and what it left for the settlement, the VAT settings and the settlement rows as text.

#include "Raporttitesti.h"

#include "tax/verot.h"

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/parametrivarasto.h"
#include "forms/selausnappaimet_pyynto.h"
#include "reports/raporttikehys.h"

#include <QRegularExpression>

#include <cstdlib>

namespace zelvo::test {

inline const QString Maaliskuu = QStringLiteral(" and (Format(Vienti.pvm,'yyyymm')='201103')");

// What the last run left.
inline Alvlaskelma viimeisin;
inline void laske(QString& pyyntö) { viimeisin = ArvonlisäverolaskelmaLaske(pyyntö); }

// The periodic tax return's VAT sections of the request's period printed, and what they gathered.
inline AlvKertymät ilmoituksenKertymät;
inline void ilmoituksenOsat(QString& pyyntö)
{
    ilmoituksenKertymät = AlvKertymät();
    const Raportinkuvaus kuvaus{QStringLiteral("Kausiveroilmoituksen tulostus"), QStringLiteral("kausiveroilmoituksen tulostuksessa"),
                                QStringLiteral("Virhe kausiveroilmoituksen tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) {
        AlvValinta valinta;
        valinta.kausiveroilmoitus = true;
        valinta.velkatili = QStringLiteral("2939");
        valinta.tulEhto = ajo.toiminto(QStringLiteral("TulEhto0"));
        AlvLaskenta laskenta(ajo, valinta, ilmoituksenKertymät);
        laskenta.käsitellytLue();
        laskenta.osatTulosta();
    });
}

inline QString raha(double euro) { return RahaTekstiksi(euro); }

class Alvlaskelmatesti : public test::Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääAlvAineisto();
        parametritLue();
    }
    void TearDown() override
    {
        viimeisin = Alvlaskelma();
        Raporttitesti::TearDown();
    }

    // The request of one month of 2011 (of 2010 for a negative month: -12 is December 2010).
    static QString kuukaudelle(int kuukausi)
    {
        const QDate alku(kuukausi < 0 ? 2010 : 2011, std::abs(kuukausi), 1);
        const QString vuosikuu = alku.toString(QStringLiteral("yyyyMM"));
        return pyyntö(QStringLiteral(" and (Format(Vienti.pvm,'yyyymm')='") + vuosikuu + QStringLiteral("')"), QStringLiteral("1"),
                      vuosikuu, KuukausiNimet[size_t(alku.month())] + QStringLiteral(" 2011"));
    }
    static QString pyyntö(const QString& tulEhto = Maaliskuu, const QString& viennit = QStringLiteral("1"),
                          const QString& kuukausi = QStringLiteral("201103"), const QString& aikavalinta = QStringLiteral("Maaliskuu 2011"))
    {
        QString teksti;
        ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("TulEhto0"), tulEhto);
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("MitkäViennit"), viennit);
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Yksikuukausi0"), kuukausi);
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti0"), aikavalinta);
        return teksti;
    }
    // The printed rows, without the empty cells that fill a row to the table's columns.
    QStringList aja(const QString& teksti = pyyntö()) { return ilmanTäytettä(tulostaTekstinä(laske, teksti)); }
    static QStringList ilmanTäytettä(QStringList rivit)
    {
        for (QString& rivi : rivit)
            rivi.remove(QRegularExpression(QStringLiteral("\\|+$")));
        return rivit;
    }
    // No entries and no year balances: the months a test books are all there is.
    void tyhjennä()
    {
        sql(QStringLiteral("DELETE FROM Vienti"));
        sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=0, Vuosisaldo_mk=0"));
    }
    // A voucher of VAT-coded entries of the fiscal year, the bank account taking the difference.
    void tosite(const QDate& pvm, QList<Aineistovienti> viennit)
    {
        double pankki = 0;
        for (const Aineistovienti& v : viennit)
            pankki -= v.euro;
        viennit << Aineistovienti{QStringLiteral("1910"), pankki};
        yritys.lisääTosite(QStringLiteral("M"), ++tositenumero, pvm, QStringLiteral("Alv-tosite"), viennit);
        sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0 WHERE Viennin_tyyppi IS NULL"));
    }
    double tositenumero = 900;
    void asetus(const QString& avain, QString arvo)
    {
        ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Alv"), avain, arvo));
    }
    // The settlement rows as "account kp amount text code rate".
    static QStringList tilitysrivit()
    {
        QStringList rivit;
        for (const AlvTilitysrivi& r : viimeisin.kertymät.tilitys.rivit())
            rivit << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(r.tilinro, r.kustannuspaikka, LukuTekstinä(r.summa), r.teksti)
                         .arg(r.alvKoodi)
                         .arg(r.alvProsentti);
        return rivit;
    }
};

}  // namespace zelvo::test
