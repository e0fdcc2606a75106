#include "transfers/SiirtoSisarohjelmasta.h"

#include "transfers/sisarsiirtoajo.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/tekstit_arvot.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/rakennetarkastus.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kenttatarkistus.h"
#include "forms/popupvalikko.h"
#include "forms/sarakemuoto.h"
#include "help/rtfeditori.h"
#include "platform/grid/DataGrid.h"
#include "printing/excelvienti.h"
#include "printing/rtfkirjeet.h"
#include "printing/ruudukkovienti.h"
#include "printing/wordvienti.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "vouchers/rajausarvolista.h"
#include "platform/ui/Control.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QHeaderView>
#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

const QString LaskutiedotCheck = QStringLiteral("LaskutiedotCheck");
const QString SuoritustiedotCheck = QStringLiteral("SuoritustiedotCheck");
const QString TositeryhmäText = QStringLiteral("TositeryhmäText");
const QString PvmRajaus = QStringLiteral("PvmRajaus");
const QString TosnroRajaus = QStringLiteral("TosnroRajaus");
const QString ScrollausBar = QStringLiteral("ScrollausBar");
const QString Ruudukko = QStringLiteral("TDBGrid");
const QString SiirräTiedot = QStringLiteral("SiirräTiedot");
constexpr int16_t Enter = 13;
const QString ArvotSarakkeesta = QStringLiteral("Tallenna arvot sarakkeesta");
const QString RtfTulostus = QStringLiteral("Muu tulostus (rtf-teksti)");

bool on(const ui::Control& kontrolli, const QString& nimi)
{
    return kontrolli.Name().compare(nimi, Qt::CaseInsensitive) == 0;
}

QString kantavirhe()
{
    return jet::lastError().description;
}

// The single row of a query on the sister database; empty after a failure.
std::unique_ptr<jet::Recordset> rivi(jet::Database& kanta, const QString& sql)
{
    auto tulos = kanta.openRecordset(sql, jet::RecordsetType::Dynaset);
    return tulos && tulos->isOpen() ? std::move(tulos) : nullptr;
}

QVariant arvo(jet::Recordset& tulos, const QString& kenttä)
{
    return tulos.hasCurrentRecord() ? tulos.value(kenttä).value_or(QVariant()) : QVariant();
}

QString luvuksi(const QVariant& arvo)
{
    return LukuTekstinä(LukuAlusta(KenttäArvo(arvo).toString())).trimmed();
}

// The rows of a grid's result with their rowids, read once for the run.
QList<Sisarrivi> rivit(jet::Recordset* tulos)
{
    QList<Sisarrivi> kaikki;
    if (!tulos || !tulos->moveFirst())
        return kaikki;
    for (; tulos->hasCurrentRecord(); tulos->moveNext()) {
        Sisarrivi r;
        r.rowid = tulos->bookmark().value_or(0);
        for (int i = 0; i < tulos->fieldCount(); ++i)
            r.kentät.insert(tulos->field(i).def.name, tulos->value(i).value_or(QVariant()));
        kaikki << r;
    }
    return kaikki;
}

}  // namespace

SiirtoSisarohjelmasta::SiirtoSisarohjelmasta(const Sisarohjelma& ohjelma) : Form(ohjelma.lomakenimi), ohjelma_(ohjelma) {}

SiirtoSisarohjelmasta::~SiirtoSisarohjelmasta() = default;

grid::DataGrid& SiirtoSisarohjelmasta::TDBGrid(int i) const
{
    return *control(Ruudukko, i)->widgetAs<grid::DataGrid>();
}

QString SiirtoSisarohjelmasta::teksti(const QString& nimi, int indeksi) const
{
    return control(nimi, indeksi)->Text();
}

