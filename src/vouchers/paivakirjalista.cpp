#include "vouchers/paivakirjalista.h"

#include "core/luvut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Colours.h"

#include <QColor>
#include <algorithm>

namespace zelvo {

namespace {

const QString Lähde = QStringLiteral(" from Vienti,tilit ");
const QString Numerorajaus = QStringLiteral(" where Vienti.Tositenumero>0 and ");
const QString Liitos = QStringLiteral("Tilit.Tilinro=Vienti.Tilinro");
const QString Numerokenttä = QStringLiteral("Vienti.Tositenumero");
const QString EuroMuoto = QStringLiteral("#########0.00");

bool Kytkin(const char16_t* nimi)
{
    return LukuTekstistä(KenttäLue(ParametritNro, QString::fromUtf16(nimi)).toString()) != 0;
}

// The key fields of the list order, qualified for the conditions.
QStringList Avainkentät(const Kirjauskytkimet& kytkimet)
{
    QStringList kentät{QStringLiteral("Vienti.Tositenumero"), QStringLiteral("Vienti.Yksilöinti")};
    if (kytkimet.tositelajit)
        kentät.prepend(QStringLiteral("Vienti.Tositelaji"));
    return kentät;
}

QString Järjestys(const Kirjauskytkimet& kytkimet, bool nousevasti)
{
    QStringList osat = Avainkentät(kytkimet);
    if (!nousevasti)
        for (QString& osa : osat)
            osa += QStringLiteral(" desc");
    return osat.join(u',');
}

}  // namespace

Kirjauskytkimet Kirjauskytkimet::Lue()
{
    Kirjauskytkimet k;
    k.tositelajit = Kytkin(u"Tositelajit_käytössä");
    k.mk = Kytkin(u"Mk_käytössä");
    k.euro = Kytkin(u"Euro_käytössä");
    k.kustannuspaikat = Kytkin(u"Kustannuspaikat_käytössä");
    k.laskentakohteet = Kytkin(u"Laskentakohteet_käytössä");
    k.projektit = Kytkin(u"Projektit_käytössä");
    k.saldoreskontra = Kytkin(u"Saldoreskontra_käytössä");
    k.täsmäytys = Kytkin(u"Tositteiden_täsmäytysmerkintä_käytössä");
    k.tarkastus = Kytkin(u"Vientien_tarkastusmerkki_käytössä");
    k.määrä = Kytkin(u"Määräkäsittely_käytössä");
    return k;
}

QString PäiväkirjaSelausKentät(const Kirjauskytkimet& k)
{
    QString kentät;
    if (k.tositelajit)
        kentät += QStringLiteral("Tositelaji, ");
    kentät += QStringLiteral("Tositenumero,Pvm,Vienti.Tilinro,Tilin_nimi");
    if (k.mk)
        kentät += QStringLiteral(",Vienti_mk");
    if (k.euro)
        kentät += QStringLiteral(",Vienti_euro");
    kentät += QStringLiteral(",Vientiselitys");
    if (k.kustannuspaikat)
        kentät += QStringLiteral(",Kustannuspaikka");
    if (k.laskentakohteet)
        kentät += QStringLiteral(",Laskentakohde");
    if (k.projektit)
        kentät += QStringLiteral(",Projekti,Työkohde,Työlaji");
    if (k.saldoreskontra)
        kentät += QStringLiteral(",Saldoreskontra_asnro,Saldoreskontratyyppi,Saldoreskontratila");
    if (k.täsmäytys)
        kentät += QStringLiteral(",Täsmäytetty");
    if (k.tarkastus)
        kentät += QStringLiteral(",Tarkastettava");
    if (k.määrä)
        kentät += QStringLiteral(",Määrä");
    kentät += QStringLiteral(",Alv_prosentti,Vienti.Alv_koodi,Tositteen_yksilöinti,Vienti.Yksilöinti");
    return kentät;
}

QString PäiväkirjaSelausSql(const Kirjauskytkimet& k)
{
    const QString järjestys = k.tositelajit ? QStringLiteral("Tositelaji,Tositenumero,Vienti.yksilöinti")
                                            : QStringLiteral("Tositenumero,vienti.Yksilöinti");
    return QStringLiteral("Select ") + PäiväkirjaSelausKentät(k) + Lähde + Numerorajaus + Liitos + QStringLiteral(" order by ")
           + järjestys;
}

Päiväkirjalista::Päiväkirjalista(QObject* parent) : QAbstractTableModel(parent) {}

bool Päiväkirjalista::haeAlusta(const Kirjauskytkimet& kytkimet)
{
    beginResetModel();
    kentätAseta(kytkimet);
    rivitAlusta();
    endResetModel();
    return !rivit_.isEmpty();
}

std::optional<int> Päiväkirjalista::haeTositteenKohdalta(const Kirjauskytkimet& kytkimet, qint64 tositteenYksilöinti)
{
    beginResetModel();
    kentätAseta(kytkimet);
    std::optional<Ikkuna> ikkuna = tositteenIkkuna(tositteenYksilöinti);
    if (ikkuna) {
        rivit_ = std::move(ikkuna->rivit);
        alussaLisää_ = ikkuna->alussaLisää;
        lopussaLisää_ = ikkuna->lopussaLisää;
    } else {
        rivitAlusta();
    }
    endResetModel();
    return ikkuna ? std::optional<int>(ikkuna->rivi) : std::nullopt;
}

void Päiväkirjalista::kentätAseta(const Kirjauskytkimet& kytkimet)
{
    kytkimet_ = kytkimet;
    kentät_.clear();
    for (QString kenttä : PäiväkirjaSelausKentät(kytkimet).split(u',')) {
        kenttä = kenttä.trimmed();
        kentät_ << kenttä.mid(kenttä.indexOf(u'.') + 1);
    }
    mkSarake_ = sarake(QStringLiteral("Vienti_mk"));
    euroSarake_ = sarake(QStringLiteral("Vienti_euro"));
    yksilöintiSarake_ = sarake(QStringLiteral("Yksilöinti"));
}

void Päiväkirjalista::rivitAlusta()
{
    rivit_ = suorita(QString(), {}, true, Lohko);
    alussaLisää_ = false;
    lopussaLisää_ = rivit_.size() == Lohko;
}

std::optional<Päiväkirjalista::Ikkuna> Päiväkirjalista::tositteenIkkuna(qint64 tositteenYksilöinti) const
{
    const QList<QVariantList> viimeinen =
        suorita(QStringLiteral("Vienti.Tositteen_yksilöinti=?"), {tositteenYksilöinti}, false, 1);
    if (viimeinen.isEmpty())
        return std::nullopt;
    const QVariantList ankkuri = avain(viimeinen.first());
    Ikkuna ikkuna;
    ikkuna.rivit = hae(ankkuri, false, Lohko);
    const QList<QVariantList> jälkeen = hae(ankkuri, true, Lohko);
    ikkuna.alussaLisää = ikkuna.rivit.size() == Lohko;
    ikkuna.lopussaLisää = jälkeen.size() == Lohko;
    std::reverse(ikkuna.rivit.begin(), ikkuna.rivit.end());
    ikkuna.rivi = int(ikkuna.rivit.size());
    ikkuna.rivit << viimeinen.first() << jälkeen;
    return ikkuna;
}

bool Päiväkirjalista::haeAlkuun()
{
    if (!alussaLisää_ || rivit_.isEmpty())
        return false;
    QList<QVariantList> ennen = hae(avain(rivit_.first()), false, Lohko);
    alussaLisää_ = ennen.size() == Lohko;
    if (ennen.isEmpty())
        return false;
    std::reverse(ennen.begin(), ennen.end());
    beginInsertRows({}, 0, int(ennen.size()) - 1);
    rivit_ = ennen + rivit_;
    endInsertRows();
    return true;
}

bool Päiväkirjalista::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && lopussaLisää_;
}

