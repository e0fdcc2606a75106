#include "core/palautus.h"

#include "core/huomautus.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

namespace {

struct Palautuslähde {
    QString kuvio;
    QString otsikko;
    QString eiOle;
    QString kysymysAlku;
    QString kansio;
    QString virheLoppu;
    QString ilmoitusAlku;
};

void määritysPalauta(const Palautuslähde& lähde)
{
    QString optiot;
    QString eiOle = lähde.eiOle;
    ParametriKäsittele(QStringLiteral("Filelista"), QStringLiteral("EiOle"), eiOle, optiot, QStringLiteral("{Aseta}"));

    const QString nimi = FileValitse ? FileValitse(lähde.kuvio, lähde.otsikko, QString(), optiot) : QString();
    if (nimi.isEmpty() || KysymysPeruttu != 0) {
        KysymysPeruttu = 0;
        return;
    }

    KysymysTeksti = lähde.kysymysAlku + nimi + QLatin1Char('?');
    KylläEiVastaus = 1;
    Kysymys();
    if (KylläEiVastaus == 0)
        return;

    const bool oliTiedosto = OnkoFile(nimi, 1);
    // The user's file is replaced only once its previous version is kept.
    if (!FileNimeäBakiksi(nimi) || FileKopio(lähde.kansio + nimi, nimi) != 0) {
        // The replaced file goes back in place, so the definition is not left missing.
        if (oliTiedosto && !OnkoFile(nimi, 1))
            FileNimeäPäälle(FileVaihdaTarkenne(nimi, QStringLiteral("Bak")), nimi);
        ViestiStop(QStringLiteral("Virhe määrityksen '") + nimi + lähde.virheLoppu);
        return;
    }
    HuomautusNäytä(ui::forms().loadedForm(PääikkunaNimi), lähde.ilmoitusAlku + nimi);
}

}  // namespace

void AlkuperäismääritysPalauta()
{
    määritysPalauta({QStringLiteral("PERUSLOM\\*.*"), QStringLiteral("Valitse palautettava alkuperäismääritys"),
                     QStringLiteral("Yhtään muokattua alkuperäislomaketta ei ole"),
                     QStringLiteral("Palautetaanko alkuperäismääritys tiedostosta "), QStringLiteral("PERUSLOM\\"),
                     QStringLiteral("' palautuksessa"),
                     QStringLiteral("Palautettu alkuperäismääritys lomakkeesta ")});
}

void VanhaMääritysPalauta()
{
    määritysPalauta({QStringLiteral("VANHAT\\*.*"), QStringLiteral("Valitse tiedosto, joka palautetaan 'vanhoista'"),
                     QStringLiteral("Yhtään ohjelmaversion päivityksessä varmistettua ei ole"),
                     QStringLiteral("Palautetaanko 'vanha' määritys tiedostosta "), QStringLiteral("VANHAT\\"),
                     QStringLiteral("' palautuksessa 'vanhoista'"),
                     QStringLiteral("Palautettu 'vanha' määritys tiedostosta ")});
}

}  // namespace zelvo
