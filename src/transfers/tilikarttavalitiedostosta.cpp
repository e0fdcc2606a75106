/*
 * Reads a chart of accounts from a text file into the Tilit table. TilikarttaVälitiedostostaLue
 * asks for the file, and lue takes it through three steps: the whole file into lines, the header
 * into a list of columns, and the data lines into records inside one transaction. The position
 * seuraava passes from the header step to the data step, so the header must be read first. Each
 * step shows its own message when it fails, and the summary appears only after the transaction is
 * confirmed.
 */
#include "transfers/tilikarttavalitiedostosta.h"

#include "transfers/tilikarttatiedosto.h"
#include "transfers/tyokirja.h"
#include "transfers/uusitili.h"
#include "transfers/valitiedosto.h"

#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"

#include <QFile>
#include <QStringDecoder>

namespace zelvo {

namespace {

const QString VirhePaikka = QStringLiteral("Virhe tilikartan luvussa, tietue=");

struct Sarake {
    QString kenttä;
    bool rahaa = false;
};

// The column type comes from the open Tilit recordset, not from the file. With no recordset or no
// such field the answer is false, and the column is then handled as text.
bool onRahakenttä(const QString& kenttä)
{
    const jet::Recordset* tilit = Taulupaikat[size_t(TilitNro)].tietue();
    const int nro = tilit ? tilit->fieldIndex(kenttä) : -1;
    return nro >= 0 && tilit->field(nro).def.type == jet::DataType::Currency;
}

QString avausparametrit()
{
    QString parametrit;
    const std::pair<QString, QString> asetukset[] = {
        {QStringLiteral("Otsikko"), QStringLiteral("Lue tilikartta välitiedostosta")},
        {QStringLiteral("FileTitle"), QStringLiteral("Anna tiedosto, jossa on siirrettävä tilikartta")}};
    // The pair is copied for each round, because ParametriKäsittele takes the value as a variable
    // of its own while it builds up parametrit.
    for (auto [avain, arvo] : asetukset)
        ParametriKäsittele(QStringLiteral("FileOpen"), avain, arvo, parametrit, QStringLiteral("{Aseta}"));
    return parametrit;
}

// The sort key is set only here: the file cannot name that field as a column, so an updated
// account keeps the key it has.
bool uusiTili(const QString& tilinro)
{
    return TauluLisää(TilitNro) && UudenTilinOletuksetAseta(TilitNro)
        && KenttäTalleta(TilitNro, QStringLiteral("Tilinrolajittelu"), double(TilikarttaUudenTilinLajittelu(tilinro)));
}


// Reads the lines up to the header and the header's columns; false after the message or error box.
bool sarakkeetLue(const QStringList& rivit, qsizetype& seuraava, QList<Sarake>& sarakkeet)
{
    // Comments are cut before the test, so a line holding only a comment is skipped as blank.
    while (seuraava < rivit.size() && TilikarttaOtsikonEdellä(TilikarttarivinSisältö(rivit[seuraava])))
        ++seuraava;
    if (seuraava >= rivit.size()) {
        VirheAseta(62, QStringLiteral("Tiedosto loppui ennen otsikkoriviä"));
        ErrorShow(VirhePaikka);
        return false;
    }
    // The increment leaves seuraava on the first data line, where tilitLue continues.
    const QStringList nimet = TilikarttaOtsikonNimet(TilikarttarivinSisältö(rivit[seuraava++]));
    if (nimet.size() > TilikarttatiedostonSarakkeitaEnintään) {
        VirheAseta(9, QStringLiteral("Otsikossa on yli %1 saraketta").arg(TilikarttatiedostonSarakkeitaEnintään));
        ErrorShow(VirhePaikka);
        return false;
    }
    for (const QString& nimi : nimet) {
        const QString kenttä = TilikarttaSarakkeenKenttä(nimi);
        // One unknown name refuses the whole file. Nothing has been written at this point, since
        // the transaction starts only in tilitLue.
        if (kenttä.isEmpty()) {
            ViestiStop(QStringLiteral("Virheellinen tietuenimi: '") + nimi.trimmed() + u'\'');
            return false;
        }
        sarakkeet << Sarake{kenttä, onRahakenttä(kenttä)};
    }
    return true;
}

// The position of the account column: the last one naming Tilinro, -1 when there is none.
int tilisarake(const QList<Sarake>& sarakkeet)
{
    // Searching from the end matches the order of writing: tiliRiviltä stores the columns from
    // left to right, so when Tilinro is named twice the later value is the one that remains.
    for (int i = int(sarakkeet.size()) - 1; i >= 0; --i)
        if (sarakkeet[i].kenttä == QLatin1String("Tilinro"))
            return i;
    return -1;
}

struct Laskurit {
    int luettu = 0;
    int uusia = 0;
    int päivitetty = 0;
};

// Writes one data line into Tilit; false when a record routine failed.
bool tiliRiviltä(const QString& sisältö, const QList<Sarake>& sarakkeet, int tilinroSarake, Laskurit& laskurit)
{
    const QStringList arvot = TilikarttarivinArvot(sisältö, int(sarakkeet.size()));
    // Indexing needs no length check: TilikarttarivinArvot fills a short line up with empty
    // values, and lue has refused a file without an account column.
    const QString tilinro = arvot[tilinroSarake];
    // A line with no account number is passed over silently and one with a number below 1 after a
    // message; both return true, so the reading goes on.
    if (tilinro.isEmpty())
        return true;
    if (LukuAlusta(tilinro) < 1) {
        ViestiHuutomerkki(QStringLiteral("Virheellinen tilinumero: ") + tilinro + QStringLiteral("\r\nLuettu tietue: ")
                          + sisältö);
        return true;
    }
    // TauluHae returns 0 when the account is found, which decides between editing that record and
    // adding a new one.
    const bool olemassa = TauluHae(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("="), tilinro) == 0;
    if (!(olemassa ? TauluEditoi(TilitNro) : uusiTili(tilinro)))
        return false;
    // Counted before the fields are stored, which does no harm on a failure: the counts are shown
    // only when the whole file went in.
    ++(olemassa ? laskurit.päivitetty : laskurit.uusia);
    for (int i = 0; i < sarakkeet.size(); ++i) {
        const Sarake& sarake = sarakkeet[i];
        // A balance is read whole, with a decimal comma or point, or the file is refused: no
        // amount is stored cut.
        const std::optional<double> saldo = sarake.rahaa ? VälitiedostonLuku(arvot[i], 4) : std::nullopt;
        if (sarake.rahaa && !saldo) {
            VirheAseta(13, QStringLiteral("Tieto ei ole rahamäärä: '") + arvot[i] + u'\'');
            return false;
        }
        // Tyyppi passes through its own conversion; the remaining text columns are stored as they
        // stand, so an empty value in an existing account's line overwrites the old one.
        const QVariant arvo = sarake.rahaa ? QVariant(*saldo)
            : sarake.kenttä == QLatin1String("Tyyppi") ? QVariant(TilikarttaTyyppiArvo(arvot[i]))
                                                       : QVariant(arvot[i]);
        if (!KenttäTalleta(TilitNro, sarake.kenttä, arvo))
            return false;
    }
    return TauluTalleta(TilitNro);
}

// The data lines after the header, in one transaction; false (after the error box) on a failure.
bool tilitLue(const QStringList& rivit, qsizetype seuraava, const QList<Sarake>& sarakkeet, int tilinroSarake,
              qsizetype tavuja, Laskurit& laskurit)
{
    qsizetype ohitettu = 0;
    // Progress starts from the lines already used by the header. Two is added for each line
    // because rivitLue has removed its CR LF.
    for (qsizetype i = 0; i < seuraava; ++i)
        ohitettu += rivit[i].size() + 2;
    Kirjaustapahtuma tapahtuma;
    for (; seuraava < rivit.size() && tapahtuma.kunnossa(); ++seuraava) {
        ohitettu += rivit[seuraava].size() + 2;
        const QString sisältö = TilikarttarivinSisältö(rivit[seuraava]);
        if (!sisältö.isEmpty()) {
            // Counts each non-empty line, also one passed over for its account number, so luettu
            // can exceed the sum of new and updated accounts.
            ++laskurit.luettu;
            // Every line's outcome goes through tarkista, so a failed line marks the transaction
            // and vahvista is not reached.
            if (!tapahtuma.tarkista(tiliRiviltä(sisältö, sarakkeet, tilinroSarake, laskurit))) {
                ErrorShow(VirhePaikka + sisältö);
                return false;
            }
        }
        // The limit is needed for files with bare LF: ten lines of eight characters take 90 bytes
        // but count as 100, which would show 111 per cent.
        OdotaRuutuNäytä(tavuja > 0 ? std::min(100.0, double(ohitettu) * 100 / double(tavuja)) : 100.0);
    }
    if (tapahtuma.vahvista())
        return true;
    ErrorShow(VirhePaikka);
    return false;
}

// The file's lines (Windows code page, CR LF); false when it does not open.
bool rivitLue(const QString& tiedostonimi, QStringList& rivit, qsizetype& tavuja)
{
    QFile tiedosto(tiedostonimi);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return false;
    const QByteArray sisältö = tiedosto.readAll();
    tavuja = sisältö.size();
    QStringDecoder dekooderi("windows-1252");
    // The bytes are taken as UTF-8 when Utf8Tekstinä accepts them, otherwise as windows-1252.
    QString teksti = Utf8Tekstinä(sisältö).value_or(dekooderi(sisältö));
    teksti.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rivit = teksti.split(u'\n');
    // A line break at the end of the file makes split return one empty string more, which is not a
    // line.
    if (!rivit.isEmpty() && rivit.last().isEmpty())
        rivit.removeLast();
    return true;
}

void lue(const QString& tiedostonimi)
{
    QStringList rivit;
    qsizetype tavuja = 0;
    if (!rivitLue(tiedostonimi, rivit, tavuja)) {
        ViestiStop(QStringLiteral("Virhe tiedoston avauksessa"));
        return;
    }
    qsizetype seuraava = 0;
    QList<Sarake> sarakkeet;
    if (!sarakkeetLue(rivit, seuraava, sarakkeet))
        return;
    const int tilinroSarake = tilisarake(sarakkeet);
    if (tilinroSarake < 0) {
        ViestiStop(QStringLiteral("Kun luetaan tilien tietoja, on tilinumero oltava"));
        return;
    }
    OdotusTeksti = QStringLiteral("Luetaan tilikartta");
    OdotaRuutuNäytä(0);
    Laskurit laskurit;
    const bool luettu = tilitLue(rivit, seuraava, sarakkeet, tilinroSarake, tavuja, laskurit);
    // Comes before the result is examined, so that it runs after a failure as well as after a
    // success.
    OdotaRuutuNäytä(-1);
    if (luettu)
        VIESTI(QStringLiteral("Luettiin %1 kpl tilejä tiedostosta '%2'\r\nUusia tilejä %3 kpl, päivitettiin vanhoja %4 kpl")
                   .arg(laskurit.luettu)
                   .arg(tiedostonimi)
                   .arg(laskurit.uusia)
                   .arg(laskurit.päivitetty));
}

}  // namespace

void TilikarttaVälitiedostostaLue(QString& tiedostonimi)
{
    OdotaPois();
    // The order of the conditions matters: the workbook test shows a message, so it may run only
    // on a file that was really chosen. All these exits come before Odota, so they have no wait
    // state to undo.
    if (!FileAvausruutu(tiedostonimi,
                        QStringLiteral("Tekstitiedostot (*.txt)|*.txt|CSV-tiedostot (*.csv)|*.csv|Kaikki tiedostot (*.*)|*.*"),
                        avausparametrit())
        || tiedostonimi.isEmpty() || TyökirjaTekstinäTorjuttu(tiedostonimi))
        return;
    Odota();
    lue(tiedostonimi);
    OdotaRuutuNäytä(-1);
    OdotaPois();
}

}  // namespace zelvo
