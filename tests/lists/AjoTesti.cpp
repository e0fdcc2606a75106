#include "AjoTesti.h"

#include "core/asetustiedosto.h"
#include "core/huomautus.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

namespace zelvo::test {

namespace {

class Pääikkuna : public ui::Form {
public:
    Pääikkuna() : Form(PääikkunaNimi) {}
    void build() override { addMenu(QStringLiteral("Tulostusvalikko"), ui::NoIndex, QStringLiteral("&Tulostukset")); }
};

}  // namespace

bool KirjattavatVaiheet::rajausKysy(ListaAjo& ajo)
{
    suunnat << ajo.määritys.tulostusVaakatasossa;
    const ui::Form* pääikkuna = ui::forms().peek(PääikkunaNimi);
    valikkoKäytössä << pääikkuna->menu(QStringLiteral("Tulostusvalikko"))->Enabled();
    if (!kysy)
        return true;
    auki = true;
    const bool hyväksytty = kysy(ajo);
    auki = false;
    return hyväksytty;
}

std::unique_ptr<jet::Recordset> KirjattavatVaiheet::kyselyAvaa(ListaAjo& ajo)
{
    return kysely ? kysely(ajo) : nullptr;
}

void KirjattavatVaiheet::rivitTulosta(ListaAjo& ajo, jet::Recordset*)
{
    if (rivit)
        rivit(ajo);
    else
        VsPrinterTable(QStringLiteral("|3000;|Rivi ") + ajo.määritys.otsikko + QLatin1Char(';'));
}

void AjoTesti::SetUp()
{
    ListaTesti::SetUp();
    MarginaaliVasen = 20;
    MarginaaliYlä = 10;
    MarginaaliAla = 15;
    TulostusFontti = QStringLiteral("Arial");
    TulostusFonttikoko = 10;
    TulostusOhitetaan = 0;
    TulostusTapa = 0;
    TulostusParametriKenttä = [](const QString& kenttä) -> QVariant {
        return kenttä == QLatin1String("Yrityksen_nimi") ? QVariant(QStringLiteral("Firma Oy")) : QVariant();
    };
    TulostusEsikatseluValmis = [this](std::shared_ptr<const print::PrintDocument> dokumentti) {
        esikatsellut << dokumentti;
    };
    ui::forms().registerForm(PääikkunaNimi, [] { return std::make_unique<Pääikkuna>(); });
    ui::forms().instance(PääikkunaNimi)->Load();
    auto omat = std::make_unique<KirjattavatVaiheet>();
    vaiheet = omat.get();
    ListanVaiheetAseta(std::move(omat));
}

void AjoTesti::TearDown()
{
    TulostusParametriKenttä = nullptr;
    TulostusEsikatseluValmis = nullptr;
    TulostustiedostoNimi.clear();
    ui::forms().reset();
    ListaTesti::TearDown();
}

bool AjoTesti::tulostusvalikkoKäytössä() const
{
    return ui::forms().peek(PääikkunaNimi)->menu(QStringLiteral("Tulostusvalikko"))->Enabled();
}

QString AjoTesti::sivunTeksti(int sivu) const
{
    if (esikatsellut.isEmpty())
        return QString();
    return esikatsellut.back()->pageTexts(sivu).join(QLatin1Char('\n'));
}

}  // namespace zelvo::test
