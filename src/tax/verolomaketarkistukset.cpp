/*
 * Checks amounts, counts, identifiers and dates for the tax forms and turns numbers into their
 * filing text. A failed check only adds a line to the run's error list, so a form can go on and
 * gather further errors. The number checks take their caption from ajo.kenttäkuvaus, which has to
 * be set before the call, while the identifier and date checks get it as an argument.
 */
#include "tax/verolomaketarkistukset.h"

#include "tax/verolomakearvot.h"
#include "tax/verolomakesaanto.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/pvmkentat.h"
#include "core/tunnukset.h"

#include <cmath>

namespace zelvo {

namespace {

const QString Pvmmaski = QStringLiteral("ppkkvvvv");

// The length is tested besides the mask, so the fixed cuts of four and two characters made later
// stay within the text.
bool pvmKelpaa(const QString& pvm) { return pvm.size() == 8 && PvmMaskillaTarkasta(pvm, Pvmmaski) != -1; }

// "ddmmyyyy" as the date its "ddmmyy" reads as.
QDate kuusinumeroisena(const QString& pvm) { return PvmKuusinumeroisesta(pvm.left(4) + pvm.right(2), 30); }

}  // namespace

QString SummaTyviarvoksi(Sääntöajo& ajo, double summa)
{
    if (summa < 0) {
        // Without a caption the line begins directly with the error text.
        const QString kuvaus = ajo.kenttäkuvaus.isEmpty() ? QString() : QStringLiteral(": ") + ajo.kenttäkuvaus + u'.';
        ajo.virheLisää(kuvaus + QStringLiteral(" Virhesumma (ei saa olla negatiivinen): ") + RahaTekstiksi(summa));
    }
    // Cleared even when the amount was good, so a caption never carries over to the next field's
    // error.
    ajo.kenttäkuvaus.clear();
    return TyviarvoMuotoile(summa);
}

QString NumeroTyviarvoksi(Sääntöajo& ajo, double luku)
{
    const QString teksti = TyviarvoMuotoile(luku);
    // The limit applies to the formatted text, not to the number's size.
    if (teksti.size() > 6)
        ajo.virheLisää(QStringLiteral(": ") + ajo.kenttäkuvaus + QStringLiteral(". Numerossa saa olla max. 6 merkkiä: ") + teksti);
    return teksti;
}

void KokonaislukuTarkasta(Sääntöajo& ajo, double luku)
{
    // 3.5 is cut to 3 and fails; 3 and -2 are equal to their whole parts and pass.
    if (luku != std::trunc(luku))
        ajo.virheLisää(u':' + ajo.kenttäkuvaus + QStringLiteral(". Numeron pitää olla kokonaisluku: ") + QString::number(luku, 'g', 15));
}

void TunnusTarkasta(Sääntöajo& ajo, const QString& tunnus, const QString& kuvaus)
{
    const QString alku = u':' + kuvaus + QStringLiteral(". ");
    QString viesti;
    // The length alone decides which check runs; an empty identifier has a message of its own.
    if (tunnus.size() == 9) {
        if (YtunnusTarkasta(tunnus, viesti) != 0)
            ajo.virheLisää(alku + viesti);
    } else if (tunnus.size() == 11) {
        if (SotuTarkasta(tunnus, viesti) != 0)
            ajo.virheLisää(alku + QStringLiteral("Virheellinen sotu: ") + tunnus);
    } else if (!tunnus.isEmpty()) {
        ajo.virheLisää(alku + QStringLiteral("Y-tunnus tai sotu: ") + tunnus);
    } else {
        ajo.virheLisää(alku + QStringLiteral("Y-tunnus tai sotu on tyhjä"));
    }
}

void PvmVäliTarkasta(Sääntöajo& ajo, const QString& väli, const QString& kuvaus)
{
    // Two dates of 8 characters and a hyphen make 17.
    bool kelpaa = väli.size() == 17 && väli[8] == u'-' && pvmKelpaa(väli.left(8)) && pvmKelpaa(väli.right(8));
    if (kelpaa) {
        const QDate alku = kuusinumeroisena(väli.left(8));
        const QDate loppu = kuusinumeroisena(väli.right(8));
        // A range of a single day is accepted.
        kelpaa = alku.isValid() && loppu.isValid() && alku <= loppu;
    }
    if (!kelpaa)
        ajo.virheLisää(u':' + kuvaus + QStringLiteral(". Pvm:n pitää olla muodossa ppkkvvvv-ppkkvvvv: ") + väli);
}

void PvmTarkasta(Sääntöajo& ajo, const QString& pvm, const QString& kuvaus)
{
    if (!pvmKelpaa(pvm))
        ajo.virheLisää(u':' + kuvaus + QStringLiteral(". Pvm:n pitää olla muodossa ppkkvvvv: ") + pvm);
}

}  // namespace zelvo
