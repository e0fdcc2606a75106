// The report selection window's saved and previous selections: the choices as a stored
// selection's lines, applying such lines to the controls, saving, deleting and the default, and
// the view of the report's own query.

#include "reports/kptulrajaustila.h"

#include "reports/kptulrajaustila_apu.h"

#include "core/kysymykset.h"
#include "core/tekstit_jako.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "reports/rajausvalinnat.h"

#include <QRegularExpression>


namespace zelvo {

namespace {

using namespace tulrajaus;

// Turns the state of the controls into key=value lines and back, and keeps the lists of such
// texts. Saving puts a Nimitys line in front of what TulostusmäärityksetTalteen gives; choosing a
// saved or previous selection feeds its text to MäärityksetTulostusvalinnoiksiAseta, which acts
// through the same setters as the user. Changes to the saved list and its default only raise
// RajausvalinnatMuutettu, and rajausvalinnatTalleta must be called to write them. Previous
// selections are written at once. The last method builds a browse definition from the query parts
// in the request.
const QString Toiminto = QStringLiteral("Toiminto");
constexpr int TalletettujaEnintään = 30;
constexpr int EdellisiäEnintään = 10;

using R = Valintaruutu;

}  // namespace

// The order of the lines matters, because they are applied from top to bottom. Lists whose choice
// is stored as an index depend on their items keeping their order, while period kinds and the
// ValintalistaCombo choice are stored as text and survive reordering.
QString KpTulRajausTila::TulostusmäärityksetTalteen(int16_t nimetty) const
{
    QStringList rivit_;
    const auto lisää = [&rivit_](const QString& avain, const QString& arvo) { rivit_ << avain + u'=' + arvo; };
    lisää(QStringLiteral("Otsikko"), otsikko);
    lisää(QStringLiteral("Tulostusvalinta"), etumerkillä(tulostusvalinta));
    lisää(QStringLiteral("PaperinSuunta"), etumerkillä(tulostustapa));
    lisää(QStringLiteral("Tulostusjärjestys"), etumerkillä(järjestys.indeksi));
    // Both conditions are needed: a named selection leaves out the periods and the account choice
    // when the box is ticked, but a previous selection, saved with 0, keeps them regardless.
    if (!(nimetty == 1 && ruutu(R::EiAikavalintoja).arvo == 1)) {
        // The loop ends at the first hidden row, so a visible row after a hidden one would not be
        // stored.
        for (int d = 0; d < AikavalintarivejäEnintään && rivit[size_t(d)].näkyvä; ++d) {
            lisää(QStringLiteral("Aikavalinta") + QString::number(d), rivit[size_t(d)].laji.teksti());
            // The kind goes before the row's text, because choosing a kind replaces the text when
            // the selection is applied; in the opposite order the stored text would be lost.
            lisää(QStringLiteral("AikavalintaArvot") + QString::number(d), rivit[size_t(d)].arvot);
        }
        lisää(QStringLiteral("TilivalintaArvot0"), tilivalinta);
    }
    // EiAikavalintoja works as the end mark, so a new check box that is to be stored must come
    // before it in the enumeration.
    for (int r = 0; r < int(R::EiAikavalintoja); ++r)
        lisää(ValintaruutuKuvaus(Valintaruutu(r)).avain, etumerkillä(ruudut[size_t(r)].arvo));
    lisää(QStringLiteral("ValintalistaCombo"), valintalista.teksti());
    lisää(QStringLiteral("TulostustarkkuusCombo"), etumerkillä(tulostustarkkuus.indeksi));
    return rivit_.join(CrLf);
}

void KpTulRajausTila::MäärityksetTulostusvalinnoiksiAseta(const QString& määritys)
{
    QString lähde = määritys;
    QString nimi;
    // The loop ends when the source text is empty, so it relies on SeuraavaRivi taking the line it
    // returns off the source.
    while (!lähde.isEmpty()) {
        QString rivi;
        SeuraavaRivi(rivi, lähde);
        // The split is at the first equals sign, so a value may itself contain one. A line without
        // the sign counts as a key with an empty value.
        const qsizetype erotin = rivi.indexOf(u'=');
        const QString avain = erotin < 0 ? rivi : rivi.left(erotin);
        const QString teksti = erotin < 0 ? QString() : rivi.mid(erotin + 1);
        // The number is worked out for text values too, but only the numeric branches use it.
        // Clamping keeps a huge value from overflowing: 100000 becomes 32767 and then fails the
        // range checks.
        const int luku = kokonaisluvuksi(LukuAlusta(teksti));
        const auto sisällä = [luku](int alin, int ylin) { return luku >= alin && luku <= ylin; };
        bool kelpaa = true;
        if (avain.startsWith(QStringLiteral("Aikavalinta"))) {
            // The last character is the row number and the rest the key word: "AikavalintaArvot2"
            // gives row 2 and "AikavalintaArvot". A row that the present report does not have is
            // refused with the warning below.
            const int d = avain.right(1).toInt(&kelpaa);
            const QString sana = avain.left(avain.size() - 1);
            kelpaa = kelpaa && d >= 0 && d < AikavalintarivienLkm && (sana == u"Aikavalinta" || sana == u"AikavalintaArvot");
            if (kelpaa && sana == u"Aikavalinta") {
                const int indeksi = rivit[size_t(d)].laji.etsi(teksti);
                // A kind that is not offered now is passed over without a warning, and the row
                // keeps the kind it had.
                if (indeksi >= 0)
                    aikavalintaValitse(d, indeksi);
            } else if (kelpaa) {
                aikavalintaArvotAseta(d, teksti);
            }
        } else if (avain == u"Nimitys") {
            nimi = teksti;
        } else if (avain == u"Otsikko") {
            otsikko = teksti;
        } else if (avain == u"Tulostusvalinta") {
            if ((kelpaa = sisällä(0, 5)))
                tulostusvalintaAseta(luku);
        } else if (avain == u"PaperinSuunta") {
            if ((kelpaa = sisällä(0, 1)))
                tulostustapaAseta(luku);
        } else if (avain == u"Tulostusjärjestys") {
            // -1 is accepted because it is stored when nothing is chosen; with an empty list it is
            // the only value that passes.
            if ((kelpaa = sisällä(-1, int(järjestys.kohdat.size()) - 1)))
                järjestysValitse(luku);
        } else if (avain == u"TulostustarkkuusCombo") {
            if ((kelpaa = sisällä(-1, int(tulostustarkkuus.kohdat.size()) - 1)))
                tulostustarkkuusValitse(luku);
        } else if (avain == u"ValintalistaCombo") {
            const int indeksi = valintalista.etsi(teksti);
            if (indeksi >= 0)
                valintalistaValitse(indeksi);
        } else if (avain == u"TilivalintaArvot0") {
            tilivalinta = teksti;
        } else {
            // An unknown key runs the search to EiAikavalintoja, which fails the test after the
            // loop and brings the warning.
            int ruutu_ = 0;
            while (ruutu_ < int(R::EiAikavalintoja) && ValintaruutuKuvaus(Valintaruutu(ruutu_)).avain != avain)
                ++ruutu_;
            kelpaa = ruutu_ < int(R::EiAikavalintoja) && sisällä(0, 2);
            if (kelpaa)
                ruutuAseta(Valintaruutu(ruutu_), int16_t(luku));
        }
        // A bad line is reported by its key and skipped; the lines after it are still applied.
        if (!kelpaa)
            ViestiHuutomerkki(QStringLiteral("Määritys '") + avain + QStringLiteral("' on virheellinen"));
    }
    if (!nimi.isEmpty())
        huomauta(QStringLiteral("Asetettu määritellyt tulostusvalinnat: ") + nimi);
}

// An index outside the list is remembered as the choice but leaves the controls untouched.
void KpTulRajausTila::talletettuValitse(int indeksi)
{
    talletettuValittu = indeksi;
    if (indeksi >= 0 && indeksi < talletetut.size())
        MäärityksetTulostusvalinnoiksiAseta(talletetut[indeksi]);
}

void KpTulRajausTila::edellinenValitse(int indeksi)
{
    edellinenValittu = indeksi;
    if (indeksi >= 0 && indeksi < edelliset.size())
        MäärityksetTulostusvalinnoiksiAseta(edelliset[indeksi]);
}

void KpTulRajausTila::valinnatTalleta()
{
    if (talletetut.size() >= TalletettujaEnintään) {
        ViestiStop(QStringLiteral("Määriteltyjä tulostusrajauksia voi olla yhtessä listassa max. 30"));
        return;
    }
    // The question window works through shared variables: the title, text, default and field
    // limits are set before it is shown, and the answer and the cancel mark are read after it
    // closes.
    KysymysOtsikko = QStringLiteral("Rajausvalinnan määritys");
    KysymysTeksti = QStringLiteral("Millä nimellä/selityksellä rajausvalinta tallennetaan?");
    KysymysOletus = talletettuValittu >= 0 && talletettuValittu < talletetut.size()
                        ? RajausvalinnanNimi(talletetut[talletettuValittu])
                        : QString();
    KenttäTyyppi = 0;
    KenttäPituus = 40;
    KysymysruutuNäytä(0);
    const QString vastaus = KysymysVastaus;
    if (KysymysPeruttu != 0 || vastaus.isEmpty()) {
        huomauta(QStringLiteral("Rajausvalintaa ei tallennettu"));
        return;
    }
    int paikka = -1;
    // Names are compared without regard to case, so saving "kuukausi" replaces an existing
    // "Kuukausi" and takes the new spelling.
    for (int i = 0; i < talletetut.size() && paikka < 0; ++i) {
        if (RajausvalinnanNimi(talletetut[i]).compare(vastaus, Qt::CaseInsensitive) == 0)
            paikka = i;
    }
    const QString valinta = QStringLiteral("Nimitys=") + vastaus + CrLf + TulostusmäärityksetTalteen(1);
    if (paikka >= 0) {
        talletetut[paikka] = valinta;
    } else {
        talletetut.append(valinta);
        // A new selection becomes the chosen one, which also applies it to the controls; a
        // replaced one keeps its place, and the chosen index does not move.
        talletettuValitse(int(talletetut.size()) - 1);
    }
    RajausvalinnatMuutettu = true;
}

// Unlike saving, this needs the name exactly, case included, and removes the first match after the
// user agrees.
void KpTulRajausTila::rajausvalintaPoista(const QString& nimi)
{
    for (int i = 0; i < talletetut.size(); ++i) {
        if (RajausvalinnanNimi(talletetut[i]) != nimi)
            continue;
        if (KysymysKylläEi(QStringLiteral("Poistetaanko rajausvalinta: ") + nimi, 1) == 0) {
            huomauta(QStringLiteral("Rajausvalintaa ei poistettu"));
            return;
        }
        talletetut.removeAt(i);
        // The chosen index follows its selection when an earlier one goes: with 3 chosen, deleting
        // 1 makes it 2. Deleting the chosen one leaves none chosen.
        if (talletettuValittu == i)
            talletettuValittu = -1;
        else if (talletettuValittu > i)
            --talletettuValittu;
        huomauta(QStringLiteral("Poistettu määritelty rajausvalinta: ") + nimi);
        RajausvalinnatMuutettu = true;
        return;
    }
}

void KpTulRajausTila::oletusAseta(const QString& nimi)
{
    OletusRajausvalinta = nimi;
    RajausvalinnatMuutettu = true;
    huomauta(QStringLiteral("Asetettu rajausvalinta oletukseksi: ") + nimi);
}

void KpTulRajausTila::oletusPoista()
{
    OletusRajausvalinta.clear();
    RajausvalinnatMuutettu = true;
    huomauta(QStringLiteral("Jatkossa ei käytetä oletusrajausvalintaa"));
}

void KpTulRajausTila::rajausvalinnatTalleta()
{
    if (!RajausvalinnatMuutettu)
        return;
    RajausvalinnatMuutettu = false;
    TulostusrajauksetAseta(määritysfile(), {{MääritellytRajausvalinnat, RajausvalinnatYhdistä(talletetut)},
                                            {MääritellytRajausvalinnatOletusvalinta, OletusRajausvalinta}});
}

void KpTulRajausTila::edellisetTalleta(const QString& aikaleima)
{
    QString nimi = aikaleima;
    // The name takes row texts up to the first blank one: with rows "A", "" and "B" only "A" is
    // added after the time stamp.
    for (const Aikavalintarivi& rivi : rivit) {
        if (rivi.arvot.trimmed().isEmpty())
            break;
        nimi += QStringLiteral(", ") + rivi.arvot.trimmed();
    }
    QStringList valinnat{QStringLiteral("Nimitys=") + nimi + CrLf + TulostusmäärityksetTalteen(0)};
    for (const QString& edellinen : edelliset) {
        // The new selection is already in the list, so at most nine older ones follow it and the
        // oldest drop out.
        if (valinnat.size() >= EdellisiäEnintään)
            break;
        if (!edellinen.isEmpty())
            valinnat << edellinen;
    }
    TulostusrajauksetAseta(määritysfile(), {{EdellisetRajausvalinnat, RajausvalinnatYhdistä(valinnat)}});
}

QString KpTulRajausTila::näkymänMääritys() const
{
    QString järjestysosa = arvo(RajausParametrit, Toiminto, QStringLiteral("TulJärjestys"));
    // The sort part is wanted without its keywords, in whatever case they are written: "Order By
    // Pvm" becomes "Pvm" once trimmed.
    järjestysosa.remove(QRegularExpression(QStringLiteral("order by"), QRegularExpression::CaseInsensitiveOption));
    // The condition loses its first seven characters whatever they are, so TulEhto has to begin
    // with a lead-in of exactly that length.
    const QString osat[][2] = {
        {QStringLiteral("Otsikko"), QStringLiteral("Tulostusrajauksen näkymä")},
        {QStringLiteral("Kentät"), arvo(RajausParametrit, Toiminto, QStringLiteral("TulKentät"))},
        {QStringLiteral("Lajittelu"), järjestysosa.trimmed()},
        {QStringLiteral("Filtteri"), arvo(RajausParametrit, Toiminto, QStringLiteral("TulEhto")).mid(7)},
        {QStringLiteral("Taulut"), arvo(RajausParametrit, Toiminto, QStringLiteral("TulTaulu"))},
        {QStringLiteral("Relaatio"), arvo(RajausParametrit, Toiminto, QStringLiteral("TulRyhmittely"))},
        {QStringLiteral("Paluukentät"), QString()},
        {QStringLiteral("Yksilöintinimi"), QStringLiteral("TulRajausform")},
        {QStringLiteral("LukittavatSarakkeet"), QString()},
    };
    QString määritys;
    for (const auto& [avain, arvo_] : osat)
        aseta(määritys, QStringLiteral("Selruutu"), avain, arvo_);
    return määritys;
}

}  // namespace zelvo
