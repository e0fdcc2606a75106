#include "forms/kenttakuvaus.h"

#include "core/luvut.h"
#include "database/taulut.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

void KenttäkuvausTyhjennä()
{
    KenttäSallitutMerkit.clear();
    KenttäKielletytMerkit.clear();
    KenttäTyyppi = 0;
    KenttäIsotKirjaimet = 0;
    KenttäPituusEdellinen = KenttäPituus;
    KenttäPituus = 0;
    KenttäLukuarvo = 0;
    NäppäinSuodatinTeksti = 0;
    NäppäinSuodatinArvo.clear();
}

void KenttäTyypinRajat(int16_t, int16_t taulupaikka, const QString& kenttä, int16_t& pituus, int16_t& tyyppi,
                       double& minimi, double& maksimi, QString& lukumuoto)
{
    if (taulupaikka < 0 || taulupaikka > 100)
        return;
    jet::Recordset* taulu = TaulupaikanTietue(taulupaikka);
    const int k = taulu ? taulu->fieldIndex(kenttä) : -1;
    if (k < 0)
        return;
    const jet::FieldDef& rakenne = taulu->field(k).def;
    auto väli = [&](int16_t p, double a, double b) {
        pituus = p;
        tyyppi = KenttäLukuväli;
        minimi = a;
        maksimi = b;
    };
    switch (rakenne.type) {
    case jet::DataType::Boolean: väli(2, -1, 0); break;
    case jet::DataType::Byte: väli(3, 0, 255); break;
    case jet::DataType::Integer: väli(6, -32767, 32767); break;
    case jet::DataType::Long:
    case jet::DataType::Single:
        pituus = 10;
        tyyppi = KenttäLuku;
        break;
    case jet::DataType::Currency:
        pituus = 12;
        tyyppi = KenttäLuku;
        lukumuoto = RahaMuoto;
        break;
    case jet::DataType::Double:
        pituus = 15;
        tyyppi = KenttäLuku;
        break;
    case jet::DataType::Date: tyyppi = KenttäPvm; break;
    case jet::DataType::Text:
        pituus = int16_t(rakenne.effectiveSize());
        tyyppi = KenttäTeksti0;
        break;
    case jet::DataType::LongBinary: pituus = 0; break;
    case jet::DataType::Memo:
        pituus = 1000;
        tyyppi = KenttäTeksti0;
        break;
    default: break;
    }
}

}  // namespace zelvo