void SiirtoSisarohjelmasta::build()
{
    const bool ostot = ohjelma_.laji == Sisarlaji::Ostoreskontra;
    rullaus_ = true;  // setting the bars up is no step
    window()->resize(900, 640);
    for (int osa = 0; osa < 2; ++osa) {
        const int y = 120 + osa * 4500;
        ui::Control& valinta = addControl(ui::ControlKind::CheckBox, osa == 0 ? LaskutiedotCheck : SuoritustiedotCheck);
        valinta.setCaption(osa == 0 ? QStringLiteral("Laskutiedot siirretään") : QStringLiteral("Suoritustiedot siirretään"));
        valinta.setValue(1);
        valinta.Move(120, y, 2600, 300);
        ui::Control& lajiOtsikko = addControl(ui::ControlKind::Label, QStringLiteral("Label") + QString::number(osa), 0);
        lajiOtsikko.setCaption(QStringLiteral("Tositelaji"));
        lajiOtsikko.Move(2800, y, 900, 300);
        addControl(ui::ControlKind::TextBox, TositeryhmäText, osa).Move(3700, y, 700, 300);
        ui::Control& pvmOtsikko = addControl(ui::ControlKind::Label, QStringLiteral("Label") + QString::number(osa), 1);
        pvmOtsikko.setCaption(osa == 0 ? QStringLiteral("Mitkä laskupäivät valitaan:") : QStringLiteral("Mitkä suorituspäivät valitaan:"));
        pvmOtsikko.Move(120, y + 400, 2600, 300);
        addControl(ui::ControlKind::TextBox, PvmRajaus, osa * 2).Move(2800, y + 400, 1000, 300);
        addControl(ui::ControlKind::TextBox, PvmRajaus, osa * 2 + 1).Move(3900, y + 400, 1000, 300);
        ui::Control& nroOtsikko = addControl(ui::ControlKind::Label, QStringLiteral("Label") + QString::number(osa), 2);
        nroOtsikko.setCaption(QStringLiteral("Mitkä tositenumerot valitaan:"));
        nroOtsikko.Move(5100, y + 400, 2600, 300);
        for (int i = 0; i < 2; ++i) {
            const int indeksi = osa * 2 + i;
            addControl(ui::ControlKind::TextBox, TosnroRajaus, indeksi).Move(7800 + i * 1500, y + 400, 1100, 300);
            ui::Control& palkki = addControl(ui::ControlKind::VScrollBar, ScrollausBar, indeksi + 2);
            palkki.setRange(0, 20);
            palkki.setValue(10);
            palkki.Move(8900 + i * 1500, y + 400, 250, 300);
        }
        auto* ruudukko = new grid::DataGrid;
        ruudukko->setEditTriggers(QAbstractItemView::NoEditTriggers);
        addWidgetControl(ruudukko, Ruudukko, osa + 1).Move(120, y + 1200, 13000, 3100);
        euroMuoto_[osa] = new MuotoiltuSarake(QStringLiteral("Currency"), ruudukko);
    }
    if (ostot) {
        ui::Control& otsikko = addControl(ui::ControlKind::Label, QStringLiteral("Label2"), 0);
        otsikko.setCaption(QStringLiteral("Mitkä arvopäivät valitaan:"));
        otsikko.Move(120, 9100, 2600, 300);
        addControl(ui::ControlKind::TextBox, PvmRajaus, 4).Move(2800, 9100, 1000, 300);
        addControl(ui::ControlKind::TextBox, PvmRajaus, 5).Move(3900, 9100, 1000, 300);
    }
    ui::Control& painike = addControl(ui::ControlKind::CommandButton, SiirräTiedot);
    painike.setCaption(ohjelma_.painike);
    painike.Move(5100, 9050, 6000, 400);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 9550, 13000, 300);
    rullaus_ = false;
}

void SiirtoSisarohjelmasta::onLoad()
{
    setCaption(ohjelma_.otsikko);
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, int16_t(ohjelma_.ikkunapaikka));
}

void SiirtoSisarohjelmasta::onUnload(int16_t& cancel)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, int16_t(ohjelma_.ikkunapaikka));
    for (int i = 0; i < 2; ++i) {
        TDBGrid(i + 1).bind(nullptr);
        data_[i].reset();
    }
    if (lähde_)
        lähde_->close();
    lähde_.reset();
    Form::onUnload(cancel);
}

bool SiirtoSisarohjelmasta::pysäytä(const QString& viesti)
{
    ViestiStop(viesti);
    OdotaPois();
    return false;
}

