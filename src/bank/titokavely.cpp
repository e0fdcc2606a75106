#include "bank/titokavely.h"

#include "bank/titokentat.h"
#include "bank/titolisatieto.h"
#include "bank/titoteksti.h"

namespace zelvo {

namespace {


class Kävelijä {
public:
    Kävelijä(const QString& teksti, TitoKuuntelija& kuuntelija) : teksti_(teksti), kuuntelija_(kuuntelija) {}

    TitoKävely käy(const TitoEdistyminen& edistyminen)
    {
        qsizetype alku = 0;
        while (alku < teksti_.size()) {
            const TitoTiliotteenRaja raja = TitoTiliotteenRajaa(teksti_, alku);
            if (edistyminen)
                edistyminen(static_cast<int>(raja.seuraava * 80 / teksti_.size() + 15));
            if (!tiliotteenTietueet(alku, raja.loppu))
                break;
            alku = raja.seuraava;
        }
        return tulos_;
    }

private:
    // False when the walk ends here: at "EOF" or at a record that stops it.
    bool tiliotteenTietueet(qsizetype alku, qsizetype loppu)
    {
        alku_ = alku;
        qsizetype paikka = alku;
        while (paikka < loppu) {
            const QStringView loput = QStringView(teksti_).mid(paikka, loppu - paikka);
            const QString laji = loput.left(3).toString();
            // A negative length would lead the walk back: it reads as no length at all.
            const qsizetype pituus = qMax<int64_t>(0, TitoKokonaisluku(loput, 4, 3));
            if (laji == u"EOF") {
                valmistele();
                return false;
            }
            const bool lisätieto = laji == u"T11" || laji == u"T81";
            // An "AN" information ends at its CR LF whatever its length says.
            if (lisätieto && TitoKenttä(loput, 7, 2) == u"AN") {
                const qsizetype päättyy = loput.indexOf(TitoRivinvaihto);
                const QStringView tietue = päättyy < 0 ? loput : loput.left(päättyy);
                if (!lisätietoLue(tietue, tietue.size()))
                    return false;
                paikka += päättyy < 0 ? loput.size() : päättyy + 2;
                continue;
            }
            if (!tunnettu(laji)) {
                lopeta(TitoKävely::Tila::TuntematonTietue,
                       QStringLiteral("Ohjelma ei käsittele TITO-tietueita, joiden Tietuetunnus on '") + laji
                           + u'\'');
                return false;
            }
            // The record and the CR that ends it must be in the text; a shorter rest is a cut file.
            if (pituus + 1 > loput.size()) {
                virheellinen(laji, paikka, QStringLiteral("se jatkuu tiedoston lopun yli (tiedosto on katkennut)"));
                return false;
            }
            const QStringView tietue = loput.left(pituus);
            if (!tietueLue(laji, tietue, paikka))
                return false;
            paikka += pituus + 2;
        }
        valmistele();
        return true;
    }

    static bool tunnettu(const QString& laji)
    {
        static const QStringList lajit{QStringLiteral("T00"), QStringLiteral("T10"), QStringLiteral("T80"),
                                       QStringLiteral("T11"), QStringLiteral("T81"), QStringLiteral("T40"),
                                       QStringLiteral("T50"), QStringLiteral("T51"), QStringLiteral("T60"),
                                       QStringLiteral("T70")};
        return lajit.contains(laji);
    }

    bool tietueLue(const QString& laji, QStringView tietue, qsizetype paikka)
    {
        if (laji == u"T11" || laji == u"T81")
            return lisätietoLue(tietue, tietue.size());
        if (laji == u"T00")
            return otsakeLue(tietue, paikka);
        valmistele();
        if (laji == u"T10" || laji == u"T80")
            return tapahtumaLue(laji, tietue, paikka);
        if (laji == u"T40")
            return saldoLue(laji, tietue, paikka);
        if (laji == u"T50" || laji == u"T51")
            return kertymätLue(laji, tietue, paikka);
        kuuntelija_.tiedote({laji, TitoKenttä(tietue, 7, 3), TitoKenttä(tietue, 10, tietue.size() - 9)});
        return true;
    }

