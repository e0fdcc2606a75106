// Writing vouchers as XML: the rows of a query result, each entry read from its Vienti record and
// its voucher's header from Tosite.

#include "vouchers/tositexml.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "core/tiedostodialogi.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/tietokanta.h"
#include "forms/kytketytkentat.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/Windows1252.h"
#include "platform/ui/UiServices.h"

#include <QDateTime>

namespace zelvo {

namespace {

const QStringList Otsikkokentät{QStringLiteral("Tositelaji"), QStringLiteral("Tositenumero"), QStringLiteral("Pvm"),
                                QStringLiteral("Tositeselitys")};
const QStringList Vientikentät{
    QStringLiteral("Tilinro"),          QStringLiteral("Vienti_euro"),
    QStringLiteral("Vientiselitys"),    QStringLiteral("Alv_prosentti"),
    QStringLiteral("Alv_koodi"),        QStringLiteral("Kustannuspaikka"),
    QStringLiteral("Laskentakohde"),    QStringLiteral("Projekti"),
    QStringLiteral("Työkohde"),         QStringLiteral("Työlaji"),
    QStringLiteral("Määrä"),            QStringLiteral("Saldoreskontra_asnro"),
    QStringLiteral("Saldoreskontratyyppi"), QStringLiteral("Saldoreskontratila"),
    QStringLiteral("Saldoreskontra_suoritettu_euro"), QStringLiteral("Täsmäytetty"),
    QStringLiteral("Tarkastettava"),    QStringLiteral("Alv_käsitelty"),
    QStringLiteral("Viennin_tyyppi")};

const QString Rivinvaihto = QStringLiteral("\r\n");

// A field's value as the file keeps it: texts trimmed, numbers in their shortest form with a "."
// point (".5"), a set truth value -1, dates d.m.yyyy. Zero amounts, codes and unset truth values
// are left out as empty; a text "0" is a value like any other.
QString Arvoteksti(const QVariant& arvo)
{
    if (arvo.isNull() || !arvo.isValid())
        return {};
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>() == Currency() ? QString() : LukuTekstinä(arvo.value<Currency>());
    switch (arvo.metaType().id()) {
    case QMetaType::Bool:
        return arvo.toBool() ? QStringLiteral("-1") : QString();
    case QMetaType::QDate:
        return arvo.toDate().toString(QStringLiteral("d.M.yyyy"));
    case QMetaType::QDateTime:
        return arvo.toDateTime().date().toString(QStringLiteral("d.M.yyyy"));
    case QMetaType::QString:
        return arvo.toString().trimmed();
    default:
        return arvo.toDouble() == 0 ? QString() : LukuTekstinä(arvo.toDouble());
    }
}

// "<", "&" and ">" as entities; a character that Windows-1252 cannot hold (one outside the code
// page, a surrogate pair among them) as a character reference of its code point.
QString Suojattu(const QString& arvo)
{
    QString tulos;
    tulos.reserve(arvo.size());
    for (qsizetype i = 0; i < arvo.size(); ++i) {
        const QChar c = arvo[i];
        if (c == u'<') {
            tulos += QStringLiteral("&lt;");
        } else if (c == u'>') {
            tulos += QStringLiteral("&gt;");
        } else if (c == u'&') {
            tulos += QStringLiteral("&amp;");
        } else if (c.unicode() < 0x80 || rtf::windows1252Byte(c) != 0) {
            tulos += c;
        } else {
            const bool pari = c.isHighSurrogate() && i + 1 < arvo.size() && arvo[i + 1].isLowSurrogate();
            const char32_t koodi = pari ? QChar::surrogateToUcs4(c, arvo[i + 1]) : char32_t(c.unicode());
            tulos += QStringLiteral("&#") + QString::number(quint32(koodi)) + u';';
            if (pari)
                ++i;
        }
    }
    return tulos;
}

void Kenttärivi(QString& dokumentti, const QString& kenttä, const QString& arvo)
{
    if (arvo.isEmpty())
        return;
    dokumentti += QStringLiteral("        <") + kenttä + u'>' + Suojattu(arvo) + QStringLiteral("</") + kenttä + u'>'
                  + Rivinvaihto;
}

QString Kenttäarvo(jet::Recordset& tietue, const QString& kenttä)
{
    return Arvoteksti(tietue.value(kenttä).value_or(QVariant()));
}

}  // namespace

std::optional<QString> TositetiedotXmlTekstinä(jet::Recordset& tulos)
{
    QString dokumentti = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>") + Rivinvaihto
                         + QStringLiteral("<Tositetiedot>") + Rivinvaihto;
    jet::Recordset* viennit = TaulupaikanTietue(VientiNro);
    jet::Recordset* tositteet = TaulupaikanTietue(TositeNro);
    bool tositeAuki = false;
    qint64 edellinen = 0;
    if (tulos.moveFirst()) {
        for (; !tulos.eof(); tulos.moveNext()) {
            const qint64 vienti = tulos.value(QStringLiteral("Yksilöinti")).value_or(QVariant()).toLongLong();
            const qint64 tosite = tulos.value(QStringLiteral("Tositteen_yksilöinti")).value_or(QVariant()).toLongLong();
            if (!viennit || TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), vienti) != 0) {
                ViestiStop(QStringLiteral("Vientiä ei löydy xml-tallennuksessa"));
                return std::nullopt;
            }
            if (!tositteet || TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), tosite) != 0) {
                ViestiStop(QStringLiteral("Tositetta ei löydy xml-tallennuksessa"));
                return std::nullopt;
            }
            if (!tositeAuki || tosite != edellinen) {
                if (tositeAuki)
                    dokumentti += QStringLiteral("  </Tosite>") + Rivinvaihto;
                dokumentti += QStringLiteral("  <Tosite>") + Rivinvaihto + QStringLiteral("    <Tositteen_tiedot>") + Rivinvaihto;
                for (const QString& kenttä : Otsikkokentät)
                    Kenttärivi(dokumentti, kenttä, Kenttäarvo(*tositteet, kenttä));
                dokumentti += QStringLiteral("    </Tositteen_tiedot>") + Rivinvaihto;
                tositeAuki = true;
                edellinen = tosite;
            }
            dokumentti += QStringLiteral("    <Viennin_tiedot>") + Rivinvaihto;
            for (const QString& kenttä : Vientikentät)
                Kenttärivi(dokumentti, kenttä, Kenttäarvo(*viennit, kenttä));
            dokumentti += QStringLiteral("    </Viennin_tiedot>") + Rivinvaihto;
        }
    }
    if (tositeAuki)
        dokumentti += QStringLiteral("  </Tosite>") + Rivinvaihto;
    // The save adds the line end of the last line.
    return dokumentti + QStringLiteral("</Tositetiedot>");
}

