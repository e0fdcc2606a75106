// The bank statement window's save button and the checks of the statement headers after a read.

#include "bank/TITO.h"

#include "session/tilihaut.h"
#include "bank/titoasetukset.h"
#include "bank/titoikkuna_yhteiset.h"
#include "bank/titokentat.h"
#include "bank/titokirjatut.h"
#include "bank/titotallennus.h"
#include "core/fokus.h"
#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunat.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QSet>
#include <optional>

namespace zelvo {

namespace {

QDate tilikaudenLoppu()
{
    return PvmTekstistä(KenttäLue(ParametritNro, QStringLiteral("Tilikauden_loppupvm")));
}

// The ledger account of every bank account of the statements: the window's for the account it
// shows, the remembered one for each other, asked for when none is remembered. False after the
// message of a bank account left without one.
bool pankkitilitSelvitä(const QVector<TitoTiliote>& tiliotteet, const QString& näytetty, const QString& kirjanpidonTili,
                        QHash<QString, QString>& tilit)
{
    tilit.insert(näytetty, kirjanpidonTili);
    const QString muistio = KenttäLue(ParametritNro, QStringLiteral("Parametrimemo")).toString();
    for (const TitoTiliote& tiliote : tiliotteet) {
        if (tiliote.numero == 0 || tilit.contains(tiliote.tilinumero))
            continue;
        QString tili = TitoAsetusArvo(muistio, TitoPankkitilinKpTilinroAvain(tiliote.tilinumero)).trimmed();
        if (tili.isEmpty())
            tili = ui::uiServices()
                       .inputText({QStringLiteral("Tiliotteiden tallennus"),
                                   QStringLiteral("Pankkitilin ") + tiliote.tilinumero + QStringLiteral(" kirjanpidon tilinumero:"),
                                   QString()})
                       .value_or(QString());
        const std::optional<QString> numero = TitoKirjanpidonTilinumero(tili);
        if (!numero) {
            ViestiHuutomerkki(TitoPankkitiliPuuttuu(tiliote.tilinumero));
            return false;
        }
        tilit.insert(tiliote.tilinumero, *numero);
    }
    return true;
}

}  // namespace

void TITO::tiliotteetTarkasta()
{
    const QString yritys = KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString().trimmed();
    ui::Control& nimi = c(TitoYrityksenNimi);
    const QDate loppu = tilikaudenLoppu();
    bool ilmoitettu = false;
    for (const TitoTiliote& tiliote : luku_.tiliotteet) {
        if (yritys.compare(tiliote.omistaja, Qt::CaseInsensitive) != 0) {
            if (!nimi.Visible()) {
                ViestiHuutomerkki(QStringLiteral("HUOM! TILIOTTEEN YRITYS ON ERI KUIN PARAMETREISSA MÄÄRITELTY\r\n"
                                                 "Tiliotteen yritys on ")
                                  + tiliote.omistaja + QStringLiteral("\r\nja ohjelman yritys on ") + yritys);
                nimi.setCaption(QStringLiteral("Tiliotteen yritys on ") + tiliote.omistaja + QStringLiteral("!?"));
                nimi.setVisible(true);
            }
        } else {
            nimi.setVisible(false);
        }
        const QDate pvm = TitoPvm(tiliote.loppupvm);
        if (!loppu.isValid() || !pvm.isValid() || pvm <= loppu)
            continue;
        ++luku_.summat.seuraavanTilikaudenTositteita;
        if (ilmoitettu)
            continue;
        ilmoitettu = true;
        if (LukuTekstistä(ParametritMemoArvo(QStringLiteral("ParametriMemo"), QStringLiteral("Kirjaukset"),
                                             QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu")))
            == 0) {
            ViestiHuutomerkki(QStringLiteral("Tiliotteissa on pvm (") + pvm.toString(QStringLiteral("dd.MM.yyyy"))
                              + QStringLiteral("), joka on suurempi kuin parametreissa oleva tilikauden päättymispvm. "
                                               "Parametreissa ei ole kuitenkaan määritelty, että seuraavan tilikauden "
                                               "tositteita voi syöttää etukäteen. Käy ennen Titon lukua syöttämässä "
                                               "parametreihin seuraavan tilikauden päivämäärärajat."));
            TallennusEstetty = true;
        }
    }
}

std::optional<QSet<qsizetype>> TITO::ohitettavatKysy()
{
    const TitoKirjatut kirjatut = TitoKirjatutTiliotteet(TitoTiedostonTeksti);
    if (kirjatut.rivit.isEmpty())
        return QSet<qsizetype>();
    const QString kysymys = kirjatut.rivit.join(TitoRivinvaihto) + TitoRivinvaihto + TitoRivinvaihto
                            + QStringLiteral("Tallennetaanko tiliotteet silti tositteiksi uudelleen?");
    if (!kirjatut.uusiaTiliotteita) {
        if (KysymysKylläEi(kysymys, 0) != 0)
            return QSet<qsizetype>();
        return std::nullopt;
    }
    // The file holds new statements too: they can be booked alone.
    switch (ViestiruutuNäytä(kysymys + TitoRivinvaihto
                                 + QStringLiteral("Ei: tallennetaan vain tiliotteet, joita ei ole kirjanpidossa."),
                             ui::MessageButtons::YesNoCancel, ui::MessageIcon::None, 1)) {
    case ui::MessageResult::Yes:
        return QSet<qsizetype>();
    case ui::MessageResult::No:
        return kirjatut.tiliotteet;
    default:
        return std::nullopt;
    }
}

void TITO::tallenna()
{
    HakuKohde = 0;
    ui::Control& tallennus = c(TitoTallennusnappi);
    const QString tositelaji = c(TitoTositelajiKenttä).Text().trimmed();
    if (tositelaji.isEmpty()) {
        VIESTI(QStringLiteral("Tositelaji ei saa olla tyhjä"));
        FokusAseta(&c(TitoTositelajiKenttä));
        tallennus.setEnabled(true);
        return;
    }
    QString pankkitili = c(TitoKpTilinroKenttä).Text().trimmed();
    if (pankkitili.isEmpty() || TiliHakukoodilla(pankkitili, 1) != -1) {
        c(TitoKpTilinnimi).setCaption(QStringLiteral("*** Virheellinen tilinro ***"));
        ViestiHuutomerkki(QStringLiteral("Pankkitilin kirjanpidon tilinumero puuttuu"));
        FokusAseta(&c(TitoKpTilinroKenttä));
        tallennus.setEnabled(true);
        return;
    }
    c(TitoKpTilinnimi).setCaption(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString());
    QHash<QString, QString> pankkitilit;
    if (!pankkitilitSelvitä(luku_.tiliotteet, PankkitilinNumero, pankkitili, pankkitilit)) {
        tallennus.setEnabled(true);
        return;
    }
    TitoTiliöinnitFlexRuutuun();
    if (ruudukko_.tiliöimättömiä != 0) {
        ViestiHuutomerkki(QStringLiteral("Kaikkia tositteita ei ole tiliöity (merkitty violetilla) tai niissä on "
                                         "virheellinen kirjanpidon tilinumero (merkitty punaisella)"));
        return;
    }
    const std::optional<QSet<qsizetype>> ohitettavat = ohitettavatKysy();
    if (!ohitettavat) {
        tallennus.setEnabled(true);
        return;
    }
    OdotusTeksti = QStringLiteral("Tositteiden tallennus");
    OdotaRuutuNäytä(1);
    TitoTallennettavat tallennettavat;
    tallennettavat.teksti = TitoTiedostonTeksti;
    tallennettavat.rivit = luku_.rivit;
    tallennettavat.tositelaji = tositelaji;
    tallennettavat.pankkitilit = pankkitilit;
    tallennettavat.tilikaudenLoppu = tilikaudenLoppu();
    tallennettavat.ohitettavat = *ohitettavat;
    const TitoTallennustulos tulos = TitoTositteetTallenna(tallennettavat);
    OdotaRuutuNäytä(99);
    if (!tulos.tallennettu) {
        OdotaRuutuNäytä(-1);
        ViestiStop(tulos.virhe);
        tallennus.setEnabled(true);
        return;
    }
    QVector<TitoEhdotus> säännöt = ehdotukset();
    TitoEhdotustenKäyttöPäivitä(säännöt, PvmMuotoile(23));
    for (int r = 0; r < säännöt.size(); ++r) {
        TiliöintiehdotuksetFlex().setTextMatrix(r + 1, EhdotusKäyttölkm, säännöt[r][EhdotusKäyttölkm]);
        TiliöintiehdotuksetFlex().setTextMatrix(r + 1, EhdotusViimKäytetty, säännöt[r][EhdotusViimKäytetty]);
    }
    FileNimeäBakiksi(PolkuLevyllä(c(TitoTiedostokenttä).Text().trimmed()));
    QStringList loppuviesti{QStringLiteral("Tallennettu TITO-tositteet")};
    VIESTI((loppuviesti << tulos.numeronMuutokset << tulos.ohitetut).join(TitoRivinvaihto));
    // The postings typed are in the books now: the close asks nothing.
    tiliöintejäSyötetty_ = false;
    FormSulje(*this);
    QApplication::processEvents();
    OdotaRuutuNäytä(-1);
}

}  // namespace zelvo
