/*
 * Turns one row of a sister program's data into entries for the books, storing nothing itself.
 * SisarrivinViennit chooses the builder by the program's kind; the builders read fields by name
 * through teksti, luku and päivä, convert the amounts to Currency and collect the entries in
 * Rivinviennit. A purchase row with the reverse-charge code in phase 0 also needs the settings of
 * its account, so building it moves the current Tilit record. An invoicing row yields two entries
 * with opposite signs, or no entries and a reason in virhe.
 */
#include "transfers/sisarviennit.h"

#include "session/tilihaut.h"
#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"

#include <cmath>
#include <optional>

namespace zelvo {

namespace {

// 72 is the code looked for in a purchase row; the other four are written: 73 and 74 on the two
// computed VAT entries, 20 and 70 on invoicing entries.
constexpr int16_t KäännettyAlvKoodi = 72;
constexpr int16_t AlvVelkaKoodi = 73;
constexpr int16_t AlvSaaminenKoodi = 74;
constexpr int16_t MyynninAlvKoodi = 20;
constexpr int16_t RakennusalanKoodi = 70;

// A field as the field service reads it: empty for null, a number with a "." decimal point.
QString teksti(const Sisarrivi& rivi, const QString& kenttä)
{
    return KenttäArvo(rivi.kentät.value(kenttä)).toString();
}

// A stored number reads back from its plain text as itself when it is whole below 10^15 or has at
// most four decimals below 10^11 (the text then holds every digit): such a value skips the text.
std::optional<double> sellaisenaan(const QVariant& arvo)
{
    double x = 0;
    switch (arvo.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        x = arvo.toDouble();
        break;
    default:
        // A type other than these, text included, gives no value here, and luku then takes the
        // text path.
        if (arvo.metaType() != QMetaType::fromType<Currency>())
            return std::nullopt;
        x = arvo.value<Currency>().toDouble();
    }
    if (x == 0)
        return 0.0;  // a negative zero too, as its text " 0" reads
    if (std::fabs(x) < 1e15 && x == std::trunc(x))
        return x;
    // 0.1234 gives 1234, which divided back equals the value, so it is returned. 0.12345 cannot
    // come back from a whole number of ten-thousandths and goes through its text instead.
    const double osat = std::round(x * 10000);
    if (std::fabs(x) < 1e11 && osat / 10000 == x)
        return x;
    return std::nullopt;
}

// The stored number when sellaisenaan accepts it, otherwise what LukuAlusta reads from the trimmed
// text. A field missing from the row takes the text path too.
double luku(const Sisarrivi& rivi, const QString& kenttä)
{
    const auto it = rivi.kentät.constFind(kenttä);
    if (it != rivi.kentät.cend()) {
        if (const std::optional<double> x = sellaisenaan(*it))
            return *x;
    }
    return LukuAlusta(teksti(rivi, kenttä).trimmed());
}

// 12.34 equals round(1234) / 100 and passes unchanged, while 12.345 fails that test and goes
// through Pyöristä. A number that fromDouble cannot convert becomes a default Currency.
Currency raha(double arvo)
{
    // An amount already in whole cents rounds to itself.
    if (std::fabs(arvo) < 1e13 && std::round(arvo * 100) / 100 == arvo)
        return Currency::fromDouble(arvo).value_or(Currency());
    return Currency::fromDouble(Pyöristä(arvo)).value_or(Currency());
}

// Converts without rounding to cents, so the marks of a purchase row keep the decimals that
// Currency can hold.
Currency rahaSellaisenaan(double arvo)
{
    return Currency::fromDouble(arvo).value_or(Currency());
}

// The rows of a run share few dates: the last stored date read is kept with its day.
QDate päivä(const Sisarrivi& rivi, const QString& kenttä)
{
    // The kept pair is per thread and starts out invalid, so the first valid date differs from it
    // and is worked out.
    thread_local QDateTime edellinen;
    thread_local QDate edellisenPäivä;
    const QVariant arvo = rivi.kentät.value(kenttä);
    if (arvo.typeId() != QMetaType::QDateTime)
        return PvmTekstistä(PvmPaloiksi(arvo));
    const QDateTime aika = arvo.toDateTime();
    if (!aika.isValid())
        return PvmTekstistä(PvmPaloiksi(arvo));
    // QDateTime equality compares instants: one instant in UTC and in local time can fall on
    // different days, so a change of timeSpec also discards the kept day.
    if (aika != edellinen || aika.timeSpec() != edellinen.timeSpec()) {
        edellisenPäivä = PvmTekstistä(PvmPaloiksi(arvo));
        edellinen = aika;
    }
    return edellisenPäivä;
}

// The two VAT accounts of reverse charge from the settings of the row's account; empty when the
// account or its key is missing (the entry check then reports the account).
std::pair<QString, QString> käännetynAlvinTilit(const QString& tilinro)
{
    // The search has to come first: the Parametrit field below is read from the Tilit record it
    // leaves current.
    if (TiliOnko(tilinro, 1) == 0)
        return {};
    QString asetukset = KenttäArvo(KenttäLue(TilitNro, QStringLiteral("Parametrit"))).toString();
    QString velka, saaminen;
    ParametriKäsittele(QStringLiteral("Alv"), QStringLiteral("Yhteisöhankintojen_alv_velkatili"), velka, asetukset,
                       QStringLiteral("{Arvo}"));
    ParametriKäsittele(QStringLiteral("Alv"), QStringLiteral("Yhteisöhankintojen_alv_saaminentili"), saaminen, asetukset,
                       QStringLiteral("{Arvo}"));
    return {velka.trimmed(), saaminen.trimmed()};
}

// Gives the row's own entry and, for code 72 in phase 0, two more. For 100.00 euros at 24 % the
// VAT is 24.00: velka gets -24.00 with code 73 and saaminen 24.00 with code 74, so the pair
// cancels out and the voucher's balance does not change.
Rivinviennit ostoreskontranRivi(int vaihe, const Sisarrivi& rivi)
{
    Siirtovienti v;
    v.tilinro = teksti(rivi, QStringLiteral("Tilinro")).trimmed();
    v.mk = rahaSellaisenaan(luku(rivi, QStringLiteral("Vienti_mk")));
    v.euro = raha(luku(rivi, QStringLiteral("Vienti_euro")));
    v.tositenumero = luku(rivi, QStringLiteral("Tositenro"));
    v.pvm = päivä(rivi, QStringLiteral("Arvopvm"));
    v.selitys = teksti(rivi, QStringLiteral("Vientiselitys")).trimmed();
    v.kustannuspaikka = teksti(rivi, QStringLiteral("Kustannuspaikka")).trimmed();
    const QString kohde = teksti(rivi, QStringLiteral("Laskentakohde"));
    // Only phase 0 trims Laskentakohde; the other phase keeps the text as stored.
    v.laskentakohde = vaihe == 0 ? kohde.trimmed() : kohde;
    v.alvProsentti = luku(rivi, QStringLiteral("Alvpros"));
    v.alvKoodi = int16_t(std::round(luku(rivi, QStringLiteral("Alv_tyyppi"))));
    v.viite = qint32(luku(rivi, QStringLiteral("Yksilöinti")));
    Rivinviennit tulos{{v}, false, {}};
    if (vaihe != 0 || v.alvKoodi != KäännettyAlvKoodi)
        return tulos;
    // Construction-sector reverse charge: the VAT is both payable and receivable, in the row's
    // voucher. The marks follow the euros at the conversion rate.
    const auto [velkatili, saamistili] = käännetynAlvinTilit(v.tilinro);
    const Currency alv = KäännettyAlv(v.alvProsentti, v.euro);
    const Currency alvMk = EurotMarkoiksi(alv, EuroKurssi);
    Siirtovienti velka = v;
    velka.selitys = v.selitys + QStringLiteral(" (käänt.alv)");
    velka.tilinro = velkatili;
    velka.alvKoodi = AlvVelkaKoodi;
    velka.euro = Currency() - alv;
    velka.mk = Currency() - alvMk;
    // Copied from velka rather than from v to inherit the extended description; the account, the
    // code and both amounts must then be replaced.
    Siirtovienti saaminen = velka;
    saaminen.tilinro = saamistili;
    saaminen.alvKoodi = AlvSaaminenKoodi;
    saaminen.euro = alv;
    saaminen.mk = alvMk;
    tulos.viennit << velka << saaminen;
    tulos.käännettyAlv = true;
    return tulos;
}

// One invoicing row of either phase: side 1 on the debit account, side 2 on the credit account.
Rivinviennit laskutuksenRivi(int vaihe, const Sisarrivi& rivi, const QString& versio)
{
    // Kustannuspaikka is read from version 1.30 on and RakAlanKääntAlv from 1.32; for older data
    // they count as empty and as not set.
    const bool kustannuspaikat = VersioVähintään(versio, QStringLiteral("1.30"));
    const QString kustannuspaikka = kustannuspaikat ? teksti(rivi, QStringLiteral("Kustannuspaikka")).trimmed() : QString();
    const double alvProsentti = luku(rivi, QStringLiteral("Alv_prosentti"));
    const QString asiakas = teksti(rivi, QStringLiteral("Asnro")).trimmed();
    Rivinviennit tulos;
    Siirtovienti pohja;
    pohja.kustannuspaikka = kustannuspaikka;
    pohja.viite = rivi.rowid;
    if (vaihe == 0) {
        const Currency mk = raha(luku(rivi, QStringLiteral("Tilierittely_mk")));
        const Currency euro = raha(luku(rivi, QStringLiteral("Tilierittely_euro")));
        const double laskutyyppi = std::round(luku(rivi, QStringLiteral("Laskutyyppi")));
        const bool rakennusala = VersioVähintään(versio, QStringLiteral("1.32"))
            && std::round(LukuAlusta(teksti(rivi, QStringLiteral("RakAlanKääntAlv")).trimmed())) != 0;
        // A non-zero percentage wins and gives code 20 even when the construction flag is set. At
        // zero per cent the flag gives 70, and without it the code is 0.
        const int16_t alvKoodi = alvProsentti != 0 ? MyynninAlvKoodi : (rakennusala ? RakennusalanKoodi : 0);
        // The side that carries the VAT code gets the negated amount. With Laskutyyppi 0 and
        // 124.00 the debit account receives -124.00 with the code and the credit account 124.00;
        // with another type the debit account receives 124.00 and the credit account -124.00 with
        // the code.
        const int alvPuoli = laskutyyppi == 0 ? 1 : 2;
        pohja.tositenumero = luku(rivi, QStringLiteral("Laskunro"));
        pohja.pvm = päivä(rivi, QStringLiteral("Laskupvm"));
        pohja.selitys = QStringLiteral("Laskutusasiakas ") + asiakas;
        for (int puoli = 1; puoli <= 2; ++puoli) {
            Siirtovienti v = pohja;
            v.tilinro = teksti(rivi, puoli == 1 ? QStringLiteral("KpTiliDebet") : QStringLiteral("KpTiliKredit")).trimmed();
            const bool alvinPuoli = puoli == alvPuoli;
            v.mk = alvinPuoli ? Currency() - mk : mk;
            v.euro = alvinPuoli ? Currency() - euro : euro;
            v.alvKoodi = alvinPuoli ? alvKoodi : 0;
            v.alvProsentti = alvinPuoli ? alvProsentti : 0;
            tulos.viennit << v;
        }
        return tulos;
    }
    const Currency mk = raha(luku(rivi, QStringLiteral("Suoritusmk")));
    const Currency euro = raha(luku(rivi, QStringLiteral("Suoritus_euro")));
    const double tapa = std::round(luku(rivi, QStringLiteral("Suoritustapa")));
    static const QString selitykset[] = {QStringLiteral("Suoritus as. "), QStringLiteral("Alennus as. "),
                                         QStringLiteral("Luottotappio as. ")};
    pohja.tositenumero = luku(rivi, QStringLiteral("Tositenro"));
    pohja.pvm = päivä(rivi, QStringLiteral("Suorituspvm"));
    // Must stand before the lookup below, because tapa is the index into the three descriptions.
    if (tapa < 0 || tapa > 2) {
        tulos.virhe = QStringLiteral("Tuntematon suoritustapa ") + LukuTekstinä(tapa).trimmed() + QStringLiteral(" (tosite ")
            + LukuTekstinä(pohja.tositenumero).trimmed() + QStringLiteral("), riviä ei siirretä.");
        return tulos;
    }
    pohja.selitys = selitykset[int(tapa)] + asiakas;
    for (int puoli = 1; puoli <= 2; ++puoli) {
        Siirtovienti v = pohja;
        v.tilinro = teksti(rivi, puoli == 1 ? QStringLiteral("KpTiliDebet") : QStringLiteral("KpTiliKredit")).trimmed();
        // Unlike invoices, payments have fixed signs: the debit side as read, the credit side
        // negated.
        v.mk = puoli == 1 ? mk : Currency() - mk;
        v.euro = puoli == 1 ? euro : Currency() - euro;
        // Only methods 1 and 2 (discount and credit loss) carry VAT, and only on the side whose
        // account number is above 2999: account 3000 gets the code, account 1700 does not.
        if (LukuAlusta(v.tilinro) > 2999 && (tapa == 1 || tapa == 2)) {
            v.alvProsentti = alvProsentti;
            v.alvKoodi = MyynninAlvKoodi;
        }
        tulos.viennit << v;
    }
    return tulos;
}

}  // namespace

Currency KäännettyAlv(double alvProsentti, Currency euro)
{
    // 25.5 % of 10.20 is 2.601, which raha brings to 2.60.
    return raha(alvProsentti * euro.toDouble() / 100);
}

Rivinviennit SisarrivinViennit(const Sisarohjelma& ohjelma, int vaihe, const Sisarrivi& rivi, const QString& lähdeVersio)
{
    return ohjelma.laji == Sisarlaji::Ostoreskontra ? ostoreskontranRivi(vaihe, rivi)
                                                    : laskutuksenRivi(vaihe, rivi, lähdeVersio);
}

}  // namespace zelvo
