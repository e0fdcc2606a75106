// A driver for the crash test: saves generated vouchers into a company through the voucher entry
// routines, one after another, and prints "tallennettu <n>" after each commit. Run again on the
// same company, it goes on after the last voucher found there. Every entry row of voucher n holds
// n as its quantity, so the books tell how far the run got.
//
//     tallennusajuri <company folder> <number of vouchers>
//
// The vouchers go round five kinds: a sales invoice with VAT, a purchase invoice with VAT, a
// payment of the oldest open sales invoice (half of it, then the rest), a plain voucher, and a
// continuation of the voucher saved last.

#include "ScriptedUiServices.h"

#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/Recordset.h"
#include "vouchers/jatkotosite.h"
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"
#include "vouchers/vientirivitarkastus.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <random>

namespace zelvo {
namespace {

QString Teksti(Currency summa)
{
    return summa.toText();
}

class Ajuri {
public:
    explicit Ajuri(int n) : n_(n), satunnainen_(unsigned(n)) {}

    // Saves voucher n; false after anything was shown to the user or the save failed.
    bool tallenna(Tositetila& tila)
    {
        bool tallennettu = false;
        yhteys_.tallenna = [&](Tositetila& t) { return tallennettu = TallennaTosite(t, {}); };
        switch (n_ % 5) {
        case 0: lasku(tila, QStringLiteral("1700"), 1, QStringLiteral("A1"), QStringLiteral("3010"), -1); break;
        case 1: lasku(tila, QStringLiteral("2870"), 2, QStringLiteral("T1"), QStringLiteral("4010"), 1); break;
        case 2: if (!suoritus(tila)) tavallinen(tila); break;
        case 3: tavallinen(tila); break;
        case 4: JatkotositeAloita(tila); tavallinen(tila); break;
        }
        return tallennettu && ui_.shown.isEmpty();
    }

