#include "journal/alvajonpoisto.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/tietokanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "vouchers/vuosisaldo.h"

#include <QString>
#include <QVariantList>
#include <set>
#include <vector>

namespace zelvo {

const char* const AlvAjotSql = "Select Alv_käsitelty, count(*) as Lkm, min(pvm) as MinPvm, max(pvm) as MaxPvm"
                               " From Vienti Where Alv_käsitelty > 0 group by alv_käsitelty";

namespace {

struct Automaattivienti {
    qint64 yksilöinti = 0;
    qint64 tosite = 0;
    QString tilinro;
    bool seuraavanTilikauden = false;
    Currency mk;
    Currency euro;
};

std::vector<Automaattivienti> viennitHae(const QString& ehto, const QVariantList& arvot)
{
    std::vector<Automaattivienti> viennit;
    auto rivit = Tietokanta->openRecordset(
        QStringLiteral("Select Yksilöinti, Tositteen_yksilöinti, Tilinro, Viennin_tyyppi, Vienti_mk, Vienti_euro "
                       "from Vienti where ") + ehto + QStringLiteral(" order by Yksilöinti"),
        arvot);
    for (; rivit && rivit->hasCurrentRecord(); rivit->moveNext()) {
        Automaattivienti v;
        v.yksilöinti = rivit->value(0).value_or(QVariant()).toLongLong();
        v.tosite = rivit->value(1).value_or(QVariant()).toLongLong();
        v.tilinro = rivit->value(2).value_or(QVariant()).toString();
        v.seuraavanTilikauden = rivit->value(3).value_or(QVariant()).toInt() == 1;
        v.mk = RahaArvo(rivit->value(4));
        v.euro = RahaArvo(rivit->value(5));
        viennit.push_back(v);
    }
    return viennit;
}

// The run's automatic entries, then every other entry of the vouchers they stand in: a voucher
// goes whole, so that no entry is left without its header. An automatic entry without a voucher
// (id 0, as a carried-over entry has) takes only itself along.
std::vector<Automaattivienti> tositteidenViennit(int32_t ajo, std::set<qint64>& tositteet)
{
    std::vector<Automaattivienti> viennit = viennitHae(QStringLiteral("Alv_koodi>=80 and Alv_käsitelty=?"), {ajo});
    std::set<qint64> mukana;
    for (const Automaattivienti& v : viennit) {
        mukana.insert(v.yksilöinti);
        if (v.tosite != 0)
            tositteet.insert(v.tosite);
    }
    for (qint64 tosite : tositteet) {
        for (const Automaattivienti& v : viennitHae(QStringLiteral("Tositteen_yksilöinti=?"), {tosite})) {
            if (mukana.insert(v.yksilöinti).second)
                viennit.push_back(v);
        }
    }
    return viennit;
}

}  // namespace

bool AlvAjonTositePoista(int32_t ajo)
{
    const QString numero = QString::number(ajo);
    std::set<qint64> tositteet;
    const std::vector<Automaattivienti> viennit = tositteidenViennit(ajo, tositteet);
    Kirjaustapahtuma tapahtuma;
    // After a failure nothing more may reach the file.
    const auto aja = [&tapahtuma](const QString& sql) {
        if (tapahtuma.kunnossa())
            tapahtuma.tarkista(Tietokanta->execute(sql));
    };
    if (!viennit.empty()) {
        // A run posted over several vouchers loses every one of their headers.
        for (qint64 tosite : tositteet)
            aja(QStringLiteral("Delete * from Tosite Where Yksilöinti=") + QString::number(tosite));
        for (const Automaattivienti& v : viennit) {
            if (!tapahtuma.kunnossa())
                break;
            if (TiliOnko(v.tilinro) == 0)
                ViestiStop2(QStringLiteral("Alv-automaattitiliöinti ei löydä tilinumeroa:") + v.tilinro);
            else if (!v.seuraavanTilikauden)  // next-year entries never raised a balance
                VuosisaldoLisää(tapahtuma, v.tilinro, -v.mk, -v.euro, true);
            aja(QStringLiteral("Delete * from Vienti Where Yksilöinti=") + QString::number(v.yksilöinti));
        }
    } else {
        ViestiHuutomerkki(QStringLiteral("Automaattista alv-tositetta ei löydy (ilmeisesti se on poistettu päiväkirjan "
                                         "selaus/korjaus -ohjelmalla). Poistetaan vain alv-merkinnät vienneiltä."));
    }
    aja(QStringLiteral("UPDATE Vienti set Alv_käsitelty=NULL where Alv_käsitelty=") + numero);
    return tapahtuma.vahvista();
}

}  // namespace zelvo
