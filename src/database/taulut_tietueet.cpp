#include "database/taulut_tietueet.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/JetError.h"

namespace zelvo {

namespace {

// Runs one operation on the slot's recordset; false with the current error set.
template <typename Toiminto>
bool PaikallaTee(int16_t paikka, Toiminto toiminto)
{
    jet::clearError();
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue)
        return false;
    if (toiminto(*tietue))
        return true;
    MoottorinVirheAseta();
    return false;
}

}  // namespace

QString TauluMuutosilmoitus(int16_t paikka)
{
    QString pyyntö;
    QString arvo = QStringLiteral("TableUpdate");
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), arvo, pyyntö,
                       QStringLiteral("{Aseta}"));
    arvo = LukuPerusmuoto(double(paikka));
    ParametriKäsittele(QStringLiteral("TableUpdate"), QStringLiteral("Taulunro"), arvo, pyyntö,
                       QStringLiteral("{Aseta}"));
    return pyyntö;
}

bool TauluLisää(int16_t paikka)
{
    return PaikallaTee(paikka, [](jet::Recordset& tietue) {
        if (!tietue.addNew())
            return false;
        LuontipvmAseta(tietue);
        return true;
    });
}

bool TauluEditoi(int16_t paikka)
{
    const bool tehty = PaikallaTee(paikka, [](jet::Recordset& tietue) {
        return tietue.edit() && MuutospvmAseta(tietue);
    });
    if (!tehty)
        ErrorShow(QStringLiteral("Virhe taulun '") + TaulunNimi(paikka) + QStringLiteral("' editoinnissa"));
    return tehty;
}

bool TauluTalleta(int16_t paikka)
{
    const bool tehty = PaikallaTee(paikka, [](jet::Recordset& tietue) { return tietue.update(); });
    if (!tehty) {
        ErrorShow(QStringLiteral("Virhe taulun '") + TaulunNimi(paikka) + QStringLiteral("' päivityksessä"));
        return false;
    }
    if (SovellusToimintoKoukku) {
        QString ilmoitus = TauluMuutosilmoitus(paikka);
        SovellusToimintoKoukku(ilmoitus);
    }
    return true;
}

bool TauluPoista(int16_t paikka)
{
    if (!PaikallaTee(paikka, [](jet::Recordset& tietue) { return tietue.deleteRecord(); }))
        return false;
    SelausIkkunatPäivitä(paikka);
    return true;
}

bool TauluEnsimmäinen(int16_t paikka)
{
    return PaikallaTee(paikka, [](jet::Recordset& tietue) { return tietue.moveFirst(); });
}

}  // namespace zelvo
