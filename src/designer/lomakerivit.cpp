#include "designer/lomakerivit.h"

#include "core/luvut.h"
#include "core/optiolista.h"
#include "core/virhe.h"
#include "database/kaava.h"
#include "database/kenttamaaritykset.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "designer/lomakemaaritys.h"
#include "designer/lomakeoptiot.h"
#include "platform/jet/Currency.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zelvo {

namespace {

constexpr double TwipsiäMillissä = 56.7;
constexpr int16_t OletusYlälaita = 100;
constexpr int16_t TyyppiRaha = 5;
constexpr int16_t TyyppiTeksti = 10;

// One row field: a column of the table.
struct Sarake {
    const LomakeKenttä* kenttä = nullptr;
    QString nimi;
    QString muoto;
    int16_t tyyppi = 0;
    bool summa = false;
    // The column's total: money summed exactly, other numbers as reals.
    Currency raha;
    double luvut = 0;
    bool muitaLukuja = false;

    void lisää(const QVariant& arvo)
    {
        if (arvo.metaType() == QMetaType::fromType<Currency>()) {
            raha += arvo.value<Currency>();
        } else {
            luvut += arvo.toDouble();
            muitaLukuja = true;
        }
    }
    QVariant yhteensä() const
    {
        return muitaLukuja ? QVariant(luvut + raha.toDouble()) : QVariant::fromValue(raha);
    }
};

int twipseinä(double millit) { return int(std::lround(millit * TwipsiäMillissä)); }

// The field of a row field's text "Taulu.Kenttä" (or "Kenttä"), without brackets.
QString kentänNimi(const QString& teksti)
{
    const qsizetype piste = teksti.indexOf(QLatin1Char('.'));
    QString nimi = piste >= 0 ? teksti.mid(piste + 1) : teksti;
    return nimi.remove(QLatin1Char('[')).remove(QLatin1Char(']')).trimmed();
}

// The row fields sorted by their left edge.
QList<Sarake> sarakkeet(const QString& taulu)
{
    QList<Sarake> tulos;
    for (int i = 0; i <= LomakeKenttäLkm(); ++i) {
        const LomakeKenttä& kenttä = LomakeKentät[i];
        if (kenttä.laji != LajiRivikenttä || kenttä.teksti.trimmed().isEmpty())
            continue;
        Sarake sarake;
        sarake.kenttä = &kenttä;
        sarake.nimi = kentänNimi(kenttä.teksti);
        sarake.tyyppi = int16_t(KenttämääritysHae(taulu, QStringLiteral("TYPE"), sarake.nimi).toInt());
        sarake.muoto = OptioArvo(QStringLiteral("Muoto"), kenttä.optiot);
        if (sarake.muoto == u"MK" || (sarake.muoto.isEmpty() && sarake.tyyppi == TyyppiRaha))
            sarake.muoto = SummaMuoto;
        sarake.summa = LomakeoptioPäällä(QStringLiteral("SarakeYhteensä"), kenttä.optiot);
        tulos.append(sarake);
    }
    std::stable_sort(tulos.begin(), tulos.end(),
                     [](const Sarake& a, const Sarake& b) { return a.kenttä->xkoord < b.kenttä->xkoord; });
    return tulos;
}

QString arvoteksti(const QVariant& arvo, const QString& muoto)
{
    if (arvo.isNull())
        return QString();
    if (!muoto.isEmpty() && OnNumero(arvo)) {
        QString muotoiltu;
        if (ArvoMuotoile(muotoiltu, arvo, muoto) == 0)
            return muotoiltu.trimmed();
    }
    const QVariant luettu = KenttäArvo(arvo);
    if (luettu.typeId() == QMetaType::QDateTime)
        return luettu.toDateTime().date().toString(QStringLiteral("d.M.yyyy"));
    return luettu.toString().trimmed();
}

// The columns: before each row field a spacer from the previous column's right edge, so that the
// field's column stands where a text of the field's place would.
std::vector<print::TableColumn> sarakemuoto(const QList<Sarake>& sarakkeet)
{
    std::vector<print::TableColumn> muoto;
    double oikea = TulostusPinta().margins.left;
    for (const Sarake& sarake : sarakkeet) {
        const double vasen = twipseinä(sarake.kenttä->xkoord) + TulostusVaakasiirto;
        const double väli = vasen - oikea;
        muoto.push_back({muoto.empty() ? std::max(väli, 1.0) : väli, print::CellAlignment::Left, QString()});
        const double leveys = twipseinä(sarake.kenttä->leveys);
        muoto.push_back({leveys, sarake.tyyppi >= TyyppiTeksti ? print::CellAlignment::Left : print::CellAlignment::Right,
                         QString()});
        oikea = vasen + leveys;
    }
    return muoto;
}

// The row area's top and lower edge in millimetres; the lower edge 0 when the form sets none (the
// rows then run to the page's bottom).
struct Alue {
    int16_t ylä = OletusYlälaita;
    int alaraja = 0;
};

Alue rivialue()
{
    for (int i = 0; i <= LomakeKenttäLkm(); ++i) {
        const LomakeKenttä& kenttä = LomakeKentät[i];
        if (kenttä.laji == LajiRivialue && kenttä.ykoord > 0)
            return {kenttä.ykoord, kenttä.korkeus > 0 ? kenttä.ykoord + kenttä.korkeus : 0};
    }
    return {};
}

// While the rows print, the page's bottom is the area's lower edge, and a page that the rows
// start prints the page's fields and the heading line at the area's top before its rows. The
// surface's margins and page handler are given back at the end.
class Alueensivut {
public:
    Alueensivut(const Alue& alue, const print::TableData& otsikko, const std::function<void()>& sivunKentät)
        : pinta_(TulostusPinta()), reunat_(pinta_.margins), käsittelijä_(pinta_.pageStarted)
    {
        const double ylä = twipseinä(alue.ylä) + TulostusPystysiirto;
        if (alue.alaraja > 0)
            pinta_.margins.bottom = std::max(reunat_.bottom, pinta_.pageHeight() - twipseinä(alue.alaraja) - TulostusPystysiirto);
        pinta_.pageStarted = [this, ylä, otsikko, sivunKentät] {
            if (käsittelijä_)
                käsittelijä_();
            sivunKentät();
            pinta_.currentY = ylä;
            if (!otsikko.rows.empty() && VsPrinterTable(otsikko) != 0)
                virhe_ = true;
        };
    }
    ~Alueensivut()
    {
        pinta_.margins = reunat_;
        pinta_.pageStarted = käsittelijä_;
    }
    Alueensivut(const Alueensivut&) = delete;
    Alueensivut& operator=(const Alueensivut&) = delete;
    bool virhe() const { return virhe_; }

private:
    print::PrintSurface& pinta_;
    const print::Margins reunat_;
    const std::function<void()> käsittelijä_;
    bool virhe_ = false;
};

}  // namespace

