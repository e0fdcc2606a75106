#include "printing/peruslomake.h"

#include "core/tiedostot.h"

#include <QFileInfo>

namespace zelvo {

void PeruslomakeTalteen(const QString& nimi)
{
    const QString kansio = QStringLiteral("PerusLom");
    const QString kopio = kansio + u'/' + QFileInfo(QString(nimi).replace(u'\\', u'/')).fileName();
    if (OnkoFile(kopio, -1)) {
        return;
    }
    DirLuo(kansio);
    FileKopio(nimi, kopio);
}

}  // namespace zelvo
