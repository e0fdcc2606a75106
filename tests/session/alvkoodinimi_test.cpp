/*
 * Checks the text AlvKoodiNimi returns for a VAT code: the name of a code in use, the whole
 * comma-separated list for -1, and otherwise a not-in-use text, in which a negative number follows
 * without a space.
 */
#include "session/alvkoodinimi.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(AlvKoodiNimi, NamesListAndCodesNotInUse)
{
    const std::pair<int16_t, QString> tapaukset[] = {
        {0, QStringLiteral("Ei alv")},
        {72, QStringLiteral("Käänteisen alv:n ostot")},
        {-1, QStringLiteral("0,10,11,12,13,20,21,30,31,32,33,34,40,43,44,45,46,47,50,60,70,72,73,74")},
        {71, QStringLiteral("Alv-koodi 71 EI OLE KÄYTÖSSÄ")},
        {99, QStringLiteral("Alv-koodi 99 EI OLE KÄYTÖSSÄ")},
        {-5, QStringLiteral("Alv-koodi-5 EI OLE KÄYTÖSSÄ")},
    };
    for (auto [koodi, nimi] : tapaukset)
        EXPECT_EQ(AlvKoodiNimi(koodi), nimi) << koodi;
}

}  // namespace
}  // namespace zelvo
