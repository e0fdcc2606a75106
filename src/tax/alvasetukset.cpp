#include "tax/alvasetukset.h"

#include "tax/alvkannat.h"
#include "tax/alvsummat.h"

#include "session/tilihaut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/tunnukset.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/kyselyform.h"
#include "platform/ui/UiServices.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

const QString Memo = QStringLiteral("Parametrimemo");

QString alvAsetus(const QString& avain) { return ParametritMemoArvo(Memo, QStringLiteral("Alv"), avain).trimmed(); }

}  // namespace

QString YrityksenKenttä(const QString& kenttä) { return KenttäArvo(KenttäLue(ParametritNro, kenttä)).toString().trimmed(); }

std::array<double, 3> KaudenAlvkannat(const QString& yksikuukausi)
{
    const alv::Alvkausi kausi = alv::kausi(yksikuukausi);
    const QDate päivä = kausi.kelpaa() ? kausi.loppu.addDays(-1) : PvmTekstistä(KenttäLue(ParametritNro, QStringLiteral("Tilikauden_loppupvm")));
    return AlvkantasarjaPäivälle(päivä.isValid() ? päivä : QDate::currentDate()).kannat;
}

bool AlvTilitTarkasta(QString& velkatili, QString& saamistili)
{
    saamistili = alvAsetus(QStringLiteral("Alv_saaminen_käsitellään_automaattisesti_tilillä"));
    if (!saamistili.isEmpty() && TiliOnko(saamistili) != -1) {
        ViestiStop(QStringLiteral("Parametreissa määriteltyä alv-saamisten automaattisesti olevaa tiliä ") + saamistili
                   + QStringLiteral(" ei ole. Poista määritys tai anna oikea tili."));
        return false;
    }
    velkatili = alvAsetus(QStringLiteral("Alv_Siirtovelkatili"));
    if (velkatili.isEmpty()) {
        ViestiStop(QStringLiteral("Parametreissa täytyy määritellä alv-velkatili"));
        return false;
    }
    if (TiliOnko(velkatili) != -1) {
        ViestiStop(QStringLiteral("Parametreissa määriteltyä alv-velkatiliä ") + velkatili + QStringLiteral(" ei ole."));
        return false;
    }
    return true;
}

QString AlvTyvitiedosto()
{
    QString tiedosto = ParametritMemoArvo(Memo, QStringLiteral("ALV"), QStringLiteral("TyviAineistonTiedosto")).trimmed();
    QString syy;
    if (!tiedosto.isEmpty() && YtunnusTarkasta(YrityksenKenttä(QStringLiteral("Ly_tunnus")), syy) != 0) {
        ViestiHuutomerkki(QStringLiteral("Yrityksen Y-tunnus on virheellinen, joten alv-aineistosta ei tehdä Tyvi-tiedostoa"));
        tiedosto.clear();
    }
    return tiedosto;
}

void AlvTulostusLopeta(const QString& viimeisinKysely)
{
    OdotaRuutuNäytä(90);
    VsPrinterLoppu();
    OdotaRuutuNäytä(95);
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(100);
    OdotaRuutuNäytä(-1);
    ViimeisinSqlKysely = viimeisinKysely;
}

}  // namespace zelvo
