/*
 * Holds what the balance-ledger prints have in common: the start of their conditions, the reading
 * of a row's links, the cell texts, and the headings and totals by account and party. A report
 * passes each row's account and party to the group object, which compares them with the previous
 * ones, closes the open group through the report's sum callback and prints the new headings. The
 * report must call for the closing itself after its last row. Fetched records stay current in the
 * shared table slots, where later calls read them.
 */
#include "reports/saldoreskontraryhmat.h"

#include "core/raha.h"
#include "reports/raporttikehys.h"
#include "reports/raporttirutiinit.h"

#include "session/sovellustoiminto_taulut.h"
#include "core/luvut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostusapu.h"

#include <cmath>

namespace zelvo {

namespace {

qint64 linkki(jet::Recordset& rivit, int sarake)
{
    return clampedTo<qint64>(ArvoLukuna(Raporttiajo::sarake(rivit, sarake)), INT64_MIN, INT64_MAX);
}

QString teksti(int16_t paikka, const QString& kenttä) { return KenttäLue(paikka, kenttä).toString(); }

}  // namespace

QString SaldoreskontraEhtoteksti(const QString& tulEhto)
{
    // The text ends ready for one more condition, which the caller must append: an empty selection
    // followed by "Saldoreskontratyyppi in (1,2)" gives a complete where clause.
    return tulEhto.isEmpty() ? QStringLiteral(" where ") : tulEhto + QStringLiteral(" and ");
}

// The column numbers are found once here, so the query must contain all three names; a missing one
// is a run-time error. The recordset must outlive the reader.
SaldoreskontralinkitLukija::SaldoreskontralinkitLukija(jet::Recordset& rivit)
    : rivit_(rivit), tosite_(Raporttiajo::sarakeNro(rivit, QStringLiteral("TositeYksilöinti"))),
      vienti_(Raporttiajo::sarakeNro(rivit, QStringLiteral("VientiYksilöinti"))),
      lasku_(Raporttiajo::sarakeNro(rivit, QStringLiteral("Saldoreskontratos_yksilöinti")))
{
}

Saldoreskontralinkit SaldoreskontralinkitLukija::lue() const
{
    return {linkki(rivit_, tosite_), linkki(rivit_, vienti_), linkki(rivit_, lasku_)};
}

QString SaldoreskontravientiHae(const Raporttiajo& ajo, const Saldoreskontralinkit& linkit)
{
    QString tositeteksti, tositeRtf;
    if (linkit.vienti > 0) {
        ajo.vientiHae(linkit.vienti);
        // The entry must be current before its number is tested. A negative number means no
        // voucher is fetched, and the entry's text is then printed alone.
        if (ArvoLukuna(KenttäLue(VientiNro, QStringLiteral("Tositenumero"))) >= 0) {
            ajo.tositeHae(linkit.tosite);
            tositeteksti = teksti(TositeNro, QStringLiteral("Tositeselitys"));
            tositeRtf = teksti(TositeNro, QStringLiteral("Tositeselitys_rtf"));
        }
    }
    return SelityksetYhdistä(tositeteksti, tositeRtf, teksti(VientiNro, QStringLiteral("Vientiselitys")),
                             teksti(VientiNro, QStringLiteral("Vientiselitys_rtf")));
}

Currency KenttäRahana(int16_t paikka, const QString& kenttä) { return RahaArvo(KenttäLue(paikka, kenttä)); }

QString RahaSolu(Currency summa) { return RahaTekstiksi(summa.toDouble()); }

QString TositenumeroSolu(double numero)
{
    // Whole numbers, the common case, without the general number form.
    if (numero == std::trunc(numero) && std::abs(numero) < 1e15)
        return QString::number(static_cast<qint64>(numero));
    return LukuTekstinä(numero);
}

QString TositenumeroSolu() { return TositenumeroSolu(ArvoLukuna(KenttäLue(VientiNro, QStringLiteral("Tositenumero")))); }

void SaldoreskontraväliTulosta() { VsPrinterTable(QStringLiteral("| ;| ;")); }

Saldoreskontraryhmät::Saldoreskontraryhmät(Raporttiajo& ajo, std::function<void()> ryhmänSumma,
                                           std::function<void()> ryhmänAlku, bool asiakasTilaaSivulla)
    : ajo_(ajo), ryhmänSumma_(std::move(ryhmänSumma)), ryhmänAlku_(std::move(ryhmänAlku)),
      asiakasTilaaSivulla_(asiakasTilaaSivulla)
{
}

void Saldoreskontraryhmät::otsikko(const QString& teksti)
{
    // The heading font shrinks with the columns: at a factor of 0.8 it is 8.8. The report should
    // therefore have fitted its own columns before the first heading.
    ajo_.suuriOtsikko(ajo_.muoto(QStringLiteral("|6000;")), teksti, LukuTekstinä(11.0 * double(ajo_.sarakekerroin())));
}

void Saldoreskontraryhmät::vaihda(const QString& tilinro, const QString& asnro)
{
    // The flag lets the first row start an account even when its number is empty and so equals the
    // initial text.
    if (!tiliAloitettu_ || tilinro != tili_) {
        päätä();
        VsPrinterTilaaSivulla(8);
        // The account must be current before its name is read for the heading.
        ajo_.tiliHae(tilinro);
        SaldoreskontraväliTulosta();
        otsikko(tilinro + u' ' + teksti(TilitNro, QStringLiteral("Tilin_nimi")));
        tili_ = tilinro;
        tiliAloitettu_ = true;
    }
    // A new account has already closed the group, so party 12 gets a new heading under the next
    // account even though its number is unchanged.
    if (!ryhmäAuki_ || asnro != asiakas_) {
        päätä();
        // Comes after the closing, so the old group's sums are printed before the report resets
        // its state for the new one.
        ryhmänAlku_();
        SaldoreskontraväliTulosta();
        if (asiakasTilaaSivulla_)
            VsPrinterTilaaSivulla(5);
        QString yritys = QStringLiteral("Yritys");
        otsikko(asnro + u' ' + TaulunPääkenttäArvo(SaldoreskontraNro, asnro, yritys));
        asiakas_ = asnro;
        ryhmäAuki_ = true;
    }
}

void Saldoreskontraryhmät::päätä()
{
    // Makes a repeated call harmless: after an account change the party branch calls this again,
    // and the total row must not print twice.
    if (!ryhmäAuki_)
        return;
    ryhmänSumma_();
    ryhmäAuki_ = false;
}

}  // namespace zelvo
