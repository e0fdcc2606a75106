#include "help/opastenaytto.h"

#include "core/huomautus.h"
#include "database/parametrivarasto.h"
#include "database/taulut_kentat.h"
#include "help/rtfinfo.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace zelvo {

namespace {

QString kenttä(jet::Recordset& rivi, const QString& nimi)
{
    const int i = rivi.fieldIndex(nimi);
    return i < 0 ? QString() : KenttäArvo(rivi, i).toString();
}

}  // namespace

void OpasteRiviNäytä(ui::Form& formi, ui::Control* kontrolli, int16_t eventTyyppi, jet::Recordset& rivi)
{
    if (eventTyyppi < 1 || eventTyyppi > 3)
        return;
    const QString lyhyt = kenttä(rivi, QStringLiteral("Lyhyt_ohje"));
    const QString vihje = kenttä(rivi, QStringLiteral("ToolTipText"));
    const QString ohje = kenttä(rivi, QStringLiteral("Ohje"));
    const bool fokus = eventTyyppi == 1;
    if (!fokus && !lyhyt.isEmpty())
        HuomautusNäytä(&formi, lyhyt);
    if (!vihje.isEmpty() && kontrolli && kontrolli->widget())
        kontrolli->widget()->setToolTip(vihje);
    if (OhjeNäytäOhjerivi != 0 && (!lyhyt.isEmpty() || fokus))
        HuomautusNäytä(&formi, lyhyt);
    if (OhjeNäytäRtfOhje != 0 && !ohje.isEmpty())
        InfoRtfIkkuna().RtfRuutuun(&formi, ohje);
}

void OpasteEiRiviä(ui::Form& formi)
{
    HuomautusPoistaViiveellä(&formi);
    InfoRtfIkkuna().rtfPois();
}

}  // namespace zelvo