bool SiirtoSisarohjelmasta::avaa(const QString& polku)
{
    for (auto& tulos : data_)
        tulos.reset();
    if (isLoaded()) {
        TDBGrid(1).bind(nullptr);
        TDBGrid(2).bind(nullptr);
    }
    lähde_ = jet::Database::open(polku);
    if (!lähde_)
        return pysäytä(QStringLiteral("Tietokantaa '") + polku + QStringLiteral("' ei voi avata: ") + kantavirhe());
    // The run stamps the rows, so a file that opens only for reading is no sister database.
    if (lähde_->isReadOnly())
        return pysäytä(QStringLiteral("Tietokanta '") + polku + ohjelma_.vieraanLoppu);
    // The sister programs make no triggers, views or table rules of their own: the run would stamp
    // rows past ones they hold.
    if (const QString vieraat = RakennepoikkeamatTeksti(KannanRakennepoikkeamat(lähde_->handle())); !vieraat.isEmpty())
        return pysäytä(QStringLiteral("Tietokanta '") + polku + QStringLiteral("'\r\n") + vieraat
                       + QStringLiteral("\r\nTietoja ei siirretä."));
    if (ohjelma_.laji == Sisarlaji::Ostoreskontra) {
        const jet::TableSchema* tiliöinnit = lähde_->table(QStringLiteral("Tiliöinnit"));
        if (!tiliöinnit || !tiliöinnit->field(QStringLiteral("Arvopvm")))
            return pysäytä(QStringLiteral("Siirtoajo edellyttää ostoreskontrasta vähintään versiota 1.6g (koska silloin "
                                          "kenttä 'Arvopvm' lisätty)"));
    }
    return true;
}

void SiirtoSisarohjelmasta::Aloitus()
{
    Odota();
    const QString asetus = ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("KpSiirto"), ohjelma_.kansioavain);
    if (asetus.trimmed().isEmpty()) {
        pysäytä(ohjelma_.kansioPuuttuu);
        return;
    }
    const QString polku = SisarkannanPolku(asetus);
    if (!OnkoFile(polku)) {
        pysäytä(ohjelma_.tiedostoPuuttuu + polku);
        return;
    }
    if (LukuAlusta(KenttäArvo(KenttäLue(ParametritNro, QStringLiteral("Tositelajit_käytössä"))).toString()) == 0) {
        pysäytä(ohjelma_.tositelajitEivätKäytössä);
        return;
    }
    if (!avaa(polku) || !rajatTäytä(polku))
        return;
    Show();
    TeeSqlKysely();
    ui::uiServices().processEvents();
    OdotaPois();
}

