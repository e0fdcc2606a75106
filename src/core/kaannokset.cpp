#include "core/kaannokset.h"

#include "core/pvmkentat.h"
#include "core/tekstit.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"

#include <algorithm>

namespace zelvo {

namespace {

const QString LueKomento = QStringLiteral("ToimintoLueFile:");
const QString TyhjennäKomento = QStringLiteral("TOIMINTOTYHJENNÄ");
const QString KäännösvirheenKohta = QStringLiteral("Virhe tekstin kääntämisessä");

void käännösvirhe(int numero, const QString& teksti)
{
    VirheAseta(numero, teksti);
    ErrorShow(KäännösvirheenKohta);
}

// Longest source first, in the exchange order that decides between sources of equal length.
void järjestäPituudenMukaan()
{
    for (size_t i = 0; i + 1 < Käännöstaulu.size(); ++i) {
        for (size_t j = i + 1; j < Käännöstaulu.size(); ++j) {
            if (Käännöstaulu[i].lähde.size() < Käännöstaulu[j].lähde.size())
                std::swap(Käännöstaulu[i], Käännöstaulu[j]);
        }
    }
}

// Loads the table; after an error the entries read so far stay in use.
void tauluLue(const QString& tiedosto)
{
    Käännöstaulu.clear();
    OnkoTiedostoa(tiedosto);
    if (VirheLippu != 0)
        return;
    const int16_t numero = FileAvaa(tiedosto, TilaSyöte);
    if (numero == 0)
        return;
    if (TiedostoLoppu(numero)) {
        FileSuljeLoki(numero);
        käännösvirhe(VirheLoppuOhitettu, TiedostoVirheTeksti(VirheLoppuOhitettu));
        return;
    }
    bool liikaa = false;
    QString rivi;
    while (!liikaa && TiedostoRiviLue(numero, rivi)) {
        const qsizetype kommentti = rivi.indexOf(QLatin1Char('\''));
        if (kommentti >= 0)
            rivi.truncate(kommentti);
        rivi = rivi.trimmed();
        if (rivi.isEmpty() || !rivi.contains(QLatin1Char('|')))
            continue;
        rivi = MerkitDosAnsiksi(rivi);
        rivi.remove(QLatin1Char('\t'));
        rivi.remove(QChar(0));
        if (static_cast<int>(Käännöstaulu.size()) == KäännöstaulunKoko) {
            liikaa = true;
            break;
        }
        const qsizetype erotin = rivi.indexOf(QLatin1Char('|'));
        Käännöstaulu.push_back({rivi.left(erotin).trimmed(), rivi.mid(erotin + 1).trimmed()});
    }
    FileSuljeLoki(numero);
    järjestäPituudenMukaan();
    if (liikaa)
        käännösvirhe(VirheNroVirheellinenArgumentti,
                     QStringLiteral("Käännöstaulussa voi olla enintään %1 käännöstä").arg(KäännöstaulunKoko));
}

bool kuuluuSanaan(QChar merkki) { return IsotKirjaimet.contains(merkki.toUpper()); }

QString taululla(QString teksti)
{
    for (const Käännös& käännös : Käännöstaulu) {
        if (käännös.lähde.isEmpty())
            continue;
        const qsizetype p = teksti.indexOf(käännös.lähde, 0, Qt::CaseInsensitive);
        if (p < 0)
            continue;
        const qsizetype loppu = p + käännös.lähde.size();
        // Only the first occurrence counts, and only as a whole word.
        if (p > 0 && kuuluuSanaan(teksti.at(p - 1)))
            continue;
        if (loppu < teksti.size() && kuuluuSanaan(teksti.at(loppu)))
            continue;
        teksti.replace(p, käännös.lähde.size(), käännös.kohde);
    }
    return teksti;
}

// The company's translation of one whole piece; the piece itself when there is none.
QString kappaleKäännä(const QString& kappale)
{
    if (kappale.isEmpty())
        return kappale;
    const QString haettava = QLatin1Char('\n') + kappale + QLatin1Char('|');
    const qsizetype kohta = KielikäännösTiedosto.indexOf(haettava, 0, Qt::CaseInsensitive);
    if (kohta < 0)
        return kappale;
    const qsizetype alku = kohta + haettava.size();
    const qsizetype loppu = KielikäännösTiedosto.indexOf(QLatin1Char('\r'), alku);
    return KielikäännösTiedosto.mid(alku, loppu < 0 ? -1 : loppu - alku);
}

// Whether the text begins with the command. Every cell of a print is asked: a text shorter than
// the command, or one that begins otherwise, is told apart without a comparison.
bool alkaaKomennolla(const QString& teksti, const QString& komento)
{
    return teksti.size() >= komento.size() && (teksti.front() == u'T' || teksti.front() == u't')
           && QStringView(teksti).left(komento.size()).compare(komento, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString TekstiKäännä(const QString& teksti)
{
    if (alkaaKomennolla(teksti, LueKomento)) {
        tauluLue(teksti.mid(LueKomento.size()));
        return {};
    }
    if (alkaaKomennolla(teksti, TyhjennäKomento)) {
        Käännöstaulu.clear();
        return {};
    }
    // Without a table the text goes back as it is.
    if (Käännöstaulu.empty())
        return teksti;
    return taululla(teksti);
}

bool TulosteTekstiMuuttuu(const QString& teksti)
{
    return !Käännöstaulu.empty() || TulostusToisellaKielellä != 0 || alkaaKomennolla(teksti, LueKomento)
           || alkaaKomennolla(teksti, TyhjennäKomento);
}

QString TulosteTekstiKäännä(const QString& teksti)
{
    if (teksti.isEmpty() || TulostusToisellaKielellä == 0)
        return teksti;
    if (KielikäännösTiedosto.isEmpty()) {
        // The memo field of the company's parameter record; without a company, no translations.
        const QString memo = ParametritKenttäKoukku ? ParametritKenttäKoukku(QStringLiteral("Kielenkäännös")).toString()
                                                    : QString();
        if (memo.isEmpty()) {
            TulostusToisellaKielellä = 0;
            return teksti;
        }
        KielikäännösTiedosto = QLatin1Char('\n') + memo + QLatin1Char('\r');
    }

    QString tulos;
    QString lähde = teksti;
    while (!lähde.isEmpty()) {
        QString erotin;
        QString kappale = PalautaAlkuosaMerkeillä(lähde, QStringLiteral("|;\r"), &erotin);
        QString merkintä;
        const qsizetype loppu = kappale.indexOf(QLatin1Char('>'));
        if (kappale.startsWith(QLatin1Char('<')) && loppu >= 0) {
            merkintä = kappale.left(loppu + 1);
            kappale = kappale.mid(loppu + 1);
        }
        tulos += merkintä + kappaleKäännä(kappale) + erotin;
    }
    return tulos;
}

}  // namespace zelvo
