/*
 * Runs a script in two passes and keeps the table of modules that scripts call. The first pass
 * turns the text into trimmed lines and tags the block lines with their depth; the second steps a
 * counter over them and hands each line to LauseSuorita, which may move the counter or end the
 * run. A called module enters through OhjelmaSuorita again, so runs nest: each has its own lines
 * and counter, while RunkoTila::SisäkkäisetOhjelmat counts them all.
 */
#include "browse/omat/ohjelmointikieli.h"

#include "browse/omat/ohjelmointikieli_ajo.h"
#include "core/luvut_perusmuoto.h"
#include "core/viestit.h"
#include "database/kaava.h"
#include "database/kirjaustapahtuma.h"
#include "database/tietokanta.h"

#include <optional>

namespace zelvo {

namespace ohjelma {

// With "," the text "a, b, c" gives "a" and keeps " b, c". Once the text is used up, further cuts
// give empty texts, so left-out arguments read as empty.
QString Leikkaa(QString& teksti, const QString& erotin)
{
    const qsizetype kohta = teksti.indexOf(erotin, 0, Qt::CaseInsensitive);
    QString alku;
    if (kohta < 0) {
        alku = teksti;
        teksti.clear();
    } else {
        alku = teksti.left(kohta);
        teksti = teksti.mid(kohta + erotin.size());
    }
    return alku;
}

// Only the blank character is removed; tabs and other white space stay.
QString IlmanVälejä(const QString& teksti)
{
    qsizetype alku = 0;
    qsizetype loppu = teksti.size();
    while (alku < loppu && teksti.at(alku) == u' ')
        ++alku;
    while (loppu > alku && teksti.at(loppu - 1) == u' ')
        --loppu;
    return teksti.mid(alku, loppu - alku);
}

QString Arvo(const QString& lauseke)
{
    return KaavaLaske(lauseke, QString());
}

bool Pitää(const QString& lauseke)
{
    return LukuAlusta(Arvo(lauseke)) != 0;
}

}  // namespace ohjelma

namespace {

using namespace ohjelma;

std::vector<OhjelmaModuli>& modulit()
{
    static std::vector<OhjelmaModuli> taulu;
    return taulu;
}

// Counts a run in progress for as long as it lasts.
struct Sisäkkäisyys {
    Sisäkkäisyys() { ++RunkoTila::SisäkkäisetOhjelmat; }
    // The count goes down on every way out of the run, an exception included.
    ~Sisäkkäisyys() { --RunkoTila::SisäkkäisetOhjelmat; }
    Sisäkkäisyys(const Sisäkkäisyys&) = delete;
    Sisäkkäisyys& operator=(const Sisäkkäisyys&) = delete;
};

bool alkaa(const QString& rivi, const QString& sana)
{
    return rivi.left(sana.size()).compare(sana, Qt::CaseInsensitive) == 0;
}

// The block pass: the lines trimmed and stored, the lines that open, divide and close a block
// tagged with the block's depth. 0 when the lines are ready; -1 after a block error; 1 after the
// 201st line (a fault, already shown).
int16_t rivitLue(const QString& ohjelma, QStringList& rivit)
{
    rivit = {QString()};
    int syvyys = 0;
    const QStringList palat = ohjelma.split(u'\r');
    for (qsizetype p = 0; p < palat.size(); ++p) {
        QString pala = palat[p];
        if (p > 0) {
            qsizetype lf = 0;
            // The text is split at CR, so the LF of a CR LF pair stands at the start of the next
            // piece.
            while (lf < pala.size() && pala.at(lf) == u'\n')
                ++lf;
            pala = pala.mid(lf);
        }
        QString rivi = IlmanVälejä(pala);
        if (rivi.isEmpty())
            continue;
        if (alkaa(rivi, QStringLiteral("jos"))) {
            QString loppu = rivi;
            Leikkaa(loppu, QStringLiteral("niin"));
            // Only a "jos" with nothing after "niin" opens a block; otherwise it is a one-line
            // condition and stays untagged. The search for "niin" is needed because Leikkaa leaves
            // an empty text also when the separator is missing.
            const bool avaaLohkon = rivi.contains(QStringLiteral("niin"), Qt::CaseInsensitive)
                                    && IlmanVälejä(loppu).isEmpty();
            if (avaaLohkon) {
                ++syvyys;
                // At depth 1 "jos a=1 niin" becomes "#jos1 a=1 niin", and the cut below leaves
                // "#jos1 a=1", a tag followed by the bare condition.
                QString ehto = QStringLiteral("#jos") + QString::number(syvyys) + rivi.mid(3);
                rivi = IlmanVälejä(Leikkaa(ehto, QStringLiteral("niin")));
            }
        } else if (alkaa(rivi, QStringLiteral("muuten"))) {
            if (syvyys == 0) {
                ViestiStop(QStringLiteral("Ohjelmassa on 'muuten'-käsky ilman 'jos'-käskyä"));
                return -1;
            }
            rivi = QStringLiteral("#muuten") + QString::number(syvyys) + rivi.mid(6);
        } else if (alkaa(rivi, QStringLiteral("loppujos"))) {
            if (syvyys == 0) {
                ViestiStop(QStringLiteral("Ohjelmassa on 'loppu jos'-käsky ilman 'jos'-käskyä"));
                return -1;
            }
            rivi = QStringLiteral("#loppujos") + QString::number(syvyys) + rivi.mid(9);
            // The depth goes down only after the tag is made, so the closing line carries the same
            // number as its "jos".
            --syvyys;
        }
        // Element 0 counts in the size: with 200 lines stored the size is 201, and the next line
        // is refused.
        if (rivit.size() > OhjelmaRivitMax) {
            VIESTI(QStringLiteral("Virhe ohjelmointikielessä: "));
            return 1;
        }
        rivit.append(rivi);
    }
    return 0;
}

// The block pass and the execution of the stored lines.
int16_t ohjelmaAja(SkriptiIkkuna& form, const QString& ohjelma, const QString& parametrit)
{
    Ajo ajo{form, parametrit, {}, 0};
    const int16_t luettu = rivitLue(ohjelma, ajo.rivit);
    // Too many lines end as 0, since 1 is kept for a line that is no statement.
    if (luettu != 0)
        return luettu < 0 ? luettu : int16_t(0);

    const int viimeinen = int(ajo.rivit.size()) - 1;
    int askeleet = 0;
    while (++ajo.laskuri <= viimeinen) {
        const QString rivi = ajo.rivit[ajo.laskuri];
        try {
            // Every executed line counts, repeated ones too; the fault is caught below and shown
            // with the line reached.
            if (++askeleet > OhjelmaAskeleetMax)
                throw Ajovirhe{};
            const Tulos tulos = LauseSuorita(ajo, rivi);
            if (tulos.jatko == Jatko::Lopeta)
                return tulos.koodi;
        } catch (const Ajovirhe&) {
            VIESTI(QStringLiteral("Virhe ohjelmointikielessä: ") + rivi);
            return 0;
        }
    }
    return 0;
}

}  // namespace

const std::vector<OhjelmaModuli>& OhjelmaModulit()
{
    return modulit();
}

int16_t OhjelmaModuliLkm()
{
    return int16_t(modulit().size());
}

void OhjelmaModulitKorvaa(const QString& kuvaustiedosto, const QStringList& tekstit)
{
    // The file's old modules go first, so reading the same file again does not use up room in the
    // table.
    std::erase_if(modulit(), [&](const OhjelmaModuli& m) { return m.kuvaustiedosto == kuvaustiedosto; });
    for (const QString& teksti : tekstit) {
        if (modulit().size() >= size_t(OhjelmaModulitMax)) {
            ViestiStop(QStringLiteral("Moduleja voi olla enintään ") + QString::number(OhjelmaModulitMax)
                       + QStringLiteral(", modulia '") + teksti.section(u'\r', 0, 0)
                       + QStringLiteral("' ja sen jälkeisiä ei voi ottaa käyttöön"));
            return;
        }
        modulit().push_back({kuvaustiedosto, teksti});
    }
}

void OhjelmaModulitTyhjennä()
{
    modulit().clear();
}

int16_t OhjelmaSuorita(SkriptiIkkuna& form, const QString& ohjelma, const QString& parametrit)
{
    // This run is not yet counted here: with 0 to 5 runs in progress it may start, with 6 it is
    // refused.
    if (RunkoTila::SisäkkäisetOhjelmat > SisäkkäisetOhjelmatMax) {
        ViestiStop(QStringLiteral("Sisäkkäisiä ohjelmia voidaan suorittaa max. 5 kpl"));
        return 0;
    }
    // The records that a run and the runs it starts write are stored together: a write that fails
    // takes the run's earlier writes back with it.
    std::optional<Kirjaustapahtuma> tapahtuma;
    if (Tietokanta)
        tapahtuma.emplace();
    const Sisäkkäisyys laskettu;
    const int16_t tulos = ohjelmaAja(form, ohjelma, parametrit);
    // The confirmation is made at every depth because it stands before the depth test; only the
    // outermost run, still counted as 1 here, shows the message.
    if (tapahtuma && !tapahtuma->vahvista() && RunkoTila::SisäkkäisetOhjelmat == 1)
        ViestiStop(QStringLiteral("Ohjelman tekemät tallennukset peruttiin"));
    return tulos;
}

}  // namespace zelvo
