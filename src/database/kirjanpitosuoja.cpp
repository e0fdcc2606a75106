#include "database/kirjanpitosuoja.h"

#include "core/polut.h"
#include "core/tiedostosuoja.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QFileInfo>

namespace zelvo {

bool KirjanpidollaSalasana()
{
    if (Taulupaikat[size_t(ParametritNro)].auki()) {
        TauluEnsimmäinen(ParametritNro);
        return !KenttäLue(ParametritNro, QStringLiteral("Salasana")).toString().trimmed().isEmpty();
    }
    const QString tiedosto = PolkuLevyllä(Tietokantatiedosto);
    if (Tietokantatiedosto.isEmpty() || !QFileInfo(tiedosto).isFile())
        return false;
    auto kanta = jet::Database::open(tiedosto, jet::Database::OpenMode::ReadOnly);
    if (!kanta)
        return false;
    bool salasanalla = false;
    if (auto parametrit = kanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
        parametrit && parametrit->hasCurrentRecord())
        salasanalla = !parametrit->value(QStringLiteral("Salasana")).value_or(QVariant()).toString().trimmed().isEmpty();
    kanta->close();
    return salasanalla;
}

void KirjanpidonTiedostotSuojaa()
{
    const bool salasanalla = KirjanpidollaSalasana();
    QStringList tiedostot;
    if (salasanalla && !Tietokantatiedosto.isEmpty()) {
        const QFileInfo kanta(PolkuLevyllä(Tietokantatiedosto));
        const QString kansio = kanta.absolutePath() + u'/';
        tiedostot << kanta.absoluteFilePath() << kanta.absoluteFilePath() + QStringLiteral("-journal")
                  << kansio + kanta.completeBaseName() + QStringLiteral(".Bak")
                  << kansio + QStringLiteral("Automaattiset_varmistukset");
        if (ArkistokansiotKoukku)
            for (const QString& arkistot : ArkistokansiotKoukku())
                tiedostot << PolkuLevyllä(arkistot);
    }
    TiedostosuojaAseta(salasanalla, tiedostot);
}

}  // namespace zelvo
