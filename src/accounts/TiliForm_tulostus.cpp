// The ledger print of the account shown.

#include "accounts/TiliForm.h"

#include "app/sovellustoiminto.h"
#include "core/parametriteksti.h"
#include "forms/ikkunaavaajat.h"

namespace zelvo {

void TiliForm::tapahtumatTulosta()
{
    const QString tilinro = TietoKenttä(0).Text().trimmed();
    TulostusEsiasetukset.clear();
    QString ehdot = QStringLiteral("Tilit.Tilinro\r\n") + tilinro + QStringLiteral("\r\n") + tilinro;
    ParametriKäsittele(QStringLiteral("Tulostus"), QStringLiteral("TulostuskriteeritAuto"), ehdot, TulostusEsiasetukset,
                       QStringLiteral("{Aseta}"));
    QString ohita = QStringLiteral("-1");
    ParametriKäsittele(QStringLiteral("Tulostus"), QStringLiteral("EiTulRajausformShow"), ohita, TulostusEsiasetukset,
                       QStringLiteral("{Aseta}"));
    IkkunaAvaa(QStringLiteral("TkTulostus"), {QStringLiteral("Pääkirja.Lis")});
}

}  // namespace zelvo
