#include "core/pvmkentat.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"

#include "platform/ui/Control.h"
#include "platform/ui/FormEventHooks.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

namespace zelvo {

namespace {

constexpr int16_t PvmNumeroina = 3;  // field type: a date typed as "ddmmyy"
const QString TilikaudenAlkuMuuttuja = QStringLiteral("PvmTilikaudenalusta");
constexpr qint64 SuurinPäivämäärä = 500;

void kenttäTarkista(const QString& teksti)
{
    if (KenttäTarkistaKoukku) {
        KenttäTarkistaKoukku(teksti);
        return;
    }
    KysymysVastaus = teksti;
    PvmPakkaa();
}

QString päiviäTilikaudenAlusta()
{
    const QVariant kenttä = ParametritKenttäKoukku ? ParametritKenttäKoukku(QStringLiteral("TilikaudenAvauspvm"))
                                                  : QVariant();
    const QDate avaus = PvmPaikallisesti(kenttä);
    if (kenttä.isNull() || kenttä.toString().trimmed().isEmpty() || !avaus.isValid()) {
        if (!PvmVaroitusAnnettu) {
            PvmVaroitusAnnettu = -1;
            VIESTI(QStringLiteral("Parametreissa ei ole määritelty tilikauden avauspäivämäärää.\r\n"
                                  "Ei voi laskea päivälukumäärää"));
        }
        return QStringLiteral("0");
    }
    const qint64 päiviä = avaus.daysTo(QDate::currentDate());
    return std::abs(päiviä) > SuurinPäivämäärä ? QStringLiteral("0") : QString::number(päiviä);
}

// Two-digit years above 50 are 19yy, the rest 20yy.
int vuosiLuvusta(double luku)
{
    const int vuosi = static_cast<int>(luku);
    return vuosi > 50 ? 1900 + vuosi : 2000 + vuosi;
}

}  // namespace

int16_t PvmKenttäGotFocus(ui::Form& form, ui::Control& kontrolli)
{
    KenttäVanhaTeksti = kontrolli.Text();
    if (ui::formEventHooks().gotFocus)
        ui::formEventHooks().gotFocus(form, kontrolli);
    return 0;
}

int16_t PvmKenttäLostFocus(ui::Form&, ui::Control& kontrolli)
{
    QString teksti = PvmKuusinumeroiseksi(kontrolli.Text());
    if (teksti != kontrolli.Text())
        kontrolli.setText(teksti);
    if (teksti.size() < 6) {
        teksti = (teksti + KenttäVanhaTeksti.mid(teksti.size())).left(6);
        kontrolli.setText(teksti);
    }
    VirheLippu = 0;
    KenttäTyyppi = PvmNumeroina;
    kenttäTarkista(teksti);
    return VirheLippu != 0 ? -1 : 0;
}

int16_t PvmMaskillaTarkasta(const QString& teksti, const QString& maski)
{
    if (teksti.size() <= 5 || !VainNumeroita(teksti))
        return -1;
    const QString m = maski.toLower();
    const qsizetype päivä = m.indexOf(QStringLiteral("pp"));
    const qsizetype kuukausi = m.indexOf(QStringLiteral("kk"));
    const qsizetype pitkäVuosi = m.indexOf(QStringLiteral("vvvv"));
    const qsizetype lyhytVuosi = m.indexOf(QStringLiteral("vv"));
    const QString kaksinumeroinenVuosi = pitkäVuosi >= 0   ? teksti.mid(pitkäVuosi + 2, 2)
                                         : lyhytVuosi >= 0 ? teksti.mid(lyhytVuosi, 2)
                                                           : QStringLiteral("00");
    const QString ddmmyy = (päivä >= 0 ? teksti.mid(päivä, 2) : QString())
                           + (kuukausi >= 0 ? teksti.mid(kuukausi, 2) : QString()) + kaksinumeroinenVuosi;
    if (PvmTekstiVirheellinen(ddmmyy))
        return -1;
    // Only a four-digit year is held to the program's years; a two-digit one has no century.
    if (pitkäVuosi >= 0) {
        const int vuosi = teksti.mid(pitkäVuosi, 4).toInt();
        if (vuosi < 1900 || vuosi > 2050)
            return -1;
    }
    return 0;
}

void PvmMuuttujatKorvaa(QString& teksti)
{
    qsizetype paikka = 0;
    while (true) {
        const qsizetype alku = teksti.indexOf(u'[', paikka);
        if (alku < 0)
            return;
        const qsizetype loppu = teksti.indexOf(u']', alku + 1);
        if (loppu < 0)
            return;
        QString nimi = teksti.mid(alku + 1, loppu - alku - 1);
        if (PvmMuuttujaArvo(nimi)) {
            teksti.replace(alku, loppu - alku + 1, nimi);
            paikka = alku + nimi.size();
        } else {
            paikka = loppu + 1;
        }
    }
}

int16_t PvmMuuttujaArvo(QString& nimi)
{
    if (nimi != TilikaudenAlkuMuuttuja)
        return 0;
    nimi = päiviäTilikaudenAlusta();
    return -1;
}

int16_t VuosiTekstistä(const QVariant& arvo, QString& vuosi, QString& kuukausi, QString& päivä)
{
    int16_t koodi = 0;
    const QString pvm = PvmMuotoile(20, arvo, &koodi);
    if (koodi == 0 && !pvm.isEmpty()) {
        päivä = pvm.mid(0, 2);
        kuukausi = pvm.mid(2, 2);
        vuosi = pvm.mid(4, 4);
        return -1;
    }
    const QString alkuperäinen = arvo.toString();
    QString teksti = alkuperäinen.toLower();
    if (teksti.isEmpty())
        return 0;

    for (int k = 1; k <= 12; ++k) {
        const QString nimi = KuukausiNimet[k].toLower();
        if (teksti.contains(nimi)) {
            kuukausi = QString::number(k).rightJustified(2, u'0');
            teksti.remove(nimi, Qt::CaseInsensitive);
            teksti = teksti.trimmed();
            break;
        }
    }
    for (qsizetype i = 0; i + 1 < teksti.size(); ++i) {
        if (teksti[i] == u'q' && teksti[i + 1] >= u'1' && teksti[i + 1] <= u'4') {
            kuukausi = QStringLiteral("Q") + teksti[i + 1];
            teksti.remove(i, 2);
            break;
        }
    }
    teksti = teksti.trimmed();
    // Day and month parts that the date reader refused are an impossible date, never a year.
    static const QRegularExpression päivänOsat(QStringLiteral("[./]\\d"));
    if (teksti.contains(päivänOsat))
        return 0;

    const int tämäVuosi = QDate::currentDate().year();
    int löydetty;
    if (teksti.isEmpty()) {
        löydetty = tämäVuosi;
    } else if (teksti.contains(QStringLiteral("ed"))) {
        löydetty = tämäVuosi - 1;
    } else if (teksti.contains(QStringLiteral("seur"))) {
        löydetty = tämäVuosi + 1;
    } else if (teksti.contains(QStringLiteral("kuluva")) || teksti.contains(QStringLiteral("tämä"))) {
        löydetty = tämäVuosi;
    } else {
        const double luku = VarmaLuku(teksti);
        if (luku >= 1950 && luku <= 2050) {
            löydetty = static_cast<int>(luku);
        } else if (std::abs(luku) >= 100) {
            // Also a number whose year no date can hold, however large.
            ViestiHuutomerkki(QStringLiteral("Virheellinen vuosi: ") + alkuperäinen);
            return 0;
        } else {
            löydetty = vuosiLuvusta(luku);
        }
    }
    vuosi = QString::number(löydetty);
    return -1;
}

double VarmaLuku(const QString& teksti)
{
    bool liianSuuri = false;
    const double luku = LukuAlusta(teksti, &liianSuuri);
    if (liianSuuri)
        ViestiStop(QStringLiteral("Liian suuri numero: ") + teksti);
    return luku;
}

}  // namespace zelvo
