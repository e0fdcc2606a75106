#include "tax/laskentasaanto.h"

#include "core/raha.h"
#include "tax/alvsummat.h"
#include "tax/verolomakekoodivalinta.h"

#include "core/luvut.h"
#include "core/tekstit_korvaus.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "reports/valintaehto.h"

#include <QRegularExpression>

namespace zelvo {

namespace {

struct Sanavalinta {
    const char16_t* sana;
    Vientisuodin suodin;
    Summattava summattava;
};

// The bracketed words of a grammar in the order they are taken out: a later one of the same kind
// wins ("[kreditviennit]" over "[debetviennit]").
QList<Sanavalinta> sanat(SääntöKielioppi kielioppi)
{
    QList<Sanavalinta> luettelo{{u"[viennit]", Vientisuodin::Kaikki, Summattava::Viennit},
                                {u"[debetviennit]", Vientisuodin::Debet, Summattava::Viennit},
                                {u"[kreditviennit]", Vientisuodin::Kredit, Summattava::Viennit}};
    if (kielioppi == SääntöKielioppi::Verolomakkeet) {
        luettelo.append({u"[saldo]", Vientisuodin::Kaikki, Summattava::Saldo});
        luettelo.append({u"[alkusaldo]", Vientisuodin::Kaikki, Summattava::Alkusaldo});
    }
    return luettelo;
}

// Items of single values and ranges ("a..b", "a-b", "a<b", open "a.."): letters, digits, blanks
// and the range marks only.
bool arvolistaKelpaa(const QString& lista)
{
    static const QRegularExpression kelvollinen(QStringLiteral("^[0-9a-zåäöü .<\\-]+(,[0-9a-zåäöü .<\\-]+)*$"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    return !lista.trimmed().isEmpty() && kelvollinen.match(lista).hasMatch();
}

QString ilmanKaksoispistettä(const QString& teksti) { return teksti.startsWith(u':') ? teksti.mid(1) : teksti; }

// The number of a fixed sum as the number reader takes it, or none when its points and commas
// cannot be read as meant. One point without a decimal comma is the decimal point ("12.5");
// otherwise points stand between thousands ("1.234.567", "1.234,50") and must group the whole
// part by threes; a second decimal comma, or a point after it, is refused.
std::optional<QString> summanLuku(const QString& teksti)
{
    QString luku = teksti;
    luku.remove(u' ').remove(QChar(0xA0));
    const qsizetype pilkku = luku.indexOf(u',');
    const QString kokonaiset = pilkku < 0 ? luku : luku.left(pilkku);
    const QString desimaalit = pilkku < 0 ? QString() : luku.mid(pilkku);
    if (desimaalit.contains(u'.') || desimaalit.count(u',') > 1)
        return std::nullopt;
    const qsizetype pisteitä = kokonaiset.count(u'.');
    if (pisteitä == 0 || (pisteitä == 1 && pilkku < 0))
        return luku;
    // A minus sign may stand anywhere; the groups are read without it.
    static const QRegularExpression ryhmät(QStringLiteral("^\\d{1,3}(\\.\\d{3})+$"));
    if (!ryhmät.match(QString(kokonaiset).remove(u'-')).hasMatch())
        return std::nullopt;
    return QString(kokonaiset).remove(u'.') + desimaalit;
}

// A bound of an account list: the sort key is a number ("1910", "1910.1").
bool tilirajaKelpaa(const QString& raja)
{
    static const QRegularExpression luku(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return luku.match(raja).hasMatch();
}

}  // namespace

SäännönLuku LaskentasääntöLue(const QString& teksti, SääntöKielioppi kielioppi)
{
    SäännönLuku luku;
    QString t = teksti.trimmed();
    if (t.isEmpty())
        return luku;
    Laskentasääntö& s = luku.sääntö;
    if (t.endsWith(u'*')) {
        s.käännetään = true;
        t.chop(1);
        t = t.trimmed();
    }
    t = t.toLower();
    // Without a word the tax forms take the year-end balance; the opening balance beats it, and any
    // entry word beats both.
    bool viennit = kielioppi == SääntöKielioppi::Kausiveroilmoitus;
    s.summattava = viennit ? Summattava::Viennit : Summattava::Saldo;
    for (const Sanavalinta& sana : sanat(kielioppi)) {
        const QString merkintä = QString::fromUtf16(sana.sana);
        if (!t.contains(merkintä))
            continue;
        PoistaKaikki(t, merkintä);
        if (sana.suodin != Vientisuodin::Kaikki)
            s.suodin = sana.suodin;
        if (sana.summattava == Summattava::Viennit)
            viennit = true;
        else if (sana.summattava == Summattava::Alkusaldo)
            s.summattava = Summattava::Alkusaldo;
    }
    if (viennit)
        s.summattava = Summattava::Viennit;
    t = t.trimmed();
    luku.luettu = t;
    luku.kelpaa = false;
    if (t.contains(u'[') || t.contains(u']'))
        return luku;
    QString lista;
    if (t.startsWith(u's')) {
        s.laji = SäännönLaji::Summa;
        const std::optional<QString> summa = summanLuku(ilmanKaksoispistettä(t.mid(1)));
        if (!summa)
            return luku;
        s.summa = Currency::fromDouble(LukuTekstistä(*summa)).value_or(Currency());
        luku.kelpaa = true;
        return luku;
    }
    if (t.startsWith(QStringLiteral("vl"))) {
        s.laji = SäännönLaji::Verolomakekoodit;
        lista = ilmanKaksoispistettä(t.mid(2));
    } else if (t.startsWith(QStringLiteral("ra"))) {
        s.laji = SäännönLaji::Raporttikoodit;
        const QChar numero = t.size() > 2 ? t[2] : QChar();
        if (numero >= u'1' && numero <= u'4') {
            s.raporttikoodi = numero.digitValue();
        } else {
            luku.raporttinumeroPuuttuu = true;
            s.raporttikoodi = 1;
        }
        lista = ilmanKaksoispistettä(t.mid(3));
    } else if (t.startsWith(u't')) {
        s.laji = SäännönLaji::Tilit;
        lista = ilmanKaksoispistettä(t.mid(1));
    } else {
        return luku;
    }
    s.arvolista = lista.trimmed();
    luku.kelpaa = arvolistaKelpaa(s.arvolista) && (s.laji != SäännönLaji::Tilit || !TililuettelonVirhe(s.arvolista));
    return luku;
}

std::optional<QString> TililuettelonVirhe(const QString& lista)
{
    if (lista.trimmed().isEmpty())
        return lista;
    // "-" joins a range only in a list that uses neither ".." nor "<"; elsewhere it would make a
    // bound no number.
    const bool viivaVälinä = !lista.contains(QStringLiteral("..")) && !lista.contains(u'<');
    for (const QString& osa : lista.split(u',')) {
        const QString kohta = osa.trimmed();
        QString väli = QString(kohta).replace(QStringLiteral("..."), QStringLiteral("<")).replace(QStringLiteral(".."), QStringLiteral("<"));
        if (viivaVälinä && väli.indexOf(u'-', 1) > 0)
            väli[väli.indexOf(u'-', 1)] = u'<';
        const QStringList rajat = väli.split(u'<');
        const bool kelpaa = rajat.size() <= 2 && tilirajaKelpaa(rajat[0].trimmed())
                            && (rajat.size() == 1 || rajat[1].trimmed().isEmpty() || tilirajaKelpaa(rajat[1].trimmed()));
        if (!kelpaa)
            return kohta;
    }
    return std::nullopt;
}

namespace {

// The entry tables a rule may read: this year's and the earlier years' copies.
bool vientitauluKelpaa(const QString& taulu)
{
    static const QRegularExpression nimi(QStringLiteral("^vienti(_\\d{8})?$"), QRegularExpression::CaseInsensitiveOption);
    return nimi.match(taulu).hasMatch() && Tietokanta && Tietokanta->tableDef(taulu).has_value();
}

}  // namespace

bool LaskentasäännönTiliehto(const Laskentasääntö& s, QString& ehto, QVariantList& arvot)
{
    int16_t lista = 0;
    QString ennen, jälkeen;
    QString valinta;
    switch (s.laji) {
    case SäännönLaji::Tilit:
        valinta = QStringLiteral("Tilit.Tilinrolajittelu(") + s.arvolista + u')';
        break;
    case SäännönLaji::Raporttikoodit:
        valinta = QStringLiteral("Tilit.Raporttikoodi") + QString::number(s.raporttikoodi) + u'(' + s.arvolista + u')';
        break;
    default:
        return false;
    }
    return !ValintaehtoSqlksiSidottuna(valinta, ehto, arvot, lista, ennen, jälkeen).isEmpty();
}

Currency KausiveroilmoituksenSääntöLaske(const QString& sääntö, const QString& kuvaus, const Sääntökausi& kausi,
                                         QString& virheet)
{
    const SäännönLuku luku = LaskentasääntöLue(sääntö, SääntöKielioppi::Kausiveroilmoitus);
    const Laskentasääntö& s = luku.sääntö;
    const auto virheriviLisää = [&] {
        virheet += QStringLiteral(": ") + kuvaus + QStringLiteral(". Virheellinen summamääritys: ") + luku.luettu + QStringLiteral("\r\n");
    };
    if (s.laji == SäännönLaji::Tyhjä && luku.kelpaa)
        return Currency();
    if (!luku.kelpaa) {
        virheriviLisää();
        return Currency();
    }
    if (luku.raporttinumeroPuuttuu)
        VIESTI(QStringLiteral("Määrityksestä '") + luku.luettu + QStringLiteral("' puuttuu raporttiapukoodin numero 1..4"));
    if (s.laji == SäännönLaji::Summa)
        return s.käännetään ? -s.summa : s.summa;

    QString ehto;
    QVariantList arvot;
    const bool koodeittain = s.laji == SäännönLaji::Verolomakekoodit;
    const Koodivalinta koodit(s.arvolista);
    if (!vientitauluKelpaa(kausi.vientitaulu) || !kausi.alku.isValid() || !kausi.loppu.isValid()
        || !(koodeittain ? koodit.kelpaa() : LaskentasäännönTiliehto(s, ehto, arvot))) {
        virheriviLisää();
        return Currency();
    }
    const QString t = kausi.vientitaulu;
    QString sql = QStringLiteral("Select Tilit.Tilinro, Tilit.Verolomakekoodi, ") + t + QStringLiteral(".Vienti_euro as YksiSumma from Tilit, ") + t
                  + QStringLiteral(" where Nz(Tilit.Laskennallinen_tili,0)=0") + (ehto.isEmpty() ? QString() : QStringLiteral(" and") + ehto);
    if (s.suodin == Vientisuodin::Debet)
        sql += QStringLiteral(" and ") + t + QStringLiteral(".Vienti_euro>0");
    else if (s.suodin == Vientisuodin::Kredit)
        sql += QStringLiteral(" and ") + t + QStringLiteral(".Vienti_euro<0");
    sql += QStringLiteral(" and ") + t + QStringLiteral(".Viennin_tyyppi=? and ") + t + QStringLiteral(".Tilinro=Tilit.Tilinro and ") + t
           + QStringLiteral(".Pvm>=? and ") + t + QStringLiteral(".Pvm<?");
    arvot << kausi.vienninTyyppi << alv::päivänumero(kausi.alku) << alv::päivänumero(kausi.loppu);

    Currency summa;
    std::unique_ptr<jet::Recordset> rivit = Tietokanta->openRecordset(sql, arvot);
    if (!rivit) {
        virheriviLisää();
        return Currency();
    }
    for (; !rivit->eof(); rivit->moveNext()) {
        if (koodeittain && !koodit.valitsee(rivit->value(QStringLiteral("Verolomakekoodi")).value_or(QVariant()).toString()))
            continue;
        summa += alv::sentteihin(RahaArvo(rivit->value(QStringLiteral("YksiSumma"))));
    }
    return s.käännetään ? -summa : summa;
}

}  // namespace zelvo