bool RivialueTulosta(const Rivilähde& lähde, const QVariant& linkkiarvo, const std::function<void()>& sivunKentät)
{
    QList<Sarake> kaikki = sarakkeet(lähde.taulu);
    if (kaikki.isEmpty())
        return true;
    std::unique_ptr<jet::Recordset> rivit = Tietokanta->openRecordset(
        QStringLiteral("Select * From ") + lähde.taulu + QStringLiteral(" where ") + lähde.linkki + QStringLiteral("=?"),
        QVariantList{linkkiarvo});
    if (!rivit) {
        MoottorinVirheAseta();
        return false;
    }
    print::TableData taulukko;
    taulukko.columns = sarakemuoto(kaikki);
    QStringList otsikot;
    for (const Sarake& sarake : kaikki)
        otsikot << QString() << OptioArvo(QStringLiteral("Otsikko"), sarake.kenttä->optiot);
    print::TableData otsikkorivi;
    if (!otsikot.join(QString()).trimmed().isEmpty()) {
        taulukko.rows.push_back(otsikot);
        otsikkorivi = {taulukko.columns, {otsikot}};
    } else {
        Taulukkolaji |= 1;
    }
    for (; rivit->hasCurrentRecord(); rivit->moveNext()) {
        QStringList rivi;
        for (Sarake& sarake : kaikki) {
            const std::optional<QVariant> luettu = rivit->value(sarake.nimi);
            if (!luettu) {
                VirheAseta(3265, QStringLiteral("Rivitaulussa ") + lähde.taulu + QStringLiteral(" ei ole kenttää ") + sarake.nimi);
                return false;
            }
            const QVariant& arvo = *luettu;
            if (sarake.summa && OnNumero(arvo))
                sarake.lisää(arvo);
            rivi << QString() << arvoteksti(arvo, sarake.muoto);
        }
        taulukko.rows.push_back(rivi);
    }
    if (std::any_of(kaikki.begin(), kaikki.end(), [](const Sarake& s) { return s.summa; })) {
        QStringList summat;
        for (const Sarake& sarake : kaikki)
            summat << QString() << (sarake.summa ? arvoteksti(sarake.yhteensä(), sarake.muoto) : QString());
        taulukko.rows.push_back(summat);
    }
    if (taulukko.rows.empty())
        return true;
    // Row field n is the table's column 2n (columns from 1, each after its spacer).
    for (int n = 0; n < kaikki.size(); ++n)
        VsPrinterTableAtribuutit(int16_t(2 * n + 2), kaikki[n].kenttä->optiot);
    Alue alue = rivialue();
    // An area too low for its heading and one line of a row holds no row: the rows then run to
    // the page's bottom.
    const double rivinKorkeus = TulostusPinta().measureText(QStringLiteral("Åg")).height();
    const int rivejäVähintään = otsikkorivi.rows.empty() ? 1 : 2;
    if (alue.alaraja > 0 && twipseinä(alue.alaraja - alue.ylä) < rivejäVähintään * rivinKorkeus)
        alue.alaraja = 0;
    TulostusPinta().currentY = twipseinä(alue.ylä) + TulostusPystysiirto;
    int16_t tulos = 0;
    bool sivunVirhe = false;
    {
        const Alueensivut sivut(alue, otsikkorivi, sivunKentät);
        // A row is printed whole on one page with its amounts: one that does not fit the rest of
        // the area starts the next page, one taller than the whole area is cut there.
        print::TableOptions valinnat;
        valinnat.rowsWhole = true;
        valinnat.headingRows = otsikkorivi.rows.empty() ? 0 : 1;
        tulos = VsPrinterTable(std::move(taulukko), valinnat);
        sivunVirhe = sivut.virhe();
    }
    SarakeattribuutitTyhjennä();
    if (sivunVirhe)
        return false;
    if (tulos != 0) {
        VirheAseta(482, QStringLiteral("Rivialueen tulostus epäonnistui"));
        return false;
    }
    return true;
}

}  // namespace zelvo
