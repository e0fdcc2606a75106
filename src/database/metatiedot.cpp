/*
 * Answers questions about the database structure by keyword. The public entry splits a
 * "table.field" argument, checks the keyword against a fixed list and hands it to one function
 * that reads the schema or the open table slots. That function separates two kinds of missing
 * answer: an invalid value is returned quietly, while an empty optional means an engine error and
 * leads to the error box. The keyword check must come first, because the last branch takes
 * whatever is left as a question about the display format.
 */
#include "database/metatiedot.h"

#include "core/luvut.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/kenttaominaisuudet.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/JetError.h"

#include <QRegularExpression>
#include <QStringList>

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString KenttäTekstinä(const QVariant& kenttä)
{
    return kenttä.isValid() ? kenttä.toString() : QString();
}

// Compares names without regard to case and returns the lowest open slot, so a table open in
// several slots is reported by the first. The result is -1 when the table is in no open slot.
int16_t PaikkaTaululle(const QString& taulu)
{
    for (int16_t paikka = 0; paikka <= ViimeinenTaulupaikka && paikka <= ViimeinenMahdollinenPaikka; ++paikka) {
        const Taulupaikka& p = Taulupaikat[paikka];
        if (p.auki() && p.nimi().toLower() == taulu.toLower())
            return paikka;
    }
    return -1;
}

QString TaulutKuviolla(const QString& kuvio)
{
    QStringList nimet;
    for (const QString& nimi : Tietokanta->tableNames()) {
        // Keeps the engine's own MSys tables out of the list. The test is case-sensitive and
        // covers other names that begin with capital "MS" too.
        if (nimi.startsWith(QStringLiteral("MS")))
            continue;
        if (kuvio.isEmpty() || TaulunimiSopii(nimi, kuvio))
            nimet << nimi;
    }
    return nimet.join(u'/');
}

// The field of the question: by name, or by its ordinal from 0; nullptr (an engine error set)
// when the table or the field is missing.
const jet::FieldDef* KysyttyKenttä(const jet::TableSchema& taulu, const QVariant& kenttä)
{
    // A number is taken as an ordinal and never tried as a name. One out of range falls through to
    // the same error as an unknown name.
    if (OnNumero(kenttä)) {
        const int nro = kenttä.toInt();
        if (nro >= 0 && nro < taulu.fields.size())
            return &taulu.fields[nro];
    } else if (const jet::FieldDef* määritys = taulu.field(KenttäTekstinä(kenttä))) {
        return määritys;
    }
    jet::fail(jet::ItemNotFound);
    return nullptr;
}

// The answer of one keyword; nullopt when the engine failed (its error set), an invalid value for
// "no answer".
std::optional<QVariant> Vastaus(const QString& avainsana, const QString& taulu, const QVariant& kenttä)
{
    if (avainsana == u"taulut")
        return QVariant(TaulutKuviolla(taulu.toLower()));
    if (avainsana == u"taulunro")
        return QVariant(int(PaikkaTaululle(taulu)));
    if (avainsana == u"indeksi") {
        const int16_t paikka = PaikkaTaululle(taulu);
        // The table is not open in a slot: this is an answer without a value, not a failure, so no
        // error box follows.
        if (paikka < 0)
            return QVariant();
        return QVariant(Taulupaikat[paikka].tietue()->index());
    }
    const jet::TableSchema* määritys = Tietokanta->table(taulu);
    // Truth is answered as -1 and falsehood as 0. Both existence questions come before the
    // missing-table check below, which would otherwise turn a plain "no" into an error.
    if (avainsana == u"onkotaulua")
        return QVariant(int(määritys ? -1 : 0));
    if (avainsana == u"onkokenttää")
        return QVariant(int(määritys && määritys->field(KenttäTekstinä(kenttä)) ? -1 : 0));
    if (!määritys) {
        jet::fail(jet::ItemNotFound);
        return std::nullopt;
    }
    if (avainsana == u"kenttälkm")
        return QVariant(int(määritys->fields.size()));
    if (avainsana == u"kenttänimet") {
        QStringList nimet;
        for (const jet::FieldDef& f : määritys->fields)
            nimet << f.name;
        return QVariant(nimet.join(u'/'));
    }
    if (avainsana == u"taulunindeksit") {
        QStringList nimet;
        for (const jet::IndexDef& i : määritys->indexes)
            nimet << i.name;
        return QVariant(nimet.join(u'/'));
    }
    const jet::FieldDef* f = KysyttyKenttä(*määritys, kenttä);
    if (!f)
        return std::nullopt;
    if (avainsana == u"kenttänimi")
        return QVariant(f->name);
    if (avainsana == u"kentänpituus")
        return QVariant(f->effectiveSize());
    if (avainsana == u"kentäntyyppi")
        return QVariant(int(f->type));
    // "kentänmuoto"
    QString muoto = KenttäOminaisuusArvo(määritys->name, f->name, QStringLiteral("Muoto"));
    // Only a money field without a format of its own falls back to the common money format; other
    // types return the empty text.
    if (muoto.isEmpty() && f->type == jet::DataType::Currency)
        muoto = RahaMuoto;
    return QVariant(muoto);
}

