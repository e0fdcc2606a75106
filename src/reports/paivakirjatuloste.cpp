// The journal: the selected entries voucher by voucher, grouped by voucher type with a subtotal
// per type when the order begins with the type, and a total line of vouchers, entries, debits
// and credits. It starts a print job of its own; started from the analysis browse with the
// browse's own query, it also ends that job. Its own query brings the entry's and the voucher's
// fields with every row; a given query brings only the keys, and the records are sought by them.

#include "core/raha.h"
#include "reports/edvuodentaulut.h"
#include "reports/kirjatulosteet.h"
#include "reports/raportit.h"
#include "reports/raporttikehys.h"
#include "reports/raporttirutiinit.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"

#include <optional>
#include <unordered_map>

namespace zelvo {

namespace {

const QString Tulostus = QStringLiteral("Tulostus");
const QString Viiva(15, u'-');

// A default list that the dispatcher keeps for the journal.
QString oletuslista(const QString& sana)
{
    QString pyyntö = Toimintopyyntö(sana);
    ToimintopyyntöSuorita(pyyntö);
    return ToimintopyyntöArvo(pyyntö, QStringLiteral("Sovelluksesta"), QStringLiteral("TulostuksenPaluuarvo"));
}

// The slots the rows are read from: the current year's tables or an earlier year's copies.
class Päiväkirja {
public:
    explicit Päiväkirja(Raporttiajo& ajo) : ajo_(ajo), valinnat_(Kirjavalinnat::Lue()) {}

    void tulosta()
    {
        pääte_ = ajo_.luku(QStringLiteral("Tulostusvalinta"), QStringLiteral("MkVaiEuro")) == 1 ? QStringLiteral("euro")
                                                                                                  : QStringLiteral("mk");
        jätäPois_ = int16_t(ajo_.luku(QStringLiteral("Tulostusvalinta"), QStringLiteral("EiLaskennallisetTilit")));
        const QString annettu = ajo_.arvo(QStringLiteral("Sqlkysely"), QStringLiteral("Kokonaan"));
        omaKysely_ = annettu.isEmpty();
        const QString sql = omaKysely_ ? kysely() : annettu;
        if (!omaKysely_)
            valitseKentät();
        std::unique_ptr<jet::Recordset> rivit = KirjanRivitAvaa(sql);
        ajo_.eteneminen(10);
        if (rivit->eof()) {
            VIESTI(QStringLiteral("Ei tulostettavia päiväkirjatietoja"));
            return;
        }
        if (!työAloita())
            return;
        // Started from the analysis browse, nobody else ends the job.
        struct Lopetus {
            bool päällä;
            ~Lopetus()
            {
                if (päällä)
                    VsPrinterLoppu();
            }
        } lopetus{!annettu.isEmpty()};
        rivitTulosta(*rivit);
    }

private:
    // The query built from the selection: the chosen fields and the two keys of every row, the
    // chosen entry kinds joined to their vouchers, and the order completed with the keys.
    QString kysely()
    {
        QString kentät = ajo_.toiminto(QStringLiteral("TulKentät"));
        if (kentät.isEmpty())
            kentät = oletuslista(QStringLiteral("päiväkirjakentät"));
        kenttälista_ = kentät;
        QString taulut = ajo_.toiminto(QStringLiteral("TulTaulu"));
        if (taulut.isEmpty())
            taulut = QStringLiteral("Tosite,vienti");
        const QString ehto = ajo_.toiminto(QStringLiteral("TulEhto0"));
        taulut = TaulutEhdolle(taulut, ehto);
        QString järjestys = ajo_.toiminto(QStringLiteral("TulJärjestys"));
        if (järjestys.isEmpty())
            järjestys = oletuslista(QStringLiteral("PäiväkirjaTulostusjärjestys"));

        M_ = int(ajo_.luku(Tulostus, QStringLiteral("MitkäViennit")));
        QString tyypit = ajo_.arvo(Tulostus, QStringLiteral("VienninTyypit"));
        if (M_ == 0) {
            M_ = 1;
            tyypit = QStringLiteral(" viennin_tyyppi=0 ");
        }
        paikat_ = PyynnönEdellisenVuodenTaulut(ajo_);
        taulut = paikat_.taulut(taulut);
        if (!järjestys.isEmpty()) {
            järjestys = JärjestysVientikentin(järjestys);
            eiRyhmiä_ = järjestys.left(17).toLower() != QStringLiteral("vienti.tositelaji");
        }
        valitseKentät();
        QString sql = QStringLiteral("Select ") + kentät
                      + QStringLiteral(",tosite.yksilöinti as TositeYksilöinti,vienti.yksilöinti as VientiYksilöinti")
                      + kentät_.valintalista() + QStringLiteral(" from ")
                      + taulut + QStringLiteral(" where ") + tyypit
                      + QStringLiteral(" and tosite.yksilöinti=vienti.Tositteen_yksilöinti ") + ehto;
        if (!järjestys.isEmpty()) {
            if (järjestys.trimmed().left(5).toLower() != QStringLiteral("order"))
                järjestys.prepend(QStringLiteral(" order by "));
            sql += järjestys + QStringLiteral(",vienti.tositteen_yksilöinti,vienti.yksilöinti");
        }
        return paikat_.kysely(sql);
    }

