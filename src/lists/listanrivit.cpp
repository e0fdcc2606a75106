#include "lists/listanrivit.h"

#include "lists/listaajo.h"
#include "lists/listankentat.h"
#include "lists/listavirhe.h"
#include "lists/rajausrivit.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/tekstit_listat.h"
#include "database/kaava.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostusapu.h"

#include <cmath>
#include <limits>

namespace zelvo {

namespace {

Currency rahana(double luku)
{
    const std::optional<Currency> raha = Currency::fromDouble(luku);
    if (!raha)
        ListaVirheNosta(YlivuotoVirhe);
    return *raha;
}

// The value text read as a number: exact for the plain and decimal-comma forms, else as the
// number it begins with; 0 when it holds none.
Currency tekstiLukuna(const QString& teksti)
{
    if (const std::optional<Currency> tarkka = Currency::fromText(teksti.trimmed()))
        return *tarkka;
    return rahana(LukuTyypille(teksti, 0));
}

// Money and whole numbers as the exact number they hold; nothing for any other value.
std::optional<Currency> tarkkaLuku(const QVariant& arvo)
{
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>();
    switch (arvo.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::UChar: case QMetaType::SChar: {
        constexpr qint64 suurin = std::numeric_limits<int64_t>::max() / Currency::Scale;
        const qint64 luku = arvo.toLongLong();
        if (luku > suurin || luku < -suurin)
            return std::nullopt;
        return Currency::fromInteger(luku);
    }
    default:
        return std::nullopt;
    }
}

// The columns of a format with its ";".
std::vector<print::TableColumn> sarakkeet(const QString& muoto)
{
    return print::parseTableFormat(muoto.endsWith(u';') ? muoto.chopped(1) : muoto);
}

}  // namespace

ListanRivitulostus::ListanRivitulostus(const ListaAjo& ajo, const ListanAsettelu& asettelu)
    : ajo_(ajo), asettelu_(asettelu)
{
    for (qsizetype i = 0; i < ajo.kentät.kentät.size(); ++i) {
        const ListanKenttä& kenttä = ajo.kentät.kentät[i];
        const QString& o = kenttä.optiot;
        Kenttä tila;
        const QString osa = OptioArvo(QStringLiteral("ValitaanOsa"), o);
        tila.valitaanOsa = !osa.isEmpty();
        const qsizetype kaksoispiste = osa.indexOf(u':');
        tila.osanOsio = osa.left(kaksoispiste);
        tila.osanAvain = kaksoispiste < 0 ? QString() : osa.mid(kaksoispiste + 1);
        tila.pyöristys = LukuAlusta(OptioArvo(QStringLiteral("Pyöristys"), o));
        tila.arvolista = OptioArvo(QStringLiteral("Arvolista"), o);
        tila.kuvio = OptioArvo(QStringLiteral("Muoto"), o);
        tila.päivämäärä = ListanKenttienTietokantatyypit[size_t(i) + 1] == TyyppiPvm;
        tila.välisummakäsittely = OptioPäällä(QStringLiteral("Välisummakäsittely"), o);
        tila.prosentti = OptioArvo(QStringLiteral("Prosentti"), o);
        tila.summaliput = kenttä.summaliput;
        tila.eiSama = kenttä.eiSama;
        kentät_.append(tila);
    }
    summaoptioita_ = ajo.kentät.summakenttiä;
    if (ajo.kentät.tilastokenttä != 0)
        tilasto_.emplace(ajo);
    if (HotellilistaOnko(ajo.kentät))
        hotellitaulukko_.emplace();
}

void ListanRivitulostus::taulukkoTulosta(int16_t laji, const std::vector<print::TableColumn>& sarakkeet,
                                         QStringList rivi)
{
    print::TableData taulukko;
    taulukko.columns = sarakkeet;
    taulukko.rows.push_back(std::move(rivi));
    Taulukkolaji = laji;
    VsPrinterTable(std::move(taulukko));
}

// What the query's columns tell of the fields: the money format of a currency column without its
// own, and the municipality code column.
void ListanRivitulostus::kyselynSarakkeet(jet::Recordset& tietueet)
{
    for (qsizetype n = 0; n < kentät_.size(); ++n) {
        const int sarake = asettelu_.kentät[n].kyselysarake;
        if (sarake < 0)
            continue;
        const jet::FieldDef& kenttä = tietueet.field(sarake).def;
        Kenttä& tila = kentät_[n];
        if (tila.kuvio.isEmpty() && kenttä.type == jet::DataType::Currency)
            tila.kuvio = RahaMuoto;
        tila.kuntakoodi = ajo_.määritys.kuntakäsittely != 0 &&
                          kenttä.name.compare(QStringLiteral("KUNTAKOODI"), Qt::CaseInsensitive) == 0;
    }
}

QString ListanRivitulostus::soluteksti(const Kenttä& kenttä, jet::Recordset& tietueet, int sarake, QVariant& arvo,
                                      Currency& luku) const
{
    const std::optional<QVariant> luettu = tietueet.value(sarake);
    if (luettu && !kenttä.valitaanOsa && !kenttä.kuntakoodi) {
        // Read as held: the number is exact, and the text is made only where the cell shows it.
        if (const std::optional<Currency> tarkka = tarkkaLuku(*luettu)) {
            arvo = *luettu;
            luku = pyöristetty(kenttä, *tarkka);
            return kenttä.kuvio.isEmpty() ? KenttäArvo(*luettu).toString() : QString();
        }
    }
    PuolipisteetKaksoispisteiksi = -1;
    arvo = luettu ? KenttäArvo(*luettu) : KenttäArvo(tietueet, sarake);
    QString teksti = arvo.toString();
    if (kenttä.valitaanOsa) {
        QString varasto = teksti;
        QString löydetty;
        ParametriKäsittele(kenttä.osanOsio, kenttä.osanAvain, löydetty, varasto, QStringLiteral("{Arvo}"));
        teksti = löydetty;
    }
    if (kenttä.kuntakoodi) {
        QString koodi;
        if (ArvoMuotoile(koodi, arvo, QStringLiteral("###0 ")) == 0) {
            teksti = koodi;
            if (ListanKuntaNimi)
                teksti += ListanKuntaNimi(arvo).trimmed();
        }
    }
    luku = pyöristetty(kenttä, tekstiLukuna(teksti));
    return teksti;
}

Currency ListanRivitulostus::pyöristetty(const Kenttä& kenttä, Currency luku)
{
    if (const double p = kenttä.pyöristys; p != 0)
        return rahana(std::floor(luku.toDouble() * p + 0.5) / p);
    return luku;
}

QString ListanRivitulostus::muotoiltu(const Kenttä& kenttä, const QString& teksti, const QVariant& arvo,
                                      Currency luku) const
{
    QString tulos = teksti;
    if (!kenttä.arvolista.isEmpty()) {
        const QString alkio = ListanAlkio(kenttä.arvolista, QStringLiteral("/"), int(luku.toDouble()) + 1);
        if (!alkio.isEmpty())
            tulos = alkio;
    }
    if (!kenttä.kuvio.isEmpty())
        ArvoMuotoile(tulos, QVariant::fromValue(luku), kenttä.kuvio);
    else if (kenttä.päivämäärä)
        ArvoMuotoile(tulos, arvo, PvmMuoto);
    return tulos;
}

void ListanRivitulostus::tietueTulosta(jet::Recordset& tietueet)
{
    if (!otsikkoTulostettu_) {
        rivinSarakkeet_ = sarakkeet(SarakeleveydetSkaalaa(asettelu_.muoto, kerroin_));
        QString otsikot = asettelu_.otsikkorivi;
        otsikot.chop(1);
        if (!hotellitaulukko_)
            taulukkoTulosta(4, rivinSarakkeet_, otsikot.split(u'|'));
        otsikkoTulostettu_ = true;
        kyselynSarakkeet(tietueet);
        for (const ListanSarake& sarake : asettelu_.kentät) {
            abc_.push_back(sarake.abc ? std::make_unique<ListanAbc>(ajo_, tietueet.field(sarake.kyselysarake).def.name)
                                      : nullptr);
        }
    }
    const QList<ListanKenttä>& kentät = ajo_.kentät.kentät;
    QStringList solut;
    bool ryhmäVaihtuu = false;
    for (int n = 0; n < kentät.size(); ++n) {
        const ListanSarake& sarake = asettelu_.kentät[n];
        if (sarake.kyselysarake < 0 || !sarake.taulukossa)
            continue;
        Kenttä& tila = kentät_[n];
        QVariant arvo;
        Currency luku;
        QString teksti = soluteksti(tila, tietueet, sarake.kyselysarake, arvo, luku);
        if (tila.summaliput != 0) {
            tila.summa += luku;
            tila.viimeisin = luku;
        }
        if (n + 1 == ajo_.kentät.tilastokenttä)
            tilasto_->laske(luku.toDouble(), tietueet);
        teksti = muotoiltu(tila, teksti, arvo, luku);
        bool tyhjennetty = false;
        if (tila.eiSama) {
            if (teksti.trimmed() == tila.viimeksiTulostettu.trimmed()) {
                teksti.clear();
                tyhjennetty = true;
            } else if (tila.välisummakäsittely) {
                ryhmäVaihtuu = true;
            }
        }
        if (ajo_.määritys.nollanTulostus && teksti == QStringLiteral("0"))
            teksti = ajo_.määritys.nollanTulostusarvo;
        solut << teksti;
        if (tila.eiSama && !tyhjennetty)
            tila.viimeksiTulostettu = teksti;
        if (abc_[size_t(n)])
            solut << abc_[size_t(n)]->solut(luku, tila.kuvio);
    }
    if (ryhmäVaihtuu) {
        summarivi(Summatapa::Välisumma);
        välisummatAlkaneet_ = true;
    }
    for (Kenttä& tila : kentät_)
        tila.välisumma += tila.viimeisin;
    if (hotellitaulukko_)
        hotellitaulukko_->lisää(std::move(solut));
    else
        taulukkoTulosta(5, rivinSarakkeet_, std::move(solut));
    ++tietueita_;
}

Currency ListanRivitulostus::prosenttiArvo(const QString& kaava, Summatapa tapa) const
{
    QString laskettava;
    for (qsizetype i = 0; i < kaava.size(); ++i) {
        if (kaava[i] != u'#') {
            laskettava += kaava[i];
            continue;
        }
        qsizetype loppu = i + 1;
        while (loppu < kaava.size() && kaava[loppu].isDigit())
            ++loppu;
        const int j = kaava.mid(i + 1, loppu - i - 1).toInt();
        if (j < 1 || j > kentät_.size())
            ListaVirheNosta(IndeksiVirhe);
        const Kenttä& kenttä = kentät_[j - 1];
        laskettava += LukuTekstiksiPilkulla((tapa == Summatapa::Välisumma ? kenttä.välisumma : kenttä.summa).toDouble());
        i = loppu - 1;
    }
    return tekstiLukuna(KaavaLaske(laskettava, QString()));
}

void ListanRivitulostus::summarivi(Summatapa tapa)
{
    if (hotellitaulukko_)
        hotellitaulukko_->tulosta();
    if (summaoptioita_ == 0 || tietueita_ < 1)
        return;
    const QList<ListanKenttä>& kentät = ajo_.kentät.kentät;
    QString rivinMuoto;
    QStringList solut;
    bool alkaaTyhjällä = false;
    int tyhjäLeveys = 0;
    for (int n = 0; n < kentät.size(); ++n) {
        const ListanSarake& sarake = asettelu_.kentät[n];
        if (sarake.kyselysarake < 0)
            continue;
        const Kenttä& tila = kentät_[n];
        const bool summattu = (tila.summaliput & YhteissummaLippu) != 0 ||
                              (tapa == Summatapa::Välisumma && (tila.summaliput & VälisummaLippu) != 0);
        // The ABC cells of the data rows stand blank in a total row, so that the columns after
        // them stay under their headings.
        const int abcLeveys = sarake.abc ? ListanAbcLeveys : 0;
        if (!summattu) {
            if (!sarake.otsikkokenttä)
                tyhjäLeveys += sarake.leveys + abcLeveys;
            continue;
        }
        if (!sarake.taulukossa && !sarake.otsikkokenttä)
            continue;  // the one-time customer's number
        Currency arvo = tapa == Summatapa::Välisumma ? tila.välisumma : tila.summa;
        if (!tila.prosentti.isEmpty())
            arvo = prosenttiArvo(tila.prosentti, tapa);
        QString teksti = LukuPerusmuoto(arvo);
        if (!tila.kuvio.isEmpty())
            ArvoMuotoile(teksti, QVariant::fromValue(arvo), tila.kuvio);
        if (tyhjäLeveys > 0) {
            if (solut.isEmpty())
                alkaaTyhjällä = true;
            rivinMuoto += u'|' + QString::number(tyhjäLeveys);
            solut << QString();
            tyhjäLeveys = 0;
        }
        rivinMuoto += u'|' + sarake.kohdistus + QString::number(sarake.leveys);
        solut << teksti;
        tyhjäLeveys += abcLeveys;
    }
    for (Kenttä& tila : kentät_)
        tila.välisumma = Currency();
    if (solut.isEmpty())
        return;
    if (tapa == Summatapa::Yhteissumma && alkaaTyhjällä)
        solut[0] = QStringLiteral("Yhteensä ") + LukuPerusmuoto(double(tietueita_)) + QStringLiteral(" kpl ");
    const std::vector<print::TableColumn> summasarakkeet =
        sarakkeet(SarakeleveydetSkaalaa(rivinMuoto.mid(1) + u';', kerroin_));
    taulukkoTulosta(6, summasarakkeet, solut);
    if (tapa == Summatapa::Välisumma)
        taulukkoTulosta(5, summasarakkeet, QStringList{QString()});
}

void ListanRivitulostus::loppuTulosta(jet::Recordset& tietueet)
{
    if (välisummatAlkaneet_)
        summarivi(Summatapa::Välisumma);
    summarivi(Summatapa::Yhteissumma);
    if (tilasto_ && tietueita_ > 0)
        tilasto_->tulosta(tietueet);
}

}  // namespace zelvo