// The version and program checks, the ranges of the waiting rows and the run number.
bool SiirtoSisarohjelmasta::rajatTäytä(const QString& polku)
{
    Load();
    for (int i = 0; i < 2; ++i)
        control(TositeryhmäText, i)->setText(
            ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("KpSiirto"), ohjelma_.tositelajiavaimet[i]));
    const QString lukuvirhe = QStringLiteral("Tietokannan '") + polku + QStringLiteral("' luku ei onnistu: ");
    auto versio = rivi(*lähde_, ohjelma_.versiokysely);
    if (!versio)
        return pysäytä(lukuvirhe + kantavirhe());
    lähdeVersio_ = KenttäArvo(arvo(*versio, QStringLiteral("Versionro"))).toString();
    if (!VersioVähintään(lähdeVersio_, ohjelma_.pieninVersio))
        return pysäytä(ohjelma_.versioAlku + lähdeVersio_ + ohjelma_.versioLoppu);
    auto nimi = rivi(*lähde_, QStringLiteral("Select Ohjelma,Versionro from Parametrit"));
    if (!nimi)
        return pysäytä(lukuvirhe + kantavirhe());
    if (KenttäArvo(arvo(*nimi, QStringLiteral("Ohjelma"))).toString().toLower() != ohjelma_.ohjelmanimi)
        return pysäytä(QStringLiteral("Tietokanta '") + polku + ohjelma_.vieraanLoppu);
    const bool ostot = ohjelma_.laji == Sisarlaji::Ostoreskontra;
    QVariant pieninArvopvm, suurinArvopvm;
    for (int osa = 0; osa < 2; ++osa) {
        auto rajat = rivi(*lähde_, ohjelma_.rajauskyselyt[osa]);
        if (!rajat)
            return pysäytä(lukuvirhe + kantavirhe());
        ui::Control& valinta = *control(osa == 0 ? LaskutiedotCheck : SuoritustiedotCheck);
        if (arvo(*rajat, QStringLiteral("MinPvm")).isNull()) {
            if (osa == 1 && !control(LaskutiedotCheck)->Enabled())
                return pysäytä(QStringLiteral("Ei ole yhtään siirrettävää tiliöintiä"));
            valinta.setValue(0);
            valinta.setEnabled(false);
            control(Ruudukko, osa + 1)->setVisible(false);
            continue;
        }
        valinta.setEnabled(true);
        control(Ruudukko, osa + 1)->setVisible(true);
        control(PvmRajaus, osa * 2)->setText(PvmPaloiksi(arvo(*rajat, QStringLiteral("MinPvm"))));
        control(PvmRajaus, osa * 2 + 1)->setText(PvmPaloiksi(arvo(*rajat, QStringLiteral("MaxPvm"))));
        control(TosnroRajaus, osa * 2)->setText(luvuksi(arvo(*rajat, QStringLiteral("MinTositenro"))));
        control(TosnroRajaus, osa * 2 + 1)->setText(luvuksi(arvo(*rajat, QStringLiteral("MaxTositenro"))));
        if (ostot) {
            const QVariant alku = arvo(*rajat, QStringLiteral("MinArvopvm"));
            const QVariant loppu = arvo(*rajat, QStringLiteral("MaxArvopvm"));
            if (!alku.isNull() && (pieninArvopvm.isNull() || alku.toDateTime() < pieninArvopvm.toDateTime()))
                pieninArvopvm = alku;
            if (!loppu.isNull() && (suurinArvopvm.isNull() || loppu.toDateTime() > suurinArvopvm.toDateTime()))
                suurinArvopvm = loppu;
        }
    }
    if (ostot) {
        control(PvmRajaus, 4)->setText(PvmPaloiksi(pieninArvopvm));
        control(PvmRajaus, 5)->setText(PvmPaloiksi(suurinArvopvm));
    }
    double suurin = 0;
    for (const QString& kysely : ohjelma_.ajonumerokyselyt) {
        auto ajot = rivi(*lähde_, kysely);
        if (!ajot)
            return pysäytä(lukuvirhe + kantavirhe());
        suurin = std::max(suurin, LukuAlusta(KenttäArvo(arvo(*ajot, QStringLiteral("MaxArvo"))).toString()));
    }
    siirtoNumero_ = qint32(suurin) + 1;
    return true;
}

bool SiirtoSisarohjelmasta::pvmKelpaa(int indeksi)
{
    ui::Control* kenttä = control(PvmRajaus, indeksi);
    if (PvmTekstiVirheellinen(kenttä->Text()) == 0)
        return true;
    OdotaPois();
    FokusAseta(kenttä);
    return false;
}

Sisarrajaus SiirtoSisarohjelmasta::rajaus(int tyyppi) const
{
    Sisarrajaus r{teksti(PvmRajaus, tyyppi * 2), teksti(PvmRajaus, tyyppi * 2 + 1), teksti(TosnroRajaus, tyyppi * 2),
                  teksti(TosnroRajaus, tyyppi * 2 + 1), {}, {}};
    if (ohjelma_.laji == Sisarlaji::Ostoreskontra) {
        r.arvopvmAlku = teksti(PvmRajaus, 4);
        r.arvopvmLoppu = teksti(PvmRajaus, 5);
    }
    return r;
}

bool SiirtoSisarohjelmasta::gridKysely(int tyyppi)
{
    if (!pvmKelpaa(tyyppi * 2) || !pvmKelpaa(tyyppi * 2 + 1))
        return false;
    grid::DataGrid& ruudukko = TDBGrid(tyyppi + 1);
    auto tulos = lähde_->openRecordset(SisarGridKysely(ohjelma_, tyyppi, rajaus(tyyppi), lähdeVersio_),
                                       jet::RecordsetType::Dynaset);
    if (!tulos) {
        // The grid keeps the rows it had.
        ViestiHuutomerkki(QStringLiteral("Tietojen haku ei onnistu: ") + kantavirhe());
        return false;
    }
    ruudukko.bind(nullptr);
    data_[tyyppi] = std::move(tulos);
    if (data_[tyyppi]->hasCurrentRecord())
        data_[tyyppi]->moveLast();
    ui::uiServices().processEvents();
    ruudukko.bind(data_[tyyppi].get());
    // The purchase-ledger window sizes the columns as formatted, the invoicing window before.
    if (ohjelma_.laji == Sisarlaji::Laskutus)
        ruudukko.resizeColumnsToContents();
    for (int s = 0; s < data_[tyyppi]->fieldCount(); ++s) {
        const QString nimi = data_[tyyppi]->field(s).def.name;
        ruudukko.setColumnHidden(s, ohjelma_.piilotetut[tyyppi].contains(nimi, Qt::CaseInsensitive));
        const bool euro = nimi.compare(ohjelma_.euroSarake[tyyppi], Qt::CaseInsensitive) == 0;
        ruudukko.setItemDelegateForColumn(s, euro ? euroMuoto_[tyyppi].get() : nullptr);
    }
    if (ohjelma_.laji == Sisarlaji::Ostoreskontra)
        ruudukko.resizeColumnsToContents();
    return true;
}

