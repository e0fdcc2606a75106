/*
 * Takes each shareholder row once and sends its values two ways: to the page, if the row has a
 * place there, and to the open filing record, if the form is 6B. Cells 0 to 2 are used as they
 * stand, while cells 5 to 9 hold rules that are evaluated into amounts first. The filing lines
 * depend on their order: 701 opens a row and 009 closes it.
 */
#include "tax/verolomake6b_s1_osakkaat.h"

#include "tax/verolomake6b_s1_kentat.h"
#include "tax/verolomake6b_s1_tulostus.h"
#include "tax/verolomake72_kentat.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomaketarkistukset.h"

#include "core/luvut.h"

#include <algorithm>
#include <array>

namespace zelvo {

using namespace verolomakekentat;

namespace {

constexpr int Soluja = 10;
constexpr int EnsimmäinenSääntösolu = 5;

// The captions of the rule cells 5 to 9, in the order of sivu1::OsakkaanSummat.
const std::array<QString, 5> SummienKuvaukset{
    QStringLiteral("864: Osakkeenomistajan osakaslainat"),
    QStringLiteral("706: Osakkeenomistajille suoritus: vuokrat"),
    QStringLiteral("708: Osakkeenomistajille suoritus: korot"),
    QStringLiteral("707: Osakkeenomistajille suoritus: luovutushinnat"),
    QStringLiteral("709: Osakkeenomistajille suoritus: muut suoritukset"),
};

}  // namespace

void OsakasrivitTulosta(Verolomakeajo& ajo, const QList<QStringList>& rivit, bool lomake72)
{
    const bool tallennetaan = !lomake72;
    // Form 72 drops the rows past its last line; on 6B the loop runs over them all, since rows
    // that don't fit the page are still filed.
    const int rivejä = lomake72 ? std::min<int>(int(rivit.size()), lomake72::Rivejä) : int(rivit.size());
    for (int r = 0; r < rivejä; ++r) {
        QStringList solut = rivit[r];
        // A short row is padded with empty cells, so the fixed indexes up to 9 stay in range.
        while (solut.size() < Soluja)
            solut << QString();
        // On page 1, row index 3 starts at 130 + 12 * 3 = 166 mm and its second line lies 6 mm
        // lower, at 172.
        const double y = lomake72 ? lomake72::RiviY(r) : sivu1::OsakasriviY(r);
        const bool tulostetaan = lomake72 || r < sivu1::OsakkaitaSivulla;

        if (tulostetaan)
            KenttäTulosta(sivu1::OsakkaanNimi, solut[0], y);
        if (tallennetaan)
            ajo.rivi(QStringLiteral("701"), solut[0]);

        if (tulostetaan)
            TunnusTulosta(sivu1::OsakkaanTunnus, solut[1], y);
        if (tallennetaan) {
            TunnusTarkasta(ajo, solut[1], QStringLiteral("703: Osakkeenomistajan y-tunnus/sotu"));
            ajo.rivi(QStringLiteral("703"), solut[1]);
        }

        if (tulostetaan)
            KenttäTulosta(sivu1::Omistusosuus, solut[2], y);
        if (tallennetaan) {
            ajo.kenttäkuvaus = QStringLiteral("570: Osakkeenomistajan omistusosuus-%");
            ajo.rivi(QStringLiteral("570"), NumeroTyviarvoksi(ajo, LukuTekstistä(solut[2])));
            ajo.kenttäkuvaus.clear();
        }

        for (size_t s = 0; s < SummienKuvaukset.size(); ++s) {
            const Kenttä& kenttä = sivu1::OsakkaanSummat[s];
            // Evaluated once per cell, so the printed and the filed amount come from the same
            // result.
            const double summa = LaskentasääntöLaske(solut[EnsimmäinenSääntösolu + int(s)], ajo).toDouble();
            if (tulostetaan)
                SummaKenttäänTulosta(ajo, kenttä, summa, y);
            if (tallennetaan) {
                ajo.kenttäkuvaus = SummienKuvaukset[s];
                ajo.rivi(QString::fromUtf8(kenttä.koodi), SummaTyviarvoksi(ajo, summa));
            }
        }
        if (tallennetaan)
            ajo.rivi(QStringLiteral("009"), QString::number(r + 1));
    }
}

}  // namespace zelvo
