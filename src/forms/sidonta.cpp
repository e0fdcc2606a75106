#include "forms/sidonta.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/kenttamaaritykset.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/lukukentat.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeyCodes.h"

#include <QRegularExpression>
#include <optional>

namespace zelvo {

namespace {

const QString Täyte = QStringLiteral("FILLER");

struct Sidos {
    QString kenttä;   // empty for an unbound index
    ui::Control* kontrolli = nullptr;
};

QString parametri(const QString& parametrit, const QString& osio, const QString& avain)
{
    QString arvo;
    QString varasto = parametrit;
    ParametriKäsittele(osio, avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

// Every entry of the field list against TietoKenttä, then of the memo list against MemoTietokenttä.
QList<Sidos> sidokset(ui::Form& form, const QString& kentät, const QString& parametrit)
{
    QList<Sidos> tulos;
    auto lisää = [&](const QString& lista, const QString& kontrollinimi) {
        if (lista.isEmpty())
            return;
        const QStringList nimet = lista.split(QLatin1Char('/'));
        for (int n = 0; n < nimet.size(); ++n) {
            const QString nimi = nimet[n].trimmed();
            const bool sidottu = !nimi.isEmpty() && nimi.compare(Täyte, Qt::CaseInsensitive) != 0;
            tulos.append({sidottu ? nimi : QString(), form.control(kontrollinimi, n)});
        }
    };
    lisää(kentät, QStringLiteral("TietoKenttä"));
    if (!parametrit.isEmpty())
        lisää(parametri(parametrit, QStringLiteral("KentätRuudussa"), QStringLiteral("MemoKentätRuudussa")),
              QStringLiteral("MemoTietokenttä"));
    return tulos;
}

QString pvmKuusinumeroisena(const QVariant& arvo)
{
    return arvo.toString().isEmpty() ? QString() : PvmSyöttömuotoon(arvo);
}

// The text of a field's value for its control.
QString kenttäTekstinä(jet::Recordset& tietue, int k, int16_t tyyppi, const QString& muoto)
{
    const QVariant arvo = KenttäArvo(tietue, k);
    switch (jet::DataType(tyyppi)) {
    case jet::DataType::Currency:
        return SummaTekstiksiMuodolla(LukuAlusta(arvo.toString()), LukukentänMuoto(muoto.isEmpty() ? RahaMuoto : muoto, tyyppi))
            .trimmed();
    case jet::DataType::Single:
        return muoto.isEmpty() ? arvo.toString() : SummaTekstiksiMuodolla(LukuAlusta(arvo.toString()), muoto);
    case jet::DataType::Date:
        return pvmKuusinumeroisena(arvo);
    default:
        return arvo.toString().trimmed();
    }
}

enum class Kirjoitus { Kunnossa, MoottoriKielsi, VirheellinenPvm, VirheellinenLuku };

// A date control's text that stands for no date: empty, or nothing but zeros.
bool tyhjäPvm(const QString& teksti)
{
    for (const QChar merkki : teksti)
        if (merkki.isLetterOrNumber() && merkki != u'0')
            return false;
    return true;
}

bool onLukutyyppi(int16_t tyyppi)
{
    return tyyppi > int16_t(jet::DataType::Boolean) && tyyppi <= int16_t(jet::DataType::Double);
}

// Writes one control's text into its field of the record being edited. A number field whose text
// is still the one shown takes the value shown back. A text that is no day of the calendar is
// refused, as is a number that cannot be read as typed (`virhe` tells why) and a value the engine
// refuses (its error is then the engine's last).
Kirjoitus talletaKenttään(jet::Recordset& tietue, int16_t paikka, const QString& kenttä, const ui::Control& kontrolli,
                          QString& virhe)
{
    QString teksti = kontrolli.Text();
    int16_t tyyppi = 0;
    QString muoto;
    if (!KentänMuotoJaTyyppi(paikka, kenttä, tyyppi, muoto))
        return Kirjoitus::Kunnossa;
    const int k = tietue.fieldIndex(kenttä);
    if (k < 0)
        return Kirjoitus::Kunnossa;
    const auto tulos = [](bool onnistui) { return onnistui ? Kirjoitus::Kunnossa : Kirjoitus::MoottoriKielsi; };
    const jet::DataType laji = jet::DataType(tyyppi);
    if (tyyppi >= 1 && tyyppi <= 7) {
        // The typed number in its shortest form by the field's format, read back by the program's
        // number settings (thousands blank, decimal comma): the engine gets the number itself.
        // A running number goes through setAutoNumber below, shown or typed.
        const std::optional<QVariant> näytetty = onLukutyyppi(tyyppi) ? LukuKentänNäytettyArvo(kontrolli) : std::nullopt;
        if (näytetty && !tietue.field(k).def.autoIncrement())
            return tulos(tietue.setValue(k, *näytetty));
        if (onLukutyyppi(tyyppi)) {
            const std::optional<QString> perusmuoto = LukuKenttäänPerusmuodossa(teksti, tyyppi, virhe);
            if (!perusmuoto)
                return Kirjoitus::VirheellinenLuku;
            teksti = *perusmuoto;
        }
        LukuMuoto = muoto;
        const QVariant luku = LukuTekstistä(SummaTekstiPerusmuotoon(teksti));
        // A running number takes the number shown for the new record; it cannot be changed later.
        if (tietue.field(k).def.autoIncrement())
            return tulos(tietue.setAutoNumber(luku.toLongLong()));
        return tulos(tietue.setValue(k, luku));
    }
    if (laji == jet::DataType::Text && teksti.size() > tietue.field(k).def.effectiveSize())
        teksti.truncate(tietue.field(k).def.effectiveSize());
    if (laji == jet::DataType::Date) {
        if (tyhjäPvm(teksti))
            return tulos(tietue.setValue(k, QVariant()));
        teksti = PvmTekstiksi(teksti);
        if (teksti.isEmpty())
            return Kirjoitus::VirheellinenPvm;
    }
    if (!tietue.setValue(k, teksti))
        return Kirjoitus::MoottoriKielsi;
    if (kenttä.toUpper() != QStringLiteral("PNRO"))
        return Kirjoitus::Kunnossa;
    QVariant lääni = 0;
    QVariant kunta = 0;
    const QString koodi = teksti.left(5);
    if (koodi.size() < 5 || !PnroHaeKoukku || !PnroHaeKoukku(koodi, lääni, kunta)) {
        lääni = 0;
        kunta = 0;
    }
    if (tietue.fieldIndex(QStringLiteral("Läänikoodi")) >= 0)
        tietue.setValue(QStringLiteral("Läänikoodi"), lääni);
    if (tietue.fieldIndex(QStringLiteral("Kuntakoodi")) >= 0)
        tietue.setValue(QStringLiteral("Kuntakoodi"), kunta);
    return Kirjoitus::Kunnossa;
}

void päiväysNimiöön(ui::Form& form, jet::Recordset& tietue, const QString& nimi)
{
    const int k = tietue.fieldIndex(nimi);
    const QString arvo = k >= 0 ? pvmKuusinumeroisena(KenttäArvo(tietue, k)) : QString();
    if (ui::Control* nimiö = form.control(nimi))
        nimiö->setCaption(arvo.isEmpty() ? QString() : nimi + QStringLiteral(": ") + arvo);
}

}  // namespace

std::optional<QString> LukuKenttäänPerusmuodossa(const QString& teksti, int16_t tyyppi, QString& virhe)
{
    QString tiivis = teksti;
    tiivis.remove(u' ');
    tiivis.remove(QChar(0xA0));
    // The sign in front or a minus behind, as an amount takes it, never both.
    static const QRegularExpression pilkkuluku(QStringLiteral("^([-+]?[0-9]*,[0-9]+|[0-9]*,[0-9]+-)$"));
    if (jet::DataType(tyyppi) != jet::DataType::Currency && pilkkuluku.match(tiivis).hasMatch())
        return tiivis;
    const Summasyöte syöte = SummaSyötteestä(teksti);
    if (!syöte.summa) {
        virhe = syöte.virhe;
        return std::nullopt;
    }
    return SummaMuokattavaksi(teksti);
}

void TauluRuutuun(ui::Form& form, const QString& kentät, int16_t paikka, const QString& parametrit)
{
    Odota();
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    for (const Sidos& s : sidokset(form, kentät, parametrit)) {
        if (s.kenttä.isEmpty())
            continue;
        int16_t tyyppi = 0;
        QString muoto;
        const int k = tietue ? tietue->fieldIndex(s.kenttä) : -1;
        if (k < 0 || !KentänMuotoJaTyyppi(paikka, s.kenttä, tyyppi, muoto) || !tietue->hasCurrentRecord() || !s.kontrolli) {
            ErrorShow(QStringLiteral("Virhe taulun siirrossa ruudulle, kenttä '") + s.kenttä + QStringLiteral("' "));
            return;
        }
        const QString teksti = kenttäTekstinä(*tietue, k, tyyppi, muoto);
        s.kontrolli->setText(teksti);
        LukuKenttäänNäytetty(*s.kontrolli, teksti, onLukutyyppi(tyyppi) ? KenttäArvo(*tietue, k) : QVariant());
    }
    OdotaPois();
}

bool RuutuTauluun(ui::Form& form, const QString& kentät, int16_t paikka, int16_t& uusi, const QString& parametrit)
{
    Odota();
    const QString indeksi = parametrit.isEmpty() ? QString() : parametri(parametrit, QStringLiteral("Taulu"), QStringLiteral("KäsiteltäväIndeksi"));
    ui::Control* talleta = form.control(QStringLiteral("Talleta"));
    const bool muutoksia = talleta && talleta->Enabled();
    // Read before the save button is disabled: when it has the focus, the focus moves on, and the
    // window's focus events may clear the flag meanwhile.
    const int16_t uusiAlussa = uusi;
    if (talleta)
        talleta->setEnabled(false);
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue) {
        OdotaPois();
        return false;
    }
    if (uusiAlussa != 0) {
        tietue->addNew();
        LuontipvmAseta(*tietue);
        uusi = 0;
    } else {
        ui::Control* avain = form.control(QStringLiteral("TietoKenttä"), 0);
        const QString avainteksti = avain ? avain->Text() : QString();
        // A key that finds no record writes nothing, whether an index was named or not.
        const bool löytyi = indeksi.isEmpty() ? tietue->seek(QStringLiteral("="), {avainteksti}) && !tietue->noMatch()
                                              : TauluHae(paikka, indeksi, QStringLiteral("="), avainteksti) == 0;
        if (!löytyi) {
            if (talleta)
                talleta->setEnabled(muutoksia);
            ViestiStop(QStringLiteral("Virheellinen indeksikentän nimi=") + indeksi + QStringLiteral(" tms."));
            OdotaPois();
            return false;
        }
        tietue->edit();
        MuutospvmAseta(*tietue);
    }
    const QList<Sidos> kaikki = sidokset(form, kentät, parametrit);
    for (int i = 0; i < kaikki.size(); ++i) {
        const Sidos& s = kaikki[i];
        // The key found the record being changed, so it is unchanged: it is not written back,
        // which a running number would refuse.
        const bool avainEnnallaan = i == 0 && uusiAlussa == 0 && !kentät.isEmpty();
        if (s.kenttä.isEmpty() || !s.kontrolli || avainEnnallaan)
            continue;
        QString virhe;
        const Kirjoitus kirjoitus = talletaKenttään(*tietue, paikka, s.kenttä, *s.kontrolli, virhe);
        if (kirjoitus == Kirjoitus::Kunnossa)
            continue;
        // A refused value stops the save: the record stays as it was and the window keeps its
        // unsaved changes.
        if (kirjoitus == Kirjoitus::MoottoriKielsi)
            MoottorinVirheAseta();
        tietue->cancelUpdate();
        uusi = uusiAlussa;
        if (talleta)
            talleta->setEnabled(muutoksia);
        OdotaPois();
        if (kirjoitus == Kirjoitus::VirheellinenPvm)
            ViestiStop(QStringLiteral("Virheellinen päivämäärä"));
        else if (kirjoitus == Kirjoitus::VirheellinenLuku)
            ViestiHuutomerkki(virhe);
        else
            ErrorShow(QStringLiteral("Virhe ruudun siirrossa tauluun, kenttä '") + s.kenttä + QStringLiteral("' "));
        return false;
    }
    OdotaPois();
    return true;
}

void TauluRuutuunPäiväyksin(ui::Form& form, const QString& kentät, int16_t paikka, const QString& parametrit)
{
    Odota();
    const QList<Sidos> kaikki = sidokset(form, kentät, parametrit);
    const int tietokenttiä = kentät.isEmpty() ? 0 : int(kentät.split(QLatin1Char('/')).size());
    for (int i = 0; i < kaikki.size(); ++i) {
        const Sidos& s = kaikki[i];
        if (!s.kontrolli)
            continue;
        QString teksti;
        int16_t tyyppi = 0;
        QString muoto;
        if (i < tietokenttiä && !s.kenttä.isEmpty() && KentänMuotoJaTyyppi(paikka, s.kenttä, tyyppi, muoto)) {
            switch (jet::DataType(tyyppi)) {
            case jet::DataType::Currency: teksti = SummaTekstiksiMuodolla(0, QString()); break;
            case jet::DataType::Single:
                teksti = muoto.isEmpty() ? QStringLiteral("0") : SummaTekstiksiMuodolla(0, muoto);
                break;
            case jet::DataType::Date:
            case jet::DataType::Text:
            case jet::DataType::Memo: break;
            default: teksti = QStringLiteral("0");
            }
        }
        s.kontrolli->setText(teksti);
        LukuKenttäänNäytetty(*s.kontrolli, QString(), QVariant());
    }
    for (const char* nimi : {"Luontipvm", "Muutospvm"})
        if (ui::Control* nimiö = form.control(QString::fromLatin1(nimi)))
            nimiö->setCaption(QString());
    OdotaPois();
}

void LuontiMuutosPvmNäytä(ui::Form& form, int16_t paikka)
{
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue) {
        ErrorShow(QString());
        return;
    }
    if (!tietue->hasCurrentRecord())
        return;
    päiväysNimiöön(form, *tietue, QStringLiteral("Luontipvm"));
    päiväysNimiöön(form, *tietue, QStringLiteral("Muutospvm"));
}

int16_t SelausSuunta(int16_t indeksi, int16_t& näppäin, int16_t vaihto)
{
    constexpr int16_t F3 = 114, F4 = 115, NumeroMiinus = 109, NumeroPlus = 107;
    if (indeksi != 0)
        return -1;
    const bool ctrl = vaihto == ui::CtrlMask;
    int16_t suunta = -1;
    if (näppäin == F3 || näppäin == NumeroMiinus)
        suunta = ctrl ? 0 : 1;
    else if (näppäin == F4 || näppäin == NumeroPlus)
        suunta = ctrl ? 3 : 2;
    if (suunta < 0)
        return -1;
    näppäin = 0;
    NäppäinSuodatinPois = 1;
    return suunta;
}

}  // namespace zelvo
