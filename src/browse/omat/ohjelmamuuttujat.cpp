/*
 * Keeps the script variables in one table for the whole program and finds open windows and their
 * controls by position. An assignment goes by its name: with a dot it is written to the open
 * record of a table, without one to the variable table. A window query has to come before a
 * control query, because it leaves its window in RunkoTila::KysyttyFormi, where the control query
 * looks. Positions are indexes into a list of windows fetched anew for each query, so they hold
 * only while the same windows stay open.
 */
#include "browse/omat/ohjelmamuuttujat.h"

#include "browse/omat/skripti_ikkuna.h"
#include "browse/omat/vainnaytettavat.h"
#include "core/viestit.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "platform/jet/Recordset.h"

#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

struct Muuttuja {
    QString nimi;
    QVariant arvo;
};

std::vector<Muuttuja>& muuttujat()
{
    static std::vector<Muuttuja> taulu;
    return taulu;
}

// The pointer leads into the vector, so it is good only until a variable is added or the table is
// cleared.
Muuttuja* muuttujaEtsi(const QString& nimi)
{
    for (Muuttuja& m : muuttujat()) {
        if (m.nimi.compare(nimi, Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

// Stores the value in the field of the table's record in edit state; false on any failure.
bool kenttäänAseta(const QString& nimi, const QVariant& arvo)
{
    const qsizetype piste = nimi.indexOf(u'.');
    const QString taulu = nimi.left(piste).toLower().trimmed();
    const QString kenttä = nimi.mid(piste + 1).toLower();
    const int paikka = DblaskutusTietoja(taulu, QString(), QStringLiteral("Taulunro")).toInt();
    jet::Recordset* tietue = paikka >= 0 ? TaulupaikanTietue(paikka) : nullptr;
    // An assignment does not start editing by itself: the record must already be in edit state, or
    // nothing is written.
    if (!tietue || tietue->editMode() == jet::EditMode::None)
        return false;
    const int nro = tietue->fieldIndex(kenttä);
    if (nro < 0)
        return false;
    // A text longer than the field is shortened: with an effective size of 10, a text of 12
    // characters is stored as its first 10.
    const jet::FieldDef& määritys = tietue->field(nro).def;
    if (määritys.type == jet::DataType::Text)
        return tietue->setValue(nro, arvo.toString().left(määritys.effectiveSize()));
    return tietue->setValue(nro, arvo);
}

std::vector<SkriptiIkkuna*> ikkunat()
{
    // Before the hook is installed the list is empty, so every look-up ends in "not found".
    return SkriptiIkkunatKoukku ? SkriptiIkkunatKoukku() : std::vector<SkriptiIkkuna*>();
}

// A match by name wins even over an earlier window whose caption matches. When nothing matches,
// KysyttyFormi keeps the window of the earlier query.
int16_t ikkunaEtsi(const QString& nimi)
{
    const QString haettu = nimi.toLower();
    const std::vector<SkriptiIkkuna*> avoimet = ikkunat();
    int otsikolla = -1;
    for (size_t i = 0; i < avoimet.size(); ++i) {
        if (avoimet[i]->nimi().toLower() == haettu) {
            RunkoTila::KysyttyFormi = avoimet[i];
            return int16_t(i);
        }
        if (otsikolla < 0 && avoimet[i]->otsikko().toLower() == haettu)
            otsikolla = int(i);
    }
    if (otsikolla < 0)
        return -1;
    RunkoTila::KysyttyFormi = avoimet[size_t(otsikolla)];
    return int16_t(otsikolla);
}

int16_t kontrolliEtsi(const QString& nimi)
{
    // The window asked last may have closed since; it then has no controls to find.
    const std::vector<SkriptiIkkuna*> avoimet = ikkunat();
    SkriptiIkkuna* ikkuna = RunkoTila::KysyttyFormi;
    if (!ikkuna || std::find(avoimet.begin(), avoimet.end(), ikkuna) == avoimet.end())
        return -1;
    const QString haettu = nimi.toLower();
    // The ";" on both sides makes the first part of the Tag match as a whole: "nimi" finds "Nimi"
    // and "Nimi;x" but not "Nimike".
    const QString tagAlku = haettu + u';';
    int tagilla = -1;
    for (int i = 0; i < ikkuna->kontrolliLkm(); ++i) {
        if (ikkuna->kontrolliNimi(i).toLower() == haettu)
            return int16_t(i);
        if (tagilla < 0 && (ikkuna->kontrolliTag(i) + u';').toLower().startsWith(tagAlku))
            tagilla = i;
    }
    return int16_t(tagilla);
}

}  // namespace

int16_t MuuttujaAseta(const QString& nimi, const QVariant& arvo)
{
    if (nimi.contains(u'.')) {
        const QString taulu = nimi.section(u'.', 0, 0);
        const QString kenttä = nimi.section(u'.', 1);
        // The check for view-only fields comes before the write, so a refused field is left
        // untouched.
        if (VainNäytettäväKenttä(taulu, kenttä)) {
            ViestiStop(VainNäytettäväViesti(taulu, kenttä));
            return -1;
        }
        if (kenttäänAseta(nimi, arvo))
            return 1;
        ViestiStop(QStringLiteral("Virheellinen sijoitus tietokantamuuttujalle: muuttuja=") + nimi
                   + QStringLiteral(" , arvo=") + arvo.toString());
        return -1;
    }
    // Existing names are tried before the limit, so a full table still takes new values for the
    // variables it holds.
    if (Muuttuja* olemassa = muuttujaEtsi(nimi)) {
        olemassa->arvo = arvo;
        return 1;
    }
    if (muuttujat().size() >= size_t(OhjelmaMuuttujatMax)) {
        ViestiStop(QStringLiteral("Uutta muuttujaa ei voi määritellä"));
        return -1;
    }
    muuttujat().push_back({nimi, arvo});
    return 2;
}

// An empty optional means an unknown name; a variable holding an empty value gives an empty text
// instead.
std::optional<QString> OhjelmaMuuttuja(const QString& nimi)
{
    if (const Muuttuja* m = muuttujaEtsi(nimi))
        return m->arvo.toString();
    return std::nullopt;
}

int16_t OhjelmaMuuttujaLkm()
{
    return int16_t(muuttujat().size());
}

void OhjelmaMuuttujatTyhjennä()
{
    muuttujat().clear();
}

int16_t FormTietoKysy(const QString& ikkuna, const QString& kontrolli, const QString& kysely, const QString&)
{
    const QString sana = kysely.toLower();
    if (sana == QStringLiteral("formnro"))
        return ikkunaEtsi(ikkuna);
    if (sana == QStringLiteral("kentännro"))
        return kontrolliEtsi(kontrolli);
    ViestiStop(QStringLiteral("Virheellinen Formin tietojen kysely :") + ikkuna + u'.' + kontrolli
               + QStringLiteral(", ") + kysely);
    return -1;
}

SkriptiIkkuna* SkriptiIkkunaPaikassa(int paikka)
{
    const std::vector<SkriptiIkkuna*> avoimet = ikkunat();
    // A -1 from a failed query can be passed straight in and gives nullptr.
    return paikka >= 0 && size_t(paikka) < avoimet.size() ? avoimet[size_t(paikka)] : nullptr;
}

}  // namespace zelvo
