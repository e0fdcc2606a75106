/*
 * Builds a request text, lets SovellusToiminto carry it out and reads the names back from the same
 * text, so the calls must keep this order.
 */
#include "session/omatlaskelmavalinnat.h"

#include "session/sovellustoiminto.h"
#include "forms/selausnappaimet_pyynto.h"

namespace zelvo {

QString OmatLaskelmatValinnoiksi()
{
    QString pyyntö;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"),
                        QStringLiteral("OmatLaskentamääritykset"));
    // Only -1 counts as success.
    if (SovellusToiminto(pyyntö) != -1)
        return QString();
    return QStringLiteral("ei,") + ToimintopyyntöArvo(pyyntö, QStringLiteral("Sovelluksesta"), QStringLiteral("TulostuksenPaluuarvo"));
}

}  // namespace zelvo
