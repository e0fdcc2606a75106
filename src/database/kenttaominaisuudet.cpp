#include "database/kenttaominaisuudet.h"

#include "core/luvut_perusmuoto.h"
#include "core/virhe.h"
#include "database/tietokanta.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

constexpr int PisinNimi = 64;

QString Hakasulkuihin(const QString& nimi)
{
    return u'[' + nimi + u']';
}

void TaulunTietueetSulje(const QString& taulu)
{
    for (jet::Recordset* tietue : Tietokanta->recordsets()) {
        if (tietue->type() == jet::RecordsetType::Table && jet::sameName(tietue->name(), taulu))
            tietue->close();
    }
}

}  // namespace

bool KelvollinenNimi(const QString& nimi)
{
    if (nimi.trimmed().isEmpty() || nimi.size() > PisinNimi)
        return false;
    for (const QChar merkki : nimi) {
        if (!merkki.isLetterOrNumber() && merkki != u'_' && merkki != u' ')
            return false;
    }
    return true;
}

QString KenttäOminaisuusArvo(const QString& taulu, const QString& kenttä, const QString& nimi)
{
    if (!Tietokanta)
        return QString();
    const std::optional<QVariant> arvo = Tietokanta->property(taulu, kenttä, nimi);
    jet::clearError();
    return arvo ? arvo->toString() : QString();
}

int16_t KenttäOminaisuusAseta(const QString& taulu, const QString& kenttä, const QString& nimi, int16_t tyyppi,
                              const QString& arvo)
{
    if (!Tietokanta)
        return 0;
    bool tehty = false;
    if (arvo.isEmpty()) {
        tehty = Tietokanta->deleteProperty(taulu, kenttä, nimi);
    } else {
        tehty = Tietokanta->setProperty(taulu, kenttä, nimi, arvo);
        if (!tehty && jet::lastError().number == jet::PropertyNotFound)
            tehty = Tietokanta->createProperty(taulu, kenttä, nimi, tyyppi, arvo);
    }
    jet::clearError();
    return tehty ? -1 : 0;
}

bool TekstikenttäLevennä(const QString& taulu, const QString& kenttä, int16_t koko)
{
    if (!Tietokanta) {
        VirheAseta(jet::ObjectClosed, jet::errorText(jet::ObjectClosed));
        return false;
    }
    if (!KelvollinenNimi(taulu) || !KelvollinenNimi(kenttä) || koko <= 0) {
        VirheArgumentti(QStringLiteral("Virheellinen taulun tai kentän nimi tai koko: ") + taulu + u'.' + kenttä);
        return false;
    }
    TaulunTietueetSulje(taulu);
    const QString t = Hakasulkuihin(taulu);
    const QString k = Hakasulkuihin(kenttä);
    const QString tyyppi = QStringLiteral(" text(") + LukuPerusmuoto(double(koko)) + u')';
    const QStringList lauseet = {
        QStringLiteral("alter table ") + t + QStringLiteral(" add column TMP") + tyyppi,
        QStringLiteral("UPDATE ") + t + QStringLiteral(" set TMP=") + k,
        QStringLiteral("alter table ") + t + QStringLiteral(" drop column ") + k,
        QStringLiteral("alter table ") + t + QStringLiteral(" add column ") + k + tyyppi,
        QStringLiteral("UPDATE ") + t + QStringLiteral(" set ") + k + QStringLiteral("=TMP "),
        QStringLiteral("alter table ") + t + QStringLiteral(" drop column TMP"),
    };
    // All six or none: a failure half-way would leave the values only in TMP.
    if (!Tietokanta->beginTrans()) {
        MoottorinVirheAseta();
        return false;
    }
    for (const QString& lause : lauseet) {
        if (!Tietokanta->execute(lause, jet::FailOnError)) {
            MoottorinVirheAseta();
            Tietokanta->rollback();
            return false;
        }
    }
    if (!Tietokanta->commitTrans()) {
        MoottorinVirheAseta();
        Tietokanta->rollback();
        return false;
    }
    return true;
}

}  // namespace zelvo
