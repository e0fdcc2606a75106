#include "vouchers/tositenumerot.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "vouchers/tositetila.h"

namespace zelvo {

namespace {

bool TositelajitKäytössä()
{
    return LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Tositelajit_käytössä")).toString()) != 0;
}

}  // namespace

bool TositenumeroKäytössä(double numero, const QString& tositelaji, bool seuraavanTilikauden)
{
    if (!Tietokanta)
        return false;
    // An entry without a year kind belongs to the current year.
    QString sql = QStringLiteral("Select count(*) from Vienti where Tositenumero=? and ")
                  + (seuraavanTilikauden ? QStringLiteral("Viennin_tyyppi=1")
                                         : QStringLiteral("(Viennin_tyyppi=0 or Viennin_tyyppi is null)"));
    QVariantList arvot{numero};
    if (TositelajitKäytössä()) {
        sql += QStringLiteral(" and Tositelaji=?");
        arvot << tositelaji.trimmed();
    }
    auto lukumäärä = Tietokanta->openRecordset(sql, arvot);
    return lukumäärä && lukumäärä->hasCurrentRecord() && lukumäärä->value(0).value_or(QVariant()).toLongLong() > 0;
}

double VapaaTositenumero(double numero, const QString& tositelaji, bool seuraavanTilikauden)
{
    while (TositenumeroKäytössä(numero, tositelaji, seuraavanTilikauden))
        numero += 1;
    return numero;
}

QString TositenumeroVarattu(double numero, const QString& tositelaji, bool seuraavanTilikauden)
{
    if (!TositenumeroKäytössä(numero, tositelaji, seuraavanTilikauden))
        return {};
    const QString laji = TositelajitKäytössä() ? tositelaji.trimmed() : QString();
    return QStringLiteral("Tositenumero ") + (laji.isEmpty() ? QString() : laji + u' ') + LukuTekstinä(numero).trimmed()
           + QStringLiteral(" on jo käytössä toisella tositteella");
}

bool TositenumeroVapaa(Tositetila& tila)
{
    if (tila.Jatkotosite)
        return true;
    const double numero = LukuTekstistä(tila.tositenumero);
    if (!TositenumeroKäytössä(numero, tila.tositelaji, tila.SeuraavanTilikaudenTosite))
        return true;
    // The proposal, taken while the window was open (the VAT settlement, another window).
    if (!tila.ehdotettuTositenumero.trimmed().isEmpty() && tila.tositenumero.trimmed() == tila.ehdotettuTositenumero.trimmed()) {
        const QString vapaa =
            LukuTekstinä(VapaaTositenumero(numero, tila.tositelaji, tila.SeuraavanTilikaudenTosite)).trimmed();
        HuomautusNäytä(nullptr, QStringLiteral("Tositenumero ") + LukuTekstinä(numero).trimmed()
                                    + QStringLiteral(" tuli käyttöön muualla, tositteen numero on nyt ") + vapaa);
        tila.tositenumero = tila.ehdotettuTositenumero = vapaa;
        return true;
    }
    ViestiStop(QStringLiteral("Tositenumero ") + LukuTekstinä(numero).trimmed()
               + QStringLiteral(" on jo käytössä toisella tositteella ==> anna tositteelle vapaa numero"));
    return false;
}

void RivitOtsikonMukaan(Tositetila& tila)
{
    const double numero = LukuTekstistä(tila.tositenumero);
    const QDate pvm = PvmTekstistä(tila.pvm.trimmed());
    for (Vientirivi& rivi : tila.rivit) {
        rivi.tositelaji = tila.tositelaji.trimmed();
        rivi.tositenumero = numero;
        rivi.pvm = pvm;
    }
}

}  // namespace zelvo