void Päiväkirjalista::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent) || rivit_.isEmpty())
        return;
    const QList<QVariantList> jälkeen = hae(avain(rivit_.last()), true, Lohko);
    lopussaLisää_ = jälkeen.size() == Lohko;
    if (jälkeen.isEmpty())
        return;
    beginInsertRows({}, int(rivit_.size()), int(rivit_.size() + jälkeen.size()) - 1);
    rivit_ << jälkeen;
    endInsertRows();
}

QVariantList Päiväkirjalista::avain(const QVariantList& rivi) const
{
    QVariantList arvot;
    if (kytkimet_.tositelajit)
        arvot << rivi.value(sarake(QStringLiteral("Tositelaji")));
    arvot << rivi.value(sarake(QStringLiteral("Tositenumero"))) << rivi.value(yksilöintiSarake_);
    return arvot;
}

QList<QVariantList> Päiväkirjalista::hae(const QVariantList& avain, bool jälkeen, int määrä) const
{
    // Rows after (a, b, c) in (a, b, c) order: those with a and b equal and a greater c, then a
    // equal and b greater, then a greater; each part one range of the sort index. Only the voucher
    // type can be empty (the list has numbers above 0, and the entry key is never empty); empty
    // types sort first, so going back they are a range of their own after the smaller types.
    const QStringList kentät = Avainkentät(kytkimet_);
    QList<QVariantList> rivit;
    for (int osa = int(kentät.size()) - 1; osa >= 0 && rivit.size() < määrä; --osa) {
        QStringList ehdot;
        QVariantList arvot;
        for (int i = 0; i < osa; ++i) {
            if (avain.value(i).isNull()) {
                ehdot << kentät[i] + QStringLiteral(" is null");
            } else {
                ehdot << kentät[i] + QStringLiteral("=?");
                arvot << avain.value(i);
            }
        }
        const QString& kenttä = kentät[osa];
        const bool voiOllaTyhjä = kytkimet_.tositelajit && osa == 0;
        QStringList rajatut = ehdot;
        QVariantList rajatutArvot = arvot;
        if (avain.value(osa).isNull()) {
            // Nothing comes before an empty type; after it come all the named ones.
            if (!jälkeen)
                continue;
            rajatut << kenttä + QStringLiteral(" is not null");
        } else {
            rajatut << kenttä + (jälkeen ? QStringLiteral(">?") : QStringLiteral("<?"));
            rajatutArvot << avain.value(osa);
        }
        // A number above a listed number is above 0 already; SQLite bounds an index range by one
        // lower bound only, so the second would leave it scanning from 0.
        const bool numeroRajattu = jälkeen && kenttä == Numerokenttä && !avain.value(osa).isNull();
        rivit << suorita(rajatut.join(QStringLiteral(" and ")), rajatutArvot, jälkeen, määrä - int(rivit.size()), numeroRajattu);
        if (voiOllaTyhjä && !jälkeen && !avain.value(osa).isNull() && rivit.size() < määrä) {
            ehdot << kenttä + QStringLiteral(" is null");
            rivit << suorita(ehdot.join(QStringLiteral(" and ")), arvot, jälkeen, määrä - int(rivit.size()));
        }
    }
    return rivit;
}

