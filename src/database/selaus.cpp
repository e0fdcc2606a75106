#include "database/selaus.h"

#include "core/huomautus.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/FieldValue.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

namespace {

enum class Merkintä { Ei, Ensimmäinen, Viimeinen };

Merkintä Siirry(jet::Recordset& tietue, int16_t suunta)
{
    switch (suunta) {
    case SelaaEnsimmäinen:
        tietue.moveFirst();
        return Merkintä::Ensimmäinen;
    case SelaaEdellinen:
        tietue.movePrevious();
        if (!tietue.bof())
            return Merkintä::Ei;
        tietue.moveFirst();
        return Merkintä::Ensimmäinen;
    case SelaaSeuraava:
        tietue.moveNext();
        if (!tietue.eof())
            return Merkintä::Ei;
        tietue.moveLast();
        return Merkintä::Viimeinen;
    case SelaaViimeinen:
        tietue.moveLast();
        return Merkintä::Viimeinen;
    default:
        return Merkintä::Ei;
    }
}

QString AvaimenTeksti(const QVariant& arvo)
{
    if (!arvo.isValid() || arvo.isNull())
        return QString();
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>().toText();
    return arvo.toString();
}

}  // namespace

void DbTableSelaa(ui::Form* lomake, ui::Control* avainkenttä, const QString& avainkentänNimi, int16_t paikka,
                  int16_t& suunta)
{
    if (avainkentänNimi.isEmpty()) {
        VIESTI(QStringLiteral("Taulun haussa kentän nimi tyhjä: DbTableSelaa"));
        return;
    }
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue)
        return;
    if (tietue->recordCount() <= 0) {
        VIESTI(QStringLiteral("Yhtään tietoa ei ole avattu tauluun ") + tietue->name().toLower());
        suunta = -1;
        return;
    }
    switch (Siirry(*tietue, suunta)) {
    case Merkintä::Ei:
        HuomautusPoistaViiveellä(lomake);
        break;
    case Merkintä::Ensimmäinen:
        HuomautusNäytä(lomake, QStringLiteral("Ensimmäinen ") + tietue->name());
        break;
    case Merkintä::Viimeinen:
        HuomautusNäytä(lomake, QStringLiteral("Viimeinen ") + tietue->name());
        break;
    }
    const std::optional<QVariant> avain = tietue->value(avainkentänNimi);
    if (avain && avainkenttä)
        avainkenttä->setText(AvaimenTeksti(*avain));
}

namespace {

void SelausikkunaPäivitäNyt(const QString& taulu)
{
    const QString tunniste = QStringLiteral("Selaa ") + taulu;
    for (ui::Form* lomake : ui::forms().loaded()) {
        if (lomake->Tag.isEmpty() || lomake->Tag != tunniste)
            continue;
        if (lomake->Visible()) {
            if (SelausKyselyUudelleenKoukku)
                SelausKyselyUudelleenKoukku(*lomake);
        } else if (FormSuljeKoukku) {
            FormSuljeKoukku(*lomake);
        } else {
            lomake->Unload();
        }
        return;
    }
}

}  // namespace

void SelausIkkunatPäivitä(const QString& taulu)
{
    TapahtumanJälkeen([taulu] { SelausikkunaPäivitäNyt(taulu); });
}

void SelausIkkunatPäivitä(int16_t paikka)
{
    if (jet::Recordset* tietue = TaulupaikanTietue(paikka))
        SelausIkkunatPäivitä(tietue->name());
}

void SelausPäivitä(const QString& taulu)
{
    SelausIkkunatPäivitä(taulu);
}

void SelausPäivitä(int16_t paikka)
{
    SelausIkkunatPäivitä(paikka);
}

bool TauluTalletaJaPäivitä(int16_t paikka)
{
    const bool tehty = TauluTalleta(paikka);
    SelausIkkunatPäivitä(paikka);
    return tehty;
}

}  // namespace zelvo
