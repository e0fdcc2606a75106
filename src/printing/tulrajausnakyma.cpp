/*
 * Turns the print selection held in the shared Tulostus and Rajaus variables into a browse window.
 * NäkymäAvaa asks NäkymänMääritys for the window's definition, which in turn takes its filter from
 * NäkymänSuodatin, and hands the result to SelausruutuAvaa. The code here only reads the selection
 * variables, so a repeated call picks up the latest selections.
 */
#include "printing/tulrajausnakyma.h"

#include "core/luvut.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "forms/selausnappaimet.h"
#include "platform/ui/UiServices.h"
#include "printing/rajausarvot.h"
#include "printing/rajausehdot.h"
#include "printing/tulostusrajaus.h"

#include <QRegularExpression>
#include <QStringList>

namespace zelvo {

namespace {

const QString Selruutu = QStringLiteral("Selruutu");

}  // namespace

QString NäkymänSuodatin()
{
    // A local copy loses a leading "where " of six characters in any letter case, so "where
    // Tyyppi=1" goes on as "Tyyppi=1"; the rows' conditions can then be joined to it with " and ".
    QString ehto = TulostusEhto.trimmed();
    if (ehto.startsWith(QStringLiteral("where "), Qt::CaseInsensitive)) {
        ehto = ehto.mid(6).trimmed();
    }
    bool arvolistaKäytetty = false;
    const int rivejä = std::min<int>(TulostusKenttäLkm, RajausRivejä);
    for (int r = 0; r < rivejä; ++r) {
        const auto k = size_t(r);
        const QString& määritys = RajausMääritys[k];
        const QString kenttä = OptioArvo(QStringLiteral("Tietokantakenttä"), määritys).trimmed();
        if (kenttä.isEmpty() || kenttä.compare(QStringLiteral("KYSYMYS"), Qt::CaseInsensitive) == 0) {
            continue;  // no field, or a question only
        }
        const QString lauseke = RajausrivinLauseke(kenttä);
        QStringList vertailut;
        const bool yksiArvo = LukuAlusta(OptioArvo(QStringLiteral("EiMihinKysymystä"), määritys)) != 0;
        for (const Rajausvertailu& vertailu : RajausrivinVertailut(k, yksiArvo)) {
            vertailut.append(lauseke + vertailu.operaattori + vertailu.kyselyarvo);
        }
        // As in the print, only the first row with a value list restricts by it.
        if (!arvolistaKäytetty) {
            QString virheellinen;
            const QString lista =
                RajausarvolistaKyselyyn(RajausTyyppi[k], OptioArvo(QStringLiteral("Rajausarvot"), määritys), virheellinen)
                    .value_or(QString());
            // The flag is set only by a list that came out non-empty, so a row whose list is
            // missing or not accepted leaves the turn to a later row.
            if (!lista.isEmpty()) {
                arvolistaKäytetty = true;
                vertailut.append(lauseke + QStringLiteral(" in (") + RajausarvolistaVertailuun(k, lista) + u')');
            }
        }
        if (vertailut.isEmpty()) {
            continue;
        }
        QString ehdot = vertailut.join(QStringLiteral(" and "));
        // Apostrophes go from the row's whole condition at once, so "Numero>='10' and
        // Numero<='20'" becomes "Numero>=10 and Numero<=20".
        if (RajausTyyppi[k] != RajausTeksti && RajausTyyppi[k] != RajausPvm) {
            ehdot.remove(u'\'');
        }
        ehto += (ehto.isEmpty() ? QString() : QStringLiteral(" and ")) + ehdot;
    }
    return ehto;
}

QString NäkymänMääritys()
{
    // The browse window gets the bare field list: "Order By Nimi" becomes "Nimi", and the shared
    // TulostusJärjestys keeps its text.
    QString järjestys = TulostusJärjestys;
    järjestys.remove(QRegularExpression(QStringLiteral("order by"), QRegularExpression::CaseInsensitiveOption));
    const QString arvot[][2] = {
        {QStringLiteral("Otsikko"), QStringLiteral("Tulostusrajauksen näkymä")},
        {QStringLiteral("Kentät"), TulostusKentät},
        {QStringLiteral("Lajittelu"), järjestys.trimmed()},
        {QStringLiteral("Filtteri"), NäkymänSuodatin()},
        {QStringLiteral("Taulut"), TulostusTaulu},
        {QStringLiteral("Relaatio"), TulostusRyhmittely},
        {QStringLiteral("Paluukentät"), QString()},
        {QStringLiteral("Yksilöintinimi"), QStringLiteral("TulRajausform")},
        {QStringLiteral("LukittavatSarakkeet"), QString()},
    };
    QString määritys;
    for (const auto& [avain, arvo] : arvot) {
        QString asetettava = arvo;
        ParametriKäsittele(Selruutu, avain, asetettava, määritys, QStringLiteral("{Aseta}"));
    }
    return määritys;
}

void NäkymäAvaa()
{
    Odota();
    SelausruutuAvaa(NäkymänMääritys());
    ui::uiServices().processEvents();
    OdotaPois();
}

}  // namespace zelvo
