/*
 * Prints a form on paper: a stored definition is read into a key-value text, from which the run
 * builds an SQL query, and each record of that query becomes one page or more. Between the two, a
 * selection dialog may ask for lowest and highest values, device and sort order, and its answers
 * are added to the query's where and order clauses. The answers travel through the shared Rajaus
 * arrays, one index per selection field, so these are cleared before a run fills them. A run
 * carries its state in one struct whose place number is set before the steps, so that the error
 * box can name the one that failed. Cleanup sits in one function that runs after success, cancel
 * and error alike.
 */
#include "designer/lomaketulostus.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "core/pvmkentat.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/kaava.h"
#include "database/kenttamaaritykset.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "designer/lomakemaaritys.h"
#include "designer/lomakerivit.h"
#include "forms/kyselyform.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"
#include "printing/TulRajausform.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostetiedosto.h"
#include "printing/tulostusjarjestys.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace zelvo {

namespace {

// The count is tested before a field is appended, so 30 fields pass and the 31st stops the run.
constexpr int Valintakenttiä = 30;
// The type numbers are compared by order: sqlArvo takes those below this one as numbers and those
// above it as texts, or as numbers when an expression's value looks like one.
constexpr int16_t TyyppiPvm = 8;

// One selection field of the definition: a row of the selection dialog.
struct Valintakenttä {
    // Goes into the SQL as it stands, so it may be an expression or carry a table prefix and
    // brackets.
    QString nimi;
    // The field's own options from the list, followed by the default options of the field.
    QString optiot;
    // Stays 0 until rivitäytä looks it up; the conditions and the prefilled values depend on it.
    int16_t tyyppi = 0;
};

// A run's own state; the place numbers name the step an error stopped.
struct Ajo {
    // The whole definition as text; arvo() and luku() look their keys up in it.
    QString parametrit;
    int16_t paikka = 10;
    QString valinnat;
    // Either empty or a complete clause with its leading " order by ", so that lomakeSql can
    // simply append it. The condition below is kept the same way with " where ".
    QString järjestys;
    QString ehto;
    QString päivityskenttä;
    QString päivitysArvo;
    QString päivitysVanhaarvo;
    // Non-zero prints without showing the dialog.
    int16_t eiTulRajausta = 0;
    int16_t vaakatasossa = 0;
    // Also the index of the matching device button in the dialog, which rajausKysy reads back from
    // buttons 0 to 5.
    int16_t laite = 0;
    int16_t tapa = 0;
    int16_t tapakysymys = 0;
    int16_t järjestyskysymys = -1;
    QString taulu;
    Rivilähde rivit;
    QList<Valintakenttä> kentät;
    // True only between a successful start of the print job and its normal end; lopeta takes a job
    // still marked open as broken off.
    bool työAuki = false;
    bool odotusAuki = false;
    // The form table's slot, moved onto each printed record, and where it stood before the run.
    jet::Recordset* lomaketaulu = nullptr;
    // Empty when the slot had no current record before the run; lopeta then leaves the slot where
    // the last page put it.
    std::optional<qint64> lomaketaulunPaikka;

