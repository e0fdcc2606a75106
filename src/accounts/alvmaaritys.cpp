/*
 * Builds the lines of the VAT code list, decides which VAT fields a code opens, checks a
 * definition before it is saved and proposes default counter accounts. AlvOletusvastatilit and
 * AlvMääritysTarkasta share one rule: a counter account belongs to the percentage at the same
 * place in its list. A missing default therefore stays as an empty place, which the check then
 * refuses. The code groups of the field switch return in AlvVastatilitPakolliset and OnPariKoodi,
 * so a change to one group must be made in both spots.
 */
#include "accounts/alvmaaritys.h"

#include "accounts/alvprosenttilista.h"

#include "session/tilihaut.h"
#include "session/alvkoodinimi.h"

namespace zelvo {

QString AlvKoodinRivi(int16_t koodi)
{
    return QString::number(koodi).rightJustified(2, u' ') + QStringLiteral(" = ") + AlvKoodiNimi(koodi);
}

QStringList AlvKoodiRivit()
{
    int16_t kaikki = -1;
    QStringList rivit;
    // Called with -1, AlvKoodiNimi gives a comma-separated list of codes instead of one name;
    // AlvKoodinRivi then asks for the name of each code in turn.
    for (const QString& koodi : AlvKoodiNimi(kaikki).split(u','))
        rivit << AlvKoodinRivi(int16_t(koodi.toInt()));
    return rivit;
}

AlvKoodinKentät AlvKoodinKentätKoodille(int koodi)
{
    AlvKoodinKentät k;
    switch (koodi) {
    case 20:
    case 21:
    case 30:
    case 31:
        k.prosentit = k.vastatilit = true;
        break;
    case 50:
    case 60:
        // Here vastatilit stays false: the counter accounts cannot be given and those already
        // there are to be emptied.
        k.prosentit = k.vastatilitTyhjennetään = true;
        break;
    case 32:
        k.prosentit = k.lisätilit = true;
        k.velkatiliOtsikko = QStringLiteral("Yhteisöhankintojen alv-velkatili (alv-koodiksi tulee 43):");
        k.saamistiliOtsikko = QStringLiteral("Yhteisöhankintojen alv-saamistili (alv-koodiksi tulee 44):");
        break;
    case 33:
        k.prosentit = k.lisätilit = true;
        k.velkatiliOtsikko = QStringLiteral("Yhteisöhankintojen alv-velkatili (alv-koodiksi 46):");
        k.saamistiliOtsikko = QStringLiteral("Yhteisöhankintojen alv-saamistili (alv-koodiksi 47):");
        break;
    case 34:
        k.prosentit = k.lisätilit = true;
        k.velkatiliOtsikko = QStringLiteral("Myyntien alv tilille (alv-koodiksi tulee 50):");
        k.saamistiliOtsikko = QStringLiteral("Ostojen alv tilille (alv-koodiksi tulee 60):");
        break;
    case 72:
        k.prosentit = k.lisätilit = true;
        k.velkatiliOtsikko = QStringLiteral("Käänteisen alv:n velkatili (alv-koodiksi tulee 73):");
        k.saamistiliOtsikko = QStringLiteral("Käänteisen alv:n saamistili (alv-koodiksi tulee 74):");
        break;
    // Any other code keeps the defaults of the struct: no field is enabled and both captions stay
    // empty.
    default:
        break;
    }
    return k;
}

bool AlvVastatilitPakolliset(int koodi)
{
    // The same codes get vastatilit in AlvKoodinKentätKoodille; a code added only here would
    // demand accounts that its field does not let the user give.
    return koodi == 20 || koodi == 21 || koodi == 30 || koodi == 31;
}

namespace {

bool OnPariKoodi(int koodi)
{
    // The same codes get lisätilit in AlvKoodinKentätKoodille, so the two accounts demanded for
    // them are also shown.
    return koodi == 32 || koodi == 33 || koodi == 34 || koodi == 72;
}

// The debt or receivable account of a pair: given and an account.
std::optional<AlvMäärityksenEste> PariTiliTarkasta(const QString& tili, const QString& nimi, AlvKenttä kenttä)
{
    const QString tilinro = tili.trimmed();
    if (tilinro.isEmpty())
        return AlvMäärityksenEste{nimi + QStringLiteral(" syötettävä"), kenttä};
    if (TiliOnko(tilinro, 1) == 0)
        return AlvMäärityksenEste{nimi + QStringLiteral("ä ") + tilinro + QStringLiteral(" ei löydy"), kenttä};
    return std::nullopt;
}

}  // namespace

std::optional<AlvMäärityksenEste> AlvMääritysTarkasta(const TilinAlvMääritys& määritys)
{
    const QString vastatilit = määritys.vastatilit.trimmed();
    // An empty field passes here whatever the code; the codes that need an account are tested
    // further down. A given list such as "2939,,2941" stops at its second place.
    if (!vastatilit.isEmpty()) {
        for (const QString& osa : vastatilit.split(u',')) {
            const QString tili = osa.trimmed();
            // A place left empty for a percentage without a default must be filled in.
            if (tili.isEmpty())
                return AlvMäärityksenEste{QStringLiteral("Alv-vastatili syötettävä"), AlvKenttä::Vastatilit};
            if (TiliOnko(tili, 1) == 0)
                return AlvMäärityksenEste{QStringLiteral("Alv-vastatiliä ") + tili + QStringLiteral(" ei löydy"), AlvKenttä::Vastatilit};
        }
    }
    const AlvProsenttilista prosentit = AlvProsentitLue(määritys.prosentit);
    if (!prosentit.virhe.isEmpty())
        return AlvMäärityksenEste{prosentit.virhe, AlvKenttä::Prosentit};
    // A doubtful reading stops the save only when the text was changed, so an account already
    // stored with such a list can still have its other fields edited.
    if (!prosentit.arvattu.isEmpty() && määritys.prosentit.trimmed() != määritys.tallennetutProsentit.trimmed())
        return AlvMäärityksenEste{prosentit.arvattu, AlvKenttä::Prosentit};
    if (AlvVastatilitPakolliset(määritys.koodi)) {
        if (vastatilit.isEmpty())
            return AlvMäärityksenEste{QStringLiteral("Alv-vastatili syötettävä"), AlvKenttä::Vastatilit};
        if (määritys.prosentit.trimmed().isEmpty())
            return AlvMäärityksenEste{QStringLiteral("Alv-prosentti syötettävä"), AlvKenttä::Prosentit};
    }
    if (OnPariKoodi(määritys.koodi)) {
        if (auto este = PariTiliTarkasta(määritys.velkatili, QStringLiteral("Alv-velkatili"), AlvKenttä::Velkatili))
            return este;
        return PariTiliTarkasta(määritys.saamistili, QStringLiteral("Alv-saamistili"), AlvKenttä::Saamistili);
    }
    return std::nullopt;
}

Oletusvastatilit AlvOletusvastatilit(const QString& prosentit, const QString& alvMääritykset)
{
    Oletusvastatilit tulos;
    // The TAB in front lets the first entry be found like the later ones, and matching from TAB to
    // comma keeps 4 from being found inside 24.
    const QString lista = u'\t' + alvMääritykset;
    QStringList tilit;
    for (const QString& p : AlvProsentitLue(prosentit, alvMääritykset).prosentit) {
        const qsizetype alku = lista.indexOf(u'\t' + p + u',');
        QString tili;
        if (alku >= 0) {
            // Skips the TAB, the percentage and the comma. With "24,2939", TAB, "14,2940" and
            // percentage 14, alku is 8, tiliAlku 12, and the account read is 2940.
            const qsizetype tiliAlku = alku + p.size() + 2;
            const qsizetype loppu = lista.indexOf(u'\t', tiliAlku);
            tili = lista.mid(tiliAlku, loppu < 0 ? -1 : loppu - tiliAlku).trimmed();
        }
        if (tili.isEmpty())
            tulos.puuttuvat << p;
        // Added even when empty, to hold the place: 24, 10 and 14 with no default for 10 give
        // "2939,,2940".
        tilit << tili;
    }
    // Nothing found at all leaves the field empty rather than a row of commas.
    if (tulos.puuttuvat.size() < tilit.size())
        tulos.vastatilit = tilit.join(u',');
    return tulos;
}

}  // namespace zelvo
