// The right-click commands of the report selection window's period rows and saved selections.

#include "reports/kptulrajaustila.h"

#include "core/tekstit_korvaus.h"
#include "reports/rajausvalinnat.h"

namespace zelvo {

namespace {

// Offers right-click commands as slash-separated texts and later runs one by comparing its text
// with the same constants, so a wording changed here changes both sides together. Row commands
// build a new text for the period row in PopupAikavalintarivi, which must be set before
// popupKomentoSuorita runs. Commands on saved selections carry the selection's name after their
// prefix and hand it to the delete and default methods.
const QString Debet = QStringLiteral("Debet-summat");
const QString Kredit = QStringLiteral("Kredit-summat");
const QString Kopioi = QStringLiteral("Kopioi edellinen valintarivi");
const QString Poista = QStringLiteral("Poista rajausvalinta:");
const QString Oletukseksi = QStringLiteral("Aseta rajausvalinta oletukseksi:");
const QString EiOletusta = QStringLiteral("Älä käytä oletusrajausvalintaa:");

}  // namespace

QString KpTulRajausTila::AikavalintarivinKomennot(int rivi)
{
    QString komennot = u'/' + Debet + u'/' + Kredit;
    if (rivi >= 1)
        komennot += u'/' + Kopioi;
    if (rivi >= 2)
        komennot += QStringLiteral("/Kaava: Sarake1-Sarake2/Kaava: Sarake1+Sarake2");
    return komennot;
}

QString KpTulRajausTila::RuudunOletusPopupValikot() const
{
    QString komennot;
    // The chosen index can be -1, in which case the name stays empty and neither deleting nor
    // setting a default is offered.
    const QString nimi = talletettuValittu >= 0 && talletettuValittu < talletetut.size()
                             ? RajausvalinnanNimi(talletetut[talletettuValittu])
                             : QString();
    if (!nimi.isEmpty())
        komennot = u'/' + Poista + u' ' + nimi + u'/' + Oletukseksi + u' ' + nimi;
    if (!OletusRajausvalinta.isEmpty())
        komennot += u'/' + EiOletusta + u' ' + OletusRajausvalinta;
    return komennot;
}

void KpTulRajausTila::popupKomentoSuorita(const QString& komento)
{
    const int r = std::clamp(int(PopupAikavalintarivi), 0, AikavalintarivejäEnintään - 1);
    const QString teksti = rivit[size_t(r)].arvot;
    if (komento.left(6).toLower() == u"kaava:")
        aikavalintaArvotAseta(r, komento.mid(6).trimmed());
    if (komento == Kopioi && r >= 1)
        aikavalintaArvotAseta(r, rivit[size_t(r) - 1].arvot);
    if (komento == Debet || komento == Kredit) {
        // One marker at most, always the row's last part.
        QString t = teksti;
        // With "A;debet-summat" and the credit command, removal leaves "A;", the chop leaves "A",
        // and the result is "A;kredit-summat".
        PoistaKaikki(t, QStringLiteral("debet-summat"));
        PoistaKaikki(t, QStringLiteral("kredit-summat"));
        t = KorvaaKaikki(t, QStringLiteral(";;"), QStringLiteral(";"));
        if (t.endsWith(u';'))
            t.chop(1);
        aikavalintaArvotAseta(r, t + (komento == Debet ? QStringLiteral(";debet-summat") : QStringLiteral(";kredit-summat")));
    }
    // On an empty row the marker arrives as ";debet-summat"; dropping the leading semicolon leaves
    // the marker as the whole text.
    if (rivit[size_t(r)].arvot.startsWith(u';'))
        aikavalintaArvotAseta(r, rivit[size_t(r)].arvot.mid(1));

    // The extra one skips the space that RuudunOletusPopupValikot puts between the prefix and the
    // name.
    if (komento.left(Poista.size()) == Poista)
        rajausvalintaPoista(komento.mid(Poista.size() + 1));
    else if (komento.left(Oletukseksi.size()) == Oletukseksi)
        oletusAseta(komento.mid(Oletukseksi.size() + 1));
    else if (komento.left(EiOletusta.size()) == EiOletusta)
        oletusPoista();
}

}  // namespace zelvo
