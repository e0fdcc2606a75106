// Reading dates, calendar arithmetic and differences of dates.

#include "core/paivamaarat.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut_perusmuoto.h"
#include "core/valitysmuuttujat.h"

#include <QDateTime>
#include <limits>

namespace zelvo {

namespace {

constexpr int16_t KoodiOk = 0;
constexpr int16_t KoodiLukukelvoton = 1;
constexpr int16_t KoodiEiKalenteripäivä = 9;

// Two-digit years below 30 are 20yy, the rest 19yy. A one-digit year is taken as 200y and a
// missing one as this year; a longer year stands as written. -1 when the year is no number.
int vuosiTäydennettynä(const QString& osa)
{
    const QString vuosi = osa.trimmed();
    if (vuosi.isEmpty())
        return QDate::currentDate().year();
    if (!VainNumeroita(vuosi))
        return -1;
    const int arvo = vuosi.toInt();
    // Three digits already count as a written year, so "029" is the year 29, which pvmOsista then
    // refuses as below 100.
    if (vuosi.size() > 2)
        return arvo;
    return arvo < 30 ? 2000 + arvo : 1900 + arvo;
}

QDate pvmOsista(const QString& päivä, const QString& kuukausi, const QString& vuosi)
{
    const QString p = päivä.trimmed();
    const QString k = kuukausi.trimmed();
    const int v = vuosiTäydennettynä(vuosi);
    // The digit test comes before toInt, which would quietly give 0 for other text; the year's -1
    // falls below the lower limit. QDate itself turns a day such as 31 February into an invalid
    // date.
    if (!VainNumeroita(p) || !VainNumeroita(k) || v < 100 || v > 9999)
        return QDate();
    return QDate(v, k.toInt(), p.toInt());
}

// The reader without the hand-over flag.
QDate pvmLue(const QVariant& arvo, int16_t& koodi)
{
    koodi = KoodiOk;
    if (arvo.typeId() == QMetaType::QDate && arvo.toDate().isValid())
        return arvo.toDate();
    if (arvo.typeId() == QMetaType::QDateTime && arvo.toDateTime().isValid())
        return arvo.toDateTime().date();

    const QString t = arvo.isNull() ? QString() : arvo.toString();
    QString päivä, kuukausi, vuosi;
    // The last four digits decide the order: "31122024" ends in 2024, a plausible year, and is
    // read as day, month, year, while "20241231" ends in 1231 and is read from the year.
    if (t.size() == 8 && !t.contains(u'.')) {
        const QString loppu = t.right(4);
        const int loppuArvo = VainNumeroita(loppu) ? loppu.toInt() : 0;
        if (loppuArvo >= 1900 && loppuArvo < 2099) {
            päivä = t.mid(0, 2); kuukausi = t.mid(2, 2); vuosi = t.mid(4, 4);
        } else {
            vuosi = t.mid(0, 4); kuukausi = t.mid(4, 2); päivä = t.mid(6, 2);
        }
    } else if (t.contains(u'.')) {
        // value() gives an empty text for a part that is not there, so "5.3." has no year and
        // becomes 5 March of the current year.
        const QStringList osat = t.split(u'.');
        if (osat[0].size() == 4) {
            vuosi = osat.value(0); kuukausi = osat.value(1); päivä = osat.value(2);
        } else {
            päivä = osat.value(0); kuukausi = osat.value(1); vuosi = osat.value(2);
        }
    } else if (t.size() == 6) {
        päivä = t.mid(0, 2); kuukausi = t.mid(2, 2); vuosi = t.mid(4, 2);
    } else {
        // Texts of six or eight characters without a dot were taken above. What remains is cut as
        // day, month and year, and marked unreadable when the year is outside 1950…2050 or the
        // text is too long; the date may still be built, so the code must be looked at.
        päivä = t.mid(0, 2); kuukausi = t.mid(2, 2); vuosi = t.mid(4);
        const double vuosiluku = LukuAlusta(vuosi);
        if (vuosiluku < 1950 || vuosiluku > 2050 || t.size() > 8)
            koodi = KoodiLukukelvoton;
    }
    // The date returned here looks usable though it is just today's; the code is what tells the
    // caller otherwise.
    if (LukuAlusta(päivä) < 1 || LukuAlusta(kuukausi) < 1) {
        koodi = KoodiLukukelvoton;
        return QDate::currentDate();
    }
    const QDate pvm = pvmOsista(päivä, kuukausi, vuosi);
    // Code 9 is set just when nothing was wrong before, so an earlier 1 is not overwritten.
    if (!pvm.isValid() && koodi == KoodiOk)
        koodi = KoodiEiKalenteripäivä;
    return pvm;
}

QDate pvmErotukseen(const QVariant& arvo)
{
    // PvmPaikallisesti refuses a text without a separator, so a six-character text is written out
    // as a full date first.
    if (arvo.typeId() == QMetaType::QString && arvo.toString().size() == 6)
        return PvmPaikallisesti(PvmTekstiksi(arvo.toString()));
    return PvmPaikallisesti(arvo);
}

// Changes the caller's own variable, and does so for a six-character text alone; other values stay
// as they are.
void korvaaKuusimerkkinen(QVariant& arvo)
{
    if (arvo.typeId() == QMetaType::QString && arvo.toString().size() == 6)
        arvo = PvmTekstiksi(arvo.toString());
}

QDate kuukaudenAlku(const QDate& pvm) { return QDate(pvm.year(), pvm.month(), 1); }
QDate kuukaudenLoppu(const QDate& pvm) { return QDate(pvm.year(), pvm.month(), pvm.daysInMonth()); }

}  // namespace

QDate PvmPaikallisesti(const QVariant& arvo)
{
    if (arvo.typeId() == QMetaType::QDate || arvo.typeId() == QMetaType::QDateTime) {
        int16_t koodi;
        const QDate pvm = pvmLue(arvo, koodi);
        return koodi == KoodiOk ? pvm : QDate();
    }
    QString teksti = arvo.toString().trimmed();
    teksti.replace(u'/', u'.');
    teksti.replace(u'-', u'.');
    // Stricter than the reader: "31122024" is refused here although pvmLue would read it. With the
    // separators unified above, "2024-12-31" passes as "2024.12.31".
    if (!teksti.contains(u'.'))
        return QDate();
    int16_t koodi;
    const QDate pvm = pvmLue(teksti, koodi);
    // Turns each nonzero code into an invalid date, so the reader's substitute of today's date
    // does not get out as if it had been read.
    return koodi == KoodiOk ? pvm : QDate();
}

QDate PvmTekstistä(const QVariant& arvo, int16_t* koodi)
{
    int16_t luettu;
    const QDate pvm = pvmLue(arvo, luettu);
    if (koodi) {
        *koodi = luettu;
        VirheLippu = luettu;
    }
    return pvm;
}

QString PvmMuunna(int16_t koodi, const QString& teksti, int16_t laji)
{
    // Reorders year, month, day into day, month, year: "241231" becomes "311224", the
    // six-character form the reader understands.
    if (laji == 1)
        return PvmMuotoile(koodi, teksti.mid(4, 2) + teksti.mid(2, 2) + teksti.mid(0, 2));
    if (laji == 2)
        return PvmMuotoile(koodi, teksti);
    return QString();
}

QDate PvmLaske(int16_t tapa, const QDate& pvm, int n)
{
    // Modes 1 and 7 count from today and pay no heed to pvm; n matters in 30, 31 and 32 alone. Qt
    // moves a day missing from the target month back to its last day, so 31 January 2024 plus one
    // month is 29 February. An unknown mode gives the date back unchanged.
    switch (tapa) {
    case 1: return QDate::currentDate();
    case 2: return kuukaudenAlku(pvm);
    case 3: return kuukaudenLoppu(pvm);
    case 4: return QDate(pvm.year(), 1, 1);
    case 5: return QDate(pvm.year(), 12, 31);
    case 6: return kuukaudenAlku(pvm.addMonths(-1));
    case 7: return kuukaudenLoppu(QDate::currentDate().addMonths(-1));
    case 8: return QDate(pvm.year() - 1, 1, 1);
    case 9: return QDate(pvm.year() - 1, 12, 31);
    case 20: return pvm.addDays(1);
    case 30: return pvm.addDays(n);
    case 31: return pvm.addMonths(n);
    case 32: return pvm.addYears(n);
    default: return pvm;
    }
}

QString PvmErotus(const QString& yksikkö, const QVariant& pvm1, const QVariant& pvm2)
{
    const bool kuukaudet = yksikkö.compare(QStringLiteral("m"), Qt::CaseInsensitive) == 0;
    const bool päivät = yksikkö.compare(QStringLiteral("d"), Qt::CaseInsensitive) == 0;
    if (!kuukaudet && !päivät)
        return QString();
    int16_t koodi1, koodi2;
    const QDate alku = pvmLue(pvm1, koodi1);
    const QDate loppu = pvmLue(pvm2, koodi2);
    // An unreadable date gives "0", the same answer as two equal dates.
    if (koodi1 != KoodiOk || koodi2 != KoodiOk)
        return QStringLiteral("0");
    // Days are left out of the count: 31 January to 1 February is 1 month, and December 2023 to
    // February 2024 is 12 + 2 - 12 = 2.
    if (kuukaudet)
        return QString::number((loppu.year() - alku.year()) * 12 + loppu.month() - alku.month());
    return QString::number(alku.daysTo(loppu));
}

int16_t PvmErotusPäivinä(const QVariant& pvm1, const QVariant& pvm2)
{
    const QDate ensimmäinen = pvmErotukseen(pvm1);
    const QDate toinen = pvmErotukseen(pvm2);
    if (!ensimmäinen.isValid() || !toinen.isValid())
        return 0;
    // Counted from the second date to the first, so 10 March against 1 March is 9. A distance that
    // does not fit 16 bits, roughly 89 years, gives 0 instead of wrapping round.
    const qint64 päiviä = toinen.daysTo(ensimmäinen);
    if (päiviä < std::numeric_limits<int16_t>::min() || päiviä > std::numeric_limits<int16_t>::max())
        return 0;
    return static_cast<int16_t>(päiviä);
}

int16_t PvmVälinUlkopuolella(QVariant& pvm, QVariant& alku, QVariant& loppu)
{
    korvaaKuusimerkkinen(pvm);
    korvaaKuusimerkkinen(alku);
    korvaaKuusimerkkinen(loppu);
    // Both limits belong to the range, since a difference of 0 passes each test. That same 0 is
    // what an unreadable date gives, which is why it counts as inside.
    if (PvmErotusPäivinä(pvm, alku) < 0 || PvmErotusPäivinä(pvm, loppu) > 0)
        return -1;
    return 0;
}

}  // namespace zelvo
