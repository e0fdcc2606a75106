#include "vouchers/tilitiedot.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"

namespace zelvo {

namespace {

QString Teksti(const char16_t* kenttä)
{
    return KenttäLue(TilitNro, QString::fromUtf16(kenttä)).toString();
}

int16_t Luku(const char16_t* kenttä)
{
    return int16_t(LukuTekstistä(Teksti(kenttä)));
}

}  // namespace

std::optional<Tilitiedot> TilitiedotHae(const QString& tilinro, bool hiljaa)
{
    if (TiliOnko(tilinro, hiljaa ? QVariant(1) : QVariant()) == 0)
        return std::nullopt;
    Tilitiedot tili;
    tili.tilinro = Teksti(u"Tilinro");
    tili.nimi = Teksti(u"Tilin_nimi");
    tili.tyyppi = Luku(u"Tyyppi");
    tili.alvKoodi = Luku(u"Alv_koodi");
    tili.alvProsentit = Teksti(u"Alv_prosentit").trimmed();
    tili.alvVastatilit = Teksti(u"Alv_autom_vastatilit");
    tili.parametrit = Teksti(u"Parametrit");
    tili.automaattiviennit = Teksti(u"Automaattiviennit");
    tili.saldoreskontratili = Luku(u"Saldoreskontratili");
    tili.kustannuspaikkaKysytään = Luku(u"Kustannuspaikka_kysytään") != 0;
    tili.laskentakohdeKysytään = Luku(u"Laskentakohde_kysytään") != 0;
    tili.projektiKysytään = Luku(u"Projekti_kysytään") != 0;
    return tili;
}

}  // namespace zelvo
