/*
 * Answers questions about fields from two sources: the arrays filled from the definitions file,
 * and the schema or open recordsets of the database. Names from the definitions file are compared
 * upper-cased, so a searched name is upper-cased before the linear search. Schema lookups go
 * through a list of tables, while the slot-based ones need an open table slot and treat a missing
 * one as "no" or as an error.
 */
#include "database/kenttamaaritykset.h"

#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/tekstit.h"
#include "database/kaava.h"
#include "database/kenttaominaisuudet.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/JetError.h"

namespace zelvo {

namespace {

// The text between the first "(" and a ")" after it; the text itself when there is none.
QString SulkeidenSisältö(const QString& teksti)
{
    const qsizetype alku = teksti.indexOf(u'(');
    // The ")" is searched only after the "(", so "a)b(c" has no pair and comes back whole.
    const qsizetype loppu = alku < 0 ? -1 : teksti.indexOf(u')', alku + 1);
    return loppu < 0 ? teksti : teksti.mid(alku + 1, loppu - alku - 1);
}

template <std::size_t N>
int Kohta(const std::array<QString, N>& avaimet, const QString& avain)
{
    for (std::size_t i = 0; i < N; ++i) {
        // Unused entries are empty, so they are passed over and an empty key never matches one of
        // them.
        if (!avaimet[i].isEmpty() && avaimet[i] == avain)
            return int(i);
    }
    return -1;
}

}  // namespace

QString KentänOletusmääritys(const QString& kenttä)
{
    // The key is cut from the parentheses after upper-casing, so "sum(vienti_euro)" is looked up
    // as "VIENTI_EURO".
    const QString avain = SulkeidenSisältö(MrkIsoksi(kenttä).trimmed());
    if (avain.isEmpty())
        return QString();
    const int i = Kohta(KenttäOletusAvaimet, avain);
    return i < 0 ? QString() : KenttäOletusMääritykset[i];
}

QVariant KenttämääritysHae(const QString& taulut, const QString& laji, const QString& lauseke)
{
    QString tauluosa, kenttäosa = lauseke;
    if (const qsizetype piste = lauseke.indexOf(u'.'); piste >= 0) {
        tauluosa = lauseke.left(piste);
        kenttäosa = lauseke.mid(piste + 1);
    }
    // With a second "." the middle part is dropped: "a.b.c" gives the table part "a" and the field
    // "c".
    if (const qsizetype piste = kenttäosa.indexOf(u'.'); piste >= 0)
        kenttäosa = kenttäosa.mid(piste + 1);
    kenttäosa = SulkeidenSisältö(kenttäosa);

    QString lista = taulut.isEmpty() ? QString(TaulujenNimet).replace(u'/', u',') : taulut;
    lista = MrkVälilyönnitPois(lista);
    const QString kysytty = laji.toUpper();
    // An expression without a "." is itself taken as the table name here.
    if (kysytty == u"TAULUNRO")
        return ListanKohta(lista, tauluosa.isEmpty() ? kenttäosa : tauluosa, QStringLiteral(","));
    if ((kysytty != u"SIZE" && kysytty != u"TYPE") || !Tietokanta)
        return QVariant();
    // The expression's table part plays no role for the size and type: the first listed table that
    // has the field answers, so the order of the list matters when several tables share a field
    // name.
    for (const QString& taulu : lista.split(u',')) {
        const jet::TableSchema* määritys = Tietokanta->table(taulu);
        const jet::FieldDef* kenttä = määritys ? määritys->field(kenttäosa) : nullptr;
        if (kenttä)
            return kysytty == u"SIZE" ? kenttä->effectiveSize() : int(kenttä->type);
    }
    return QVariant();
}

int16_t KenttäOnkoTaulussa(int16_t paikka, const QString& kenttä)
{
    // The range is checked before the slot array is indexed.
    if (paikka < 0 || paikka > ViimeinenMahdollinenPaikka)
        return 0;
    const jet::Recordset* tietue = Taulupaikat[paikka].tietue();
    const bool on = tietue && tietue->fieldIndex(kenttä) >= 0;
    // A missing field is an ordinary answer here, so the engine's error is cleared after the
    // result has been taken.
    jet::clearError();
    return on ? -1 : 0;
}

bool KentänMuotoJaTyyppi(int16_t paikka, const QString& kenttä, int16_t& tyyppi, QString& muoto)
{
    // Both results are reset first, so they hold type 0 and an empty format on every early return.
    tyyppi = 0;
    muoto.clear();
    if (kenttä.isEmpty() || kenttä.toUpper() == u"FILLER")
        return true;
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue)
        return false;
    const int nro = tietue->fieldIndex(kenttä);
    if (nro < 0) {
        MoottorinVirheAseta();
        return false;
    }
    const jet::FieldDef& määritys = tietue->field(nro).def;
    tyyppi = int16_t(määritys.type);
    // The property is looked up by the names in the recordset and its field definition, not by the
    // caller's spelling. The money format fills in only for a currency field whose own format is
    // empty.
    muoto = KenttäOminaisuusArvo(tietue->name(), määritys.name, QStringLiteral("Muoto"));
    if (muoto.isEmpty() && määritys.type == jet::DataType::Currency)
        muoto = RahaMuoto;
    return true;
}

QString KenttätyyppiTekstinä(const jet::FieldDef& kenttä)
{
    switch (kenttä.type) {
    case jet::DataType::Boolean: return QStringLiteral("Boolean (kyllä/ei)");
    case jet::DataType::Byte: return QStringLiteral("Merkki (byte)");
    case jet::DataType::Integer: return QStringLiteral("Kokonaisluku");
    case jet::DataType::Long: return QStringLiteral("Pitkä kokonaisluku");
    case jet::DataType::Currency: return QStringLiteral("Numero (euro)");
    case jet::DataType::Single: return QStringLiteral("Numero (single)");
    case jet::DataType::Double: return QStringLiteral("Numero (double)");
    case jet::DataType::Date: return QStringLiteral("Pvm/Kello");
    case jet::DataType::Text:
        return QStringLiteral("Teksti (") + LukuPerusmuoto(double(kenttä.effectiveSize())) + QStringLiteral(" mrk)");
    case jet::DataType::LongBinary: return QStringLiteral("Long binary");
    case jet::DataType::Memo: return QStringLiteral("Memo-teksti");
    default: return QStringLiteral("Virheellinen");
    }
}

QString VakioTaiKaavaArvo(const QString& nimi)
{
    if (nimi.isEmpty())
        return QString();
    const QString avain = MrkIsoksi(nimi);
    // A VAKIO wins over a KAAVA of the same name. Its value was computed beforehand and is
    // returned as it is, while a KAAVA is calculated anew on each call.
    if (const int i = Kohta(VakioNimet, avain); i >= 0)
        return VakioArvot[i];
    const int i = Kohta(KaavaNimet, avain);
    if (i < 0)
        return QString();
    // The formula's text result is read back as a number and written with at most 15 significant
    // digits; the point then becomes the program's separator, so 0.5 gives "0,5" with a decimal
    // comma.
    const double luku = LukuAlusta(KaavaLaske(KaavaMääritykset[i], QString()));
    return QString::number(luku, 'g', 15).replace(u'.', DesimaaliErotin);
}

}  // namespace zelvo
