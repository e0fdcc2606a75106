// The memo voucher: one saved voucher on a landscape page of its own in the screen preview, its
// type, number, date and description above a table of its entries with the entry count and the
// debit and credit sums. It starts and ends its own print job.

#include "core/raha.h"
#include "reports/kirjatulosteet.h"
#include "reports/raportit.h"
#include "reports/raporttikehys.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/print/TableData.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <cmath>

namespace zelvo {

namespace {

// Prints one voucher, found by its own key or through one of its entries. The voucher and its
// entries are read before the print job is opened, so a missing voucher ends with a message and no
// job. After that a heading table and an entry table with sums are built in memory, handed to the
// printer one after the other, and the job is closed.
const QString EiLöydy = QStringLiteral("Tositetta ei löydy");

// The progress window from the first step to its closing on every way out.
struct Odotus {
    Odotus()
    {
        OdotusTeksti = QStringLiteral("Tulostan muistiotositteen");
        OdotaRuutuNäytä(1);
    }
    // Being a destructor, this closes the progress window on the early returns as well as at the
    // end.
    ~Odotus() { OdotaRuutuNäytä(-1); }
};

// The rows of a read-only query by one key; nullptr when the database refuses it.
std::unique_ptr<jet::Recordset> rivit(const QString& sql, qint64 avain)
{
    // Callers must test the pointer before asking for eof, since both a missing database and a
    // refused query give nullptr.
    if (!Tietokanta)
        return nullptr;
    return Tietokanta->openRecordset(sql, QVariantList{avain});
}

QString teksti(jet::Recordset& rivit, const QString& kenttä) { return KenttäArvo(rivit.value(kenttä).value_or(QVariant())).toString(); }

print::TableData taulukko(const QString& sarakkeet)
{
    print::TableData t;
    // The transfer column is put in front of the given columns, and rivi puts an empty cell in
    // front of each row to match. Using one without the other would shift the cells by a column.
    t.columns = print::parseTableFormat(Siirtosarake() + sarakkeet);
    return t;
}

void rivi(print::TableData& t, const QStringList& solut) { t.rows.push_back(QStringList{QString()} + solut); }

}  // namespace

void MuistiotositeTulosta(qint64 tosite, qint64 vienti)
{
    Odotus odotus;
    // A non-zero entry key wins: the voucher key passed in is then replaced by the one on the
    // entry's record.
    if (vienti != 0) {
        OdotaRuutuNäytä(5);
        std::unique_ptr<jet::Recordset> oma = rivit(QStringLiteral("select * from vienti where Yksilöinti=?"), vienti);
        if (!oma || oma->eof()) {
            ViestiStop2(EiLöydy);
            return;
        }
        tosite = qint64(LukuAlusta(teksti(*oma, QStringLiteral("Tositteen_yksilöinti"))));
    }
    std::unique_ptr<jet::Recordset> tositeRivi = rivit(QStringLiteral("Select * from Tosite where Yksilöinti=?"), tosite);
    std::unique_ptr<jet::Recordset> viennit =
        rivit(QStringLiteral("Select * from vienti where Tositteen_yksilöinti=?"), tosite);
    OdotaRuutuNäytä(20);
    // A voucher without entries counts as not found too, because the type, number and date below
    // are read from its first entry.
    if (!tositeRivi || tositeRivi->eof() || !viennit || viennit->eof()) {
        ViestiStop2(EiLöydy);
        return;
    }
    const QString selitys = teksti(*tositeRivi, QStringLiteral("Tositeselitys"));
    OdotaRuutuNäytä(30);
    // These reads leave the recordset on its first entry, which is where the table loop further
    // down starts. Moving it here would drop entries from the table and the sums.
    const QString laji = teksti(*viennit, QStringLiteral("Tositelaji"));
    const QString numero = TositenumeroTekstinä(LukuAlusta(teksti(*viennit, QStringLiteral("Tositenumero"))), 0);
    const QString pvm = PvmMuotoile(23, viennit->value(QStringLiteral("Pvm")).value_or(QVariant()));

    QString otsikko = QStringLiteral("Muistiotosite ")
                      + (laji.isEmpty() ? QString() : QStringLiteral(" tositelajin ") + laji + u' ')
                      + QStringLiteral("tositteesta ") + numero;
    QString alatunniste;
    // When the job does not start, the method leaves without calling VsPrinterLoppu.
    if (VsPrinterAloita(otsikko, alatunniste, 1, 0, 0, QString()) != 0)
        return;
    OdotaRuutuNäytä(50, 1);

    const QString b = QStringLiteral("<b>");
    print::TableData otsake = taulukko(QStringLiteral("|2000|6000"));
    rivi(otsake, {b + QStringLiteral("Tositelaji:"), b + laji});
    rivi(otsake, {b + QStringLiteral("Tositenro:"), b + numero});
    rivi(otsake, {b + QStringLiteral("Tositepvm:"), b + pvm});
    rivi(otsake, {b + QStringLiteral("Tositeselitys:"), b + selitys});
    rivi(otsake, {QStringLiteral(" ")});
    VsPrinterTable(std::move(otsake));

    const Kirjavalinnat valinnat = Kirjavalinnat::Lue();
    QString sarakkeet = QStringLiteral("|1000|4000|>1500|>1500|>1500");
    QStringList otsikot{QStringLiteral("Tilinro"), QStringLiteral("Tilin nimi"), QStringLiteral("Alv-prosentti"),
                        QStringLiteral("<v>Debet"), QStringLiteral("<p>Kredit")};
    // Width and heading are added together so that their counts stay equal. With all three options
    // on there are 5 + 3 + 1 = 9 columns besides the transfer column.
    const auto lisää = [&](bool käytössä, const QString& otsikko) {
        if (käytössä) {
            sarakkeet += QStringLiteral("|1000");
            otsikot << otsikko;
        }
    };
    lisää(valinnat.kustannuspaikat, QStringLiteral("Kust. paikka"));
    lisää(valinnat.laskentakohteet, QStringLiteral("Lask. kohde"));
    lisää(valinnat.määrät, QStringLiteral("Määrä"));
    sarakkeet += QStringLiteral("|4000");
    otsikot << QStringLiteral("Vientiselitys");
    // The column text is parsed here, so a column added to it later would have no effect.
    print::TableData taulu = taulukko(sarakkeet);
    rivi(taulu, otsikot);

    int lukumäärä = 0;
    Currency debet, kredit;
    for (; !viennit->eof(); viennit->moveNext()) {
        const QString tilinro = teksti(*viennit, QStringLiteral("Tilinro"));
        ++lukumäärä;
        const bool tiliOn = TiliOnko(tilinro) == -1;
        const double alv = LukuAlusta(teksti(*viennit, QStringLiteral("Alv_prosentti")));
        // KenttäLue is given no account number, so it has to come after TiliOnko for the same
        // account. An unknown account is still printed, with an empty name.
        QStringList solut{tilinro, tiliOn ? KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString().trimmed() : QString(),
                          AlvSolu(alv)};
        const Currency summa = RahaArvo(viennit->value(QStringLiteral("Vienti_euro")).value_or(QVariant()));
        // The sign picks the column, zero going to debit. Credits keep their minus and are not
        // netted: 100 and -40 give the sums 100 and -40.
        if (summa >= Currency()) {
            solut << QStringLiteral("<v>") + RahaTekstiksi(summa.toDouble()) << QString();
            debet += summa;
        } else {
            solut << QString() << QStringLiteral("<p>") + RahaTekstiksi(summa.toDouble());
            kredit += summa;
        }
        // The optional cells must follow the order in which their headings were added, and depend
        // on the same flags, or values land under the wrong heading.
        if (valinnat.kustannuspaikat)
            solut << teksti(*viennit, QStringLiteral("Kustannuspaikka"));
        if (valinnat.laskentakohteet)
            solut << teksti(*viennit, QStringLiteral("Laskentakohde"));
        if (valinnat.määrät)
            solut << teksti(*viennit, QStringLiteral("Määrä"));
        solut << teksti(*viennit, QStringLiteral("Vientiselitys"));
        rivi(taulu, solut);
    }
    rivi(taulu, {QStringLiteral(" ")});
    // The empty cells hold the places of the account number and the VAT percentage, so that the
    // sums fall under the debit and credit headings. The optional columns come after these and
    // need no cells here.
    rivi(taulu, {QString(), QStringLiteral("<b>Yhteensä") + Lukumäärä(lukumäärä) + QStringLiteral(" vientiä:"), QString(),
                 QStringLiteral("<v>") + RahaTekstiksi(debet.toDouble()), QStringLiteral("<p>") + RahaTekstiksi(kredit.toDouble())});
    OdotaRuutuNäytä(80);
    VsPrinterTable(std::move(taulu));
    OdotaRuutuNäytä(90);
    VsPrinterLoppu();
}

}  // namespace zelvo
