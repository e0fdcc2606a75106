#include "vouchers/lisarivit.h"

#include "accounts/alvmaaritys.h"
#include "accounts/alvprosenttilista.h"
#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_listat.h"
#include "core/viestit.h"
#include "database/kaava.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Euromuunnos.h"
#include "vouchers/tositerahat.h"

#include <optional>

namespace zelvo {

namespace {

const QString Asetusmuistio = QStringLiteral("Parametrimemo");

bool AlvAsetus(const char16_t* avain)
{
    return LukuTekstistä(ParametritMemoArvo(Asetusmuistio, QStringLiteral("Alv"), QString::fromUtf16(avain))) != 0;
}

// The debt and receivable codes of the pair made for an EU or reverse-charge code; 0 for others.
struct Parikoodit {
    int16_t velka = 0;
    int16_t saaminen = 0;
};
Parikoodit ParinKoodit(int16_t koodi)
{
    switch (koodi) {
    case 32: return {43, 44};
    case 33: return {46, 47};
    case 34: return {50, 60};
    case 72: return {73, 74};
    default: return {};
    }
}

// An account number taken from a number: its decimal digits, so leading zeros are lost.
QString Numerotilinä(double numero)
{
    return LukuTekstinä(numero).trimmed();
}

QString ParinTili(const QString& parametrit, const char16_t* avain)
{
    QString varasto = parametrit;
    QString arvo;
    ParametriKäsittele(QStringLiteral("Alv"), QString::fromUtf16(avain), arvo, varasto, QStringLiteral("{Arvo}"));
    return Numerotilinä(LukuAlusta(arvo));
}

// A VAT or pair account, sought with the notice of a missing account and then the caller's own.
std::optional<Tilitiedot> AlvTiliHae(const QString& tilinro, const QString& puuttuuViesti)
{
    std::optional<Tilitiedot> tili = TilitiedotHae(tilinro, false);
    if (!tili)
        ViestiStop(puuttuuViesti + tilinro + QStringLiteral(" ei ole"));
    return tili;
}

// The debt or receivable account of the pair, named on the account under its field's caption;
// an account not given at all is named as the field to fill, not as an account 0 that is missing.
std::optional<Tilitiedot> ParinTiliHae(const Tilitiedot& tili, const QString& parinTili, const QString& kentänOtsikko)
{
    if (LukuAlusta(parinTili) == 0) {
        QString kenttä = kentänOtsikko.trimmed();
        if (kenttä.endsWith(u':'))
            kenttä.chop(1);
        ViestiStop(QStringLiteral("Tilin ") + tili.tilinro + QStringLiteral(" alv-vastatiliä ei ole annettu: anna se tilikartassa tilin ")
                   + tili.tilinro + QStringLiteral(" kenttään \"") + kenttä + u'"');
        return std::nullopt;
    }
    return AlvTiliHae(parinTili, QStringLiteral("Yhteisöhankintojen alv-vastatiliä "));
}

// The automatic counter-entries of the account; false after the message of a missing or heading
// account.
bool Automaattirivit(const Tilitiedot& tili, Currency kirjoitettuMk, Currency kirjoitettuEuro, QList<Lisärivi>& rivit)
{
    const bool euroina = LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta")).toString()) != 0;
    QString lista = tili.automaattiviennit;
    while (!lista.isEmpty()) {
        QString rivi = PalautaAlkuosaPalautus(lista, QStringLiteral("\r\n"));
        const QString tilinro = PalautaAlkuosaPalautus(rivi, QStringLiteral("\t")).trimmed();
        const QString kaava = PalautaAlkuosaPalautus(rivi, QStringLiteral("\t"));
        if (tilinro.isEmpty() || LukuAlusta(tilinro) == 0)
            break;
        std::optional<Tilitiedot> vastatili = TilitiedotHae(tilinro, true);
        if (!vastatili) {
            ViestiStop(QStringLiteral("Automaattiviennin tiliä ") + tilinro + QStringLiteral(" ei ole"));
            return false;
        }
        if (!vastatili->kirjattava()) {
            ViestiStop(QStringLiteral("Tili ") + tilinro + QStringLiteral(" on otsikkotili => ei voi tehdä automaattivientiä."));
            return false;
        }
        Lisärivi lisä{*vastatili, tilinro, {}, {}, vastatili->alvKoodi, true};
        if (kaava.contains(u'%')) {
            const double osuus = LukuTekstistä(KaavaLaske(kaava, QStringLiteral("#########.#####")));
            lisä.mk = KerroinOsuus(kirjoitettuMk, osuus);
            lisä.euro = KerroinOsuus(kirjoitettuEuro, osuus);
        } else {
            const Currency summa =
                Pyöristä(Currency::fromDouble(LukuTekstistä(KaavaLaske(kaava, QString()))).value_or(Currency()));
            lisä.mk = euroina ? EurotMarkoiksi(summa, EuroKurssi) : summa;
            lisä.euro = euroina ? summa : MarkatEuroiksi(summa, EuroKurssi);
        }
        rivit << lisä;
    }
    return true;
}

}  // namespace

QList<int16_t> AlvRivienKoodit(int16_t koodi)
{
    if (koodi == 21 || koodi == 31)
        return {int16_t(koodi == 21 ? 50 : 60)};
    const Parikoodit pari = ParinKoodit(koodi);
    if (pari.velka != 0)
        return {pari.velka, pari.saaminen};
    return {};
}

Vientijako VientiJaa(const Tilitiedot& tili, Currency mk, Currency euro, const QString& alvProsentti, int alvValinta,
                     bool automaattiviennit, bool omaMäärä)
{
    Vientijako jako;
    jako.mk = mk;
    jako.euro = euro;
    jako.alvKoodi = tili.alvKoodi;
    const int16_t koodi = tili.alvKoodi;
    const Parikoodit pari = ParinKoodit(koodi);
    if (koodi == 21 || koodi == 31 || pari.velka != 0) {
        const bool alvPois = AlvAsetus(u"Alv_automaattikirjaus_ei_käytössä_syöttöruudussa");
        if (const AlvProsenttilista prosentit = AlvProsentitLue(tili.alvProsentit); !prosentit.virhe.isEmpty() && !alvPois) {
            ViestiStop(QStringLiteral("Tili ") + tili.tilinro + QStringLiteral(": ") + prosentit.virhe);
            jako.fokus = 2;
            return jako;
        }
        const double prosentti = LukuAlusta(alvProsentti);
        QString vastatilit = tili.alvVastatilit;
        double vastatili = LukuAlusta(PalautaAlkuosaMerkeillä(vastatilit, QStringLiteral(",")));
        if (pari.velka != 0 && !alvPois) {
            const QString velkatili = ParinTili(tili.parametrit, u"Yhteisöhankintojen_alv_velkatili");
            const QString saamistili = ParinTili(tili.parametrit, u"Yhteisöhankintojen_alv_saaminentili");
            const AlvKoodinKentät kentät = AlvKoodinKentätKoodille(koodi);
            const std::optional<Tilitiedot> velka = ParinTiliHae(tili, velkatili, kentät.velkatiliOtsikko);
            if (!velka)
                return jako;
            const std::optional<Tilitiedot> saaminen = ParinTiliHae(tili, saamistili, kentät.saamistiliOtsikko);
            if (!saaminen)
                return jako;
            const Currency alvMk = ProsenttiOsuus(mk, prosentti);
            const Currency alvEuro = ProsenttiOsuus(euro, prosentti);
            jako.lisärivit << Lisärivi{*velka, velkatili, -alvMk, -alvEuro, pari.velka, false}
                           << Lisärivi{*saaminen, saamistili, alvMk, alvEuro, pari.saaminen, false};
        } else if (koodi == 21 || koodi == 31) {
            if (alvValinta > 0) {
                const double valittu = LukuAlusta(ListanAlkio(tili.alvVastatilit, QStringLiteral(","), alvValinta + 1));
                if (valittu > 0)
                    vastatili = valittu;
            }
            if (prosentti != 0 && vastatili == 0 && !alvPois) {
                ViestiStop(QStringLiteral("Tilin ") + tili.tilinro + QStringLiteral(" alv-prosentille ") + alvProsentti.trimmed()
                           + QStringLiteral(" ei ole alv-vastatiliä"));
                jako.fokus = 2;
                return jako;
            }
            if (prosentti != 0 && !alvPois) {
                const QString alvTilinro = Numerotilinä(vastatili);
                const std::optional<Tilitiedot> alvTili = AlvTiliHae(alvTilinro, QStringLiteral("Alv-vastatiliä "));
                if (!alvTili) {
                    jako.fokus = 2;
                    return jako;
                }
                const bool nettoSyötetään = omaMäärä || AlvAsetus(koodi == 21 ? u"Alv_nettomyyntien_kirjauksessa_syötetään_netto_osa"
                                                                  : u"Alv_netto_ostojen_kirjauksessa_syötetään_netto_osa");
                Currency alvMk;
                Currency alvEuro;
                if (nettoSyötetään) {
                    alvMk = ProsenttiOsuus(mk, prosentti);
                    alvEuro = ProsenttiOsuus(euro, prosentti);
                } else {
                    alvMk = mk - BruttostaNetto(mk, prosentti);
                    alvEuro = euro - BruttostaNetto(euro, prosentti);
                    jako.mk = mk - alvMk;
                    jako.euro = euro - alvEuro;
                }
                jako.lisärivit << Lisärivi{*alvTili, alvTilinro, alvMk, alvEuro, AlvRivienKoodit(koodi).first(), false};
            }
        }
    }
    if (automaattiviennit && !Automaattirivit(tili, mk, euro, jako.lisärivit))
        return jako;
    jako.hyväksytty = true;
    return jako;
}

}  // namespace zelvo