    bool summa(QStringView tietue, qsizetype kohta, Currency& arvo, const QString& laji, qsizetype paikka,
               qsizetype leveys = 19)
    {
        const std::optional<Currency> luettu = TitoSumma(tietue, kohta, leveys);
        if (!luettu) {
            virheellinen(laji, paikka, QStringLiteral("sen summa on liian suuri"));
            return false;
        }
        arvo = *luettu;
        return true;
    }

    bool otsakeLue(QStringView tietue, qsizetype paikka)
    {
        TitoTiliote tiliote;
        tiliote.numero = TitoKokonaisluku(tietue, 24, 3);
        tiliote.alkupvm = TitoKenttä(tietue, 27, 6);
        if (tiliote.alkupvm == u"000000" && tiliote.numero == 0)
            return true;
        const QString laji = QStringLiteral("T00");
        if (!summa(tietue, 72, tiliote.alkusaldo, laji, paikka) || !summa(tietue, 130, tiliote.tililimiitti, laji, paikka, 18))
            return false;
        tiliote.tilinumero = TitoTilinumero(tietue, 10);
        tiliote.loppupvm = TitoKenttä(tietue, 33, 6);
        tiliote.luontipvm = TitoKenttä(tietue, 39, 6);
        tiliote.alkusaldonPvm = TitoKenttä(tietue, 66, 6);
        tiliote.valuutta = TitoKenttä(tietue, 97, 3);
        tiliote.tilinNimi = TitoKenttä(tietue, 100, 30).trimmed();
        tiliote.omistaja = TitoKenttä(tietue, 148, 35).trimmed();
        tiliote.yhteystieto1 = TitoKenttä(tietue, 183, 40).trimmed();
        tiliote.yhteystieto2 = TitoKenttä(tietue, 223, 40).trimmed();
        const QString ibanJaBic = TitoKenttä(tietue, 293, 30).trimmed();
        tiliote.iban = ibanJaBic.left(18).trimmed();
        tiliote.bic = ibanJaBic.mid(18).trimmed();
        const TitoTiliotteenRaja raja = TitoTiliotteenRajaa(teksti_, alku_);
        tiliote.raakateksti = teksti_.mid(alku_, raja.loppu - alku_);
        tiliote.seuraavanAlku = raja.seuraava;
        kuuntelija_.tiliote(tiliote);
        return true;
    }

    bool tapahtumaLue(const QString& laji, QStringView tietue, qsizetype paikka)
    {
        if (tapahtumia_ == TitoTapahtumiaEnintään) {
            lopeta(TitoKävely::Tila::LiikaaTapahtumia,
                   QStringLiteral("TITO-tiedostossa on yli") + TitoLukuVälilyönnillä(TitoTapahtumiaEnintään)
                       + QStringLiteral(" tapahtumaa. Tiedostoa ei lueta."));
            return false;
        }
        TitoTapahtuma tapahtuma;
        if (!summa(tietue, 88, tapahtuma.summa, laji, paikka))
            return false;
        tapahtuma.tapahtumanumero = QString::number(TitoKokonaisluku(tietue, 7, 6));
        tapahtuma.arkistointitunnus = TitoKenttä(tietue, 13, 18).trimmed();
        tapahtuma.kirjauspvm = TitoKenttä(tietue, 31, 6).trimmed();
        tapahtuma.arvopvm = TitoKenttä(tietue, 37, 6).trimmed();
        tapahtuma.maksupvm = TitoKenttä(tietue, 43, 6).trimmed();
        tapahtuma.tapahtumalaji = TitoKenttä(tietue, 49, 1);
        const QString selite = TitoKenttä(tietue, 50, 38).trimmed();
        tapahtuma.kirjausselite = selite.left(3) + u' ' + selite.mid(3);
        tapahtuma.kuittikoodi = TitoKenttä(tietue, 107, 1).trimmed();
        tapahtuma.välitystapa = TitoKenttä(tietue, 108, 1).trimmed();
        tapahtuma.nimi = TitoKenttä(tietue, 109, 35).trimmed();
        tapahtuma.nimenLähde = TitoKenttä(tietue, 144, 1);
        tapahtuma.saajanTili = TitoTilinumero(tietue, 145);
        tapahtuma.tilinMuutosmerkki = TitoKenttä(tietue, 159, 1);
        tapahtuma.viite = TitoKenttä(tietue, 160, 20).trimmed();
        tapahtuma.tasokoodi = TitoKenttä(tietue, 188, 1).trimmed();
        ++tapahtumia_;
        viesti_ = tapahtuma.viite;
        kuuntelija_.tapahtuma(tapahtuma);
        return true;
    }