    // The lookup gets a copy of the definition, as it takes its text by reference and the next key
    // must still find the whole of it.
    QString arvo(const QString& avain) const
    {
        QString tulos;
        QString varasto = parametrit;
        ParametriKäsittele(QStringLiteral("Parametrit"), avain, tulos, varasto, QStringLiteral("{Arvo}"));
        return tulos;
    }
    // A missing or blank value gives the default, while a written 0 counts as 0. Fractions are cut
    // towards zero, so 2.7 gives 2 and -2.7 gives -2.
    int16_t luku(const QString& avain, int16_t oletus) const
    {
        const QString teksti = arvo(avain);
        return teksti.trimmed().isEmpty() ? oletus : int16_t(std::trunc(LukuAlusta(teksti)));
    }
};

// An error stops the run: the common error box with the step's place.
void virhe(const Ajo& ajo)
{
    ErrorShow(QStringLiteral("Virhe lomakkeen tulostuksessa, virhekohta: ") + LukuPerusmuoto(double(ajo.paikka)));
}

// The run ends its print job and its progress window whichever way it ends; a job an error broke
// off is dropped unfinished rather than handed on.
void lopeta(Ajo& ajo)
{
    // Both are set only once a page has moved the slot, so a run that stopped earlier leaves the
    // form table untouched.
    if (ajo.lomaketaulu && ajo.lomaketaulunPaikka)
        ajo.lomaketaulu->setBookmark(*ajo.lomaketaulunPaikka);
    if (ajo.työAuki) {
        if (TulostusPinta().documentOpen())
            TulostusPinta().endDocument();
        TulosteTiedostoSulje();
    }
    if (ajo.odotusAuki)
        OdotaRuutuNäytä(-1);
    ui::uiServices().processEvents();
    RuutuAvautumassa = 0;
    OdotaPois();
}

// Makes a readable question from the option `Otsikko` or, without one, from the field's name.
// "[Tilaus].[Toimitus_pvm]" loses its brackets, gets a space for the underscore and is cut after
// the point, which leaves "Toimitus pvm".
QString kysymysteksti(const Valintakenttä& kenttä)
{
    QString teksti = OptioArvo(QStringLiteral("Otsikko"), kenttä.optiot);
    if (teksti.isEmpty())
        teksti = kenttä.nimi;
    teksti.remove(QLatin1Char('[')).remove(QLatin1Char(']')).replace(QLatin1Char('_'), QLatin1Char(' '));
    if (const qsizetype piste = teksti.indexOf(QLatin1Char('.')); piste >= 0)
        teksti = teksti.mid(piste + 1);
    // An expression is shown by what stands in its parentheses: "Sum(Määrä)" is asked as "Määrä".
    // Without a closing parenthesis the rest of the text stays.
    if (const qsizetype auki = teksti.indexOf(QLatin1Char('(')); auki >= 0) {
        teksti = teksti.mid(auki + 1);
        if (const qsizetype kiinni = teksti.indexOf(QLatin1Char(')')); kiinni >= 0)
            teksti.truncate(kiinni);
    }
    return teksti;
}

// Tells a calculated selection field from a plain name by a parenthesis or an arithmetic sign.
// ehdotLisää passes the answer to sqlArvo, since the type looked up for an expression need not be
// that of its result.
bool onLauseke(const QString& nimi) { return nimi.contains(QRegularExpression(QStringLiteral("[()+\\-*/]"))); }

// A value as SQL of the field's type: a date through DateSerial, a number as a number, a text
// between apostrophes with its own apostrophes doubled. Empty when a date or number is no such.
QString sqlArvo(QString arvo, int16_t tyyppi, bool lauseke)
{
    arvo = arvo.trimmed();
    // A value may already have been through this function, as esiarvotTäytä stores its result in
    // the same arrays that ehdotLisää converts. Taking the apostrophes off first keeps them from
    // doubling: 'D''Or' becomes D'Or here and 'D''Or' again at the end.
    if (arvo.size() >= 2 && arvo.startsWith(QLatin1Char('\'')) && arvo.endsWith(QLatin1Char('\'')))
        arvo = arvo.mid(1, arvo.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    if (tyyppi == TyyppiPvm) {
        // The parts are day, month and year, and are passed on in the reverse order: 05/03/2024
        // gives DateSerial(2024,3,5). Anything but three parts of digits gives an empty result.
        const QStringList osat = PvmTekstiksiNollin(arvo).split(QLatin1Char('/'));
        if (osat.size() != 3 || !VainNumeroita(osat.join(QString())))
            return QString();
        return QStringLiteral("DateSerial(%1,%2,%3)").arg(osat[2].toInt()).arg(osat[1].toInt()).arg(osat[0].toInt());
    }
    // An expression of a text type is tried as a number first; only if it does not look like one
    // is it quoted as text.
    const bool numero = tyyppi < TyyppiPvm || (lauseke && tyyppi > TyyppiPvm);
    QString luku = arvo;
    luku.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression Numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    // The whole value must be one number: "12,50" is tested as "12.50" and passes, but "1.234,5"
    // turns into "1.234.5" and does not.
    if (numero && Numero.match(luku).hasMatch())
        return LukuPerusmuoto(LukuAlusta(luku)).trimmed();
    // An empty result tells the caller to leave the condition out, so that no malformed number
    // reaches the query.
    if (numero && tyyppi < TyyppiPvm)
        return QString();
    return QLatin1Char('\'') + QString(arvo).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The first condition opens the clause and later ones extend it, so the text is at all times
// either empty or a complete where clause.
void ehtoLisää(QString& ehto, const QString& lisättävä)
{
    ehto += (ehto.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + lisättävä;
}

// The selection fields of the definition's list (step 40). False after more than 30.
bool valintakentätLue(Ajo& ajo, QString& valintalista)
{
    QString loput = MrkPoistaAlusta(ajo.valinnat, QStringLiteral(",")).trimmed();
    QStringList sarakkeet;
    while (!loput.isEmpty()) {
        QString kohta;
        // Takes the next item off the front of the list; the loop ends only because this shortens
        // the remaining text.
        PalautaAlkuosa(kohta, loput, QStringLiteral(","));
        Valintakenttä kenttä;
        // An item is a name, optionally followed by a semicolon and its options; only the first
        // semicolon separates the two.
        const qsizetype puolipiste = kohta.indexOf(QLatin1Char(';'));
        kenttä.nimi = puolipiste >= 0 ? kohta.left(puolipiste) : kohta;
        PvmMuuttujatKorvaa(kenttä.nimi);
        if (ajo.kentät.size() == Valintakenttiä) {
            VirheAseta(9, QStringLiteral("Valintakenttiä voi olla enintään 30"));
            return false;
        }
        const QString omat = puolipiste >= 0 ? kohta.mid(puolipiste + 1) : QString();
        const qsizetype piste = kenttä.nimi.indexOf(QLatin1Char('.'));
        // Without a point the position is -1, so mid(0) gives the whole name. The joining
        // semicolon is trimmed below when either side is empty.
        QString optiot = omat + QLatin1Char(';') + KentänOletusmääritys(kenttä.nimi.mid(piste + 1));
        while (optiot.endsWith(QLatin1Char(';')))
            optiot.chop(1);
        while (optiot.startsWith(QLatin1Char(';')))
            optiot.remove(0, 1);
        kenttä.optiot = optiot;
        const QString otsikko = OptioArvo(QStringLiteral("Otsikko"), optiot);
        // The heading becomes the column's alias in square brackets. One that itself starts with a
        // bracket is left out, as the brackets would nest.
        sarakkeet.append(!otsikko.isEmpty() && !otsikko.startsWith(QLatin1Char('['))
                             ? kenttä.nimi + QStringLiteral(" as [") + otsikko + QLatin1Char(']')
                             : kenttä.nimi);
        ajo.kentät.append(kenttä);
    }
    valintalista = sarakkeet.join(QLatin1Char(','));
    return true;
}

// The dialog's row of a selection field (step 50).
void rivitäytä(Ajo& ajo, TulRajausform& d, int i)
{
    Valintakenttä& kenttä = ajo.kentät[i];
    const size_t r = size_t(i);
    // Controls are needed only when the dialog is shown, but the type and the limits below are set
    // either way, since the conditions read the type.
    if (ajo.eiTulRajausta == 0) {
        for (const char* nimi : {"Kysymysteksti", "TulMista", "TulMihin"}) {
            ui::Control* rivi = d.control(QString::fromLatin1(nimi), i);
            if (!rivi)
                rivi = d.LoadElement(QString::fromLatin1(nimi), i);
            if (i > 0) {
                // Each row stands 100 units below the caption of the row before it, so the rows
                // have to be filled in rising order.
                const ui::Control& edellinen = *d.control(QStringLiteral("Kysymysteksti"), i - 1);
                rivi->setTop(edellinen.Top() + edellinen.Height() + 100);
            }
            rivi->setVisible(true);
        }
        d.control(QStringLiteral("Kysymysteksti"), i)->setCaption(kysymysteksti(kenttä));
    }
    int16_t pituus = 10;
    // A field marked as calculated is given type 7 directly, without asking the table's field
    // definitions.
    if (LukuAlusta(OptioArvo(QStringLiteral("Laskettava"), kenttä.optiot)) != 0) {
        kenttä.tyyppi = 7;
    } else {
        kenttä.tyyppi = int16_t(KenttämääritysHae(ajo.taulu, QStringLiteral("TYPE"), kenttä.nimi).toInt());
        pituus = int16_t(KenttämääritysHae(ajo.taulu, QStringLiteral("SIZE"), kenttä.nimi).toInt());
        const int16_t otsikonPituus = int16_t(kysymysteksti(kenttä).size());
        // The length grows to hold the caption and is then capped: size 5 with a caption of 12
        // characters gives 13, and size 255 gives 100. Only the types 10 to 12 use it.
        if (pituus < otsikonPituus)
            pituus = int16_t(otsikonPituus + 1);
        pituus = std::min<int16_t>(pituus, 100);
    }
    // Defaults for a type the switch does not list; its cases override only what differs.
    RajausPituus[r] = 10;
    RajausTyyppi[r] = 0;
    RajausMinimi[r] = 0;
    RajausMaksimi[r] = 0;
    // This array holds the field's format, not a third value; esiarvotTäytä reads it from here.
    RajausArvo3[r] = OptioArvo(QStringLiteral("Muoto"), kenttä.optiot);
    RajausMääritys[r] = kenttä.optiot;
    switch (kenttä.tyyppi) {
    case 1: RajausPituus[r] = 1, RajausTyyppi[r] = 2, RajausMinimi[r] = -1; break;
    case 2: RajausPituus[r] = 1, RajausTyyppi[r] = 2, RajausMaksimi[r] = 255; break;
    case 3: RajausPituus[r] = 5, RajausTyyppi[r] = 2, RajausMinimi[r] = -32000, RajausMaksimi[r] = 32000; break;
    case 4:
    case 5:
    case 6: RajausPituus[r] = 8, RajausTyyppi[r] = 1; break;
    case 7: RajausPituus[r] = 12, RajausTyyppi[r] = 1; break;
    case TyyppiPvm: RajausPituus[r] = 6, RajausTyyppi[r] = 3; break;
    case 10:
    case 11:
    case 12: RajausPituus[r] = pituus; break;
    default: break;
    }
}

// The lowest and highest values of the selection fields put into the dialog's boxes (step 60),
// not marked as typed. False when the table has no record.
bool esiarvotTäytä(Ajo& ajo, TulRajausform& d, const QString& valintalista)
{
    std::unique_ptr<jet::Recordset> kaikki =
        Tietokanta->openRecordset(QStringLiteral("Select ") + valintalista + QStringLiteral(" From ") + ajo.taulu);
    // This query carries no condition, so the notice below tells of an empty table. When records
    // exist but none meets the form's condition, the lowest and highest values come back null and
    // the boxes stay empty.
    if (!kaikki) {
        MoottorinVirheAseta();
        return false;
    }
    if (!kaikki->hasCurrentRecord()) {
        VIESTI(QStringLiteral("Ei tulostettavia tietoja"));
        return false;
    }
    QStringList rajat;
    // Two result columns per field, lowest first: a first field Nimi gives "Min(Nimi) as Apu0,
    // Max(Nimi) as Apu0b".
    for (int k = 0; k < ajo.kentät.size(); ++k)
        rajat.append(QStringLiteral("Min(%1) as Apu%2, Max(%1) as Apu%2b").arg(ajo.kentät[k].nimi).arg(k));
    std::unique_ptr<jet::Recordset> ääret = Tietokanta->openRecordset(QStringLiteral("Select ") + rajat.join(QStringLiteral(", "))
                                                                      + QStringLiteral(" From ") + ajo.taulu + ajo.ehto);
    if (!ääret) {
        MoottorinVirheAseta();
        return false;
    }
    // Has to be on while setText fills the boxes and off again before the user types. The loop has
    // no early return, so the reset below is reached.
    MuutoksetOhitetaan = -1;
    bool ilmoitettu = false;
    for (int i = 0; i < ajo.kentät.size(); ++i) {
        for (int raja = 0; raja < 2; ++raja) {
            // The columns are read by position, in the order the query was built: field 3 has its
            // lowest value in column 6 and its highest in column 7.
            const QVariant luettu = ääret->value(2 * i + raja).value_or(QVariant());
            QString arvo = luettu.isNull() ? QString() : luettu.toString().trimmed();
            if (ajo.kentät[i].tyyppi == TyyppiPvm && !arvo.isEmpty())
                arvo = PvmSyöttömuotoon(luettu);
            const QString muoto = RajausArvo3[size_t(i)];
            if (!muoto.isEmpty() && !arvo.isEmpty()) {
                arvo.replace(QLatin1Char(','), QLatin1Char('.'));
                QString muotoiltu;
                if (ArvoMuotoile(muotoiltu, QVariant(LukuAlusta(arvo)), muoto) == 0) {
                    arvo = muotoiltu;
                } else if (!ilmoitettu) {
                    // A bad format is told once, not for each box; the value itself is still shown
                    // unformatted.
                    ilmoitettu = true;
                    VIESTI(QStringLiteral("Tulostuksessa virheellinen muotomääritys\r\nVirheellinen muoto:'")
                           + (muoto.trimmed().isEmpty() ? QStringLiteral("<tyhjä>") : muoto) + QStringLiteral("', arvo:'")
                           + arvo + QStringLiteral("'\r\nTulostustiedosto:'") + LomakeTiedosto + QLatin1Char('\''));
                }
            }
            if (arvo.isEmpty())
                continue;
            // The box gets the readable text and the array the SQL form of the same value.
            d.control(raja == 0 ? QStringLiteral("TulMista") : QStringLiteral("TulMihin"), i)->setText(arvo);
            (raja == 0 ? RajausArvo1 : RajausArvo2)[size_t(i)] = sqlArvo(arvo, ajo.kentät[i].tyyppi, false);
        }
    }
    MuutoksetOhitetaan = 0;
    return true;
}

// Shows the dialog and waits for its answer (step 70). False when it was cancelled.
bool rajausKysy(Ajo& ajo, TulRajausform& d)
{
    // Must be set before the dialog is shown, as the loop below waits for the dialog to change it:
    // 2 means accepted, any other new value cancelled.
    RajausruudunTila = 1;
    d.control(QStringLiteral("TulrajausOtsikkoFrame"))->setVisible(false);
    // A device number with no button gives no control and leaves the buttons as they are.
    if (ui::Control* laite = d.control(QStringLiteral("Tulostusvalinta"), ajo.laite))
        laite->setValue(-1);
    d.control(QStringLiteral("TulostustapaRaamit"))->setVisible(ajo.tapakysymys != 0);
    if (ui::Control* tapa = d.control(QStringLiteral("TulostustapaNappi"), ajo.tapa))
        tapa->setValue(-1);
    d.control(QStringLiteral("Kirjoitin"))->setCaption(OletuskirjoitinNimi());
    d.control(QStringLiteral("Tulostusjärjestyslabel"))->setVisible(ajo.järjestyskysymys != 0);
    d.control(QStringLiteral("Tulostusjärjestys"))->setVisible(ajo.järjestyskysymys != 0);
    TulostusjärjestysComboon(d, QString(), int16_t(ajo.kentät.size()), QString());
    d.Show();
    // Keeps the dialog alive by handling its events here; control returns to the run only when the
    // state changes.
    while (RajausruudunTila == 1)
        ui::uiServices().processEvents();
    RuutuAvautumassa = -1;
    Odota();
    if (RajausruudunTila != 2)
        return false;
    // The first button that is on wins; with none on, the definition's device stays.
    for (int i = 0; i < 6; ++i)
        if (const ui::Control* laite = d.control(QStringLiteral("Tulostusvalinta"), i); laite && laite->Value() != 0) {
            ajo.laite = int16_t(i);
            break;
        }
    const ui::Control* uusinta = d.control(QStringLiteral("TulostustapaNappi"), 1);
    ajo.tapa = uusinta && uusinta->Value() != 0 ? 1 : 0;
    // The list shows the questions' captions, one per selection field in order: the order sorts by
    // the field itself, as a caption is no name the query knows.
    const int32_t järjestys = d.control(QStringLiteral("Tulostusjärjestys"))->ListIndex();
    // Entry 0 and no choice at all keep the definition's order. From 1 on the list is one ahead of
    // the fields: entry 2 sorts by kentät[1].
    if (järjestys > 0 && järjestys <= ajo.kentät.size())
        ajo.järjestys = QStringLiteral(" order by ") + ajo.kentät[järjestys - 1].nimi;
    // Comes last because the answers above are read from the dialog's own controls.
    d.Unload();
    return true;
}

// The conditions of the dialog's answers (step 80) and of the printed-mark field (step 90).
bool ehdotLisää(Ajo& ajo)
{
    ajo.paikka = 80;
    for (int i = 0; i < ajo.kentät.size(); ++i) {
        const Valintakenttä& kenttä = ajo.kentät[i];
        const size_t r = size_t(i);
        const bool lauseke = onLauseke(kenttä.nimi);
        QStringList ehdot;
        // Adds one bound, unless it is blank or its flag is 0. The flag keeps a merely prefilled
        // lowest or highest value from narrowing the query. With both bounds typed as 10 and 20, a
        // number field Määrä gives "Määrä>=10 and Määrä<=20".
        const auto raja = [&](const QString& annettu, int16_t lippu, const char* vertailu) {
            if (annettu.trimmed().isEmpty() || lippu == 0)
                return;
            const QString arvo = sqlArvo(annettu, kenttä.tyyppi, lauseke);
            if (!arvo.isEmpty())
                ehdot.append(kenttä.nimi + QString::fromLatin1(vertailu) + arvo);
        };
        raja(RajausArvo1[r], RajausLippu1[r], ">=");
        raja(RajausArvo2[r], RajausLippu2[r], "<=");
        if (!ehdot.isEmpty())
            ehtoLisää(ajo.ehto, ehdot.join(QStringLiteral(" and ")));
    }
    ajo.paikka = 90;
    // The printed-mark condition applies only when the form asks for the print mode and names the
    // field.
    if (ajo.tapakysymys == 0 || ajo.päivityskenttä.isEmpty())
        return true;
    // The name is written into the SQL as it stands, so only letters, digits, underscores and
    // points are let through, in optional brackets.
    static const QRegularExpression Nimi(QStringLiteral("^\\[?[\\w.]+\\]?$"), QRegularExpression::UseUnicodePropertiesOption);
    if (!Nimi.match(ajo.päivityskenttä).hasMatch()) {
        VirheArgumentti(QStringLiteral("Virheellinen päivityskenttä: ") + ajo.päivityskenttä);
        return false;
    }
    const int16_t tyyppi = int16_t(KenttämääritysHae(ajo.taulu, QStringLiteral("TYPE"), ajo.päivityskenttä).toInt());
    // Mode 1 picks the records that already carry the new mark, any other mode those that still
    // have the old value.
    const QString arvo = ajo.tapa == 1 ? ajo.päivitysArvo : ajo.päivitysVanhaarvo;
    const QString sql = tyyppi >= TyyppiPvm ? QLatin1Char('\'') + QString(arvo).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'')
                                            : LukuPerusmuoto(LukuAlusta(arvo)).trimmed();
    ehtoLisää(ajo.ehto, ajo.päivityskenttä + QLatin1Char('=') + sql);
    return true;
}

// Builds the query by form type. Type 5 takes neither condition nor order, and an unknown type
// gives an empty text, which aja reports as an error.
QString lomakeSql(int16_t koodi, const Ajo& ajo, const QString& valintalista)
{
    switch (koodi) {
    case 0:
    case 1:
    case 4: return QStringLiteral("Select * From ") + ajo.taulu + ajo.ehto + ajo.järjestys;
    case 2: return QStringLiteral("Select DISTINCT Asnro, Kerta_asiakasnro From ") + ajo.taulu + ajo.ehto + ajo.järjestys;
    // Only the listed fields are in this result, so the list has to include Hlönro, which
    // henkilöEtsi reads; the default list does.
    case 3: return QStringLiteral("Select ") + valintalista + QStringLiteral(" From Henkilö") + ajo.ehto + ajo.järjestys;
    case 5: return QStringLiteral("Select * from parametrit");
    default: return QString();
    }
}

// Every field of the page at its place, a background picture under the others.
void kentätTulosta(Ajo& ajo)
{
    // LomakeKenttäLkm() is used as the last index, not as a count, hence the <=.
    for (int i = 0; i <= LomakeKenttäLkm(); ++i) {
        const LomakeKenttä& kenttä = LomakeKentät[i];
        VsPrinterPerusAsetus(0);
        QString tiedosto = kenttä.teksti;
        // These belong to the row area and are printed by RivialueTulosta, which also calls this
        // function again for each page its rows start.
        if (kenttä.laji == LajiRivikenttä || kenttä.laji == LajiRivialue) {
            continue;
        } else if (kenttä.laji == LajiTaustakuva) {
            // A missing picture: the call tells its notice and the page goes on without it.
            ajo.paikka = 290;
            VsKuvaTulosta(3, 0, 0, 0, 0, tiedosto);
        } else if (kenttä.ykoord < 0) {
            // A negative top edge means the field is not printed; LomakeKenttäPaikka reads the
            // line spacing from the fields at -1.
            continue;
        } else if (kenttä.laji == LajiKuva) {
            ajo.paikka = 300;
            VsKuvaTulosta(2, kenttä.xkoord, kenttä.ykoord, kenttä.leveys, kenttä.korkeus, tiedosto);
        } else if (!kenttä.teksti.isEmpty()) {
            ajo.paikka = 310;
            QString arvo = kenttä.teksti;
            // A constant text is printed as written unless it starts with #; every other field
            // that gets here is calculated as a formula.
            if (kenttä.laji != LajiVakioteksti || arvo.startsWith(QLatin1Char('#'))) {
                QString muoto = OptioArvo(QStringLiteral("Muoto"), kenttä.optiot);
                if (muoto == u"MK")
                    muoto = SummaMuoto;
                else if (muoto.isEmpty())
                    muoto = QStringLiteral("MK");
                arvo = KaavaLaske(kenttä.teksti, muoto);
            }
            VsPrinterTeksti(kenttä.xkoord, kenttä.ykoord, kenttä.leveys, kenttä.korkeus, arvo, kenttä.optiot);
        }
        ajo.paikka = 320;
    }
}

// One page: its fields, then the record's rows in the row area, on further pages as the area
// fills (step 200).
bool sivuTulosta(Ajo& ajo, jet::Recordset& tietue)
{
    kentätTulosta(ajo);
    ajo.paikka = 320;
    if (!ajo.rivit.taulu.isEmpty()) {
        // The link value comes from the printed query's own result, so a form that selects only
        // listed fields has to list the link field too.
        const std::optional<QVariant> linkki = tietue.value(ajo.rivit.linkki);
        if (!linkki) {
            VirheAseta(3265, QStringLiteral("Tulostettavassa tietueessa ei ole rivien linkkikenttää ") + ajo.rivit.linkki);
            return false;
        }
        // The callback redraws the page's fields on each page the rows start, while the same
        // record is still current.
        if (!RivialueTulosta(ajo.rivit, *linkki, [&ajo] { kentätTulosta(ajo); }))
            return false;
    }
    ajo.paikka = 330;
    return true;
}

// The form table's slot stands on the printed record, so that the page's fields of that table
// read it and not the record the slot stood on: by the record's own row when the query keeps it,
// else by the key of the slot's current index. The slot's place before the run is kept for its end.
void lomaketauluTietueelle(Ajo& ajo, jet::Recordset& tietue)
{
    if (!ajo.lomaketaulu) {
        const int16_t paikka = ajo.taulu.isEmpty() ? -1 : TaulunroNimelläKaikista(ajo.taulu);
        ajo.lomaketaulu = paikka >= 0 ? TaulupaikanTietue(paikka) : nullptr;
        if (!ajo.lomaketaulu)
            return;
        // Read once, before the first move below; on later pages the slot already stands on a
        // printed record.
        ajo.lomaketaulunPaikka = ajo.lomaketaulu->hasCurrentRecord() ? ajo.lomaketaulu->bookmark() : std::nullopt;
    }
    // Only an updatable result is asked for a bookmark; without one, or when the slot does not
    // accept it, the key search takes over.
    const std::optional<qint64> rivi = tietue.updatable() ? tietue.bookmark() : std::nullopt;
    if (!rivi || !ajo.lomaketaulu->setBookmark(*rivi))
        IndeksiTiedot(tietue);
}

// A person's form: the person table's slot stands on the printed row's person, so that the
// fields of that table read this person (step 200 reports a row without its number).
bool henkilöEtsi(jet::Recordset& tietue)
{
    const int16_t paikka = TaulunroNimellä(QStringLiteral("Henkilö"));
    jet::Recordset* henkilöt = paikka >= 0 ? TaulupaikanTietue(paikka) : nullptr;
    // Without an open person table there is nothing to move, and the page is printed all the same.
    if (!henkilöt)
        return true;
    const std::optional<QVariant> numero = tietue.value(QStringLiteral("Hlönro"));
    if (!numero) {
        MoottorinVirheAseta();
        return false;
    }
    henkilöt->seek(QStringLiteral("="), {*numero});
    return true;
}

// The run after the definition is read; false after an error.
bool aja(Ajo& ajo)
{
    // A type not named here leaves the code at the value it already has.
    const QString tyyppi = ajo.arvo(QStringLiteral("Lomaketyyppi")).toUpper();
    if (tyyppi == u"HENKILÖ")
        LomakeTyyppiKoodi = 3;
    else if (tyyppi == u"TILAUSTENKÄSITTELY")
        LomakeTyyppiKoodi = 4;
    else if (tyyppi == u"KIRJANPITO")
        LomakeTyyppiKoodi = 5;
    const int16_t koodi = LomakeTyyppiKoodi;
    ajo.päivityskenttä = ajo.arvo(QStringLiteral("Päivityskenttä"));
    ajo.päivitysArvo = ajo.arvo(QStringLiteral("PäivitysArvo"));
    ajo.päivitysVanhaarvo = ajo.arvo(QStringLiteral("PäivitysVanhaarvo"));
    const QString rajauskentät = ajo.arvo(QStringLiteral("Rajauskentät"));
    // The selection fields proper win over the general list of printed fields.
    ajo.valinnat = rajauskentät.isEmpty() ? ajo.arvo(QStringLiteral("Tulostuskentät")) : rajauskentät;
    ajo.valinnat = KorvaaKaikki(ajo.valinnat, QStringLiteral("NytPvm"), QStringLiteral("Date()"));
    const QString järjestys = KorvaaKaikki(ajo.arvo(QStringLiteral("Järjestys")), QStringLiteral("LaskevaJärjestys"),
                                           QStringLiteral(" DESC "));
    if (!järjestys.isEmpty())
        ajo.järjestys = QStringLiteral(" order by ") + järjestys;
    QString ehto = ajo.arvo(QStringLiteral("Tulostusehto"));
    if (!ehto.isEmpty()) {
        ehto = KorvaaKaikki(ehto, QStringLiteral("NytPvm"), QStringLiteral("Date()"));
        // The spaces around the words keep names that contain them whole. "Tila=1 JA Pvm<=NytPvm"
        // becomes "Tila=1 AND Pvm<=Date()".
        ehto = KorvaaKaikki(ehto, QStringLiteral(" JA "), QStringLiteral(" AND "));
        ehto = KorvaaKaikki(ehto, QStringLiteral(" TAI "), QStringLiteral(" OR "));
        ajo.ehto = QStringLiteral(" where ") + ehto;
    }
    ajo.eiTulRajausta = ajo.luku(QStringLiteral("EiTulRajausta"), 0);
    ajo.vaakatasossa = ajo.luku(QStringLiteral("TulostusVaakatasossa"), 0);
    ajo.laite = ajo.luku(QStringLiteral("Tulostuslaite"), 0);
    ajo.tapa = ajo.luku(QStringLiteral("Tulostustapa"), 0);
    ajo.tapakysymys = ajo.luku(QStringLiteral("Tulostustapakysymys"), 0);
    ajo.järjestyskysymys = ajo.luku(QStringLiteral("Järjestyskysymys"), -1);
    static const QRegularExpression Nimi(QStringLiteral("^\\w+$"), QRegularExpression::UseUnicodePropertiesOption);
    // Every form but a person's or the company's prints the records of the table it names.
    if (koodi != 3 && koodi != 5) {
        const QString taulu = ajo.arvo(QStringLiteral("Taulu")).trimmed();
        // The name goes into the SQL unquoted, so only a single plain word is accepted; otherwise
        // the table stays empty.
        if (Nimi.match(taulu).hasMatch())
            ajo.taulu = taulu;
    }
    // The rows of the row area: the records of the row table that share the link field's value.
    const QString rivitaulu = ajo.arvo(QStringLiteral("Rivitaulu")).trimmed();
    const QString rivilinkki = ajo.arvo(QStringLiteral("Rivilinkki")).trimmed();
    // Both names or neither: an empty row table is what tells sivuTulosta to print no rows.
    if (Nimi.match(rivitaulu).hasMatch() && Nimi.match(rivilinkki).hasMatch())
        ajo.rivit = {rivitaulu, rivilinkki};
    if (koodi == 3) {
        if (ajo.valinnat.isEmpty())
            ajo.valinnat = QStringLiteral("Hlönro,Nimi");
        ajo.taulu = QStringLiteral("Henkilö");
        // The definition's order is dropped for a person's form, but one chosen in the dialog is
        // set later and holds.
        ajo.järjestys.clear();
    }
    // Every row, so that no answer of an earlier run counts in this one.
    for (int i = 0; i < RajausRivejä; ++i) {
        const size_t r = size_t(i);
        RajausPituus[r] = RajausTyyppi[r] = RajausLippu1[r] = RajausLippu2[r] = 0;
        RajausMinimi[r] = RajausMaksimi[r] = 0;
        RajausSallitutMerkit[r].clear();
        RajausArvo1[r].clear();
        RajausArvo2[r].clear();
        RajausArvo3[r].clear();
    }

    ajo.paikka = 40;
    QString valintalista;
    if (!valintakentätLue(ajo, valintalista))
        return false;

    ajo.paikka = 50;
    // A dialog still loaded would keep its earlier rows and texts, so it is unloaded before a new
    // one is filled.
    if (ui::Form* vanha = ui::forms().peek(TulRajausformNimi); vanha && vanha->isLoaded())
        vanha->Unload();
    TulRajausform& d = ui::forms().instance<TulRajausform>();
    // The dialog is loaded even when nothing is asked, as rivitäytä works on it; it is then
    // unloaded unseen below.
    d.Load();
    for (int i = 0; i < ajo.kentät.size(); ++i)
        rivitäytä(ajo, d, i);

    const bool kysytään = ajo.eiTulRajausta == 0 && !ajo.kentät.isEmpty();
    if (kysytään) {
        ajo.paikka = 60;
        d.control(QStringLiteral("Ok"))->setTabIndex(98);
        d.control(QStringLiteral("Peruutus"))->setTabIndex(99);
        // The frame ends as far below the last row as the first row starts from its top: tops 120
        // and 1020 with height 300 give 1020 + 300 + 120 = 1440.
        const ui::Control& viimeinen = *d.control(QStringLiteral("Kysymysteksti"), int(ajo.kentät.size()) - 1);
        d.control(QStringLiteral("Picture1"))
            ->setHeight(viimeinen.Top() + viimeinen.Height() + d.control(QStringLiteral("Kysymysteksti"), 0)->Top());
        TulostusEhto = ajo.ehto;
        TulostusJärjestys = ajo.järjestys;
        TulostusKentät = valintalista;
        TulostusTaulu = ajo.taulu;
        TulostusKenttäLkm = int16_t(ajo.kentät.size());
        if (KenttäLue(0, QStringLiteral("ParTulrajausArvot")).toBool() && !esiarvotTäytä(ajo, d, valintalista)) {
            d.Unload();
            // An empty table has already been told to the user and is no error, so the run ends
            // quietly; a failed query has set an error number and gives false.
            return NykyinenVirhe().numero == 0;
        }
        // The wait state is lifted while the user answers; rajausKysy turns it on again
        // afterwards.
        OdotaPois();
        ajo.paikka = 70;
        // Cancelling is a normal end, so no error box follows.
        if (!rajausKysy(ajo, d))
            return true;
    } else {
        d.Unload();
    }

    Odota();
    if (!ehdotLisää(ajo))
        return false;
    const QString sql = lomakeSql(koodi, ajo, valintalista);
    ajo.paikka = 100;
    // Stored before the query is opened, so that the text is there also when opening fails.
    ViimeisinSqlKysely = sql;
    if (sql.isEmpty()) {
        VirheAseta(3078, QStringLiteral("Lomakkeen tyypille ei ole tulostettavaa taulua"));
        return false;
    }
    VirheNollaa();
    std::unique_ptr<jet::Recordset> tietueet = Tietokanta ? Tietokanta->openRecordset(sql) : nullptr;
    if (!tietueet) {
        MoottorinVirheAseta();
        return false;
    }
    qint64 lkm = tietueet->recordCount();
    if (lkm > 0) {
        // A recordset may count only the records visited so far, so the count is taken again at
        // the last one. moveFirst must follow, as printing starts from the current record.
        tietueet->moveLast();
        lkm = tietueet->recordCount();
        tietueet->moveFirst();
    }
    if (lkm <= 0) {
        VIESTI(QStringLiteral("Ei tulostettavia tietoja"));
        return true;
    }
    OdotusTeksti = QStringLiteral("Tulostetaan") + LukuPerusmuoto(double(lkm))
                   + (lkm == 1 ? QStringLiteral(" lomake") : QStringLiteral(" lomaketta"));
    // Starts at half a page's share: with 4 forms the bar shows 12.5 per cent, then 25 after the
    // first.
    OdotaRuutuNäytä(0.5 / double(lkm) * 100);
    ajo.odotusAuki = true;

    ajo.paikka = 110;
    QString otsikko;
    QString alatunniste;
    // A job that did not start ends the run without the error box, and with työAuki still false
    // lopeta has no job to close.
    if (VsPrinterAloita(otsikko, alatunniste, ajo.vaakatasossa != 0 ? -1 : 0, ajo.laite, 1) != 0)
        return true;
    ajo.työAuki = true;
    for (qint64 k = 1; k <= lkm; ++k) {
        // The slots are moved before the page is drawn, because the formulas of its fields read
        // the record the slot stands on.
        if (koodi == 3 && !henkilöEtsi(*tietueet))
            return false;
        if (koodi != 3 && koodi != 5)
            lomaketauluTietueelle(ajo, *tietueet);
        ajo.paikka = 200;
        if (!sivuTulosta(ajo, *tietueet))
            return false;
        tietueet->moveNext();
        // Only between records; a page break after the last one would leave an empty page at the
        // end.
        if (k < lkm)
            VsPrinterUusiSivu();
        if (k == 1)
            ui::uiServices().processEvents();
        OdotusTeksti = QStringLiteral("Tulostus käynnissä");
        OdotaRuutuNäytä(double(k) / double(lkm) * 100);
    }
    ajo.paikka = 210;
    // Cleared before the job is finished, so that lopeta does not treat the completed job as
    // broken off.
    ajo.työAuki = false;
    VsPrinterLoppu();
    ui::uiServices().processEvents();
    return true;
}

}  // namespace

// Entry point of a form print. When the definition cannot be read, nothing is run and no box is
// shown from here, but the cleanup still follows to end the wait state.
void LomakeTulosta(const QString& nimi)
{
    Ajo ajo;
    Odota();
    VirheNollaa();
    if (LomakemääritysLue(nimi, ajo.parametrit) == 0 && !aja(ajo))
        virhe(ajo);
    lopeta(ajo);
}

// Gives a place or measure of the form definition now in memory as text, so a definition has to
// have been read before.
QString LomakeKenttäPaikka(const QString& teksti, const QString& sana)
{
    const QString haettava = teksti.toUpper();
    const QString mitta = sana.toUpper();
    // The line spacing is the greatest height among the fields at top edge -1: heights 4 and 7
    // give 7. With none, or only zero heights, it is 5.
    if (haettava == u"RIVIVÄLI") {
        int16_t väli = 0;
        for (const LomakeKenttä& kenttä : LomakeKentät)
            if (kenttä.ykoord == -1)
                väli = std::max(väli, kenttä.korkeus);
        return LukuPerusmuoto(double(väli == 0 ? 5 : väli));
    }
    for (const LomakeKenttä& kenttä : LomakeKentät) {
        // The whole text must match, ignoring case, and the first match decides, even when the
        // measure asked for is unknown and the answer therefore empty.
        if (kenttä.teksti.toUpper() != haettava)
            continue;
        if (mitta == u"X")
            return LukuPerusmuoto(double(kenttä.xkoord));
        if (mitta == u"Y")
            return LukuPerusmuoto(double(kenttä.ykoord));
        if (mitta == u"LEVEYS")
            return LukuPerusmuoto(double(kenttä.leveys));
        if (mitta == u"KORKEUS")
            return LukuPerusmuoto(double(kenttä.korkeus));
        return QString();
    }
    return QString();
}

}  // namespace zelvo