bool TositteetXmlTiedostoon(jet::Recordset& tulos, const QString& tiedosto)
{
    const std::optional<QString> dokumentti = TositetiedotXmlTekstinä(tulos);
    if (!dokumentti)
        return false;
    if (FileTalletaMerkkijonoTiedostoon(*dokumentti, tiedosto) != 0) {
        ViestiStop(QStringLiteral("Ei saatu tallennettua tietoja xml-muodossa tiedostoon: ") + tiedosto);
        return false;
    }
    HuomautusNäytä(nullptr, QStringLiteral("Tallennettu taulukossa olevat tositteet xml-tiedostoon. Tiedosto= ") + tiedosto);
    return true;
}

bool TositteetXmlTiedostoon(const QString& kysely, const QString& tiedosto)
{
    if (!Tietokanta)
        return false;
    std::unique_ptr<jet::Recordset> tulos = Tietokanta->openRecordset(kysely, jet::RecordsetType::Dynaset);
    if (!tulos) {
        ViestiStop(QStringLiteral("Ei saatu tallennettua tietoja xml-muodossa tiedostoon: ") + tiedosto);
        return false;
    }
    return TositteetXmlTiedostoon(*tulos, tiedosto);
}

void TallennaTaulukonTositteetXmlTiedostoon(jet::Recordset& tulos, QString& edellinenNimi)
{
    static bool käynnissä = false;
    if (käynnissä)
        return;
    käynnissä = true;
    AutomaattiPäivitysKäynnissä = -1;
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Save;
    pyyntö.filter = TositetiedotSuodatin;
    pyyntö.filterIndex = 1;
    pyyntö.fileName = edellinenNimi.isEmpty() ? TositetiedotOletusnimi : edellinenNimi;
    pyyntö.flags = ui::FileDialogOverwritePrompt;
    const std::optional<ui::FileDialogResult> valinta = TiedostoKysy(pyyntö);
    OhjelmahakemistoonSiirry();
    if (valinta) {
        edellinenNimi = valinta->fileName;
        Odota();
        TositteetXmlTiedostoon(tulos, valinta->fileName);
    }
    OdotaPois();
    AutomaattiPäivitysKäynnissä = 0;
    käynnissä = false;
}

}  // namespace zelvo
