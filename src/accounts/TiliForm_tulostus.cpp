// The ledger print of the account shown, and the other print: a rich-text document of the
// user's choice opened in the editor.

#include "accounts/TiliForm.h"

#include "session/sovellustoiminto.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "forms/ikkunaavaajat.h"

namespace zelvo {

// Fills TulostusEsiasetukset with two settings and then opens the print window. The account number
// goes into the criteria twice, on its own line each time: for account 1910 the text is
// Tilit.Tilinro, 1910 and 1910.
void TiliForm::tapahtumatTulosta()
{
    const QString tilinro = TietoKenttä(0).Text().trimmed();
    // Both calls below add to this shared text, so settings left from an earlier print have to go
    // first.
    TulostusEsiasetukset.clear();
    QString ehdot = QStringLiteral("Tilit.Tilinro\r\n") + tilinro + QStringLiteral("\r\n") + tilinro;
    ParametriKäsittele(QStringLiteral("Tulostus"), QStringLiteral("TulostuskriteeritAuto"), ehdot, TulostusEsiasetukset,
                       QStringLiteral("{Aseta}"));
    QString ohita = QStringLiteral("-1");
    ParametriKäsittele(QStringLiteral("Tulostus"), QStringLiteral("EiTulRajausformShow"), ohita, TulostusEsiasetukset,
                       QStringLiteral("{Aseta}"));
    IkkunaAvaa(QStringLiteral("TkTulostus"), {QStringLiteral("Pääkirja.Lis")});
}

void TiliForm::muuTulostus()
{
    if (MuuTulostusTiedosto.isEmpty())
        MuuTulostusTiedosto = QStringLiteral("Tilin_tiedot.rtf");
    // Without a FileValitse handler the result is empty, just as when no name comes back. The
    // remembered name is then gone too, and the next call starts from the default again.
    MuuTulostusTiedosto = FileValitse ? FileValitse(QStringLiteral("*.RTF"), QStringLiteral("Muun tiedoston luku"),
                                                    MuuTulostusTiedosto, QString())
                                      : QString();
    if (MuuTulostusTiedosto.isEmpty())
        return;
    QString pyyntö;
    QString nimi = MuuTulostusTiedosto;
    ParametriKäsittele(QStringLiteral("Tiedosto"), QStringLiteral("Avaa"), nimi, pyyntö, QStringLiteral("{Aseta}"));
    IkkunaAvaa(QStringLiteral("RtfEdit.FormAloitus"), {pyyntö});
}

}  // namespace zelvo
