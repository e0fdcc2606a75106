/*
 * Reads and writes custom properties through the open database, and widens a text field by
 * rebuilding it. The property functions clear the engine's error and report only through their
 * result, while the widening leaves the error set for its caller. Widening copies the values
 * through a temporary column TMP inside one transaction, with the affected indexes removed before
 * and made again after.
 */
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

// Only recordsets opened directly on the table are closed; those of other types stay open.
void TaulunTietueetSulje(const QString& taulu)
{
    for (jet::Recordset* tietue : Tietokanta->recordsets()) {
        if (tietue->type() == jet::RecordsetType::Table && jet::sameName(tietue->name(), taulu))
            tietue->close();
    }
}

bool IndeksissäKenttä(const jet::IndexDef& indeksi, const QString& kenttä)
{
    for (const jet::IndexField& osa : indeksi.fields)
        if (jet::sameName(osa.name, kenttä))
            return true;
    return false;
}

}  // namespace

bool KelvollinenNimi(const QString& nimi)
{
    if (nimi.trimmed().isEmpty() || nimi.size() > PisinNimi)
        return false;
    // Brackets, quotes and points fail the test, so an accepted name cannot end the brackets that
    // are put round it in a statement.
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
        // Setting is tried first, and the property is created only when the error says that it is
        // missing. Another failure gives 0 without an attempt to create.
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
    // The names are joined into the SQL text below, so they are checked before anything is closed
    // or changed.
    if (!KelvollinenNimi(taulu) || !KelvollinenNimi(kenttä) || koko <= 0) {
        VirheArgumentti(QStringLiteral("Virheellinen taulun tai kentän nimi tai koko: ") + taulu + u'.' + kenttä);
        return false;
    }
    TaulunTietueetSulje(taulu);
    const QString t = Hakasulkuihin(taulu);
    const QString k = Hakasulkuihin(kenttä);
    const QString tyyppi = QStringLiteral(" text(") + LukuPerusmuoto(double(koko)) + u')';
    // The order matters: the values must be in TMP before the old column is dropped, and back in
    // the new one before TMP goes. The new column has the same name, so it can be added only after
    // the drop.
    const QStringList lauseet = {
        QStringLiteral("alter table ") + t + QStringLiteral(" add column TMP") + tyyppi,
        QStringLiteral("UPDATE ") + t + QStringLiteral(" set TMP=") + k,
        QStringLiteral("alter table ") + t + QStringLiteral(" drop column ") + k,
        QStringLiteral("alter table ") + t + QStringLiteral(" add column ") + k + tyyppi,
        QStringLiteral("UPDATE ") + t + QStringLiteral(" set ") + k + QStringLiteral("=TMP "),
        QStringLiteral("alter table ") + t + QStringLiteral(" drop column TMP"),
    };
    // The field goes and comes back: its indexes are made again afterwards, in their order, so
    // the indexes from the first one over the field on are set aside first.
    const QList<jet::IndexDef> indeksit = Tietokanta->table(taulu) ? Tietokanta->table(taulu)->indexes : QList<jet::IndexDef>();
    // If the second of three indexes is the first to hold the field, the second and third are set
    // aside. When none holds it, this ends at the list size and neither index loop runs.
    qsizetype ensimmäinen = 0;
    while (ensimmäinen < indeksit.size() && !IndeksissäKenttä(indeksit[ensimmäinen], kenttä))
        ++ensimmäinen;
    // All or none: a failure half-way would leave the values only in TMP.
    if (!Tietokanta->beginTrans()) {
        MoottorinVirheAseta();
        return false;
    }
    bool tehty = true;
    // Indexes go from the last to the first, and `tehty` stops this loop and the two after it at
    // the first failure.
    for (qsizetype i = indeksit.size() - 1; tehty && i >= ensimmäinen; --i)
        tehty = Tietokanta->deleteIndex(taulu, indeksit[i].name);
    for (qsizetype i = 0; tehty && i < lauseet.size(); ++i)
        tehty = Tietokanta->execute(lauseet[i], jet::FailOnError);
    for (qsizetype i = ensimmäinen; tehty && i < indeksit.size(); ++i)
        tehty = Tietokanta->appendIndex(taulu, indeksit[i]);
    if (!tehty) {
        // The engine's error is taken over before the rollback, so that the cause reported is the
        // step that failed.
        MoottorinVirheAseta();
        Tietokanta->rollback();
        return false;
    }
    // A failed commit is also rolled back, so the transaction does not stay open.
    if (!Tietokanta->commitTrans()) {
        MoottorinVirheAseta();
        Tietokanta->rollback();
        return false;
    }
    return true;
}

}  // namespace zelvo