    // The fields the lines print, each read from the row or from the record its key finds; a
    // field that the chosen fields hold already is read from its column.
    void valitseKentät()
    {
        using T = Rivisarakkeet::Taulu;
        const bool rtf = TekstimuotoilutKäytössä != 0;
        const auto valitse = [this](T taulu, const QString& kenttä) { return kentät_.valitse(taulu, kenttä, kenttälista_); };
        k_.numero = valitse(T::Tosite, QStringLiteral("Tositenumero"));
        // The voucher's type is printed only before its number, when the order has no type groups.
        if (typpiNumeronEdessä())
            k_.laji = valitse(T::Tosite, QStringLiteral("Tositelaji"));
        k_.pvm = valitse(T::Tosite, QStringLiteral("Pvm"));
        k_.tositeselitys = valitse(T::Tosite, rtf ? QStringLiteral("Tositeselitys_Rtf") : QStringLiteral("Tositeselitys"));
        k_.alv = valitse(T::Vienti, QStringLiteral("Alv_prosentti"));
        if (valinnat_.kustannuspaikat)
            k_.kustannuspaikka = valitse(T::Vienti, QStringLiteral("Kustannuspaikka"));
        if (valinnat_.laskentakohteet)
            k_.laskentakohde = valitse(T::Vienti, QStringLiteral("Laskentakohde"));
        if (valinnat_.määrät)
            k_.määrä = valitse(T::Vienti, QStringLiteral("Määrä"));
        k_.summa = valitse(T::Vienti, QStringLiteral("Vienti_") + pääte_);
        if (M_ == 3)
            k_.tyyppi = valitse(T::Vienti, QStringLiteral("Viennin_tyyppi"));
        k_.vientiselitys = valitse(T::Vienti, rtf ? QStringLiteral("Vientiselitys_Rtf") : QStringLiteral("Vientiselitys"));
    }

