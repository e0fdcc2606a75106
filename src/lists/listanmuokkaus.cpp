#include "lists/listanmuokkaus.h"

#include "lists/listankentat.h"
#include "lists/omalista.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/tekstit_jako.h"
#include "platform/numeric/CheckedConversion.h"

namespace zelvo {

namespace {

// The yes/no options the editor shows, in the order they are written.
const QStringList& kyllä_eiOptiot()
{
    static const QStringList nimet{QStringLiteral("GrafRyhmä"), QStringLiteral("YhtSumma"), QStringLiteral("EiSama"),
                                   QStringLiteral("Laskettava")};
    return nimet;
}

bool kirjoitettavaOptio(const QString& entry)
{
    const QString avain = entry.section(u'=', 0, 0).trimmed();
    if (avain.compare(QStringLiteral("Pituus"), Qt::CaseInsensitive) == 0 ||
        avain.compare(QStringLiteral("Muoto"), Qt::CaseInsensitive) == 0 ||
        avain.compare(QStringLiteral("Otsikko"), Qt::CaseInsensitive) == 0)
        return true;
    return std::any_of(kyllä_eiOptiot().cbegin(), kyllä_eiOptiot().cend(),
                       [&](const QString& nimi) { return avain.compare(nimi, Qt::CaseInsensitive) == 0; });
}

// The own options split at the ";" outside double quotes, as the option reader separates them.
QStringList optioidenOsat(const QString& optiot)
{
    QStringList osat;
    QString osa;
    bool lainattu = false;
    for (const QChar merkki : optiot) {
        if (merkki == u'"')
            lainattu = !lainattu;
        if (merkki == u';' && !lainattu) {
            osat << osa;
            osa.clear();
        } else {
            osa += merkki;
        }
    }
    osat << osa;
    osat.removeAll(QString());
    return osat;
}

int kokonaisluku(double luku) { return roundedHalfEvenTo<int>(luku).value_or(0); }

// The title a field's width starts from: brackets dropped, "_" as blanks, the part after the
// table name and inside parentheses.
QString puhdistettuOtsikko(const QString& otsikko)
{
    QString puhdas = otsikko;
    puhdas.remove(u'[').remove(u']').replace(u'_', u' ');
    puhdas = MrkJonoMerkinJälkeen(puhdas, QStringLiteral("."));
    if (const qsizetype sulku = puhdas.indexOf(u'('); sulku >= 0) {
        puhdas = puhdas.mid(sulku + 1);
        if (const qsizetype loppu = puhdas.indexOf(u')'); loppu >= 0)
            puhdas = puhdas.left(loppu);
    }
    return puhdas;
}

QString lainattu(const QString& arvo) { return u'"' + arvo + u'"'; }

}  // namespace

QList<Tulostuskenttä> TulostuskentätLue(const QString& kenttäteksti)
{
    QList<Tulostuskenttä> kentät;
    QString luettelo = KenttäluetteloIlmanAlkupilkkuja(kenttäteksti);
    while (!luettelo.isEmpty()) {
        const QString kohta = KenttäluettelonSeuraavaKohta(luettelo, false);
        const qsizetype puolipiste = kohta.indexOf(u';');
        Tulostuskenttä kenttä;
        kenttä.arvo = puolipiste < 0 ? kohta : kohta.left(puolipiste);
        const QString omat = puolipiste < 0 ? QString() : kohta.mid(puolipiste + 1);
        for (const QString& osa : optioidenOsat(omat)) {
            if (!kirjoitettavaOptio(osa))
                kenttä.kannetutOptiot << osa;
        }
        kenttä.optiot = KenttäoptiotReunoitta(omat + u';' + KentänOletusoptiot(kenttä.arvo));
        kentät << kenttä;
    }
    return kentät;
}

int AlkuleveysMerkkeinä(const Tulostuskenttä& kenttä)
{
    const QString otsikko = OptioArvo(QStringLiteral("Otsikko"), kenttä.optiot);
    const QString nimi = otsikko.isEmpty() ? kenttä.arvo : otsikko;
    const QString puhdas = puhdistettuOtsikko(nimi);
    int merkit = puhdas.isEmpty() ? 0 : int(puhdas.size()) + 2;
    const QString pituus = OptioArvo(QStringLiteral("Pituus"), kenttä.optiot);
    if (!pituus.isEmpty())
        merkit = kokonaisluku(LukuAlusta(pituus));
    merkit = std::max(merkit, int(OptioArvo(QStringLiteral("Muoto"), kenttä.optiot).size()));
    return std::max(merkit, int(nimi.size()));
}

QString TulostuskentätTekstiksi(const QList<Tulostuskenttä>& kentät, const QList<int>& leveydet)
{
    QStringList osat;
    for (qsizetype i = 0; i < kentät.size(); ++i) {
        const Tulostuskenttä& kenttä = kentät[i];
        QString osa = kenttä.arvo + QStringLiteral(";Pituus=") +
                      QString::number(kokonaisluku(double(leveydet.value(i)) / LeveysyksikköäMerkille));
        // Quoted, so that the engine takes the text as it stands and not as a formula.
        for (const QString& nimi : {QStringLiteral("Muoto"), QStringLiteral("Otsikko")}) {
            const QString arvo = OptioArvo(nimi, kenttä.optiot).trimmed();
            if (!arvo.isEmpty())
                osa += u';' + nimi + u'=' + lainattu(arvo);
        }
        for (const QString& nimi : kyllä_eiOptiot()) {
            if (OptioPäällä(nimi, kenttä.optiot))
                osa += u';' + nimi + QStringLiteral("=tosi");
        }
        for (const QString& kannettu : kenttä.kannetutOptiot)
            osa += u';' + kannettu;
        osat << osa;
    }
    return u',' + osat.join(u',');
}

std::optional<QString> MuokkausEste(const OmaLista& lista)
{
    if (!lista.tuntematonRivi.isEmpty())
        return QStringLiteral("Listamääritys, jota muokkausohjelma ei ymmärrä:\r\n") + lista.tuntematonRivi +
               QStringLiteral("\r\nListaa ei voi muokata");
    if (lista.erikoiskäsittely)
        return QStringLiteral("Raportti sisältää erikoiskenttiä, raporttia ei saa muuttaa");
    if (lista.tulostuslaji > 3 || KenttäluetteloIlmanAlkupilkkuja(lista.tulostuskentät).isEmpty())
        return QStringLiteral("Valitsemaasi listamallia ei voi muokata");
    return std::nullopt;
}

}  // namespace zelvo
