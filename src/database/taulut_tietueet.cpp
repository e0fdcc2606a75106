/*
 * Runs the record operations of a table slot through one helper, which clears the current error,
 * fetches the slot's recordset and sets the error when the operation fails. The writing routines
 * first ask KirjoitusEstetty and report a failure through KirjoitusEpäonnistui, which ties them to
 * the transaction scope around them. A record is begun with TauluLisää or TauluEditoi and stored
 * with TauluTalleta, which hands its change notice to TapahtumanJälkeen.
 */
#include "database/taulut_tietueet.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/JetError.h"

#include <QHash>

namespace zelvo {

namespace {

// Runs one operation on the slot's recordset; false with the current error set.
template <typename Toiminto>
bool PaikallaTee(int16_t paikka, Toiminto toiminto)
{
    // Cleared first, so that an error left by an earlier call is not taken for one of this
    // operation.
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
    // Every write of a slot sends the same notice: made once per slot.
    thread_local QHash<int16_t, QString> tehdyt;
    // The cache is one per thread, so it needs no lock, and the caller gets its own QString.
    if (const auto tehty = tehdyt.constFind(paikka); tehty != tehdyt.cend())
        return *tehty;
    QString pyyntö;
    QString arvo = QStringLiteral("TableUpdate");
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), arvo, pyyntö,
                       QStringLiteral("{Aseta}"));
    arvo = LukuPerusmuoto(double(paikka));
    ParametriKäsittele(QStringLiteral("TableUpdate"), QStringLiteral("Taulunro"), arvo, pyyntö,
                       QStringLiteral("{Aseta}"));
    tehdyt.insert(paikka, pyyntö);
    return pyyntö;
}

bool TauluLisää(int16_t paikka)
{
    if (KirjoitusEstetty())
        return false;
    const bool tehty = PaikallaTee(paikka, [](jet::Recordset& tietue) {
        if (!tietue.addNew())
            return false;
        LuontipvmAseta(tietue);
        return true;
    });
    if (!tehty)
        KirjoitusEpäonnistui();
    return tehty;
}

bool TauluEditoi(int16_t paikka)
{
    if (KirjoitusEstetty())
        return false;
    const bool tehty = PaikallaTee(paikka, [](jet::Recordset& tietue) {
        // The order matters: the stamp is written into the record that edit() has opened. A stamp
        // that fails makes the whole call fail.
        return tietue.edit() && MuutospvmAseta(tietue);
    });
    if (!tehty) {
        ErrorShow(QStringLiteral("Virhe taulun '") + TaulunNimi(paikka) + QStringLiteral("' editoinnissa"));
        KirjoitusEpäonnistui();
    }
    return tehty;
}

bool TauluTalleta(int16_t paikka)
{
    if (KirjoitusEstetty())
        return false;
    const bool tehty = PaikallaTee(paikka, [](jet::Recordset& tietue) { return tietue.update(); });
    if (!tehty) {
        ErrorShow(QStringLiteral("Virhe taulun '") + TaulunNimi(paikka) + QStringLiteral("' päivityksessä"));
        KirjoitusEpäonnistui();
        return false;
    }
    // The lambda owns its text and is mutable because the dispatcher writes its answers into it;
    // the cached notice stays as it was.
    TapahtumanJälkeen([ilmoitus = TauluMuutosilmoitus(paikka)]() mutable {
        if (SovellusToimintoKoukku)
            SovellusToimintoKoukku(ilmoitus);
    });
    return true;
}

bool TauluPoista(int16_t paikka)
{
    if (KirjoitusEstetty())
        return false;
    if (!PaikallaTee(paikka, [](jet::Recordset& tietue) { return tietue.deleteRecord(); })) {
        KirjoitusEpäonnistui();
        return false;
    }
    SelausIkkunatPäivitä(paikka);
    return true;
}

bool TauluEnsimmäinen(int16_t paikka)
{
    // Moving writes nothing, so KirjoitusEstetty is not asked.
    return PaikallaTee(paikka, [](jet::Recordset& tietue) { return tietue.moveFirst(); });
}

}  // namespace zelvo
