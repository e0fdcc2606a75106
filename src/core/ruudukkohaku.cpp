/*
 * Searches the cells of an unbound grid for a typed text and converts between its rows and
 * bookmarks. The search text is asked for through the shared question variables, and the cells are
 * read from the form, not from the grid. The row of the last hit stays in RunkoTila::EtsintäRivi,
 * one value for all grids, from which a continued search sets out. The caller's key, shift mask
 * and search text are changed through references.
 */
#include "core/ruudukkohaku.h"

#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/Control.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/SidomatonRuudukko.h"

#include <cmath>

namespace zelvo {

namespace {

constexpr int16_t HaunPituus = 40;

}  // namespace

// The question's settings must all be in place before KysymysruutuNäytä; the answer counts only
// when KysymysPeruttu is 0 afterwards.
std::optional<QString> EtsittäväKysy(const QString& nykyinen)
{
    KysymysTeksti = QStringLiteral("Anna etsittävä tieto:");
    KysymysOletus = nykyinen;
    KenttäTyyppi = 0;
    KenttäPituus = HaunPituus;
    KenttäIsotKirjaimet = 0;
    KenttäSallitutMerkit.clear();
    KysymysruutuNäytä(0);
    if (KysymysPeruttu != 0)
        return std::nullopt;
    return KysymysVastaus;
}

int32_t KirjanmerkkiRiviksi(const QVariant& kirjanmerkki, int16_t suunta, int32_t rivejä)
{
    // Both values lie just outside the rows, so one step in the reading direction reaches the
    // first row to read: with 10 rows, 10 - 1 is row 9 and -1 + 1 is row 0.
    if (!kirjanmerkki.isValid() || kirjanmerkki.isNull())
        return suunta == -1 ? rivejä : -1;
    const double luku = LukuAlusta(kirjanmerkki.toString());
    // Rounding down puts -0.5 at -1 and so out of range, and the 64-bit value is checked before it
    // is narrowed.
    const auto rivi = int64_t(std::floor(luku));
    if (rivi < 0 || rivi > rivejä - 1)
        return -9999;
    return int32_t(rivi);
}

QString RiviKirjanmerkiksi(int32_t rivi) { return LukuPerusmuoto(double(rivi)); }

int16_t TaulukkoEtsiSidomaton(ui::Form& form, ui::Control& taulukko, int16_t& näppäin, int16_t& vaihto,
                              QString& etsittävä)
{
    if (näppäin != ui::KeyF7) {
        OdotaPois();
        return 0;
    }
    int32_t alkurivi = 0;
    // Ctrl+F7 without an earlier text asks for one like F7. Continuing starts on the next row, so
    // further hits on the same row are passed over. A cancelled question empties the search text,
    // and nothing is searched.
    if (vaihto == ui::CtrlMask && !etsittävä.isEmpty())
        alkurivi = RunkoTila::EtsintäRivi + 1;
    else
        etsittävä = EtsittäväKysy(etsittävä).value_or(QString());
    Odota();
    if (!etsittävä.isEmpty())
        etsittävä = etsittävä.trimmed().toUpper();

    int16_t tulos = 0;
    auto* ruudukko = dynamic_cast<ui::SidomatonRuudukko*>(taulukko.widget());
    if (ruudukko && !etsittävä.isEmpty()) {
        const int32_t rivejä = ruudukko->ApproxCount();
        const int32_t sarakkeita = ruudukko->ColumnsCount();
        QString löytynyt;
        int32_t osumarivi = -1;
        int32_t osumasarake = -1;
        // The break leaves the column loop only; the row loop ends because osumarivi is no longer
        // negative.
        ui::callByName<ui::SidomatonData>(&form, [&](ui::SidomatonData& data) {
            for (int32_t rivi = alkurivi; rivi < rivejä && osumarivi < 0; ++rivi) {
                for (int32_t sarake = 0; sarake < sarakkeita; ++sarake) {
                    const QString solu = data.GetUserData(rivi, sarake).trimmed().toUpper();
                    if (solu.contains(etsittävä)) {
                        löytynyt = solu;
                        osumarivi = rivi;
                        osumasarake = sarake;
                        break;
                    }
                }
            }
        });
        if (osumarivi >= 0) {
            ruudukko->setCol(osumasarake);
            // A hit on row 4 makes the next Ctrl+F7 start at row 5. Without a hit the key, the
            // mask and the stored row keep their values.
            tulos = -1;
            näppäin = 0;
            vaihto = 0;
            RunkoTila::EtsintäRivi = osumarivi;
            HuomautusNäytä(&form, QStringLiteral("Löytyi etsittävä tieto: ") + löytynyt);
            ruudukko->setBookmarkRow(osumarivi);
        } else {
            HuomautusNäytä(&form, QStringLiteral("Ei löytynyt etsittävää tietoa: ") + etsittävä);
        }
    }
    OdotaPois();
    return tulos;
}

}  // namespace zelvo
