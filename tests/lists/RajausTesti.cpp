#include "RajausTesti.h"

#include "lists/listankysely.h"
#include "lists/tktulostus.h"

#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "printing/rajausmuisti.h"
#include "printing/TulRajausform.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostusrajaus.h"

#include <QApplication>

namespace zelvo::test {

std::unique_ptr<jet::Recordset> KirjaavatRajausvaiheet::kyselyAvaa(ListaAjo& ajo)
{
    std::unique_ptr<jet::Recordset> tietueet = ListanRajausvaiheet::kyselyAvaa(ajo);
    if (!tietueet)
        return tietueet;
    kyselyt << ListanKyselyteksti(ajo);
    QStringList luetut;
    for (; !tietueet->eof(); tietueet->moveNext()) {
        QStringList arvot;
        for (int i = 0; i < tietueet->fieldCount(); ++i)
            arvot << KenttäArvo(tietueet->value(i).value_or(QVariant())).toString();
        luetut << arvot.join(u'|');
    }
    rivit << luetut;
    tietueet->moveFirst();
    return tietueet;
}

void KirjaavatRajausvaiheet::rivitTulosta(ListaAjo& ajo, jet::Recordset*)
{
    kuvaukset << ajo.kysely.rajauskuvaus;
    kysymysvastaukset << ajo.kysely.kysymysvastaukset;
    otsikot << ajo.määritys.otsikko;
    laitteet << ajo.määritys.tulostuslaite;
}

void RajausTesti::SetUp()
{
    AjoTesti::SetUp();
    RajausMuistiTyhjennä();  // every test starts from a dialog that remembers no answers
    jet::Database& kanta = aineisto.kanta();
    ASSERT_TRUE(kanta.execute(QStringLiteral("CREATE TABLE Muistiot (Pitkä TEXT(255), Muistio MEMO, Hinta_mk CURRENCY)")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Muistiot VALUES ('Eka', 'Muistio', 594.57)")));
    const QDate tammi(2011, 1, 15), kesä(2011, 6, 30), joulu(2011, 12, 31);
    aineisto.lisääTosite(QStringLiteral("M"), 1, tammi, QStringLiteral("Myynti"),
                         {{QStringLiteral("1910"), 1000, 0, 0, QStringLiteral("Myynti tammi")},
                          {QStringLiteral("3000"), -1000, 0, 0, QStringLiteral("Myynti tammi")}});
    aineisto.lisääTosite(QStringLiteral("O"), 2, kesä, QStringLiteral("Osto"),
                         {{QStringLiteral("4000"), 300, 0, 0, QStringLiteral("O'Brien")},
                          {QStringLiteral("1910"), -300, 0, 0, QStringLiteral("O'Brien")}});
    aineisto.lisääTosite(QStringLiteral("O"), 3, joulu, QStringLiteral("Kulut"),
                         {{QStringLiteral("6800"), 50, 0, 0, QStringLiteral("Toimisto")},
                          {QStringLiteral("1910"), -50, 0, 0, QStringLiteral("Toimisto")}});
    Tietokanta = jet::Database::open(aineisto.polku());
    ASSERT_TRUE(Tietokanta);
    ui::forms().registerForm(TulRajausformNimi, [] { return std::make_unique<TulRajausform>(); });
    auto omat = std::make_unique<KirjaavatRajausvaiheet>();
    rajaus = omat.get();
    vaiheet = nullptr;
    ListanVaiheetAseta(std::move(omat));
    RajausruudunTila = 0;
    TulostusKirjoitin.clear();
    vahti_.setInterval(0);
    QObject::connect(&vahti_, &QTimer::timeout, [this] { vastaaNäytettyyn(); });
    vahti_.start();
}

void RajausTesti::TearDown()
{
    vahti_.stop();
    ui::forms().reset();
    Tietokanta.reset();
    RajausruudunTila = 0;
    AjoTesti::TearDown();
}

void RajausTesti::käyttäjä(std::function<void(TulRajausform&)> toiminta) { toiminnat_.push_back(std::move(toiminta)); }

void RajausTesti::syötä(TulRajausform& d, const QString& laatikko, int rivi, const QString& teksti)
{
    ui::Control& kenttä = *d.control(laatikko, rivi);
    kenttä.SetFocus();
    kenttä.setText(teksti);
    d.control(QStringLiteral("TulostusOtsikko"))->SetFocus();
    QApplication::processEvents();
}

int16_t RajausTesti::aja(const QString& tiedostot)
{
    QString nimet = tiedostot;
    return TkTulostus(nimet);
}

void RajausTesti::vastaaNäytettyyn()
{
    static bool kesken = false;
    ui::Form* form = ui::forms().peek(TulRajausformNimi);
    if (kesken || RajausruudunTila != 1 || !form || !form->isLoaded() || !form->window()->isVisible())
        return;
    kesken = true;
    ++näytetytIkkunat;
    auto& d = static_cast<TulRajausform&>(*form);
    ui.activateWindowOf(*d.window());
    if (!toiminnat_.empty()) {
        const auto toiminta = std::move(toiminnat_.front());
        toiminnat_.pop_front();
        toiminta(d);
    }
    if (RajausruudunTila == 1)
        d.control(QStringLiteral("Ok"))->Click();
    kesken = false;
}

}  // namespace zelvo::test