    // The job with the report's title and device, and the column formats fitted to its page.
    bool työAloita()
    {
        QString sarakkeet = QStringLiteral("|600|>1100|1000|1300|>700");
        QString otsikot = QStringLiteral("|Tili|TOS.NRO|PVM|SELITYS|Alv%");
        int lisä = 0;
        const auto lisää = [&](bool käytössä, const QString& sarake, const QString& otsikko, int leveys) {
            if (!käytössä)
                return;
            sarakkeet += sarake;
            otsikot += otsikko;
            lisä += leveys;
        };
        lisää(valinnat_.kustannuspaikat, QStringLiteral("|>800"), QStringLiteral("|KP"), 800);
        lisää(valinnat_.laskentakohteet, QStringLiteral("|>800"), QStringLiteral("|LK"), 800);
        lisää(valinnat_.määrät, QStringLiteral("|>1000"), QStringLiteral("|Mää"), 1000);
        sarakkeet += QStringLiteral("|>1700|>1700");
        otsikot += QStringLiteral("|Debet|Kredit");
        if (seurSarake()) {
            sarakkeet += QStringLiteral("|800");
            otsikot += QStringLiteral("|Seur");
        }
        sarakkeet += QStringLiteral("|4000;");
        otsikot += QStringLiteral("|Vientiselitys;");

        QString otsikko = ajo_.arvo(Tulostus, QStringLiteral("Otsikko"));
        if (otsikko.isEmpty())
            otsikko = QStringLiteral("Päiväkirja");
        if (M_ == 2)
            otsikko += QStringLiteral(" (Seuraavan tilikauden viennit)");
        QString alaotsikko = ajo_.arvo(Tulostus, QStringLiteral("AlareunanOtsikko"));
        if (VsPrinterAloita(otsikko, alaotsikko, int16_t(ajo_.luku(Tulostus, QStringLiteral("TulVaakatasossa"))),
                            int16_t(ajo_.luku(Tulostus, QStringLiteral("Tulostuslaite"))), 0,
                            KirjanAlaotsikko(ajo_.arvo(QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti0")),
                                             ajo_.arvo(QStringLiteral("Tulostusvalinnat"), QStringLiteral("Tilivalintateksti"))))
            != 0)
            return false;

        const QString otsikkomuoto = ajo_.muoto(sarakkeet);
        vientimuoto_ = Rivimuoto(SarakkeetYhdistä(1, 4, otsikkomuoto));
        tositemuoto_ = Rivimuoto(ajo_.muoto(QStringLiteral("|>1500|1200|7600;")));
        const QString summaleveys = LukuTekstinä(double(lisä + 4700));
        välisummamuoto_ = ajo_.muoto(u'|' + summaleveys + QStringLiteral("|>1700|>1700;"));
        summamuoto_ = ajo_.muoto(QStringLiteral("|>") + summaleveys + QStringLiteral("|>1700|>1700;"));
        if (ajo_.kokonaan()) {
            ajo_.eteneminen(12);
            OdotaRuutuNäytä(-4);
            ajo_.sarakeotsikko(otsikkomuoto, otsikot, true);
        }
        return true;
    }

    bool typpiNumeronEdessä() const { return eiRyhmiä_ && valinnat_.tositelajitTäysin; }

    // The next-year mark has a column unless only one kind of entries is printed.
    bool seurSarake() const { return M_ != 1 && M_ != 2; }

    void rivitTulosta(jet::Recordset& rivit)
    {
        const qint64 määrä = KirjanRivimäärä(rivit);
        ajo_.eteneminen(15);
        OdotaRuutuNäytä(-4);
        const int tositeSarake = Raporttiajo::sarakeNro(rivit, QStringLiteral("TositeYksilöinti"));
        const int vientiSarake = Raporttiajo::sarakeNro(rivit, QStringLiteral("VientiYksilöinti"));
        const int tiliSarake = Raporttiajo::sarakeNro(rivit, QStringLiteral("Tilinro"));
        const bool ryhmittäin = valinnat_.tositelajit && !eiRyhmiä_;
        const int lajiSarake = ryhmittäin ? Raporttiajo::sarakeNro(rivit, QStringLiteral("Tositelaji")) : -1;
        if (omaKysely_)
            kentät_.sido(rivit);
        const Tili* tili = nullptr;
        for (qint64 käsitelty = 1; !rivit.eof(); ++käsitelty) {
            const qint64 tosite = SarakeKokonaislukuna(rivit, tositeSarake);
            if (!omaKysely_)
                ajo_.vientiHae(SarakeKokonaislukuna(rivit, vientiSarake), paikat_.vienti);
            const QString tilinro = SarakeTekstinä(rivit, tiliSarake);
            if (!tili || tilinro != tili->numero)
                tili = &tiliHae(tilinro);
            if (tili->mukaan) {
                if (ryhmittäin)
                    ryhmäVaihda(SarakeTekstinä(rivit, lajiSarake));
                if (tosite != nykyinenTosite_)
                    tositeriviTulosta(tosite);
                vientiriviTulosta(tili->solu);
            }
            ajo_.eteneminen(15 + 75.0 * double(käsitelty) / double(määrä));
            if (ajo_.keskeytetty())
                break;
            rivit.moveNext();
        }
        ajo_.eteneminen(91);
        ajo_.eteneminen(92);
        viimeinen_ = true;
        välisumma();
        loppusummat(määrä);
        ajo_.eteneminen(95);
    }

    // What the entry lines need of an account, sought once a run: its number, its cell (the
    // number and the trimmed name), and whether the calculated-account filter keeps it.
    struct Tili {
        QString numero;
        QString solu;
        bool mukaan = false;
    };

    const Tili& tiliHae(const QString& tilinro)
    {
        const auto löydetty = tilit_.find(tilinro);
        if (löydetty != tilit_.end())
            return löydetty->second;
        ajo_.tiliHae(tilinro, paikat_.tilit);
        Tili tili{tilinro, tilinro + u' ' + KenttäLue(tilipaikka(), QStringLiteral("Tilin_nimi")).toString().trimmed(),
                  OtetaankoTiliMukaan(jätäPois_, tilipaikka()) != 0};
        return tilit_.emplace(tilinro, std::move(tili)).first->second;
    }

    void ryhmäVaihda(const QString& laji)
    {
        if (nykyinenLaji_ && *nykyinenLaji_ == laji)
            return;
        välisumma();
        const QString koodi = laji.trimmed();
        if (TauluHae(TositelajiNro, QStringLiteral("Tositelaji"), QStringLiteral("="), laji) == 0)
            ryhmäotsikko_ = QStringLiteral("Tositelaji ") + koodi + u' '
                            + KenttäLue(TositelajiNro, QStringLiteral("Tositelajin_nimi")).toString();
        else if (!koodi.isEmpty())
            ryhmäotsikko_ = QStringLiteral("Tositelaji ") + koodi;
        else
            ryhmäotsikko_ = QStringLiteral("Tositteet ilman tositelajia");
        ajo_.suuriOtsikko(Siirtosarake() + QStringLiteral("|6000;"), ryhmäotsikko_, QStringLiteral("11"));
        nykyinenLaji_ = laji;
        nykyinenTosite_ = -1;
    }

    // A field of the row's entry or voucher: from the row of the journal's own query, else from the
    // record sought by the row's key.
    QVariant kenttä(int sarake) const
    {
        if (omaKysely_)
            return kentät_.arvo(sarake);
        return KenttäLue(kentät_.taulu(sarake) == Rivisarakkeet::Taulu::Vienti ? vientipaikka() : tositepaikka(),
                         kentät_.kenttä(sarake));
    }
    QString teksti(int sarake) const { return omaKysely_ ? kentät_.teksti(sarake) : kenttä(sarake).toString(); }
    double luku(int sarake) const { return omaKysely_ ? kentät_.luku(sarake) : LukuAlusta(teksti(sarake)); }
    int16_t tositepaikka() const { return paikat_.tosite < 0 ? TositeNro : paikat_.tosite; }
    int16_t vientipaikka() const { return paikat_.vienti < 0 ? VientiNro : paikat_.vienti; }
    int16_t tilipaikka() const { return paikat_.tilit < 0 ? TilitNro : paikat_.tilit; }

    void tositeriviTulosta(qint64 tosite)
    {
        if (!omaKysely_)
            ajo_.tositeHae(tosite, paikat_.tosite);
        VsPrinterTilaaSivulla(5);
        VsPrinterTable(QStringLiteral("; | ;"));
        QString numero = TositenumeroTekstinä(luku(k_.numero), valinnat_.numeronDesimaalit);
        if (typpiNumeronEdessä())
            numero = teksti(k_.laji).trimmed() + u'-' + numero;
        QString selitys = teksti(k_.tositeselitys);
        if (TekstimuotoilutKäytössä != 0)
            selitys = selitys.trimmed();
        tositemuoto_.uusiRivi() << numero << pvmSolu_.teksti(kenttä(k_.pvm), PvmNäytölle) << selitys;
        tositemuoto_.tulostaRivi(nullptr, true);
        nykyinenTosite_ = tosite;
        ++tositteita_;
    }

    void vientiriviTulosta(const QString& tilisolu)
    {
        QStringList& solut = vientimuoto_.uusiRivi();
        solut << tilisolu << alvSolu_.teksti(luku(k_.alv), AlvSolu);
        if (valinnat_.kustannuspaikat)
            solut << teksti(k_.kustannuspaikka);
        if (valinnat_.laskentakohteet)
            solut << teksti(k_.laskentakohde);
        if (valinnat_.määrät)
            solut << teksti(k_.määrä);
        const Currency summa = omaKysely_ ? kentät_.raha(k_.summa) : RahaArvo(kenttä(k_.summa));
        SummaSoluihin(solut, summa, debet_, kredit_);
        (summa >= Currency() ? ryhmäDebet_ : ryhmäKredit_) += summa;
        if (seurSarake())
            solut << (M_ == 3 && luku(k_.tyyppi) == 1 ? QStringLiteral("S") : QString());
        solut << teksti(k_.vientiselitys);
        vientimuoto_.tulostaRivi();
    }

    // The rule and the total of the voucher-type group that ends; a blank row follows unless it
    // is the last group.
    void välisumma()
    {
        if (!nykyinenLaji_)
            return;
        ajo_.tulosta(välisummamuoto_, QStringList{QString(), Viiva, Viiva}, true);
        QList<QStringList> rivit{{ryhmäotsikko_ + QStringLiteral(" yhteensä"), RahaTekstiksi(ryhmäDebet_.toDouble()),
                                  RahaTekstiksi(ryhmäKredit_.toDouble())}};
        if (!viimeinen_)
            rivit.append(QStringList{QStringLiteral(" ")});
        ajo_.tulosta(välisummamuoto_, rivit, true);
        ryhmäDebet_ = ryhmäKredit_ = Currency();
    }

    // The entry count is that of the query's rows, the left-out and unread ones included.
    void loppusummat(qint64 määrä)
    {
        ajo_.tulosta(summamuoto_, QStringList{QString(), Viiva, Viiva}, true);
        ajo_.tulosta(summamuoto_,
                     QStringList{QStringLiteral("Yhteensä ") + Lukumäärä(tositteita_) + QStringLiteral(" tositetta,")
                                     + Lukumäärä(määrä) + QStringLiteral(" vientiä"),
                                 RahaTekstiksi(debet_.toDouble()), RahaTekstiksi(kredit_.toDouble())},
                     true);
    }

    Raporttiajo& ajo_;
    const Kirjavalinnat valinnat_;
    QString pääte_;
    int16_t jätäPois_ = 0;
    int M_ = 0;
    bool eiRyhmiä_ = false;
    EdellisenVuodenTaulut paikat_;
    // Whether the rows come from the journal's own query, with the fields below among their columns.
    bool omaKysely_ = true;
    // The chosen fields of the journal's own query (empty for a given query).
    QString kenttälista_;
    Rivisarakkeet kentät_;
    struct {
        int numero = -1, laji = -1, pvm = -1, tositeselitys = -1;
        int alv = -1, kustannuspaikka = -1, laskentakohde = -1, määrä = -1, summa = -1, tyyppi = -1, vientiselitys = -1;
    } k_;
    // Sought at nearly every entry, as the accounts change from line to line: a short number is
    // hashed by its characters.
    struct Numerohajautus {
        size_t operator()(const QString& numero) const noexcept
        {
            size_t h = 14695981039346656037u;
            for (const QChar merkki : numero)
                h = (h ^ merkki.unicode()) * 1099511628211u;
            return h;
        }
    };
    std::unordered_map<QString, Tili, Numerohajautus> tilit_;
    Rivimuoto vientimuoto_, tositemuoto_;
    ToistuvaSolu<QVariant> pvmSolu_;
    ToistuvaSolu<double> alvSolu_;
    QString välisummamuoto_, summamuoto_;
    std::optional<QString> nykyinenLaji_;
    QString ryhmäotsikko_;
    qint64 nykyinenTosite_ = 0;
    qint64 tositteita_ = 0;
    Currency debet_, kredit_, ryhmäDebet_, ryhmäKredit_;
    bool viimeinen_ = false;
};

}  // namespace

void PäiväkirjaTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Päiväkirjan tulostus"), QStringLiteral("päiväkirjan tulostuksessa"),
                                QStringLiteral("Virhe päiväkirjan tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) { Päiväkirja(ajo).tulosta(); }, 3, true);
}

}  // namespace zelvo
