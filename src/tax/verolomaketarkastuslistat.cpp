/*
 * Prints the checking statements that a tax-form run ends with, one for each settings slot that
 * holds a name. The name leads to a definition file, whose first line tells whether sums are
 * turned, and a request text is then run as an own statement. The same text is afterwards split
 * into rows, and the rows go to the printer as small tables. Account rows are matched by account
 * number against the references gathered in the run object, so a list shows only what has been
 * added there by the time it prints.
 */
#include "tax/verolomaketarkastuslistat.h"

#include "tax/verolomakeajo.h"
#include "tax/verolomaketaulukko.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/tekstit_korvaus.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"
#include "reports/omalaskelma.h"
#include "reports/omalaskelmatiedosto.h"
#include "reports/raporttikehys.h"

#include <array>

namespace zelvo {

namespace {

const QString EiTulostettu = QStringLiteral("<p>Tiliä ei tulostettu verolomake 6B:ssä");

QString pyyntö(std::initializer_list<std::array<QString, 3>> avaimet)
{
    QString teksti;
    for (const auto& [osio, avain, arvo] : avaimet) {
        // The elements of an initializer list are const, so the value is copied before it is
        // handed on.
        QString a = arvo;
        ParametriKäsittele(osio, avain, a, teksti, QStringLiteral("{Aseta}"));
    }
    return teksti;
}

struct Laskelmarivi {
    QString laji;
    QString tilinro;
    QString teksti;
    double summa = 0;
};

QList<Laskelmarivi> laskelmariveiksi(const QString& rivit)
{
    QList<Laskelmarivi> tulos;
    // Empty parts are dropped, so a line break at the end adds no blank row.
    for (const QString& rivi : rivit.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList kentät = rivi.split(u'\t');
        // The fields are kind, account number, text and amount. QStringList::value gives an empty
        // string for a missing field, so a short row is still taken. The account number is trimmed
        // because it is later compared exactly with those of the references.
        tulos.append({kentät.value(0), kentät.value(1).trimmed(), kentät.value(2), LukuAlusta(kentät.value(3))});
    }
    return tulos;
}

// The indent level of a row and the stars of a total below level 4.
std::pair<int, QString> sisennys(const QString& laji)
{
    // An account has the fixed level 5 and no stars.
    if (laji == u"T")
        return {5, QString()};
    // Kinds from 10 up are totals of level kind - 10: "12" gives level 2 and two stars, "10" level
    // 0 and four, "14" level 4 and none. "3" is a plain heading of level 3, and a negative kind
    // counts as 0.
    int taso = std::max(0, int(LukuAlusta(laji)));
    if (taso < 10)
        return {taso, QString()};
    taso -= 10;
    return {taso, taso < 4 ? QString(4 - taso, u'*') : QString()};
}

void riviTulosta(const Verolomakeajo& ajo, const Laskelmarivi& rivi, bool käännetään)
{
    const bool tili = rivi.laji == u"T";
    const int laji = int(LukuAlusta(rivi.laji));
    // Headings 0 to 3 pass 6 down to 3, a larger number for a higher heading. Accounts are ruled
    // out first because their kind is a letter and not a number.
    if (!tili && laji >= 0 && laji <= 3)
        VsPrinterTilaaSivulla(int16_t(6 - laji));
    const auto [taso, tähdet] = sisennys(rivi.laji);
    const int väli = taso * 100;
    // The indent and the text share 6000, so the amounts line up at any level: an account at level
    // 5 gets 500 and 5500.
    const QString sarakkeet = QStringLiteral("0|800|%1|%2|>1300|500|>1300|4000|>1300").arg(väli).arg(6000 - väli);
    QStringList ensimmäinen{QString(), QString(), tili ? rivi.tilinro : QString(), QString(), rivi.teksti};
    // Accounts and kinds above 5 carry an amount; lower headings are text alone.
    if (tili || laji > 5)
        ensimmäinen << RahaTekstiksi(rivi.summa) << tähdet;
    QList<QStringList> rivit{ensimmäinen};
    // An account row without a number gets neither references nor the note.
    if (tili && !rivi.tilinro.isEmpty()) {
        bool viitteitä = false;
        for (const Tarkastusviite& viite : ajo.tarkastusviitteet) {
            if (viite.tilinro != rivi.tilinro)
                continue;
            // When the definition turns the sums, the reference is turned too: 250 is printed as
            // -250.
            const double summa = käännetään ? -viite.summa.toDouble() : viite.summa.toDouble();
            // An account row already has seven cells, so these three fall in columns eight to ten;
            // a later row gets seven empty cells in front for the same reason.
            const QStringList viitesolut{QStringLiteral("<s>") + viite.kenttä, viite.laji, RahaTekstiksi(summa)};
            // Later references of the account go on rows of their own under the first.
            if (viitteitä)
                rivit << QStringList(ensimmäinen.size(), QString()) + viitesolut;
            else
                rivit[0] << viitesolut;
            viitteitä = true;
        }
        // The empty cell skips the narrow field column, so the note lands in the 4000 wide one.
        if (!viitteitä)
            rivit[0] << QString() << EiTulostettu;
    }
    VerolomaketaulukkoTulosta(sarakkeet, rivit, !tili);
}

void listaTulosta(Verolomakeajo& ajo, int n, const QString& nimi)
{
    const QString polku = OmalaskelmanPolku(nimi);
    if (polku.isEmpty() || !OnkoFile(polku, 1)) {
        ViestiStop(QStringLiteral("Tarkastuslaskelmamääritystä ") + nimi
                   + QStringLiteral(" ei löydy, joten sitä ei voida tulostaa. Vaihda parametreista tarkastuslaskelman määritystiedosto."));
        return;
    }
    const QString määritys = FileLueMerkkijonoksi(polku);
    const bool käännetään = OmalaskelmanSummienKääntö(määritys.section(QStringLiteral("\r\n"), 0, 0)) != 0;
    // The list's number n only moves the starting percentage: list 2 starts from 80 + 4 * 2 = 88.
    QString laskelma = pyyntö({{QStringLiteral("Tulostusvalinnat"), QStringLiteral("SummienKääntö"), QStringLiteral("-1")},
                               {QStringLiteral("Tulostusvalinta"), QStringLiteral("Valintalistavalinta"), nimi},
                               {QStringLiteral("Tulostusmääritys"), QStringLiteral("SqlSaldovalinnat0"), QStringLiteral("Vuosisaldo_euro")},
                               {QStringLiteral("Tulostusmääritys"), QStringLiteral("OdotusProsentinAlkuarvo"), QString::number(80 + 4 * n)},
                               {QStringLiteral("Tulostusmääritys"), QStringLiteral("Prosenttijakaja"), QStringLiteral("33")}});
    // The string goes in as the request and is read as the statement's rows after the call.
    OmaLaskelmaTulosta(laskelma, 3);
    const QList<Laskelmarivi> rivit = laskelmariveiksi(laskelma);

    // The orientation is set before the new page is begun.
    TulostusPinta().setOrientation(print::Orientation::Landscape);
    VsPrinterUusiSivu();
    QString marginaalit = pyyntö({{QStringLiteral("Marginaalit"), QStringLiteral("AsetaPerusmääritykset"), QStringLiteral("1")}});
    TulostusMarginaalitAseta(marginaalit);
    QString alatunniste;
    VsPrinterAlustus(TarkastuslistanOtsikko(nimi), alatunniste, 1, 0, 0,
                     QStringLiteral("Tarkastuslaskelma, jossa viitteet verolomake 6B:n kenttiin"));
    // These widths add up to 15200 like those of the rows, and the field code column ends at 9900
    // in both, so the captions stand over their columns.
    VerolomaketaulukkoTulosta(QStringLiteral("0|800|6000|>1300|200|>1600|3000|>2300"),
                              {{QString(), QString(), QStringLiteral("Tili"), QString(), QStringLiteral("Vuosisaldo euro"), QString(),
                                QStringLiteral("<s>Verolomake 6B:n kenttäkoodi"), QStringLiteral("Miten summa otettu tililtä"),
                                QStringLiteral("Verolomakkeella 6B huomioitu summa")}});
    for (const Laskelmarivi& rivi : rivit)
        riviTulosta(ajo, rivi, käännetään);
}

}  // namespace

QString TarkastuslistanOtsikko(const QString& tiedostonimi)
{
    if (!tiedostonimi.toLower().contains(QStringLiteral(".mää")))
        return tiedostonimi;
    // The four characters are ".mää". "virallinen tuloslaskelma oy.mää" becomes " tuloslaskelma "
    // after the removals and "Tuloslaskelma" in the end.
    QString otsikko = tiedostonimi.chopped(4);
    for (const QString& sana : {QStringLiteral("virallinen"), QStringLiteral("oy")})
        otsikko.remove(sana, Qt::CaseInsensitive);
    if (otsikko.toLower().contains(QStringLiteral("tuloslaskelma"))) {
        for (const QString& sana : {QStringLiteral("kiinteistön"), QStringLiteral("yhdistyksen")})
            otsikko.remove(sana, Qt::CaseInsensitive);
    }
    // Trimming comes before the capital letter, since a removed first word leaves a space in
    // front. A file named "oy.mää" leaves nothing, hence the check before index 0 is used.
    otsikko = otsikko.trimmed();
    if (!otsikko.isEmpty())
        otsikko[0] = otsikko[0].toUpper();
    return otsikko;
}

void TarkastuslistatTulosta(Verolomakeajo& ajo)
{
    for (int n = 0; n < TarkastuslistojenMäärä; ++n) {
        // A cancel is noticed between lists; one that has started is printed to its end.
        if (ajo.keskeytetty())
            return;
        const QString nimi = ajo.asetus(VerolomakkeetOsio, TarkastuslistanAvain(n));
        if (!nimi.isEmpty())
            listaTulosta(ajo, n, nimi);
        // The progress moves on for an unnamed list as well: 80 after list 0, 92 after list 3.
        ajo.raportti.eteneminen(80 + 4 * n);
    }
}

}  // namespace zelvo
