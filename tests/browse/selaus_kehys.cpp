#include "selaus_kehys.h"

#include "browse/selausasennus.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "forms/kysymysruutu.h"
#include "forms/kytketytkentat.h"
#include "forms/popupvalikko.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet.h"
#include "forms/suodatin.h"
#include "forms/tiedostonimidialogi.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

void KutsujaForm::build()
{
    addControl(ui::ControlKind::TextBox, QStringLiteral("Tilinro")).Move(150, 150, 1500, 300);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 600, 3000, 255);
}

void SelausKehys::SetUp()
{
    ASSERT_TRUE(kansio.isValid());
    vanhaKansio = QDir::currentPath();
    QDir::setCurrent(kansio.path());
    LomakeKehysAsenna();
    KysymysruutuAsenna();
    FiltteriFormAsenna();
    TiedostonimiDialogiAsenna();
    SelausAsenna();
    KytketytKentät = {};
    PopupKomentolista.clear();
    PopupKomento.clear();
    PopupValittu = 0;
    ViimeisinVaihtotila = 0;
    VainEuroKäytössä = 0;
    TänäänPvm.clear();
    KysymysPeruttu = 0;
    // The scripted clock stands still, so the focus-loop guard would count the entries of every
    // earlier test as one burst and cancel this test's dialogs.
    DialogiAuki = 0;
    FokusHistoria.clear();
    PopupIsäntäAseta(&popup);
    yritys.emplace();
    yritys->sulje();
    Tietokanta = jet::Database::open(yritys->polku());
    ASSERT_TRUE(Tietokanta);
    TaulurekisteriAseta();
    ASSERT_TRUE(TaulutAvaa());
    PääavaimetAseta();
    TietokantaAuki = -1;
}

void SelausKehys::TearDown()
{
    ui::forms().reset();
    PopupIsäntäAseta(nullptr);
    SovellusToimintoKoukku = nullptr;
    TaulupaikatTyhjennä();
    TietokantaAuki = 0;
    Tietokanta.reset();
    ui::formEventHooks() = ui::FormEventHooks();
    yritys.reset();
    QDir::setCurrent(vanhaKansio);
}

void SelausKehys::tiedostoksi(const QString& nimi)
{
    const QString polku = kansio.filePath(nimi);
    ui.modalActions.push_back([polku](QWidget&) {
        ui::Form& dialogi = *ui::forms().instance(TiedostonimiDialogiNimi);
        dialogi.control(QStringLiteral("TiedostonNimi"))->setText(polku);
        dialogi.control(QStringLiteral("Ok"))->Click();
    });
}

QByteArray SelausKehys::tiedosto(const QString& nimi) const
{
    QFile f(kansio.filePath(nimi));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString SelausKehys::määritys(const QMap<QString, QString>& arvot)
{
    QString teksti;
    for (auto i = arvot.begin(); i != arvot.end(); ++i) {
        QString arvo = i.value();
        ParametriKäsittele(QStringLiteral("Selruutu"), i.key(), arvo, teksti, QStringLiteral("{Aseta}"));
    }
    return teksti;
}

QString SelausKehys::tilimääritys(const QMap<QString, QString>& muutokset)
{
    QMap<QString, QString> arvot{{"Otsikko", "Tilit"},
                                 {"Kentät", "Tilinro,Tilin_nimi,Vuosisaldo_euro"},
                                 {"Taulut", "Tilit"},
                                 {"Lajittelu", "Tilinro"},
                                 {"Paluukentät", "Tilit.Tilinro"},
                                 {"Yksilöintinimi", "Selaa Tilit"},
                                 {"LukittavatSarakkeet", "Tilinro"}};
    for (auto i = muutokset.begin(); i != muutokset.end(); ++i)
        arvot[i.key()] = i.value();
    return määritys(arvot);
}

SelausForm2* SelausKehys::avaa(const QString& teksti)
{
    SelausruutuAvaa(teksti);
    QString tunniste;
    QString varasto = teksti;
    ParametriKäsittele(QStringLiteral("Selruutu"), QStringLiteral("Yksilöintinimi"), tunniste, varasto, QStringLiteral("{Arvo}"));
    return ikkuna(tunniste);
}

SelausForm2* SelausKehys::ikkuna(const QString& tunniste)
{
    for (ui::Form* form : ui::forms().loaded())
        if (form->Tag == tunniste)
            if (auto* selaus = dynamic_cast<SelausForm2*>(form))
                return selaus;
    return nullptr;
}

int SelausKehys::selausikkunoita()
{
    int määrä = 0;
    for (ui::Form* form : ui::forms().loaded())
        määrä += dynamic_cast<SelausForm2*>(form) != nullptr;
    return määrä;
}

KutsujaForm& SelausKehys::kutsuja()
{
    KutsujaForm& form = ui::forms().instance<KutsujaForm>();
    if (!form.isLoaded()) {
        form.Load();
        form.Show();
        KytketytKentätRekisteröi(&form, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"),
                                 form.control(QStringLiteral("Tilinro")));
    }
    return form;
}

ui::Control& SelausKehys::kutsujanTeksti()
{
    return *kutsuja().control(QStringLiteral("Tilinro"));
}

void SelausKehys::vastaa(const std::optional<QString>& vastaus)
{
    ui.modalActions.push_back([vastaus](QWidget& ikkuna) {
        ui::Form* kysymys = ui::forms().loadedForm(ikkuna.objectName());
        ASSERT_TRUE(kysymys);
        if (vastaus) {
            kysymys->control(QStringLiteral("KysymysruutuTieto"))->setText(*vastaus);
            kysymys->control(QStringLiteral("Ok"))->Click();
        } else {
            kysymys->control(QStringLiteral("Peruutus"))->Click();
        }
    });
}

void SelausKehys::suodatinVastaa(const QString& pienin)
{
    ui.modalActions.push_back([pienin](QWidget&) {
        ui::Form* dialogi = ui::forms().loadedForm(FiltteriFormNimi);
        ASSERT_TRUE(dialogi);
        dialogi->control(QStringLiteral("MinArvo"))->setText(pienin);
        dialogi->control(QStringLiteral("Ok"))->Click();
    });
}

void SelausKehys::komento(SelausForm2& ikkuna, const QString& teksti, int16_t paikka)
{
    PopupKomento = teksti;
    PopupValittu = paikka;
    ikkuna.PopupToimintoSuorita();
}

QString SelausKehys::huomautus(SelausForm2& ikkuna)
{
    return ikkuna.control(QStringLiteral("Huomautusteksti"))->Caption();
}

QString SelausKehys::varasto()
{
    auto rivit = Tietokanta->openRecordset(QStringLiteral("SELECT ParSelausruudut FROM Parametrit"), jet::RecordsetType::Dynaset);
    if (!rivit || !rivit->moveFirst() || !rivit->hasCurrentRecord())
        return QString();
    return rivit->value(0).value_or(QVariant()).toString();
}

}  // namespace zelvo::test
