#include "reports/rajausvalinnat.h"

#include "core/parametriteksti.h"
#include "core/tekstit_haku.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "platform/jet/Recordset.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"

namespace zelvo {

namespace {

const QString Tulostusrajaukset = QStringLiteral("Tulostusrajaukset");
const QString Nimitys = QStringLiteral("Nimitys");
const QString CrLf = QStringLiteral("\r\n");
constexpr QChar Loppumerkki = QChar(0);

QString ensimmäinenRivi(const QString& valinta)
{
    const qsizetype loppu = valinta.indexOf(CrLf);
    return loppu < 0 ? valinta : valinta.left(loppu);
}

// The definition file's key in the memo: its name in the stored form of a value, so that
// brackets and braces in the name break neither its own entry nor the others.
QString muistioavain(const QString& määritysfile)
{
    // Setting a value leaves its stored form in the caller's text.
    QString avain = määritysfile, varasto;
    ParametriKäsittele(Nimitys, Nimitys, avain, varasto, QStringLiteral("{Aseta}"));
    return avain;
}

// A name whose key differs only by a "#" was stored as it stands before; it is read from there
// until its selections are next written.
bool vanhaAvainKäytössä(const QString& määritysfile)
{
    return muistioavain(määritysfile) != määritysfile && MrkJokinMerkeistä(määritysfile, QStringLiteral("[]{}")) == 0;
}

}  // namespace

QString TulostusrajausArvo(const QString& osio, const QString& määritysfile)
{
    const QString arvo = ParametritMemoArvo(Tulostusrajaukset, osio, muistioavain(määritysfile));
    if (arvo.isEmpty() && vanhaAvainKäytössä(määritysfile))
        return ParametritMemoArvo(Tulostusrajaukset, osio, määritysfile);
    return arvo;
}

QStringList RajausvalinnatJaa(const QString& arvo, const QString& virheviesti)
{
    QStringList valinnat;
    for (const QString& pala : arvo.split(Loppumerkki, Qt::SkipEmptyParts)) {
        const QString rivi = ensimmäinenRivi(pala);
        const qsizetype erotin = rivi.indexOf(u'=');
        if (erotin < 0 || rivi.left(erotin) != Nimitys) {
            ViestiStop(virheviesti);
            continue;
        }
        valinnat.append(pala);
    }
    return valinnat;
}

QString RajausvalinnanNimi(const QString& valinta)
{
    const QString rivi = ensimmäinenRivi(valinta);
    return rivi.mid(rivi.indexOf(u'=') + 1);
}

QString RajausvalinnatYhdistä(const QStringList& valinnat)
{
    QString arvo;
    for (const QString& valinta : valinnat)
        arvo += valinta + Loppumerkki;
    return arvo;
}

bool TulostusrajauksetAseta(const QString& määritysfile, const QList<QPair<QString, QString>>& osiot)
{
    Kirjaustapahtuma tapahtuma;
    if (!tapahtuma.tarkista(TauluEditoi(ParametritNro)))
        return false;
    QString memo = KenttäLue(ParametritNro, Tulostusrajaukset).toString();
    for (const auto& [osio, arvo] : osiot) {
        QString asetettava = arvo, poistettava;
        if (vanhaAvainKäytössä(määritysfile))
            ParametriKäsittele(osio, määritysfile, poistettava, memo, QStringLiteral("{Aseta}"));
        ParametriKäsittele(osio, muistioavain(määritysfile), asetettava, memo, QStringLiteral("{Aseta}"));
    }
    tapahtuma.tarkista(KenttäTalleta(ParametritNro, Tulostusrajaukset, memo));
    tapahtuma.tarkista(TauluTalleta(ParametritNro));
    if (tapahtuma.vahvista())
        return true;
    // The slot's record keeps what the file holds.
    if (jet::Recordset* tietue = TaulupaikanTietue(ParametritNro))
        tietue->cancelUpdate();
    return false;
}

}  // namespace zelvo
