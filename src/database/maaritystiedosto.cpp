// Reading the definitions file.

#include "database/maaritystiedosto.h"

#include "core/paivamaarat.h"
#include "core/polut.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_merkit.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/kaava.h"
#include "database/kenttamaaritykset.h"
#include "database/lopetus.h"
#include "database/taulut_tietueet.h"

#include <QFile>
#include <QStringDecoder>

namespace zelvo {

namespace {

// These limits are the highest index, not a count: a table is filled from 0 to 20, or from 0 to
// 100 for the field defaults.
constexpr int16_t NimitaulunRaja = 20;
constexpr int16_t KenttätaulunRaja = 100;

void NimiJaMääritys(const QString& määritys, QString& nimi, QString& loput)
{
    loput = määritys;
    PalautaAlkuosa(nimi, loput, QStringLiteral("="));
    nimi = nimi.toUpper();
}

// The index counters return to -1 together with the arrays, and the two formats get defaults that
// hold when the file has no line for them.
void TaulutTyhjennä()
{
    VakioNimet.fill(QString());
    VakioArvot.fill(QString());
    KaavaNimet.fill(QString());
    KaavaMääritykset.fill(QString());
    KenttäOletusAvaimet.fill(QString());
    KenttäOletusMääritykset.fill(QString());
    VakioLkm = KaavaLkm = KenttäOletusLkm = -1;
    PvmMuoto = QStringLiteral("dd.mm.yyyy");
    SummaMuoto = QStringLiteral("######,##0.00");
}

void RiviKäsittele(QString rivi)
{
    // An apostrophe starts a comment wherever it stands, so a value cannot contain one.
    const int kommentti = rivi.indexOf(u'\'');
    if (kommentti >= 0)
        rivi.truncate(kommentti);
    rivi = MerkitDosAnsiksi(rivi);
    QString avainsana;
    PalautaAlkuosa(avainsana, rivi, QStringLiteral(","));
    avainsana = avainsana.trimmed().toUpper();
    const QString& määritys = rivi;
    // Blank lines and lines with nothing but a comment end here, before they could take up a place
    // among the field defaults.
    if (avainsana.isEmpty())
        return;
    QString nimi, loput;
    if (avainsana == u"VAKIO") {
        if (VakioLkm >= NimitaulunRaja)
            return;
        NimiJaMääritys(määritys, nimi, loput);
        // A constant is calculated once, while the file is read, and is counted only afterwards; a
        // formula (KAAVA) is stored as text and not calculated here.
        const QString arvo = KaavaLaske(loput, QString());
        ++VakioLkm;
        VakioNimet[VakioLkm] = nimi;
        VakioArvot[VakioLkm] = arvo;
    } else if (avainsana == u"KAAVA") {
        if (KaavaLkm >= NimitaulunRaja)
            return;
        NimiJaMääritys(määritys, nimi, loput);
        ++KaavaLkm;
        KaavaNimet[KaavaLkm] = nimi;
        KaavaMääritykset[KaavaLkm] = loput;
    } else if (avainsana == u"SELAUSMÄÄRITYS") {
    } else if (avainsana == u"PVMMUOTO") {
        PvmMuoto = määritys.toUpper() == u"WINMUOTO" ? QString() : määritys;
    } else if (avainsana == u"PERUSMKMUOTO") {
        SummaMuoto = määritys;
    } else if (KenttäOletusLkm < KenttätaulunRaja) {
        // Each keyword not named above is taken as a field key. SELAUSMÄÄRITYS has its own empty
        // branch so that it does not land here, and lines beyond the limit are dropped without a
        // message.
        ++KenttäOletusLkm;
        KenttäOletusAvaimet[KenttäOletusLkm] = avainsana;
        KenttäOletusMääritykset[KenttäOletusLkm] = määritys;
    }
}

}  // namespace

void MääritystiedostoLue()
{
    if (MääritystiedostoNimi.isEmpty())
        MääritystiedostoNimi = QStringLiteral("ZelvoTk.dat");
    QFile tiedosto(PolkuLevyllä(MääritystiedostoNimi));
    if (!tiedosto.open(QIODevice::ReadOnly)) {
        ViestiStop(QStringLiteral("Määritystiedostoa '") + MääritystiedostoNimi + QStringLiteral("' ei löydy"));
        // With the program-end hook installed this call comes back, so the return below is needed
        // to keep the unopened file from being read.
        OhjelmaLopeta();
        return;
    }
    // Clearing waits until the file is open, so a missing file leaves the earlier definitions in
    // place.
    TaulutTyhjennä();
    QStringDecoder dekooderi("windows-1252");
    const QString teksti = dekooderi(tiedosto.readAll());
    tiedosto.close();
    // Splitting at the line feed and cutting a trailing carriage return accepts both kinds of line
    // ending.
    for (QString rivi : teksti.split(u'\n')) {
        if (rivi.endsWith(u'\r'))
            rivi.chop(1);
        RiviKäsittele(rivi);
    }
    QString pyyntö, arvo = QStringLiteral("MäärityksetLuettuZelvoTkTiedostosta");
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), arvo, pyyntö, QStringLiteral("{Aseta}"));
    if (SovellusToimintoKoukku)
        SovellusToimintoKoukku(pyyntö);
}

}  // namespace zelvo
