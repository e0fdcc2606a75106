/*
 * Restarts the program with switches built from a request, and writes running-time rows to the
 * database. The restart runs in a fixed order: the windows close first, because a refusal there
 * stops it while the lock is still held; then the user is told, the lock is released and the new
 * copy is started with the switches. The folder switch written here is read back at the next start
 * by komentorivinHakemisto.
 */
#include "session/uudelleenkaynnistys.h"

#include "session/yksikaytto.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/lopetus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "forms/ikkunat.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

const QString EiKysymystä = QStringLiteral("/EiKysymystä");
const QString HakemistoValitsin = QStringLiteral("/YrityksenHakemisto:");
const QString VainEhdotus = QStringLiteral("/YritysVainEhdotus");

QDateTime sekunneiksi(const QDateTime& aika)
{
    QDateTime tasan = aika;
    tasan.setTime(QTime(aika.time().hour(), aika.time().minute(), aika.time().second()));
    return tasan;
}

}  // namespace

// "/YritysVainEhdotus /YrityksenHakemisto:Kp004" gives "/YrityksenHakemisto:Kp004
// /YritysVainEhdotus": the folder comes first and other words of the request are dropped. With no
// folder and no proposal flag the result is empty.
QString UudelleenkäynnistysValitsimet(const QString& pyyntö, const QString& yrityshakemisto)
{
    QString hakemisto;
    if (const qsizetype kohta = pyyntö.indexOf(HakemistoValitsin); kohta >= 0) {
        const QString loput = pyyntö.mid(kohta + HakemistoValitsin.size());
        hakemisto = loput.left(loput.indexOf(u' ') < 0 ? loput.size() : loput.indexOf(u' ')).trimmed();
    } else {
        hakemisto = yrityshakemisto;
        // The company folder in use may start with a separator; "\Kp004" is passed on as "Kp004".
        while (hakemisto.startsWith(u'\\') || hakemisto.startsWith(u'/'))
            hakemisto.remove(0, 1);
    }
    QString valitsimet;
    if (!hakemisto.isEmpty())
        valitsimet = HakemistoValitsin + hakemisto;
    if (pyyntö.contains(VainEhdotus))
        valitsimet += (valitsimet.isEmpty() ? QString() : QStringLiteral(" ")) + VainEhdotus;
    return valitsimet;
}

int16_t OhjelmaUudelleenkäynnistäRuudutSulkien(const QString& pyyntö)
{
    Odota();
    ui::uiServices().processEvents();
    if (KaikkiRuudutSulje() == 0)
        return 0;
    if (!pyyntö.contains(EiKysymystä))
        ViestiHuutomerkki(QStringLiteral("Nyt ohjelma käynnistetään uudestaan."));
    OhjelmahakemistoonSiirry();
    ui::uiServices().processEvents();
    // The new copy waits for this lock; letting go of it now spares it the wait.
    OhjelmaLukkoVapauta();
    OhjelmaUudelleenkäynnistä(UudelleenkäynnistysValitsimet(pyyntö, Yrityshakemisto));
    return -1;
}

void AikaseurantaTalleta(int16_t toiminto, const QString& toimintanimi, const QDateTime& alku,
                         const QDateTime& loppu, const QString& tiedot, const QString& selitys,
                         int32_t tositteita, int32_t vientejä)
{
    const int16_t taulu = AikaseurantaNro;
    // Without a new row there is nothing to fill, and the function returns without reporting it to
    // its caller.
    if (!TauluLisää(taulu))
        return;
    KenttäAseta(taulu, QStringLiteral("Toiminto"), toiminto);
    KenttäAseta(taulu, QStringLiteral("Toimintanimi"), toimintanimi);
    KenttäAseta(taulu, QStringLiteral("Alkuaika"), alku);
    KenttäAseta(taulu, QStringLiteral("Loppuaika"), loppu);
    // Whole seconds as a date difference counts them: the second boundaries crossed.
    KenttäAseta(taulu, QStringLiteral("Aika_sek"), qint32(sekunneiksi(alku).secsTo(sekunneiksi(loppu))));
    KenttäAseta(taulu, QStringLiteral("Tiedot"), tiedot);
    KenttäAseta(taulu, QStringLiteral("Selitystekstiä"), selitys);
    KenttäAseta(taulu, QStringLiteral("Tositelkm"), tositteita);
    KenttäAseta(taulu, QStringLiteral("Vientilkm"), vientejä);
    TauluTalleta(taulu);
}

}  // namespace zelvo
