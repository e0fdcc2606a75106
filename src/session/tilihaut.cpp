/*
 * Finds accounts and derives what other windows need from them: names, the recent list, key
 * filters, heading styles and sort keys. The lookups work through the shared table slots, so a
 * successful search leaves the slot standing on the account, and later reads of its fields depend
 * on that position. TilinNimiSoluun relies on this after TiliOnko, and ViimeisetTilitLisää relies
 * on it when asked to read the current record. The recent list, the key-filter settings and the
 * statement positions are globals that these functions fill for others to read.
 */
#include "session/tilihaut.h"

#include "session/sovellustoiminto.h"
#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/tekstit_arvot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/kenttakuvaus.h"
#include "platform/grid/ArrayModel.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <cmath>
#include <limits>

namespace zelvo {

namespace {

// tila and taulu count only when they are numbers, as the whole number of their decimal text.
std::optional<int> lukuArgumentti(const QVariant& arvo)
{
    // An argument left out arrives as an invalid QVariant. It and a non-number both give no value,
    // and the caller then applies its own default.
    if (!arvo.isValid() || !OnNumero(arvo))
        return std::nullopt;
    return int(LukuAlusta(VarTekstiksi(arvo)));
}

bool hiljaa(const QVariant& tila)
{
    // An empty optional never equals 1, so a missing tila means that the message is shown.
    return lukuArgumentti(tila) == 1;
}

// An empty number is told as missing, not as the account "" that does not exist.
void tiliäEiOle(const QString& tilinro)
{
    VIESTI(tilinro.trimmed().isEmpty() ? QStringLiteral("Tilinumero puuttuu")
                                       : QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei ole"));
}

bool tiliLöytyy(int16_t paikka, const QString& tilinro)
{
    return TauluHae(paikka, QStringLiteral("Tilinro"), QStringLiteral("="), tilinro) == 0;
}

// The number of the first posting account whose search code is the text; empty when none.
QString tiliHakukoodista(const QString& hakukoodi)
{
    if (!Tietokanta)
        return {};
    // Only posting accounts (Tyyppi -1) are searched. The query sets no order, so when several
    // accounts share a code, which of them comes first is up to the database.
    auto kysely = Tietokanta->openRecordset(
        QStringLiteral("Select Tilinro from Tilit where Tyyppi=-1 and Apu_hakukoodi=") + SqlTekstiliteraali(hakukoodi),
        jet::RecordsetType::Dynaset);
    if (!kysely || !kysely->hasCurrentRecord())
        return {};
    return VarTekstiksi(KenttäArvo(*kysely, 0));
}

// Moves the entries after mistä one place down, up to and including mihin, in all three parallel
// arrays. The entry at mistä is lost, and the one at mihin stays behind as a duplicate that the
// caller overwrites or leaves beyond the newest index.
void siirräAlas(int mistä, int mihin)
{
    for (int k = mistä; k < mihin; ++k) {
        ViimeisetTilit[k] = ViimeisetTilit[k + 1];
        ViimeisetTilitNimet[k] = ViimeisetTilitNimet[k + 1];
        ViimeisetTilitLähteet[k] = ViimeisetTilitLähteet[k + 1];
    }
}

ui::RgbColour pääikkunanTausta()
{
    if (ui::Form* pääikkuna = ui::forms().peek(PääikkunaNimi))
        return pääikkuna->BackColor();
    // A light grey for when the main window is not open and has no colour to give.
    return 0xF0F0F0;
}

}  // namespace

void ViimeinenTilitLue()
{
    const QString muistio = QStringLiteral("ParametriMemo");
    const QString osio = QStringLiteral("Parametrit");
    // Zeroed first, so a shorter list leaves no positions from an earlier read: "1999/2999" sets
    // elements 1 and 2, and 3 to 6 stay 0.
    VoitonPaikat.fill(0);
    VoitonPaikat[0] = LukuAlusta(ParametritMemoArvo(muistio, osio, QStringLiteral("VoitonPaikkaTaseessa")));
    const QStringList tilit = ParametritMemoArvo(muistio, osio, QStringLiteral("ViimeinenTilit")).split(u'/');
    for (int i = 0; i < 6 && i < tilit.size(); ++i)
        VoitonPaikat[i + 1] = LukuAlusta(tilit[i]);
}

double LajitteluavaimenRaja(double paikka)
{
    const float tallennettu = float(paikka);
    if (double(tallennettu) == paikka)
        return paikka;
    // For 2999.1 the stored value is about 2999.100098 and the next one 2999.100342, so the bound
    // becomes about 2999.100220. A key stored for 2999.1 passes "<=", and the next possible key
    // does not.
    const float seuraava = std::nextafter(tallennettu, std::numeric_limits<float>::infinity());
    return (double(tallennettu) + double(seuraava)) / 2;
}

int16_t TiliOnko(const QString& tilinro, const QVariant& tila, const QVariant& taulu)
{
    const int16_t paikka = int16_t(lukuArgumentti(taulu).value_or(TilitNro));
    if (tiliLöytyy(paikka, tilinro))
        return -1;
    if (!hiljaa(tila))
        tiliäEiOle(tilinro);
    return 0;
}

int16_t TiliHakukoodilla(QString& tilinro, const QVariant& tila, ui::Control* tekstikenttä)
{
    // The text is tried as an account number first, so a number wins over an equal search code.
    if (tiliLöytyy(TilitNro, tilinro))
        return -1;
    // A blank text is not used as a code, since it could match an account whose code is blank.
    if (!tilinro.trimmed().isEmpty()) {
        const QString löydetty = tiliHakukoodista(tilinro);
        if (!löydetty.isEmpty()) {
            tilinro = löydetty;
            // The query ran on a recordset of its own, so this second search is what puts the
            // Tilit slot on the account, as callers expect after -1.
            if (tiliLöytyy(TilitNro, tilinro)) {
                if (tekstikenttä)
                    tekstikenttä->setText(tilinro);
                return -1;
            }
        }
    }
    if (!hiljaa(tila))
        tiliäEiOle(tilinro);
    return 0;
}

QVariant TilinNimiSoluun(const QString& tapahtuma, const QVariantList& parametrit)
{
    if (tapahtuma.toLower() != QStringLiteral("tilinnimi"))
        return QVariant();
    const QString tilinro = parametrit.isEmpty() ? QString() : VarTekstiksi(parametrit[0]);
    // An empty number gives an empty text, a blank cell, unlike the invalid value returned for
    // another event.
    if (tilinro.isEmpty())
        return QString();
    // Asked quietly, since filling a grid cell must not bring up a message. The search has also
    // put the slot on the account, so the name can be read directly.
    if (TiliOnko(tilinro, 1) != 0)
        return VarTekstiksi(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi"))).trimmed();
    const QString eiOle = QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei ole");
    if (parametrit.size() < 2)
        return eiOle;
    switch (int(LukuAlusta(VarTekstiksi(parametrit[1])))) {
    case 1:
        return QString();
    case 2:
        return QStringLiteral("ei ole");
    default:
        return eiOle;
    }
}

void ViimeisetTilitLisää(QString& tilinro, QString& nimi, const QString& lähde, const QString&, int16_t& liput)
{
    // Reading comes before adding, so with both flags set (3) the current record itself goes on
    // the list. The caller's number and name are overwritten, or emptied when there is no current
    // record.
    if (liput & 2) {
        jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
        if (!tilit || tilit->noMatch() || !tilit->hasCurrentRecord()) {
            tilinro.clear();
            nimi.clear();
        } else {
            tilinro = VarTekstiksi(KenttäLue(TilitNro, QStringLiteral("Tilinro")));
            nimi = VarTekstiksi(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")));
        }
    }
    if (!(liput & 1))
        return;
    // An account already on the list is taken out first, so it moves to the newest place instead
    // of appearing twice. With 1910, 1920 and 1930 in elements 1 to 3, adding 1910 again leaves
    // 1920, 1930, 1910.
    for (int p = 0; p <= 9; ++p) {
        if (ViimeisetTilit[p] == tilinro) {
            siirräAlas(p, ViimeisetTilitViimeinen);
            --ViimeisetTilitViimeinen;
            break;
        }
    }
    // When element 9 is already taken, the oldest entry in element 0 drops out and the rest move
    // down to free the last place.
    if (++ViimeisetTilitViimeinen > 9) {
        ViimeisetTilitViimeinen = 9;
        siirräAlas(0, 9);
    }
    ViimeisetTilit[ViimeisetTilitViimeinen] = tilinro;
    ViimeisetTilitNimet[ViimeisetTilitViimeinen] = nimi;
    ViimeisetTilitLähteet[ViimeisetTilitViimeinen] = lähde;
}

void TilinroNäppäilyAseta(const QString& tapahtuma)
{
    if (tapahtuma.toLower() != QStringLiteral("keypress"))
        return;
    KenttäPituus = int16_t(LukuAlusta(VarTekstiksi(KenttäLue(ParametritNro, QStringLiteral("Tilinron_pituus")))));
    KenttäSallitutMerkit.clear();
    KenttäIsotKirjaimet = 1;
}

void TositenroNäppäilyAseta(const QString& tapahtuma)
{
    if (tapahtuma.toLower() != QStringLiteral("tositenro,keypress"))
        return;
    const double desimaalit =
        int(LukuAlusta(VarTekstiksi(KenttäLue(ParametritNro, QStringLiteral("Tositenron_max_des_arvo")))));
    const QString numerot = QStringLiteral("0123456789");
    if (desimaalit == 0) {
        // Eight digits are just enough for the maximum 99999999 set below.
        KenttäPituus = 8;
        KenttäSallitutMerkit = numerot;
    } else {
        // Twelve characters hold eight digits, the comma and three decimals, as in 99999999,999.
        KenttäPituus = 12;
        KenttäSallitutMerkit = numerot + u',';
        KenttäLukuarvo = desimaalit;
    }
    KenttäTyyppi = KenttäLukuväli;
    KenttäMinimi = 0;
    KenttäMaksimi = 99999999;
}

int16_t TilejäAvattuTarkasta()
{
    jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
    // A table slot that is not open is treated like an empty chart.
    if (tilit && tilit->recordCount() > 0)
        return 0;
    ViestiHuutomerkki(QStringLiteral("Yhtään tiliä ei ole avattu"));
    return -1;
}

void TiliGridRivinTyyli(int16_t tila, const TiliGridSolu& solu, SoluTyyli& tyyli)
{
    if (tila != 1 || !solu.tyyppi)
        return;
    bool luku = false;
    const int tyyppi = solu.tyyppi->trimmed().toInt(&luku);
    // Posting rows have the type -1; rows with a negative or unreadable type keep their style.
    if (!luku || tyyppi < 0)
        return;
    QString nimi = solu.kenttä.toLower();
    // A data field name containing "grid" does not tell which column it is, so the caption is used
    // instead.
    if (nimi.contains(QStringLiteral("grid")))
        nimi = solu.otsikko.toLower();
    if (nimi == QStringLiteral("tilinro"))
        tyyli.etuväri = tyyli.taustaväri;
    else if (nimi == QStringLiteral("tilin_nimi"))
        tyyli.lihavoitu = true;
    else if (nimi.contains(QStringLiteral("mk")) || nimi.contains(QStringLiteral("euro")))
        tyyli.taustaväri = pääikkunanTausta();
}

void TiliGridRivinTyyli(const QString& tyyppi, const QString& sarake, grid::CellStyle& tyyli)
{
    SoluTyyli solu;
    if (tyyli.foreColor)
        solu.etuväri = ui::fromQColor(*tyyli.foreColor);
    if (tyyli.backColor)
        solu.taustaväri = ui::fromQColor(*tyyli.backColor);
    // The state before the rule is kept so that only real changes are written back. For an unset
    // tilinro cell in a heading row the text colour becomes white, while the background stays
    // unset.
    const SoluTyyli ennen = solu;
    TiliGridRivinTyyli(1, {tyyppi, sarake, sarake}, solu);
    if (solu.etuväri != ennen.etuväri)
        tyyli.foreColor = ui::toQColor(solu.etuväri);
    if (solu.taustaväri != ennen.taustaväri)
        tyyli.backColor = ui::toQColor(solu.taustaväri);
    if (solu.lihavoitu)
        tyyli.bold = true;
}

double TilinroLajitteluNumerosta(const QString& tilinro)
{
    // "191012" gives 1910 + 0.12 = 1910.12; a number of four characters or fewer has no decimals
    // to add.
    return LukuAlusta(tilinro.left(4)) + LukuAlusta(QStringLiteral("0.") + tilinro.mid(4));
}

// Outside the basic chart, and for posting accounts that are not three characters long, the key is
// the plain number key. In the basic chart the other rows are shifted slightly, so that headings
// come before their accounts and types 8 and 9 after them.
double TilinroLajitteluLaske(const QString& tilinro, const QString& tyyppi)
{
    const double oletus = TilinroLajitteluNumerosta(tilinro);
    if (Perustilikartta == 0 || (tyyppi == QStringLiteral("-1") && tilinro.size() != 3))
        return oletus;
    const double t = LukuAlusta(tyyppi);
    const double n = LukuAlusta(tilinro);
    // Three-character numbers, and those with "_" as the fourth character, stand for a group and
    // are multiplied by ten to reach the level of four-digit accounts.
    const bool skaalattu = (tilinro.size() >= 4 && tilinro[3] == u'_') || tilinro.size() == 3;
    // For "191" type 9 gives 1910 + 10.007 - 0.009 = 1919.998, after account 1919 and before 1920.
    // An unscaled "1910" of type 9 gives 1910 + 9.009 = 1919.009.
    if (t == 8 || t == 9)
        return skaalattu ? n * 10 + 10.007 - t / 1000 : n + LukuAlusta(QStringLiteral("9.00") + tyyppi);
    // For "191" type 1 gives 1910 - 1 + 0.991 = 1909.991, just before account 1910. Type 2 gives
    // 1909.992, so the type decides the order of headings with the same number.
    return (skaalattu ? n * 10 : n) - 1 + LukuAlusta(QStringLiteral("0.99") + tyyppi);
}

}  // namespace zelvo
