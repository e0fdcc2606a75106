/*
 * Sorts VAT codes into those of VAT accounts and those of sales and purchases. Whether a voucher
 * settles VAT is decided from its rows by the second group and the debt account, which is read
 * from the settings at each call.
 */
#include "session/alvtilitys.h"

#include "core/luvut_perusmuoto.h"
#include "database/parametrivarasto.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace zelvo {

namespace {

constexpr std::array<int16_t, 10> AlvtilienKoodit{40, 43, 44, 45, 46, 47, 50, 60, 73, 74};
constexpr std::array<int16_t, 13> PerusteenKoodit{10, 11, 12, 13, 20, 21, 30, 31, 32, 33, 34, 70, 72};

// Numbers compare by value, so "02939" equals "2939". The value 0 doesn't count, so texts that
// read as 0 match only when they are identical; an empty one never matches.
bool SamaTili(const QString& a, const QString& b)
{
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    return !x.isEmpty() && !y.isEmpty() && (x == y || (LukuAlusta(x) != 0 && LukuAlusta(x) == LukuAlusta(y)));
}

}  // namespace

bool AlvtilinKoodi(int16_t koodi)
{
    return std::find(AlvtilienKoodit.begin(), AlvtilienKoodit.end(), koodi) != AlvtilienKoodit.end();
}

bool AlvPerusteenKoodi(int16_t koodi)
{
    return std::find(PerusteenKoodit.begin(), PerusteenKoodit.end(), koodi) != PerusteenKoodit.end();
}

QString AlvPerusteenKoodit()
{
    QStringList koodit;
    for (int16_t koodi : PerusteenKoodit)
        koodit << QString::number(koodi);
    return koodit.join(u',');
}

QString AlvVelkatili()
{
    return ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Alv"), QStringLiteral("Alv_Siirtovelkatili")).trimmed();
}

// Code 0 is in neither list, so a row with it doesn't prevent a settlement. No rows, or no debt
// account set, gives false.
bool OnAlvTilitys(const QList<AlvRivi>& rivit)
{
    const QString velkatili = AlvVelkatili();
    return !velkatili.isEmpty()
           && std::any_of(rivit.begin(), rivit.end(), [&](const AlvRivi& r) { return SamaTili(r.tilinro, velkatili); })
           && std::none_of(rivit.begin(), rivit.end(), [](const AlvRivi& r) { return AlvPerusteenKoodi(r.alvKoodi); });
}

}  // namespace zelvo
