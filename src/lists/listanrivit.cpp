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

namespace zelvo {

namespace {

constexpr int16_t TyyppiRaha = 5;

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

// The fields' columns of a format with its ";" and the rows as cells.
print::TableData taulukko(const QString& muoto, const QList<QStringList>& rivit)
{
    print::TableData data;
    data.columns = print::parseTableFormat(muoto.endsWith(u';') ? muoto.chopped(1) : muoto);
    for (const QStringList& rivi : rivit)
        data.rows.push_back(rivi);
    return data;
}

}  // namespace

ListanRivitulostus::ListanRivitulostus(const ListaAjo& ajo, const ListanAsettelu& asettelu)
    : ajo_(ajo), asettelu_(asettelu)
{
    for (const ListanKenttä& kenttä : ajo.kentät.kentät) {
        Kenttä tila;
        tila.summaliput = kenttä.summaliput;
        tila.eiSama = kenttä.eiSama;
        kentät_.append(tila);
    }
    summaoptioita_ = ajo.kentät.summakenttiä;
    if (ajo.kentät.tilastokenttä != 0)
        tilasto_.emplace(ajo);
}

void ListanRivitulostus::taulukkoTulosta(int16_t laji, const QString& muoto, const QList<QStringList>& rivit)
{
    Taulukkolaji = laji;
    VsPrinterTable(taulukko(muoto, rivit));
}

QString ListanRivitulostus::soluteksti(int n, jet::Recordset& tietueet, const QVariant& arvo, Currency& luku) const
{
    const ListanKenttä& kenttä = ajo_.kentät.kentät[n];
    const QString& o = kenttä.optiot;
    const int sarake = asettelu_.kentät[n].kyselysarake;
    QString teksti = arvo.toString();
    if (const QString osa = OptioArvo(QStringLiteral("ValitaanOsa"), o); !osa.isEmpty()) {
        const qsizetype kaksoispiste = osa.indexOf(u':');
        QString varasto = teksti;
        QString löydetty;
        ParametriKäsittele(osa.left(kaksoispiste), kaksoispiste < 0 ? QString() : osa.mid(kaksoispiste + 1), löydetty,
                           varasto, QStringLiteral("{Arvo}"));
        teksti = löydetty;
    }
    if (ajo_.määritys.kuntakäsittely != 0 &&
        tietueet.field(sarake).def.name.compare(QStringLiteral("KUNTAKOODI"), Qt::CaseInsensitive) == 0) {
        QString koodi;
        if (ArvoMuotoile(koodi, arvo, QStringLiteral("###0 ")) == 0) {
            teksti = koodi;
            if (ListanKuntaNimi)
                teksti += ListanKuntaNimi(arvo).trimmed();
        }
    }
    luku = tekstiLukuna(teksti);
    if (const double p = LukuAlusta(OptioArvo(QStringLiteral("Pyöristys"), o)); p != 0)
        luku = rahana(std::floor(luku.toDouble() * p + 0.5) / p);
    return teksti;
}

// The column's format: its Muoto, or the money format for a currency column.
QString ListanRivitulostus::muoto(int n, int16_t kyselytyyppi) const
{
    const QString oma = OptioArvo(QStringLiteral("Muoto"), ajo_.kentät.kentät[n].optiot);
    return oma.isEmpty() && kyselytyyppi == TyyppiRaha ? RahaMuoto : oma;
}

QString ListanRivitulostus::muotoiltu(int n, const QString& teksti, const QVariant& arvo, Currency luku,
                                      int16_t kyselytyyppi) const
{
    const QString& o = ajo_.kentät.kentät[n].optiot;
    QString tulos = teksti;
    if (const QString lista = OptioArvo(QStringLiteral("Arvolista"), o); !lista.isEmpty()) {
        const QString alkio = ListanAlkio(lista, QStringLiteral("/"), int(luku.toDouble()) + 1);
        if (!alkio.isEmpty())
            tulos = alkio;
    }
    if (const QString kuvio = muoto(n, kyselytyyppi); !kuvio.isEmpty())
        ArvoMuotoile(tulos, QVariant::fromValue(luku), kuvio);
    else if (ListanKenttienTietokantatyypit[size_t(n) + 1] == TyyppiPvm)
        ArvoMuotoile(tulos, arvo, PvmMuoto);
    return tulos;
}

void ListanRivitulostus::tietueTulosta(jet::Recordset& tietueet)
{
    if (!otsikkoTulostettu_) {
        skaalattuMuoto_ = SarakeleveydetSkaalaa(asettelu_.muoto, kerroin_);
        QString otsikot = asettelu_.otsikkorivi;
        otsikot.chop(1);
        taulukkoTulosta(4, skaalattuMuoto_, {otsikot.split(u'|')});
        otsikkoTulostettu_ = true;
        for (int i = 0; i < tietueet.fieldCount(); ++i)
            kyselytyypit_.append(int16_t(tietueet.field(i).def.type));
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
        PuolipisteetKaksoispisteiksi = -1;
        const QVariant arvo = KenttäArvo(tietueet, sarake.kyselysarake);
        Currency luku;
        QString teksti = soluteksti(n, tietueet, arvo, luku);
        Kenttä& tila = kentät_[n];
        if (tila.summaliput != 0) {
            tila.summa += luku;
            tila.viimeisin = luku;
        }
        if (n + 1 == ajo_.kentät.tilastokenttä)
            tilasto_->laske(luku.toDouble(), tietueet);
        const int16_t kyselytyyppi = kyselytyypit_.value(sarake.kyselysarake);
        teksti = muotoiltu(n, teksti, arvo, luku, kyselytyyppi);
        bool tyhjennetty = false;
        if (tila.eiSama) {
            if (teksti.trimmed() == tila.viimeksiTulostettu.trimmed()) {
                teksti.clear();
                tyhjennetty = true;
            } else if (OptioPäällä(QStringLiteral("Välisummakäsittely"), kentät[n].optiot)) {
                ryhmäVaihtuu = true;
            }
        }
        if (ajo_.määritys.nollanTulostus && teksti == QStringLiteral("0"))
            teksti = ajo_.määritys.nollanTulostusarvo;
        solut << teksti;
        if (tila.eiSama && !tyhjennetty)
            tila.viimeksiTulostettu = teksti;
        if (abc_[size_t(n)])
            solut << abc_[size_t(n)]->solut(luku, muoto(n, kyselytyyppi));
    }
    if (ryhmäVaihtuu) {
        summarivi(Summatapa::Välisumma);
        välisummatAlkaneet_ = true;
    }
    for (Kenttä& tila : kentät_)
        tila.välisumma += tila.viimeisin;
    taulukkoTulosta(5, skaalattuMuoto_, {solut});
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
        if (!summattu) {
            if (!sarake.otsikkokenttä)
                tyhjäLeveys += sarake.leveys;
            continue;
        }
        if (!sarake.taulukossa && !sarake.otsikkokenttä)
            continue;  // the one-time customer's number
        const QString& o = kentät[n].optiot;
        Currency arvo = tapa == Summatapa::Välisumma ? tila.välisumma : tila.summa;
        if (const QString kaava = OptioArvo(QStringLiteral("Prosentti"), o); !kaava.isEmpty())
            arvo = prosenttiArvo(kaava, tapa);
        QString teksti = LukuPerusmuoto(arvo);
        if (const QString kuvio = muoto(n, kyselytyypit_.value(sarake.kyselysarake)); !kuvio.isEmpty())
            ArvoMuotoile(teksti, QVariant::fromValue(arvo), kuvio);
        if (tyhjäLeveys > 0) {
            if (solut.isEmpty())
                alkaaTyhjällä = true;
            rivinMuoto += u'|' + QString::number(tyhjäLeveys);
            solut << QString();
            tyhjäLeveys = 0;
        }
        rivinMuoto += u'|' + sarake.kohdistus + QString::number(sarake.leveys);
        solut << teksti;
    }
    for (Kenttä& tila : kentät_)
        tila.välisumma = Currency();
    if (solut.isEmpty())
        return;
    if (tapa == Summatapa::Yhteissumma && alkaaTyhjällä)
        solut[0] = QStringLiteral("Yhteensä ") + LukuPerusmuoto(double(tietueita_)) + QStringLiteral(" kpl ");
    const QString skaalattu = SarakeleveydetSkaalaa(rivinMuoto.mid(1) + u';', kerroin_);
    taulukkoTulosta(6, skaalattu, {solut});
    if (tapa == Summatapa::Välisumma)
        taulukkoTulosta(5, skaalattu, {QStringList{QString()}});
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
