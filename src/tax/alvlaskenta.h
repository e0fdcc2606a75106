#pragma once
// The VAT sections of the VAT calculation: the period's VAT-coded entries read once, grouped by
// code, account, rate and cost centre, and handed section by section to the print in the
// sections' order, gathering the settlement rows, the sales tax by rate and the totals that the
// later steps of the report read.

#include "tax/alvtilitys.h"

#include "platform/jet/Currency.h"

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace zelvo {

class Raporttiajo;

// The selection and settings of a run.
struct AlvValinta {
    QString valuutta = QStringLiteral("euro");   // "mk" or "euro": the amount column
    bool kustannuspaikoittain = true;            // the company's cost-centre switch
    QString vienninTyyppi = QStringLiteral(" viennin_tyyppi=0 ");
    QString tulEhto;                             // the period condition, " and ..." or empty
    QString vientitaulu = QStringLiteral("vienti");  // the periodic return may read an earlier year's copy
    QString velkatili;                           // the VAT debt account of the settings
    QString saamistili;                          // the VAT receivable account, may be empty
    QString yksikuukausi;                        // "yyyymm", "yyyyQn" or empty: the report's period
    // The periodic tax return's EU and reverse-charge sections (all eleven codes, its headings,
    // no receivable carry) in place of the VAT calculation's four.
    bool kausiveroilmoitus = false;
    bool käsitteleeMarkkoja() const { return valuutta == u"mk"; }
    // The codes the run reads: the VAT calculation's or the periodic tax return's list.
    const QString& koodilista() const;
    // The entries the run adds up, as the condition after "where": the entry kind, the codes
    // and the period condition.
    QString vientiehto() const;
};

// One group of entries: its code, account, rate and cost centre and the sum of its amounts.
struct AlvRyhmä {
    int16_t koodi = 0;
    QString tilinro;
    double prosentti = 0;
    QString kustannuspaikka;
    Currency summa;
};

// What the sections gather for the settlement and the later steps of the report.
struct AlvKertymät {
    AlvTilitysrivit tilitys;
    AlvVerokannat verokannat;
    Currency vähennettäväAlv;
    // False once a settlement row was given an empty or unknown counter account.
    bool vastatilitKunnossa = true;
    // The sums of the untaxed sales (10) and of the EU and reverse-charge codes, as booked; a code
    // without entries is missing (0).
    std::map<int16_t, Currency> koodisummat;
    // The VAT receivable carried over from the month before, and the month's net payable after it.
    Currency siirtyväSaaminen;
    Currency nettoMaksettava;

    Currency koodisumma(int16_t koodi) const;
};

class AlvLaskenta {
public:
    // The codes whose entries the report reads, and which the already-settled test looks at.
    static const QString Koodilista;
    // The codes that the periodic tax return reads besides.
    static const QString IlmoituksenKoodilista;

    AlvLaskenta(Raporttiajo& ajo, AlvValinta valinta, AlvKertymät& kertymät);

    // Reads the period's entries of the report's codes; returns the largest settlement run number
    // among them (0 when none is settled).
    int käsitellytLue();
    // Prints the sections in their order: the untaxed sales, the column heading, the net and gross
    // sales, the net and gross purchases, then the EU acquisitions, their VAT debt and receivable
    // and the EU sales; then carries the VAT receivable between months. A missing account stops
    // the run (the report's stop).
    void osatTulosta();

private:
    std::vector<AlvRyhmä> ryhmät(int16_t koodi, bool kustannuspaikoittain, bool nollakantaMukaan) const;
    // The code's entries summed per account over every rate, in account order.
    std::vector<std::pair<QString, Currency>> tileittäin(int16_t koodi) const;
    QString tilisolu(const QString& tilinro) const;
    void tulosta(const QString& rivit) const;

    void verotonOsa();
    void verotonOsio(int16_t koodi, const QString& otsikko, const QString& loppu);
    void nettoOsa(int16_t koodi, const QString& otsikko);
    void nettoAlvOsa(int16_t koodi, const QString& otsikko);
    void bruttoOsa(int16_t koodi);
    void hankintaOsa(int16_t koodi, const QString& otsikko);
    void hankintaAlvOsa(int16_t koodi, const QString& otsikko);
    void yhteisömyyntiOsa(int16_t koodi, const QString& otsikko);
    void saamisenSiirto();
    Currency edellisenKuunSaaminen() const;

    Raporttiajo& ajo_;
    AlvValinta v_;
    std::vector<AlvRyhmä> kaikki_;
    QString muoto_;
    AlvKertymät& k_;
};

}  // namespace zelvo
