/*
 * Keeps the pivot's field list and converts it from the opener's lists and to and from the layout
 * text. One vector holds the fields of all roles, and the role queries pick from it in order, so
 * the order of adding is also the order within a role. The total texts are derived from captions
 * and visibility: they are not stored in the layout but counted again by OletusYhteissummatekstit
 * after reading.
 */
#include "browse/analyysi/pivotkuutio.h"

#include "core/luvut_perusmuoto.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/numeric/CheckedConversion.h"

#include <QStringList>

namespace zelvo {

namespace {

const QString Osio = QStringLiteral("Dynaaminen selaus");
const QString Yhteensä = QStringLiteral("Yhteensä ");
constexpr int KenttiäEnintään = 1000;

// Sections are numbered from 1 while the vector counts from 0: k = 0 gives "Kenttä1". Writing and
// reading both go through here, which keeps their names the same.
QString kenttäosio(size_t k)
{
    return QStringLiteral("Kenttä") + QString::number(k + 1);
}

}  // namespace

void PivotKuutio::kentätLisää(const QString& lista, KuutionSuunta suunta)
{
    for (const QString& kohta : lista.split(u'/')) {
        // Only the first semicolon separates, so a caption may contain more of them. Without one
        // the whole piece is the expression and the caption stays empty.
        const qsizetype erotin = kohta.indexOf(u';');
        KuutioKenttä kenttä;
        kenttä.lauseke = (erotin < 0 ? kohta : kohta.left(erotin)).trimmed();
        kenttä.otsikko = erotin < 0 ? QString() : kohta.mid(erotin + 1).trimmed();
        kenttä.suunta = suunta;
        // A list that ends in a slash leaves an empty last piece, which is dropped here.
        if (!kenttä.lauseke.isEmpty())
            kentät.push_back(kenttä);
    }
}

std::vector<const KuutioKenttä*> PivotKuutio::suunnassa(KuutionSuunta suunta) const
{
    // The pointers lead into kentät itself, so adding or removing fields makes them invalid.
    std::vector<const KuutioKenttä*> tulos;
    for (const KuutioKenttä& kenttä : kentät)
        if (kenttä.suunta == suunta)
            tulos.push_back(&kenttä);
    return tulos;
}

std::vector<const KuutioKenttä*> PivotKuutio::näkyvätSummat() const
{
    std::vector<const KuutioKenttä*> tulos;
    for (const KuutioKenttä* kenttä : suunnassa(KuutionSuunta::Summa))
        if (kenttä->näkyvä)
            tulos.push_back(kenttä);
    return tulos;
}

void PivotKuutio::OletusYhteissummatekstit()
{
    const std::vector<const KuutioKenttä*> summat = näkyvätSummat();
    // With a single shown sum "Määrä", a row field gets "Yhteensä Määrä", while a column field
    // "Viikko" gets "Yhteensä viikko".
    const QString ainoa = summat.size() == 1 ? summat.front()->otsikko : QString();
    for (KuutioKenttä& kenttä : kentät)
        kenttä.yhteissummateksti = summat.size() == 1 && kenttä.suunta == KuutionSuunta::Rivi
                                       ? Yhteensä + ainoa
                                       : Yhteensä + kenttä.otsikko.toLower();
}

void PivotKuutio::summakenttäVaihda(const QString& nimi)
{
    // All summed fields with this expression are switched. The total texts stay as they were until
    // OletusYhteissummatekstit is called, though they depend on how many sums are shown.
    for (KuutioKenttä& kenttä : kentät)
        if (kenttä.suunta == KuutionSuunta::Summa && kenttä.lauseke == nimi)
            kenttä.näkyvä = !kenttä.näkyvä;
}

QString PivotKuutio::tallennusteksti() const
{
    QString teksti;
    ToimintopyyntöAseta(teksti, Osio, QStringLiteral("Kenttiä"), QString::number(kentät.size()));
    for (size_t k = 0; k < kentät.size(); ++k) {
        const KuutioKenttä& kenttä = kentät[k];
        ToimintopyyntöAseta(teksti, kenttäosio(k), QStringLiteral("Lauseke"), kenttä.lauseke);
        ToimintopyyntöAseta(teksti, kenttäosio(k), QStringLiteral("Otsikko"), kenttä.otsikko);
        ToimintopyyntöAseta(teksti, kenttäosio(k), QStringLiteral("Suunta"), QString::number(int(kenttä.suunta)));
        ToimintopyyntöAseta(teksti, kenttäosio(k), QStringLiteral("Näkyvä"), kenttä.näkyvä ? QStringLiteral("1") : QStringLiteral("0"));
        // A separate mark tells that a page value is chosen, because the chosen value may itself
        // be an empty text.
        if (kenttä.sivuarvo) {
            ToimintopyyntöAseta(teksti, kenttäosio(k), QStringLiteral("Sivuvalinta"), QStringLiteral("1"));
            ToimintopyyntöAseta(teksti, kenttäosio(k), QStringLiteral("Sivuarvo"), *kenttä.sivuarvo);
        }
    }
    return teksti;
}

std::optional<PivotKuutio> PivotKuutio::tallennustekstistä(const QString& teksti)
{
    const QString määrä = ToimintopyyntöArvo(teksti, Osio, QStringLiteral("Kenttiä"));
    if (määrä.isEmpty())
        return std::nullopt;
    PivotKuutio kuutio;
    // The limit keeps a damaged count from causing a huge loop. A count of 0 is accepted and gives
    // a layout without fields.
    const int kenttiä = clampedTo<int>(LukuAlusta(määrä), 0, KenttiäEnintään);
    for (int k = 0; k < kenttiä; ++k) {
        KuutioKenttä kenttä;
        kenttä.lauseke = ToimintopyyntöArvo(teksti, kenttäosio(size_t(k)), QStringLiteral("Lauseke"));
        kenttä.otsikko = ToimintopyyntöArvo(teksti, kenttäosio(size_t(k)), QStringLiteral("Otsikko"));
        // Clamping comes before the cast to the enum: 0 is no role and rejects the layout below,
        // and anything above 4 is read as a page field.
        const int suunta = clampedTo<int>(LukuAlusta(ToimintopyyntöArvo(teksti, kenttäosio(size_t(k)), QStringLiteral("Suunta"))), 0, 4);
        kenttä.näkyvä = ToimintopyyntöArvo(teksti, kenttäosio(size_t(k)), QStringLiteral("Näkyvä")) != QStringLiteral("0");
        if (ToimintopyyntöArvo(teksti, kenttäosio(size_t(k)), QStringLiteral("Sivuvalinta")) == QStringLiteral("1"))
            kenttä.sivuarvo = ToimintopyyntöArvo(teksti, kenttäosio(size_t(k)), QStringLiteral("Sivuarvo"));
        // One field without an expression or a role rejects the whole layout, so the caller never
        // gets part of one.
        if (kenttä.lauseke.isEmpty() || suunta < 1)
            return std::nullopt;
        kenttä.suunta = KuutionSuunta(suunta);
        kuutio.kentät.push_back(kenttä);
    }
    kuutio.OletusYhteissummatekstit();
    return kuutio;
}

}  // namespace zelvo
