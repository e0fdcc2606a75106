#include "printing/tulrajausnakyma.h"

#include "core/odota.h"
#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "forms/selausnappaimet.h"
#include "platform/ui/UiServices.h"
#include "printing/rajausarvot.h"
#include "printing/tulostusrajaus.h"

#include <QRegularExpression>
#include <QStringList>

namespace zelvo {

namespace {

const QString Selruutu = QStringLiteral("Selruutu");

// The select-list expression of the row's field; empty when the list has none of that field.
QString rivinLauseke(const QStringList& kohdat, int rivi)
{
    const QString kenttä = OptioArvo(QStringLiteral("Tietokantakenttä"), RajausMääritys[size_t(rivi)]).trimmed();
    if (kenttä.isEmpty()) {
        return QString();
    }
    for (const QString& kohta : kohdat) {
        const QString lauseke = KentänLauseke(kohta);
        QString nimi = kohta.mid(lauseke.size()).trimmed();
        if (nimi.startsWith(QStringLiteral("as "), Qt::CaseInsensitive)) {
            nimi = nimi.mid(3).trimmed();
        }
        if (lauseke.compare(kenttä, Qt::CaseInsensitive) == 0 || (!nimi.isEmpty() && nimi.compare(kenttä, Qt::CaseInsensitive) == 0)) {
            return lauseke;
        }
    }
    return QString();
}

}  // namespace

QString NäkymänSuodatin()
{
    QString ehto = TulostusEhto.trimmed();
    if (ehto.startsWith(QStringLiteral("where "), Qt::CaseInsensitive)) {
        ehto = ehto.mid(6).trimmed();
    }
    const QStringList kohdat = KenttälistanKohdat(TulostusKentät);
    const int rivejä = std::min<int>(TulostusKenttäLkm, RajausRivejä);
    for (int r = 0; r < rivejä; ++r) {
        const QString lauseke = rivinLauseke(kohdat, r);
        if (lauseke.isEmpty()) {
            continue;
        }
        QStringList vertailut;
        if (RajausLippu1[size_t(r)] == -1 && !RajausArvo1[size_t(r)].trimmed().isEmpty()) {
            vertailut.append(lauseke + QStringLiteral(">=") + RajausArvo1[size_t(r)]);
        }
        if (RajausLippu2[size_t(r)] == -1 && !RajausArvo2[size_t(r)].trimmed().isEmpty()) {
            vertailut.append(lauseke + QStringLiteral("<=") + RajausArvo2[size_t(r)]);
        }
        if (vertailut.isEmpty()) {
            continue;
        }
        QString ehdot = vertailut.join(QStringLiteral(" and "));
        if (RajausTyyppi[size_t(r)] != RajausTeksti) {
            ehdot.remove(u'\'');
        }
        ehto += (ehto.isEmpty() ? QString() : QStringLiteral(" and ")) + ehdot;
    }
    return ehto;
}

QString NäkymänMääritys()
{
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
