/*
 * Turns a key typed in a filter box into either a jump in the grid or a limit on what may be
 * typed. The row index found is used as the grid's bookmark, so the rows passed in must be in the
 * grid's own order. The limits go through shared variables, so the caller runs the key filter
 * after this, not before.
 */
#include "accounts/rajausarvonappain.h"

#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "forms/ruutunappain.h"
#include "platform/grid/DataGrid.h"

namespace zelvo {

namespace {

constexpr int16_t Enter = 13;
constexpr int16_t RajausarvonPituus = 50;

}  // namespace

int PikahakuRivi(const grid::GridArray& rivit, const QStringList& sarakkeet, int laatikko, const QString& teksti)
{
    if (laatikko != 0 && laatikko != 1)
        return -1;
    const QString kenttä = laatikko == 0 ? QStringLiteral("Tilinro") : QStringLiteral("Tilin_nimi");
    // Walked from the end so that running off the front leaves -1, the mark of a missing column.
    qsizetype sarake = sarakkeet.size() - 1;
    while (sarake >= 0 && sarakkeet[sarake].compare(kenttä, Qt::CaseInsensitive) != 0)
        --sarake;
    if (sarake < 0)
        return -1;
    // A name keeps its blanks, as they may separate words. An empty name text is contained in
    // every name, so it finds the first row that has the column.
    const QString haettava = laatikko == 0 ? teksti.trimmed() : teksti;
    for (size_t r = 0; r < rivit.size(); ++r) {
        if (size_t(sarake) >= rivit[r].size())
            continue;
        const QString& arvo = rivit[r][size_t(sarake)];
        const bool osuu = laatikko == 0 ? arvo.compare(haettava, Qt::CaseInsensitive) == 0
                                        : arvo.contains(haettava, Qt::CaseInsensitive);
        if (osuu)
            return int(r);
    }
    return -1;
}

bool RajausarvoNäppäin(int16_t& merkki, int laatikko, const QString& teksti, grid::DataGrid& taulukko,
                       const grid::GridArray& rivit, const QStringList& sarakkeet)
{
    if (merkki == Enter && (laatikko == 0 || laatikko == 1) && ViimeisinVaihtotila == 0) {
        merkki = 0;
        // The key is already zeroed here, so a failed search swallows Enter as well.
        if (const int rivi = PikahakuRivi(rivit, sarakkeet, laatikko, teksti); rivi >= 0)
            taulukko.setBookmark(rivi);
        return true;
    }
    KenttäPituus = RajausarvonPituus;
    if (laatikko == 0)
        KenttäSallitutMerkit = Numerot + QStringLiteral(".<-");
    return false;
}

}  // namespace zelvo