bool SiirtoSisarohjelmasta::TeeSqlKysely()
{
    if (!lähde_)
        return false;
    Odota();
    if (ohjelma_.laji == Sisarlaji::Ostoreskontra && (!pvmKelpaa(4) || !pvmKelpaa(5)))
        return false;
    for (int tyyppi = 0; tyyppi < 2; ++tyyppi) {
        if (control(tyyppi == 0 ? LaskutiedotCheck : SuoritustiedotCheck)->Enabled() && !gridKysely(tyyppi)) {
            OdotaPois();
            return false;
        }
    }
    OdotaPois();
    return true;
}

void SiirtoSisarohjelmasta::SiirräTiedot_Click()
{
    if (!TeeSqlKysely())
        return;
    Siirtoajo ajo;
    ajo.sisarkanta = lähde_->name();
    ajo.lähdeVersio = lähdeVersio_;
    ajo.siirtoNumero = siirtoNumero_;
    for (int tyyppi = 0; tyyppi < 2; ++tyyppi) {
        Siirtovaihe& vaihe = ajo.vaiheet[tyyppi];
        vaihe.mukana = control(tyyppi == 0 ? LaskutiedotCheck : SuoritustiedotCheck)->Value() != 0;
        vaihe.tositelaji = teksti(TositeryhmäText, tyyppi);
        if (!vaihe.mukana)
            continue;
        if (vaihe.tositelaji.trimmed().isEmpty()) {
            ViestiHuutomerkki(QStringLiteral("Tositelaji ei saa olla tyhjä"));
            FokusAseta(control(TositeryhmäText, tyyppi));
            return;
        }
        for (int i = tyyppi * 2; i < tyyppi * 2 + 2; ++i) {
            if (PvmTekstiVirheellinen(teksti(PvmRajaus, i)) != 0) {
                VIESTI(QStringLiteral("Virheellinen päivämäärä"));
                FokusAseta(control(PvmRajaus, i));
                return;
            }
        }
    }
    if (KysymysKylläEi(ohjelma_.kysymys, -1) == 0) {
        HuomautusNäytä(this, QStringLiteral("Ei siirretä"));
        return;
    }
    for (int tyyppi = 0; tyyppi < 2; ++tyyppi) {
        if (ajo.vaiheet[tyyppi].mukana)
            ajo.vaiheet[tyyppi].rivit = rivit(data_[tyyppi].get());
    }
    // The run writes the sister file through the company connection: this window lets go of it.
    for (int i = 0; i < 2; ++i) {
        TDBGrid(i + 1).bind(nullptr);
        data_[i].reset();
    }
    lähde_->close();
    SiirtoajoSuorita(ohjelma_, ajo);
    Unload();
    OdotaPois();
}

