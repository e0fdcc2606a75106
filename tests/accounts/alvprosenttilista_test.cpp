// The reading of an account's VAT percentages against the company's list of rates.

#include "accounts/alvprosenttilista.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

struct Luku {
    const char* teksti;
    const char* yrityksen;  // the company's rates with their accounts
    QStringList prosentit;
    const char* virhe;      // the start of the message, or empty
    bool arvattu = false;   // read as two rates that are not both the company's
};

class AlvProsenttilistaLuku : public ::testing::TestWithParam<Luku> {};

TEST_P(AlvProsenttilistaLuku, ReadsEachRateOnceOrNamesTheOneThatReadsTwoWays)
{
    const Luku& l = GetParam();
    const AlvProsenttilista lista = AlvProsentitLue(QString::fromUtf8(l.teksti), QString::fromUtf8(l.yrityksen));
    EXPECT_EQ(lista.prosentit, l.prosentit);
    const QString virhe = QString::fromUtf8(l.virhe);
    EXPECT_EQ(lista.virhe.left(virhe.size()), virhe);
    EXPECT_EQ(lista.virhe.isEmpty(), virhe.isEmpty()) << lista.virhe.toStdString();
    EXPECT_EQ(!lista.arvattu.isEmpty(), l.arvattu) << lista.arvattu.toStdString();
    if (lista.virhe.isEmpty()) {
        EXPECT_EQ(AlvProsentitLue(AlvProsentitTekstiksi(lista.prosentit), QString::fromUtf8(l.yrityksen)).prosentit, l.prosentit)
            << "the stored text reads back the same";
    }
}

const char* const Kannat = "25.5,2939\t14,1763\t10,2870\t";

INSTANTIATE_TEST_SUITE_P(
    Tapaukset, AlvProsenttilistaLuku,
    ::testing::Values(Luku{"25,5", Kannat, {"25.5"}, ""}, Luku{"25.5", Kannat, {"25.5"}, ""},
                      Luku{"25,5,14, 10", Kannat, {"25.5", "14", "10"}, ""}, Luku{"24,14", "24,2939\t14,1763\t", {"24", "14"}, ""},
                      // A rate the company has not: the comma separates, and the places stay.
                      Luku{"24,99,10", "24,2939\t10,2870\t", {"24", "99", "10"}, "", true}, Luku{"", Kannat, {}, ""},
                      Luku{"13,5", Kannat, {"13", "5"}, "", true},
                      // Zeros after a comma are a rate: a list of whole rates keeps each of them.
                      Luku{"24,14,10,0", "24,2939\t14,1763\t10,2870\t", {"24", "14", "10", "0"}, ""},
                      Luku{"24,14,10,0", "24,2939\t14,1763\t10,2870\t0,1763\t", {"24", "14", "10", "0"}, ""},
                      Luku{"12,5", "12,2939\t5,1763\t12.5,2870\t", {}, "Alv-prosentit 12,5 voivat olla yksi prosentti (12.5)"}));

}  // namespace
}  // namespace zelvo