QList<QVariantList> Päiväkirjalista::suorita(const QString& ehto, const QVariantList& arvot, bool jälkeen, int määrä,
                                             bool numeroRajattu) const
{
    QList<QVariantList> rivit;
    if (!Tietokanta || määrä <= 0)
        return rivit;
    // The sort key ends with the entry's unique key, so the first rows of the ordered statement
    // are the TOP rows; read forward, only they are read.
    QString sql = QStringLiteral("Select ") + PäiväkirjaSelausKentät(kytkimet_) + Lähde
                  + (numeroRajattu ? QStringLiteral(" where ") : Numerorajaus) + Liitos;
    if (!ehto.isEmpty())
        sql += QStringLiteral(" and ") + ehto;
    sql += QStringLiteral(" order by ") + Järjestys(kytkimet_, jälkeen);
    auto haku = Tietokanta->openForwardOnly(sql, arvot);
    if (!haku)
        return rivit;
    for (; haku->hasCurrentRecord() && rivit.size() < määrä; haku->moveNext()) {
        QVariantList rivi;
        rivi.reserve(haku->fieldCount());
        for (int i = 0; i < haku->fieldCount(); ++i)
            rivi << haku->value(i).value_or(QVariant());
        rivit << rivi;
    }
    return rivit;
}

int Päiväkirjalista::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rivit_.size());
}

int Päiväkirjalista::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kentät_.size());
}

int Päiväkirjalista::sarake(const QString& kenttä) const
{
    for (int i = 0; i < kentät_.size(); ++i)
        if (kentät_[i].compare(kenttä, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Päiväkirjalista::arvo(int rivi, int sarake) const
{
    return rivi >= 0 && rivi < rivit_.size() ? rivit_[rivi].value(sarake) : QVariant();
}

QString Päiväkirjalista::teksti(int rivi, int sarake) const
{
    const QVariant arvo = this->arvo(rivi, sarake);
    if (arvo.isNull())
        return QString();
    if (sarake == mkSarake_)
        return RahaTekstiksi(grid::gridNumber(arvo));
    if (sarake == euroSarake_)
        return SummaTekstiksiMuodolla(grid::gridNumber(arvo), EuroMuoto).trimmed();
    return grid::gridText(arvo);
}

int Päiväkirjalista::rivi(qint64 yksilöinti) const
{
    for (int i = 0; i < rivit_.size(); ++i)
        if (rivit_[i].value(yksilöintiSarake_).toLongLong() == yksilöinti)
            return i;
    return -1;
}

void Päiväkirjalista::setPunaiset(bool punaiset)
{
    punaiset_ = punaiset;
    if (!rivit_.isEmpty())
        emit dataChanged(index(0, 0), index(int(rivit_.size()) - 1, columnCount() - 1), {Qt::ForegroundRole});
}

QVariant Päiväkirjalista::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool summa = index.column() == mkSarake_ || index.column() == euroSarake_;
    switch (role) {
    case Qt::DisplayRole:
        return teksti(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return summa ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::ForegroundRole:
        if (summa && punaiset_)
            return ui::toQColor(ui::QBColor(LukuTekstistä(teksti(index.row(), index.column())) < 0 ? 12 : 0));
        return {};
    default:
        return {};
    }
}

QVariant Päiväkirjalista::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString nimi = kentät_.value(section);
    return nimi == QStringLiteral("Tositenumero") ? QStringLiteral("Tositenro") : nimi;
}

}  // namespace zelvo