    bool lisätietoLue(QStringView tietue, qsizetype pituus)
    {
        // A record too short for its type holds no information.
        if (pituus < 8)
            return true;
        const QString tyyppi = TitoKenttä(tietue, 7, 2);
        const QStringView tieto = pituus > 8 ? tietue.mid(8, pituus - 8) : QStringView();
        TitoLisätieto lisätieto;
        if (!TitoLisätietoLue(tyyppi, tieto, lisätieto)) {
            lopeta(TitoKävely::Tila::TuntematonLisätieto,
                   QStringLiteral("VIRHE TITO-tiedoston luvussa!") + TitoRivinvaihto
                       + QStringLiteral("Virheellinen lisätiedon tyyppi: '") + tyyppi + u'\'' + TitoRivinvaihto
                       + QStringLiteral("Lisätietorivi: ") + tietue.left(pituus).toString());
            return false;
        }
        for (const QString& rivi : lisätieto.rivit)
            viesti_ += TitoRivinvaihto + rivi;
        kuuntelija_.lisätieto(lisätieto);
        return true;
    }

    bool saldoLue(const QString& laji, QStringView tietue, qsizetype paikka)
    {
        TitoSaldo saldo;
        saldo.kirjauspvm = TitoKenttä(tietue, 7, 6);
        if (!summa(tietue, 13, saldo.saldo, laji, paikka) || !summa(tietue, 32, saldo.käytettävissä, laji, paikka))
            return false;
        kuuntelija_.saldo(saldo);
        return true;
    }

    bool kertymätLue(const QString& laji, QStringView tietue, qsizetype paikka)
    {
        TitoKertymät kertymät;
        kertymät.korjaukset = laji == u"T51";
        kertymät.jaksokoodi = TitoKenttä(tietue, 7, 1);
        kertymät.lukumäärä1 = TitoKokonaisluku(tietue, 14, 8);
        kertymät.lukumäärä2 = TitoKokonaisluku(tietue, 41, 8);
        if (!summa(tietue, 22, kertymät.summa1, laji, paikka) || !summa(tietue, 49, kertymät.summa2, laji, paikka))
            return false;
        if (!kuuntelija_.kertymät(kertymät)) {
            virheellinen(laji, paikka, QStringLiteral("sen summat kasvattavat yhteissummat liian suuriksi"));
            return false;
        }
        return true;
    }

    // Completes the transaction read last, with its message trimmed of CR LF at both ends.
    void valmistele()
    {
        if (tapahtumia_ == 0)
            return;
        QString viesti = viesti_;
        while (viesti.endsWith(TitoRivinvaihto))
            viesti.chop(2);
        while (viesti.startsWith(TitoRivinvaihto))
            viesti.remove(0, 2);
        kuuntelija_.tapahtumaValmis(viesti);
    }

    void virheellinen(const QString& laji, qsizetype paikka, const QString& syy)
    {
        lopeta(TitoKävely::Tila::VirheellinenTietue,
               QStringLiteral("TITO-tiedoston tietue '") + laji + QStringLiteral("' kohdassa")
                   + TitoLukuVälilyönnillä(paikka + 1) + QStringLiteral(" on virheellinen: ") + syy
                   + QStringLiteral(". Tiedostoa ei voi tulostaa eikä tallentaa."));
    }

    void lopeta(TitoKävely::Tila tila, const QString& viesti)
    {
        tulos_.tila = tila;
        tulos_.viesti = viesti;
    }

    const QString& teksti_;
    TitoKuuntelija& kuuntelija_;
    TitoKävely tulos_;
    qsizetype alku_ = 0;
    int tapahtumia_ = 0;
    QString viesti_;
};

}  // namespace

TitoKävely TitoTekstiKäy(const QString& teksti, TitoKuuntelija& kuuntelija, const TitoEdistyminen& edistyminen)
{
    return Kävelijä(teksti, kuuntelija).käy(edistyminen);
}

}  // namespace zelvo
