/*
 * Turns the fields of a list into the rows of the selection dialog and the choices of the order
 * question. A field's type code is settled first, from the database or its KenTyyp option; the
 * code picks a base row, and further options then overwrite single values of it. The results go to
 * shared global arrays: the row arrays count from 0 and the ListanKenttä arrays from 1, so one
 * field is k in the former and k + 1 in the latter. RajausrivitRakenna writes only the rows of
 * fields that exist, so rows of an earlier, longer list stay until RajausrivitTyhjennä is called.
 */
#include "lists/rajausrivit.h"

#include "lists/listaajo.h"
#include "lists/listankentat.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "database/kenttamaaritykset.h"
#include "platform/numeric/CheckedConversion.h"
#include "printing/tulostusrajaus.h"

#include <optional>

namespace zelvo {

namespace {

struct Tyyppirivi {
    int16_t pituus;  // 0: the field's size
    int16_t tyyppi;
    double minimi;
    double maksimi;
};

// The row of a type code; codes without an entry keep the default row.
std::optional<Tyyppirivi> tyyppirivi(int16_t koodi)
{
    switch (koodi) {
    case 1: return Tyyppirivi{2, 2, -1, 0};
    case 2: return Tyyppirivi{3, 2, 0, 255};
    case 3: return Tyyppirivi{5, 2, -32000, 32000};
    case 4:
    case 5:
    case 6: return Tyyppirivi{8, 1, 0, 0};
    case 7: return Tyyppirivi{12, 1, 0, 0};
    case 8: return Tyyppirivi{6, 3, 0, 0};
    case 10:
    case 11:
    case 12: return Tyyppirivi{0, 0, 0, 0};
    default: return std::nullopt;
    }
}

// Values outside int16_t stop at its limits instead of wrapping: 70000 becomes 32767.
int16_t kokonaislukuna(const QString& teksti) { return clampedTo<int16_t>(LukuAlusta(teksti), INT16_MIN, INT16_MAX); }

// The name that the tables are searched for: after the first ".", inside the first parentheses.
QString hakunimi(const QString& lauseke)
{
    // section(u'.', 1) is empty when the expression has no dot, and then the whole expression is
    // used.
    QString nimi = lauseke.section(u'.', 1);
    if (nimi.isEmpty())
        nimi = lauseke;
    // "Sum(Summa)" has the parentheses at 3 and 9, so 5 characters are taken: "Summa". Without a
    // closing parenthesis the rest of the text is taken.
    if (const qsizetype auki = nimi.indexOf(u'('); auki >= 0) {
        const qsizetype kiinni = nimi.indexOf(u')', auki);
        nimi = nimi.mid(auki + 1, kiinni < 0 ? -1 : kiinni - auki - 1);
    }
    return nimi.trimmed();
}

}  // namespace

bool KysymyskenttäOnko(const QString& lauseke) { return lauseke.compare(QStringLiteral("KYSYMYS"), Qt::CaseInsensitive) == 0; }

bool RajauskenttäOnko(const QString& optiot) { return OptioPäällä(QStringLiteral("Rajauskenttä"), optiot); }

// Index 0 of the type arrays is cleared too, though no field uses it. ListanArvopvm keeps its
// value.
void RajausrivitTyhjennä()
{
    RajausPituus.fill(0);
    RajausTyyppi.fill(0);
    RajausMinimi.fill(0);
    RajausMaksimi.fill(0);
    RajausLippu1.fill(0);
    RajausLippu2.fill(0);
    for (auto* rivit : {&RajausSallitutMerkit, &RajausArvo1, &RajausArvo2, &RajausArvo3, &RajausMääritys})
        rivit->fill(QString());
    ListanKenttäTyypit.fill(0);
    ListanKenttienKoot.fill(0);
    ListanKenttienTietokantatyypit.fill(0);
}

void RajausrivitRakenna(const ListaAjo& ajo)
{
    const QList<ListanKenttä>& kentät = ajo.kentät.kentät;
    // Fields past RajausRivejä get neither a row nor an entry in the type arrays.
    for (qsizetype i = 0; i < kentät.size() && i < RajausRivejä; ++i) {
        const ListanKenttä& kenttä = kentät[i];
        const QString& o = kenttä.optiot;
        const auto k = size_t(i);
        const size_t n = k + 1;

        int16_t tietokantatyyppi = 0;
        int16_t koko = 0;
        // The code of a computed field, unless KenTyyp replaces it below.
        int16_t koodi = 5;
        if (!OptioPäällä(QStringLiteral("Laskettava"), o)) {
            const QString nimi = hakunimi(kenttä.lauseke);
            tietokantatyyppi = int16_t(KenttämääritysHae(ajo.määritys.taulu, QStringLiteral("TYPE"), nimi).toInt());
            koko = int16_t(std::min(KenttämääritysHae(ajo.määritys.taulu, QStringLiteral("SIZE"), nimi).toInt(), 100));
            koodi = tietokantatyyppi;
        } else {
            // Matters only when KenTyyp gives a code from 10 to 12, whose row takes its length
            // from here; ListanKenttienKoot still gets 0 because the database type is 0.
            koko = 8;
        }
        // Changes the row's code alone; the database type stored below stays as the tables gave
        // it.
        if (const QString kenTyyp = OptioArvo(QStringLiteral("KenTyyp"), o); !kenTyyp.isEmpty())
            koodi = kokonaislukuna(kenTyyp);
        ListanKenttäTyypit[n] = koodi;
        ListanKenttienTietokantatyypit[n] = tietokantatyyppi;
        ListanKenttienKoot[n] = tietokantatyyppi == 0 ? 0 : koko;

        RajausPituus[k] = 10;
        RajausTyyppi[k] = 0;
        RajausMinimi[k] = 0;
        RajausMaksimi[k] = 0;
        RajausArvo3[k] = OptioArvo(QStringLiteral("Muoto"), o);
        RajausMääritys[k] = o + QStringLiteral(";Tietokantakenttä=\"") + kenttä.lauseke + u'"';
        if (const std::optional<Tyyppirivi> rivi = tyyppirivi(koodi)) {
            RajausPituus[k] = rivi->pituus != 0 ? rivi->pituus : koko;
            RajausTyyppi[k] = rivi->tyyppi;
            RajausMinimi[k] = rivi->minimi;
            RajausMaksimi[k] = rivi->maksimi;
        }
        // The tests are on the option's text, so "NroMin=0" counts as given. A code 2 field with
        // NroMin=10 gets the bounds 10 to 255.
        if (const QString v = OptioArvo(QStringLiteral("KysyMax"), o); !v.isEmpty())
            RajausPituus[k] = kokonaislukuna(v);
        if (const QString v = OptioArvo(QStringLiteral("NroMin"), o); !v.isEmpty()) {
            RajausMinimi[k] = LukuAlusta(v);
            RajausTyyppi[k] = 2;
        }
        if (const QString v = OptioArvo(QStringLiteral("NroMax"), o); !v.isEmpty()) {
            RajausMaksimi[k] = LukuAlusta(v);
            RajausTyyppi[k] = 2;
        }
        // Comes after NroMin and NroMax because both set the type to 2; an explicit NroTyyppi must
        // win over them.
        if (const QString v = OptioArvo(QStringLiteral("NroTyyppi"), o); !v.isEmpty())
            RajausTyyppi[k] = kokonaislukuna(v);
        RajausSallitutMerkit[k] = OptioArvo(QStringLiteral("MitaMerkit"), o);
    }
}

Järjestysvalinnat JärjestysvalinnatRakenna(const ListaAjo& ajo)
{
    Järjestysvalinnat tulos;
    const QString& omat = ajo.määritys.järjestysvalinnat;
    if (!omat.isEmpty()) {
        // Commas separate the choices and "+" joins fields within one, so the split must come
        // before the replacement: "Nimi,Paikka+Nimi" gives "Nimi" and "Paikka,Nimi".
        for (QString valinta : QString(omat).remove(u'"').split(u',')) {
            valinta = valinta.trimmed();
            if (!valinta.isEmpty())
                tulos.valinnat << valinta.replace(u'+', u',');
        }
    } else {
        for (const ListanKenttä& kenttä : ajo.kentät.kentät)
            tulos.valinnat << kenttä.lauseke;
    }
    // Compared with the finished choices, where "+" is already a comma. The first match wins, and
    // without one the selection stays at 0.
    const QString& ensimmäinen = ajo.määritys.ensimmäinenJärjestyskenttä;
    for (qsizetype i = 0; i < tulos.valinnat.size() && !ensimmäinen.isEmpty(); ++i) {
        if (tulos.valinnat[i].compare(ensimmäinen, Qt::CaseInsensitive) == 0) {
            tulos.valittu = int(i) + 1;
            break;
        }
    }
    return tulos;
}

}  // namespace zelvo
