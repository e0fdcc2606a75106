#include "journal/paivakirjakysely.h"

#include "core/tekstit_jako.h"
#include "vouchers/paivakirjalista.h"

namespace zelvo {

namespace {

class Määrittelijä {
public:
    explicit Määrittelijä(Päiväkirjakysely& kysely) : kysely_(kysely) {}

    // A field of the expression; `kenttä` and `otsikko` when the option list names them apart.
    void lisää(const QString& lauseke, const QString& kenttä = QString(), const QString& otsikko = QString())
    {
        const QString tietokantakenttä = kenttä.isEmpty() ? lauseke : kenttä;
        // Option values are read as formulas: quoted, a field name stays a name instead of
        // becoming the value of that field in the table open at the time.
        QString optiot = QStringLiteral("Otsikko=\"") + (otsikko.isEmpty() ? KenttänimiSelväkieliseksi(tietokantakenttä) : otsikko)
                         + QStringLiteral("\";Tietokantakenttä=\"") + tietokantakenttä + u'"';
        if (!tietokantakenttä.toLower().contains(QStringLiteral("yksilöinti")))
            optiot += QStringLiteral(";Rajauskenttä=-1");
        kysely_.KenttäJärjestys.append(int16_t(kysely_.KyselynKentät.size()));
        kysely_.KyselynKentät.append(lauseke);
        kysely_.KenttäMääritykset.append(optiot);
    }

private:
    Päiväkirjakysely& kysely_;
};

}  // namespace

Päiväkirjakysely PäiväkirjakyselyMääritä(const Kirjauskytkimet& k)
{
    Päiväkirjakysely kysely;
    Määrittelijä m(kysely);
    if (k.tositelajit)
        m.lisää(QStringLiteral("Tosite.Tositelaji"));
    m.lisää(QStringLiteral("Tosite.Tositenumero & ' ' & Tositeselitys as Tositenro"), QStringLiteral("Tosite.Tositenumero"),
            QStringLiteral("Tositenro"));
    m.lisää(QStringLiteral("Tosite.Pvm"));
    m.lisää(QStringLiteral("Vienti.Tilinro & ' ' & Tilin_nimi as Tili"), QStringLiteral("Vienti.Tilinro"),
            QStringLiteral("Tili"));
    if (k.mk)
        m.lisää(QStringLiteral("Vienti.Vienti_Mk"));
    if (k.euro)
        m.lisää(QStringLiteral("Vienti.Vienti_Euro"));
    m.lisää(QStringLiteral("Vienti.Vientiselitys"));
    if (k.kustannuspaikat)
        m.lisää(QStringLiteral("Vienti.Kustannuspaikka"));
    if (k.laskentakohteet)
        m.lisää(QStringLiteral("Vienti.Laskentakohde"));
    if (k.määrä)
        m.lisää(QStringLiteral("Vienti.Määrä"));
    if (k.projektit) {
        m.lisää(QStringLiteral("Vienti.Projekti"));
        m.lisää(QStringLiteral("Vienti.Työkohde"));
        m.lisää(QStringLiteral("Vienti.Työlaji"));
    }
    if (k.saldoreskontra) {
        m.lisää(QStringLiteral("Vienti.Saldoreskontra_asnro"));
        m.lisää(QStringLiteral("Vienti.Saldoreskontratyyppi"));
    }
    if (k.täsmäytys)
        m.lisää(QStringLiteral("Vienti.Täsmäytetty"));
    if (k.tarkastus)
        m.lisää(QStringLiteral("Vienti.Tarkastettava"));
    m.lisää(QStringLiteral("Vienti.Alv_prosentti"));
    m.lisää(QStringLiteral("Vienti.Alv_koodi"));
    m.lisää(QStringLiteral("Vienti.Yksilöinti"));
    m.lisää(QStringLiteral("Vienti.Tositteen_yksilöinti"));
    kysely.KyselynTaulut = QStringLiteral(
        "From Tosite,Vienti,Tilit where Tilit.Tilinro=Vienti.Tilinro and Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti");
    kysely.KyselynJärjestys = PäiväkirjanOletusjärjestys;
    return kysely;
}

}  // namespace zelvo
