/*
 * Connects callers elsewhere in the program to the backup windows and backup routines at run time.
 * Two window openers go into a register under their names, and six hook variables get a lambda
 * each. The manual backup window is reached from both sides through varmuuskopiointiAvaa, so an
 * opener and a hook lead to the same start call. The hooks hold these targets only after
 * VarmuuskopiointiAsenna has run, so it must come before the first use of a hook.
 */
#include "backup/varmistusasennus.h"

#include "backup/AutomaattiVarmistusForm.h"
#include "backup/VarmuuskopiointiForm.h"
#include "backup/autovarmistus.h"
#include "backup/autovarmistus_asetukset.h"
#include "backup/varmuuskopionsalasana.h"
#include "database/kirjanpitosuoja.h"
#include "database/avaus_palvelut.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

namespace {

void varmuuskopiointiAvaa(QString parametrit)
{
    ui::forms().instance<VarmuuskopiointiForm>().VarmuuskopiointiAloita(parametrit);
}

}  // namespace

void VarmuuskopiointiAsenna()
{
    // value(0) gives an empty string for an empty argument list, so the window also opens when no
    // parameters are given.
    IkkunanAvaajaRekisteröi(QStringLiteral("VarmuuskopiointiForm.VarmuuskopiointiAloita"),
                            [](const QStringList& argumentit) { varmuuskopiointiAvaa(argumentit.value(0)); });
    IkkunanAvaajaRekisteröi(QStringLiteral("AutomaattiVarmistusForm.AutomaattinenVarmuuskopiointiFormAloitus"),
                            [](const QStringList&) { AutomaattinenVarmuuskopiointiFormAloitus(); });
    VarmuuskopiointiAloitaKoukku = [](const QString& parametrit) -> int16_t {
        varmuuskopiointiAvaa(parametrit);
        return 0;
    };
    AutomaattinenVarmuuskopiointiKoukku = [] { AutomaattinenVarmuuskopiointiFormAloitus(); };
    VarmuuskopiointiTeeKoukku = [](const QString& parametrit) -> int16_t {
        autovarmistus::VarmuuskopiointiTee(parametrit);
        return 0;
    };
    // The settings are read inside the lambda, at each call, so a backup folder changed while the
    // program runs is found without installing the hooks again.
    ArkistokansiotKoukku = [] {
        return QStringList{autovarmistus::KäynnistysarkistojenHakemisto(AutovarHakemisto(AutovarAsetuksetLue()))};
    };
    VarmuuskopioidenSalasanatKoukku = [] { return VarmuuskopioidenSalasanat(); };
    // The local copy gives the call a string of its own, so the caller's file name stays as it
    // was.
    KopioiAutoVarmistukseenKoukku = [](const QString& tiedosto, const QString& arkisto, int16_t korvaa) {
        QString polku = tiedosto;
        return autovarmistus::KopioiAutoVarmistukseen(polku, arkisto, korvaa);
    };
}

}  // namespace zelvo