    test::ScriptedUiServices ui_;

private:
    Currency summa()
    {
        return Currency::fromUnits(std::uniform_int_distribution<int64_t>(1, 500'000)(satunnainen_) * 100);
    }

    void rivi(Tositetila& tila, const QString& tilinro, Currency euro, int16_t tyyppi = 0, const QString& asnro = QString(),
              const QString& alv = QString())
    {
        Vientisyöttö s;
        s.tilinro = tilinro;
        s.euro = Teksti(euro);
        s.mk = Teksti(EurotMarkoiksi(euro, EuroKurssi));
        s.saldoreskontratyyppi = tyyppi;
        s.saldoreskontraAsnro = asnro;
        s.määrä = QString::number(n_);
        s.alvProsentti = alv;
        s.alvValinta = alv.isEmpty() ? -1 : 0;
        s.selitys = QStringLiteral("Tosite %1").arg(n_);
        VientiriviTalleta(tila, s, Vientitoiminta::Uusi, yhteys_);
    }

    // The invoice on the ledger account and its VAT-split sale or purchase (sign: -1 a sale).
    void lasku(Tositetila& tila, const QString& reskontratili, int16_t tyyppi, const QString& asnro, const QString& tili, int etumerkki)
    {
        const Currency brutto = summa();
        rivi(tila, reskontratili, etumerkki < 0 ? brutto : -brutto, tyyppi, asnro);
        rivi(tila, tili, etumerkki < 0 ? -brutto : brutto, 0, QString(), QStringLiteral("24"));
    }

    // Half of the oldest open sales invoice, or the rest of a half-paid one; false when none is open.
    bool suoritus(Tositetila& tila)
    {
        auto avoin = Tietokanta->openRecordset(
            QStringLiteral("Select Yksilöinti, Vienti_mk, Vienti_euro, Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro "
                           "from Vienti where Saldoreskontratyyppi=1 and Saldoreskontratila=1 order by Yksilöinti"),
            jet::RecordsetType::Dynaset);
        if (!avoin || !avoin->hasCurrentRecord())
            return false;
        const auto raha = [&](int i) { return avoin->value(i).value_or(QVariant()).value<Currency>(); };
        const Currency mk = raha(1) + raha(3);
        const Currency euro = raha(2) + raha(4);
        const bool puolet = raha(4) == Currency();
        const Currency maksuEuro = puolet ? Currency::fromUnits(euro.units() / 200 * 100) : euro;
        const Currency maksuMk = puolet ? EurotMarkoiksi(maksuEuro, EuroKurssi) : mk;
        Vientisyöttö pankki;
        pankki.tilinro = QStringLiteral("1910");
        pankki.mk = Teksti(maksuMk);
        pankki.euro = Teksti(maksuEuro);
        pankki.määrä = QString::number(n_);
        VientiriviTalleta(tila, pankki, Vientitoiminta::Uusi, yhteys_);
        tila.KohdistettavaVienti = avoin->value(0).value_or(QVariant()).toLongLong();
        Vientisyöttö maksu = pankki;
        maksu.tilinro = QStringLiteral("1700");
        maksu.mk = Teksti(-maksuMk);
        maksu.euro = Teksti(-maksuEuro);
        maksu.saldoreskontratyyppi = 3;
        maksu.saldoreskontraAsnro = QStringLiteral("A1");
        VientiriviTalleta(tila, maksu, Vientitoiminta::Uusi, yhteys_);
        return true;
    }

    void tavallinen(Tositetila& tila)
    {
        const Currency kulu = summa();
        const Currency alv = summa();
        rivi(tila, QStringLiteral("6800"), kulu);
        rivi(tila, QStringLiteral("1763"), alv);
        rivi(tila, QStringLiteral("1910"), -(kulu + alv));
    }

    int n_;
    std::mt19937_64 satunnainen_;
    Vientiyhteys yhteys_;
};

int Aja(const QString& kansio, int määrä)
{
    QDir::setCurrent(kansio);
    Käynnistyshakemisto = kansio;
    Tietokantatiedosto = QDir(kansio).filePath(QStringLiteral("Zelvo.mdb"));
    if (!TietokantaJaTaulutAvaa()) {
        std::fprintf(stderr, "the company does not open\n");
        return 2;
    }
    TietokantaAuki = -1;
    ParametritMuistiin();
    auto viimeinen = Tietokanta->openRecordset(QStringLiteral("Select max(Määrä), max(Yksilöinti) from Vienti"), jet::RecordsetType::Dynaset);
    const int alku = viimeinen->value(0).value_or(QVariant()).toInt() + 1;
    Tositetila tila;
    auto otsikko = Tietokanta->openRecordset(QStringLiteral("Select max(Yksilöinti) from Tosite"), jet::RecordsetType::Dynaset);
    tila.EdellisenTositteenYksilöinti = otsikko->value(0).value_or(QVariant()).toLongLong();
    for (int n = alku; n <= määrä; ++n) {
        UusiTositeTila(tila, false);
        tila.tositelaji = QStringLiteral("M");
        tila.pvm = QStringLiteral("%1%2").arg(1 + n % 28, 2, 10, QChar(u'0')).arg(QStringLiteral("0311"));
        Ajuri ajuri(n);
        if (!ajuri.tallenna(tila)) {
            std::fprintf(stderr, "voucher %d was not saved: %s\n", n,
                         ajuri.ui_.shown.isEmpty() ? "" : ajuri.ui_.shown.first().text.toUtf8().constData());
            return 1;
        }
        std::printf("tallennettu %d\n", n);
        std::fflush(stdout);
    }
    TietokantaObjektiSulje();
    return 0;
}

}  // namespace
}  // namespace zelvo

int main(int argc, char** argv)
{
    QCoreApplication sovellus(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "tallennusajuri <company folder> <number of vouchers>\n");
        return 2;
    }
    return zelvo::Aja(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]));
}