void SiirtoSisarohjelmasta::ruudukkoPainettu(int i, int sarake, int rivi)
{
    popupTaulukko_ = i;
    PopupKomentolista.clear();
    grid::DataGrid& ruudukko = TDBGrid(i);
    jet::Recordset* tulos = data_[i - 1].get();
    if (!tulos || sarake < 0 || sarake >= tulos->fieldCount())
        return;
    if (rivi >= 0 && rivi != ruudukko.row())
        ruudukko.setCurrentIndex(ruudukko.model()->index(rivi, sarake));
    const QString kenttä = tulos->field(sarake).def.name;
    popupSarake_ = sarake;
    if (!tulos->hasCurrentRecord() && !tulos->moveFirst())
        return;
    PopupKomentolista = u'/' + ArvotSarakkeesta + QStringLiteral(" '") + kenttä + QStringLiteral("'/Tallenna csv-muodossa");
    if (tulos->field(sarake).def.type == jet::DataType::Memo)
        PopupKomentolista += QStringLiteral("/Näytä memo-kentän arvo");
    PopupKomentolista += QStringLiteral("/Siirrä tiedot Exceliin/Siirrä tiedot Wordiin/Tallenna HTML-muodossa/") + RtfTulostus;
    if (kenttä.toLower() == QLatin1StringView("tilinro"))
        PopupKomentolista += QStringLiteral("/Pääkirjaselaus tilistä ") + ruudukko.cellText(ruudukko.row(), sarake);
}

int16_t SiirtoSisarohjelmasta::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (on(kontrolli, Ruudukko)) {
        grid::DataGrid& ruudukko = TDBGrid(kontrolli.Index());
        const int sarake = ruudukko.columnAt(ui::twipsToPixels(x) - ruudukko.verticalHeader()->width());
        if (sarake < 0)
            return -1;
        ruudukkoPainettu(kontrolli.Index(), sarake,
                         ruudukko.rowAt(ui::twipsToPixels(y) - ruudukko.horizontalHeader()->height()));
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void SiirtoSisarohjelmasta::PopupToimintoSuorita()
{
    jet::Recordset* tulos = data_[popupTaulukko_ - 1].get();
    grid::DataGrid& ruudukko = TDBGrid(popupTaulukko_);
    if (PopupKomento == QLatin1StringView("Siirrä tiedot Exceliin") && tulos)
        SiirräExceliin(*tulos, QString());
    else if (PopupKomento == QLatin1StringView("Siirrä tiedot Wordiin") && tulos)
        SiirräWordiin(*tulos, QString());
    else if (PopupKomento == QLatin1StringView("Tallenna HTML-muodossa"))
        TallennaHtml(ruudukko, QString());
    else if (PopupKomento == QLatin1StringView("Tallenna csv-muodossa"))
        TallennaCsv(ruudukko, QString());
    else if (PopupKomento.startsWith(ArvotSarakkeesta) && tulos)
        RajausarvolistaTallenna(*tulos, popupSarake_, Käynnistyshakemisto, this);
    else if (PopupKomento == QLatin1StringView("Näytä memo-kentän arvo") && tulos)
        MemoKentänArvoNäytä(tulos->hasCurrentRecord() ? VarTekstiksi(tulos->value(popupSarake_).value_or(QVariant())) : QString());
    else if (PopupKomento == RtfTulostus && tulos)
        RtfKirjeetTulosta(*tulos, QString());
    else
        IkkunaAvaa(QStringLiteral("PääkirjaselausTilistä"), {PopupKomento});
    PopupValittu = 0;
}

void SiirtoSisarohjelmasta::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (on(kontrolli, PvmRajaus) || on(kontrolli, TosnroRajaus)) {
        if (merkki == Enter) {
            merkki = 0;
            TeeSqlKysely();
            return;
        }
        if (on(kontrolli, PvmRajaus)) {
            KenttäTyyppi = 3;
        } else {
            KenttäPituus = 8;
            KenttäTyyppi = 1;
            KenttäSallitutMerkit = Numerot;
        }
    } else if (on(kontrolli, TositeryhmäText)) {
        KenttäPituus = 4;
        KenttäIsotKirjaimet = 1;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void SiirtoSisarohjelmasta::onClick(ui::Control& kontrolli)
{
    if (on(kontrolli, SiirräTiedot))
        SiirräTiedot_Click();
}

void SiirtoSisarohjelmasta::onChange(ui::Control& kontrolli)
{
    if (!on(kontrolli, ScrollausBar) || rullaus_)
        return;
    rullaus_ = true;
    double askel = 1;
    LukuRullaa(*this, kontrolli.Index(), *control(TosnroRajaus, kontrolli.Index() - 2), 0, 99999999, askel);
    if (ohjelma_.laji == Sisarlaji::Laskutus) {
        TeeSqlKysely();
        ui::uiServices().processEvents();
    }
    rullaus_ = false;
}

}  // namespace zelvo