// Entries must be in lower case, since the question is lowered before the search. A new keyword
// needs both an entry here and a branch in Vastaus, or it would be answered as "kentänmuoto".
const QStringList Avainsanat = {
    QStringLiteral("taulut"),       QStringLiteral("kenttälkm"),    QStringLiteral("kenttänimet"),
    QStringLiteral("taulunindeksit"), QStringLiteral("kenttänimi"), QStringLiteral("kentänpituus"),
    QStringLiteral("kentäntyyppi"), QStringLiteral("kentänmuoto"),  QStringLiteral("taulunro"),
    QStringLiteral("indeksi"),      QStringLiteral("onkotaulua"),   QStringLiteral("onkokenttää"),
};

}  // namespace

bool TaulunimiSopii(const QString& nimi, const QString& kuvio)
{
    // Builds a regular expression one character at a time: "tili##" becomes "tili[0-9][0-9]",
    // which matches "Tili24" but not "Tili2". Other characters are escaped, so a dot in the
    // pattern means a dot.
    QString lauseke;
    for (const QChar merkki : kuvio.toLower()) {
        if (merkki == u'*')
            lauseke += QStringLiteral(".*");
        else if (merkki == u'?')
            lauseke += u'.';
        else if (merkki == u'#')
            lauseke += QStringLiteral("[0-9]");
        else
            lauseke += QRegularExpression::escape(QString(merkki));
    }
    // Anchoring makes the pattern cover the whole name, so "tili" alone does not match "Tilit";
    // that takes "tili*".
    const QRegularExpression sopiva(QRegularExpression::anchoredPattern(lauseke),
                                    QRegularExpression::DotMatchesEverythingOption);
    return sopiva.match(nimi.toLower()).hasMatch();
}

QVariant DblaskutusTietoja(QString taulu, QVariant kenttä, const QString& kysely)
{
    // "Tosite.Pvm" has its first dot at index 6, which gives the table "Tosite" and the field
    // "Pvm". A table given separately leaves the field text whole, dots included.
    if (taulu.isEmpty() && kenttä.typeId() == QMetaType::QString && kenttä.toString().contains(u'.')) {
        const QString koko = kenttä.toString();
        const qsizetype piste = koko.indexOf(u'.');
        taulu = koko.left(piste);
        kenttä = koko.mid(piste + 1);
    }
    const QString avainsana = kysely.toLower();
    if (!Avainsanat.contains(avainsana)) {
        ViestiStop(QStringLiteral("Virheellinen kysely: 'DblaskutusTietoja'"));
        return QVariant();
    }
    // An error left by an earlier operation must not show up in the box below as the reason for
    // this one.
    jet::clearError();
    std::optional<QVariant> vastaus;
    // Without a database the two existence questions still answer 0, while the other keywords fail
    // as on a closed object.
    if (Tietokanta)
        vastaus = Vastaus(avainsana, taulu, kenttä);
    else if (avainsana == u"onkotaulua" || avainsana == u"onkokenttää")
        vastaus = QVariant(0);
    else
        jet::fail(jet::ObjectClosed);
    if (vastaus)
        return *vastaus;
    MoottorinVirheAseta();
    ErrorShow(QStringLiteral("Tietokannan arvon/määrityksen palautuksessa.") + CrLf + QStringLiteral("Toiminto=") +
              kysely + CrLf + QStringLiteral("Taulu=") + taulu + CrLf + QStringLiteral("Kenttä=") +
              KenttäTekstinä(kenttä) + CrLf);
    return QVariant();
}

}  // namespace zelvo
