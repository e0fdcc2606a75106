// The general ledger: the selected entries account by account, each account with its heading,
// its entries (optionally with the running balance) and a closing block; for a single date range
// the opening balance with the entries before the period, and on request the accounts that have
// a balance but no entries in between. Grand totals end the print. It starts a print job of its
// own and leaves it to its caller to end. Every row of its query brings the fields of its entry
// and voucher with it.

#include "core/raha.h"
#include "reports/edvuodentaulut.h"
#include "reports/kirjatulosteet.h"
#include "reports/raportit.h"
#include "reports/raporttikehys.h"
#include "reports/raporttirutiinit.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/tekstit_korvaus.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/rajausehto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "printing/sivutapahtumat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"

#include <QHash>

#include <optional>

namespace zelvo {

namespace {

const QString Tulostus = QStringLiteral("Tulostus");
const QString Tulostusvalinta = QStringLiteral("Tulostusvalinta");
const QString Tulostusvalinnat = QStringLiteral("Tulostusvalinnat");
// Cell text that draws the rule above sums.
const QString Viiva(15, u'-');

QString raha(Currency summa) { return RahaTekstiksi(summa.toDouble()); }

// The opening balance of an account as a debit part and a credit part, shown in two cells: the
// debit cell is empty only when the debit part is 0 and the credit part is not.
struct Alkusaldo {
    // The credit part is zero or negative, so the two are added, not subtracted: 100 and -30 make
    // a balance of 70.
    Currency debet, kredit;
    Currency summa() const { return debet + kredit; }
    QStringList solut() const
    {
        return {debet == Currency() && kredit != Currency() ? QString() : raha(debet),
                kredit != Currency() ? raha(kredit) : QString()};
    }
};

// One print of the ledger. Rows arrive sorted by account, and each change of account closes the
// open block, prints the balance-only accounts that fall in between and opens the next block.
// Account sums start over with each block, while the grand totals grow until loppusummat. Amounts
// keep their sign throughout, credits being negative.
class Pääkirja {
public:
    Pääkirja(Raporttiajo& ajo, QString otsikko) : ajo_(ajo), valinnat_(Kirjavalinnat::Lue()), otsikko_(std::move(otsikko)) {}

    void tulosta()
    {
        // The currency ending becomes part of field names such as Vienti_euro and Alkusaldo_mk, so
        // it must be known before any query is built.
        pääte_ = ajo_.luku(Tulostusvalinta, QStringLiteral("MkVaiEuro")) == 1 ? QStringLiteral("euro") : QStringLiteral("mk");
        jätäPois_ = int16_t(ajo_.luku(Tulostusvalinta, QStringLiteral("EiLaskennallisetTilit")));
        kumuloitu_ = ajo_.luku(Tulostusvalinta, QStringLiteral("TulostaKumuloituSaldo")) != 0;
        myösSaldolliset_ = ajo_.luku(Tulostusvalinta, QStringLiteral("MyösSaldollisetTilit")) != 0;
        M_ = int(ajo_.luku(Tulostus, QStringLiteral("MitkäViennit")));
        if (M_ == 0)
            M_ = 1;
        // This flag counts as set at -1 alone, whereas the ones above accept any value but 0.
        yksiVäli_ = ajo_.luku(Tulostusvalinnat, QStringLiteral("YksiAikavalintakausi")) == -1;
        // The condition for entries before the period is appended to a where clause as it stands,
        // so it has to bring its own leading "and". It stays empty without a single range, and
        // that switches off the earlier entries and the balance-only accounts.
        if (yksiVäli_)
            aiemmat_ = ajo_.arvo(Tulostusvalinnat, QStringLiteral("AikavalintaaPienemmät0"));

        QString alaotsikko = ajo_.arvo(Tulostus, QStringLiteral("AlareunanOtsikko"));
        // The print job is opened before the query runs, so it is already open when the message
        // about no entries ends the print.
        VsPrinterAloita(otsikko_, alaotsikko, int16_t(ajo_.luku(Tulostus, QStringLiteral("TulVaakatasossa"))),
                        int16_t(ajo_.luku(Tulostus, QStringLiteral("Tulostuslaite"))), 0,
                        KirjanAlaotsikko(ajo_.arvo(Tulostusvalinnat, QStringLiteral("Aikavalintateksti0")),
                                         ajo_.arvo(Tulostusvalinnat, QStringLiteral("Tilivalintateksti"))));
        // Must come before the query, which takes its table names from here.
        taulut_ = PyynnönEdellisenVuodenTaulut(ajo_);
        std::unique_ptr<jet::Recordset> rivit = KirjanRivitAvaa(kysely());
        ajo_.eteneminen(12);
        if (rivit->eof()) {
            VIESTI(QStringLiteral("Ei tulostettavia pääkirjatietoja"));
            return;
        }
        muodotLaadi();
        ajo_.eteneminen(13);
        if (ajo_.kokonaan()) {
            ajo_.eteneminen(12);
            OdotaRuutuNäytä(-4);
            // The column headings are given for repeating, in the same format as the entry lines;
            // both strings come from muodotLaadi.
            ToistuvaOtsikkotaulukko = vientimuoto_ + u'|' + otsikkosolut_.join(u'|') + u';';
        }
        ajo_.eteneminen(14);
        OdotaRuutuNäytä(-4);
        const qint64 määrä = KirjanRivimäärä(*rivit);
        ajo_.eteneminen(15);
        rivitTulosta(*rivit, määrä);
        // A block is otherwise closed by the next account, so the last one is closed here. The
        // call after it lists the balance-only accounts from there to the end of the chart.
        tiliSulje();
        saldollisetTilit({});
        ajo_.eteneminen(91);
        ajo_.eteneminen(92);
        loppusummat(määrä);
        ajo_.eteneminen(96);
        ajo_.eteneminen(97);
    }

private:
    // The fixed columns of the ledger with the two keys of every row, the chosen entry kinds
    // joined to their vouchers, ordered by account first and by the entry key last.
    QString kysely()
    {
        const QString ehto = ajo_.toiminto(QStringLiteral("TulEhto0"));
        QString taulut = TaulutEhdolle(ajo_.toiminto(QStringLiteral("TulTaulu")), ehto);
        // The join to the voucher below needs its table even when the selection does not mention
        // it.
        if (!taulut.toLower().contains(QStringLiteral("tosite")))
            taulut += QStringLiteral(",tosite");
        taulut = taulut_.taulut(taulut);
        const QString järjestys = ajo_.toiminto(QStringLiteral("TulJärjestys"));
        QString lajittelu;
        // The account leads in each ordering because rivitTulosta recognises a new account by
        // comparing with the previous row; an account split into two runs would get two blocks.
        // The entry key comes last to fix the order of otherwise equal entries.
        if (järjestys.isEmpty()) {
            lajittelu = valinnat_.tositelajit
                            ? QStringLiteral("Vienti.Tilinro,Vienti.Tositelaji,vienti.pvm,Vienti.tositenumero,Vienti.yksilöinti")
                            : QStringLiteral("Vienti.Tilinro,Vienti.pvm,Vienti.tositenumero,Vienti.yksilöinti");
        } else {
            // The account and the entry key are named with their table: the voucher has a key of
            // the same name.
            lajittelu = QStringLiteral("Vienti.Tilinro,") + JärjestysVientikentin(järjestys) + QStringLiteral(",Vienti.yksilöinti");
        }
        // The call to valitseKentät inside this expression also fills k_, so the query text has to
        // be built before any row is read.
        return taulut_.kysely(QStringLiteral("Select ") + (valinnat_.tositelajit ? QStringLiteral("Vienti.Tositelaji,") : QString())
               + QStringLiteral("vienti.tositenumero,vienti.pvm,vienti.tilinro,vienti.vienti_") + pääte_
               + QStringLiteral(",vienti.vienti_euro,vientiselitys,Vienti.yksilöinti as VientiYksilöinti,"
                                "Tosite.yksilöinti as TositeYksilöinti")
               + valitseKentät() + QStringLiteral(" from ") + taulut + QStringLiteral(" where ") + ajo_.vienninTyypit()
               + QStringLiteral(" and tosite.yksilöinti=vienti.Tositteen_yksilöinti ") + ehto + QStringLiteral(" order by ")
               + lajittelu);
    }

    // The fields the entry lines print, those the query does not select already after its columns;
    // the text for the select list.
    QString valitseKentät()
    {
        using T = Rivisarakkeet::Taulu;
        // Fields under a condition here keep the index -1 when it fails, so the code that reads
        // them must test the same condition.
        const bool rtf = TekstimuotoilutKäytössä != 0;
        if (valinnat_.tositelajit)
            k_.laji = kentät_.valittu(T::Vienti, QStringLiteral("Tositelaji"));
        k_.numero = kentät_.valittu(T::Vienti, QStringLiteral("Tositenumero"));
        k_.pvm = kentät_.valittu(T::Vienti, QStringLiteral("Pvm"));
        // In euros the query selects the amount twice, and neither column has the field's name.
        k_.summa = kentät_.valitse(T::Vienti, QStringLiteral("Vienti_") + pääte_);
        k_.vientiselitys = kentät_.valittu(T::Vienti, QStringLiteral("Vientiselitys"));
        if (rtf)
            k_.vientiselitysRtf = kentät_.valitse(T::Vienti, QStringLiteral("Vientiselitys_rtf"));
        k_.alv = kentät_.valitse(T::Vienti, QStringLiteral("Alv_prosentti"));
        if (valinnat_.kustannuspaikat)
            k_.kustannuspaikka = kentät_.valitse(T::Vienti, QStringLiteral("Kustannuspaikka"));
        if (valinnat_.laskentakohteet)
            k_.laskentakohde = kentät_.valitse(T::Vienti, QStringLiteral("Laskentakohde"));
        if (valinnat_.määrät)
            k_.määrä = kentät_.valitse(T::Vienti, QStringLiteral("Määrä"));
        if (M_ == 3)
            k_.tyyppi = kentät_.valitse(T::Vienti, QStringLiteral("Viennin_tyyppi"));
        k_.tositeselitys = kentät_.valitse(T::Tosite, QStringLiteral("Tositeselitys"));
        if (rtf)
            k_.tositeselitysRtf = kentät_.valitse(T::Tosite, QStringLiteral("Tositeselitys_rtf"));
        return kentät_.valintalista();
    }

    // The printed description of an entry: the entry text, the voucher text alone when the entry
    // has none, or both joined.
    QString selitys() const
    {
        const QString tositeteksti = kentät_.teksti(k_.tositeselitys);
        const QString vientiteksti = kentät_.teksti(k_.vientiselitys);
        // Without text formatting the formatted fields are not selected, and empty strings take
        // their place.
        if (TekstimuotoilutKäytössä == 0) {
            if (vientiteksti.isEmpty())
                return tositeteksti;
            return SelityksetYhdistä(tositeteksti, QString(), vientiteksti, QString());
        }
        return SelityksetYhdistä(tositeteksti, kentät_.teksti(k_.tositeselitysRtf), vientiteksti,
                                 kentät_.teksti(k_.vientiselitysRtf));
    }

    // Builds column widths and headings together from the same options. The order of columns here
    // is the order in which vientiriviTulosta and the opening row fill their cells, so a column
    // added here needs a cell at the same place in both.
    void muodotLaadi()
    {
        QString sarakkeet;
        const auto lisää = [&](bool käytössä, const QString& sarake, const QString& otsikko) {
            if (!käytössä)
                return;
            sarakkeet += sarake;
            // A null heading adds a column without a heading cell, as the filler at the end does.
            if (!otsikko.isNull())
                otsikkosolut_ << otsikko;
        };
        lisää(valinnat_.tositelajit, QStringLiteral("|>900"), QStringLiteral("Laji"));
        sarakkeet += QStringLiteral("|>1200|1500|4000|>1700|>1700");
        otsikkosolut_ << QStringLiteral("Tosnro") << QStringLiteral("Pvm") << QStringLiteral("Selitys")
                      << QStringLiteral("Debet ") + pääte_ << QStringLiteral("Kredit ") + pääte_;
        lisää(kumuloitu_, QStringLiteral("|>1700"), QStringLiteral("Saldo"));
        lisää(true, QStringLiteral("|>800"), QStringLiteral("Alv%"));
        lisää(valinnat_.kustannuspaikat, QStringLiteral("|>800"), QStringLiteral("KP"));
        lisää(valinnat_.laskentakohteet, QStringLiteral("|>800"), QStringLiteral("LK"));
        lisää(valinnat_.määrät, QStringLiteral("|>1000"), QStringLiteral("Mää"));
        lisää(M_ == 3, QStringLiteral("|>800"), QStringLiteral("Seur"));
        lisää(!kumuloitu_, QStringLiteral("|1000"), QString());
        vientimuoto_ = ajo_.muoto(sarakkeet + u';');
        vientirivit_ = Rivimuoto(vientimuoto_);
        const bool lajit = valinnat_.tositelajit;
        // The first two widths add up to the entry columns in front of the debit, so sums stand
        // under the entries: 900 + 1200 + 1500 + 4000 = 7600 = 1000 + 6600 with voucher types, and
        // 6700 = 1000 + 5700 without. The format for the totals uses the same 7600 or 6700 as one
        // column.
        yhteenvetomuoto_ = ajo_.muoto(lajit ? QStringLiteral("|1000|6600|>1700|>1700;") : QStringLiteral("|1000|5700|>1700|>1700;"));
        summamuoto_ = ajo_.muoto(lajit ? QStringLiteral("|7600|>1700|>1700|>1700;") : QStringLiteral("|6700|>1700|>1700|>1700;"));
    }

    void rivitTulosta(jet::Recordset& rivit, qint64 määrä)
    {
        const int tiliSarake = Raporttiajo::sarakeNro(rivit, QStringLiteral("Tilinro"));
        // Ties the selected fields to this result before the first one is read.
        kentät_.sido(rivit);
        // Starts without a value, so the first row opens an account whatever its number is.
        std::optional<QString> edellinen;
        for (qint64 käsitelty = 1; !rivit.eof(); ++käsitelty) {
            const QString tilinro = SarakeTekstinä(rivit, tiliSarake);
            if (!edellinen || *edellinen != tilinro) {
                tiliVaihda(tilinro);
                edellinen = tilinro;
            }
            // Rows of a left-out account are read and count towards progress, but add to no sum.
            if (tiliMukaan_)
                vientiriviTulosta();
            ajo_.eteneminen(15 + 75.0 * double(käsitelty) / double(määrä));
            // After an interruption the caller still goes on to the closing block and the totals,
            // which then cover the rows handled so far.
            if (ajo_.keskeytetty())
                break;
            rivit.moveNext();
        }
    }

    // The order matters. The old block is closed first, and the accounts in between are listed
    // while edellinenTili_ still names the previous account. That listing fetches accounts of its
    // own, so the new one is fetched after it; otherwise the heading and opening balance would be
    // read from the wrong record.
    void tiliVaihda(const QString& tilinro)
    {
        tiliSulje();
        VsPrinterTilaaSivulla(8);
        Taulukkolaji = 0;
        saldollisetTilit(tilinro);
        edellinenTili_ = tilinro;
        ajo_.tiliHae(tilinro, taulut_.tilit);
        tiliMukaan_ = OtetaankoTiliMukaan(jätäPois_, tilipaikka()) != 0;
        // No block is opened for a left-out account, so the next tiliSulje has nothing to do and
        // the account is not counted.
        if (!tiliMukaan_)
            return;
        tiliotsikko(tilinro);
        vientejä_ = 0;
        const Currency alku = RahaArvo(KenttäLue(tilipaikka(), QStringLiteral("Alkusaldo_") + pääte_));
        // The stored balance goes whole to one side by its sign, and earlier entries are then
        // added side by side. An opening of 100 with earlier entries of 50 and -20 gives debit
        // 150, credit -20 and a balance of 130.
        alkusaldo_ = alku > Currency() ? Alkusaldo{alku, {}} : Alkusaldo{{}, alku};
        QString aiempiPvm;
        if (yksiVäli_ && !aiemmat_.isEmpty()) {
            const Aiemmat& aiemmat = aiemmatViennit(tilinro);
            alkusaldo_.debet += aiemmat.debet;
            alkusaldo_.kredit += aiemmat.kredit;
            if (aiemmat.viimeisin.isValid())
                aiempiPvm = PvmNäytölle(aiemmat.viimeisin);
        }
        // With a running balance the headings are printed here together with the opening row;
        // otherwise they wait for the account's first entry.
        ensimmäinen_ = !kumuloitu_;
        if (kumuloitu_) {
            QStringList avaus;
            if (valinnat_.tositelajit)
                avaus << kentät_.teksti(k_.laji);
            // The date is that of the latest entry before the period, and the debit and credit
            // cells stay empty so that the balance falls in its own column.
            avaus << QString() << aiempiPvm << QStringLiteral("Alkusaldo:") << QString() << QString() << raha(alkusaldo_.summa());
            vientirivit_.tulosta(QList<QStringList>{otsikkosolut_, avaus});
        }
        alkuDebet_ += alkusaldo_.debet;
        alkuKredit_ += alkusaldo_.kredit;
        ++tilejä_;
        // The running balance starts from the opening balance, also when it is not printed,
        // because the closing balance is taken from it.
        saldo_ = alkusaldo_.summa();
        lohkoAuki_ = true;
    }

    // An account's current-year entries dated before the period: the debits, the credits and the
    // latest date of those two.
    struct Aiemmat {
        Currency debet, kredit;
        QDate viimeisin;
    };

    // The entries before the period are read for all the accounts at once, at the first account:
    // one pass over them instead of two sums for every account.
    const Aiemmat& aiemmatViennit(const QString& tilinro)
    {
        // A flag is used because an empty table is a valid result too; testing the table would
        // repeat the query for each account.
        if (!aiemmatLuettu_) {
            aiemmatLuettu_ = true;
            const QString summa = QStringLiteral("Vienti_") + pääte_;
            std::unique_ptr<jet::Recordset> viennit =
                KirjanRivitAvaa(taulut_.taulunimet(QStringLiteral("Select Tilinro,Pvm,") + summa
                                                   + QStringLiteral(" from vienti where Viennin_tyyppi=0 and ") + summa
                                                   + QStringLiteral("<>0 ") + aiemmat_),
                                false);
            const int tiliSarake = Raporttiajo::sarakeNro(*viennit, QStringLiteral("Tilinro"));
            const int pvmSarake = Raporttiajo::sarakeNro(*viennit, QStringLiteral("Pvm"));
            const int summaSarake = Raporttiajo::sarakeNro(*viennit, summa);
            for (; !viennit->eof(); viennit->moveNext()) {
                // The first entry of an account creates its record with zero sums.
                Aiemmat& tilin = aiemmatTileittäin_[KenttäArvo(Raporttiajo::sarake(*viennit, tiliSarake)).toString()];
                const Currency määrä = RahaArvo(Raporttiajo::sarake(*viennit, summaSarake));
                (määrä > Currency() ? tilin.debet : tilin.kredit) += määrä;
                const QVariant pvm = Raporttiajo::sarake(*viennit, pvmSarake);
                // An entry without a date counts in the sums but leaves the latest date alone.
                if (pvm.isValid() && !pvm.isNull() && (tilin.viimeisin.isNull() || pvm.toDate() > tilin.viimeisin))
                    tilin.viimeisin = pvm.toDate();
            }
        }
        // An account without earlier entries gets this shared zero record. Returning references is
        // sound because the table is not changed once it has been read.
        static const Aiemmat eiVientejä;
        const auto löydetty = aiemmatTileittäin_.constFind(tilinro);
        return löydetty == aiemmatTileittäin_.constEnd() ? eiVientejä : *löydetty;
    }

    // Takes the name from the current account record, so tiliHae must have been called for the
    // same account just before.
    void tiliotsikko(const QString& tilinro)
    {
        ajo_.tulosta(Siirtosarake() + QStringLiteral("|6300;"),
                     QStringList{tilinro + u' ' + KenttäLue(tilipaikka(), QStringLiteral("Tilin_nimi")).toString()}, true);
    }

    // Fills one line in the column order of muodotLaadi and adds the amount to three places: the
    // account's sums, the grand totals and the running balance.
    void vientiriviTulosta()
    {
        QStringList& solut = vientirivit_.uusiRivi();
        if (valinnat_.tositelajit)
            solut << kentät_.teksti(k_.laji);
        solut << TositenumeroTekstinä(kentät_.luku(k_.numero), valinnat_.numeronDesimaalit)
              << pvmSolu_.teksti(kentät_.arvo(k_.pvm), PvmNäytölle) << selitys();
        const Currency summa = kentät_.raha(k_.summa);
        // Puts the amount in the debit or the credit cell and adds it to that side's account sum.
        SummaSoluihin(solut, summa, tiliDebet_, tiliKredit_);
        (summa >= Currency() ? debet_ : kredit_) += summa;
        saldo_ += summa;
        if (kumuloitu_)
            solut << raha(saldo_);
        solut << alvSolu_.teksti(kentät_.luku(k_.alv), AlvSolu);
        if (valinnat_.kustannuspaikat)
            solut << kentät_.teksti(k_.kustannuspaikka);
        if (valinnat_.laskentakohteet)
            solut << kentät_.teksti(k_.laskentakohde);
        if (valinnat_.määrät) {
            // A quantity of zero is left blank.
            const double määrä = kentät_.luku(k_.määrä);
            solut << (määrä == 0 ? QString() : LukuTekstinä(määrä));
        }
        if (M_ == 3)
            solut << (kentät_.luku(k_.tyyppi) == 1 ? QStringLiteral("S") : QString());
        // The account's first entry carries the column heading in the layout without a running
        // balance.
        vientirivit_.tulostaRivi(ensimmäinen_ ? &otsikkosolut_ : nullptr);
        ensimmäinen_ = false;
        ++vientejä_;
    }

    // The accounts that have a balance but no entries, after the previous account and before the
    // given one (to the end of the chart without one). Only for a single date range.
    void saldollisetTilit(const std::optional<QString>& seuraava)
    {
        // The earlier entries decide which accounts have a balance, so there is nothing to list
        // without their condition.
        if (!myösSaldolliset_ || !yksiVäli_ || aiemmat_.isEmpty())
            return;
        // XX stands for the currency ending and is replaced once the text is complete. The sums of
        // earlier debits and credits are computed for each account inside the query.
        QString sql = QStringLiteral("select tilit.tilinro,alkusaldo_XX as Alkusaldo,"
                                     "(Select sum(Vienti_XX) as VientiMkDebet from vienti where Viennin_tyyppi=0 and "
                                     "Vienti_XX>0 and Tilit.tilinro=vienti.tilinro ")
                      + aiemmat_
                      + QStringLiteral(")  as VientisummaDebet,(Select sum(Vienti_XX) as VientiMkKredit from vienti where "
                                       "Viennin_tyyppi=0 and Vienti_XX<0 and Tilit.tilinro=vienti.tilinro ")
                      + aiemmat_ + QStringLiteral(")  as VientisummaKredit from tilit where tyyppi=-1 and tilit.tilinro>")
                      + SqlTekstiliteraali(edellinenTili_);
        // Both limits are exclusive, since the accounts at either end are in the ledger's own rows
        // and are handled there.
        if (seuraava)
            sql += QStringLiteral(" and Tilit.tilinro<") + SqlTekstiliteraali(*seuraava);
        sql += QStringLiteral(" order by tilinrolajittelu");
        std::unique_ptr<jet::Recordset> tilit = ajo_.apukysely(taulut_.taulunimet(KorvaaKaikki(sql, QStringLiteral("XX"), pääte_)));
        for (; !tilit->eof(); tilit->moveNext()) {
            const Currency a = RahaArvo(Raporttiajo::sarake(*tilit, QStringLiteral("Alkusaldo")));
            const Currency d = RahaArvo(Raporttiajo::sarake(*tilit, QStringLiteral("VientisummaDebet")));
            const Currency k = RahaArvo(Raporttiajo::sarake(*tilit, QStringLiteral("VientisummaKredit")));
            // One amount that is not zero is enough. Earlier entries of 100 and -100 cancel out,
            // yet the account is listed with a balance of 0.
            if (a == Currency() && d == Currency() && k == Currency())
                continue;
            // An opening of -50 with earlier entries of 20 and -10 gives debit 20, credit -60 and
            // a balance of -40. The opening totals below receive the same amounts.
            const Alkusaldo saldo{(a > Currency() ? a : Currency()) + d, (a > Currency() ? Currency() : a) + k};
            const QString tilinro = KenttäArvo(Raporttiajo::sarake(*tilit, QStringLiteral("tilinro"))).toString();
            ajo_.tiliHae(tilinro, taulut_.tilit);
            tiliotsikko(tilinro);
            (a < Currency() ? alkuKredit_ : alkuDebet_) += a;
            alkuDebet_ += d;
            alkuKredit_ += k;
            // With no entries in the period the opening balance is also the closing one. The
            // account is left out of tilejä_, so the count in the totals does not include it.
            loppusaldoon(saldo.summa());
            if (kumuloitu_) {
                QStringList solut;
                if (valinnat_.tositelajit)
                    solut << QString();
                // The cells follow the entry columns up to the balance: number, date, text, debit,
                // credit, balance.
                solut << QString() << QString() << QStringLiteral("Saldo (ei vientejä):") << saldo.solut() << raha(saldo.summa());
                vientirivit_.tulosta(QList<QStringList>{solut, {QStringLiteral(" ")}});
            } else {
                ajo_.tulosta(yhteenvetomuoto_,
                             QStringList{QString(), QStringLiteral("Saldo (ei vientejä) ") + raha(saldo.summa())} + saldo.solut());
            }
            VsPrinterTilaaSivulla(8);
            Taulukkolaji = 0;
        }
    }

    // The closing block of the open account: its entry count and sums, and for a single range
    // outside the running-balance layout its opening and closing balance.
    void tiliSulje()
    {
        // Does nothing without an open block, which makes the call harmless before the first
        // account, after a left-out one and at the end.
        if (!lohkoAuki_)
            return;
        ajo_.tulosta(yhteenvetomuoto_, QStringList{QString(), QString(), Viiva, Viiva}, true);
        QList<QStringList> rivit{{QString(),
                                  QStringLiteral("Viennit") + Lukumäärä(vientejä_) + QStringLiteral(" kpl, yhteensä ")
                                      + raha(tiliDebet_ + tiliKredit_),
                                  raha(tiliDebet_), raha(tiliKredit_)}};
        if (yksiVäli_ && !kumuloitu_) {
            rivit.append(QStringList{QString(), QStringLiteral("Alkusaldo ") + raha(alkusaldo_.summa())} + alkusaldo_.solut());
            // The closing balance is shown on one side: zero and above as debit, below zero as
            // credit.
            rivit.append({QString(), QStringLiteral("Loppusaldo"), saldo_ >= Currency() ? raha(saldo_) : QString(),
                          saldo_ < Currency() ? raha(saldo_) : QString()});
        }
        rivit.append({QStringLiteral(" ")});
        ajo_.tulosta(yhteenvetomuoto_, rivit, true);
        loppusaldoon(saldo_);
        // These two sums are cleared here, while the entry count, opening and running balance are
        // set anew when the next block opens.
        tiliDebet_ = tiliKredit_ = Currency();
        lohkoAuki_ = false;
    }

    // An account's closing balance goes to the debit or the credit side of the closing totals.
    void loppusaldoon(Currency saldo) { (saldo >= Currency() ? loppuDebet_ : loppuKredit_) += saldo; }

    // The count is that of the query's rows, those of left-out accounts and unread ones included.
    void loppusummat(qint64 määrä)
    {
        VsPrinterTable(QStringLiteral("; | ;"));
        const auto rivi = [this](const QStringList& solut) { ajo_.tulosta(summamuoto_, solut, true); };
        // The fourth column gets a rule in the running-balance layout alone.
        rivi({QString(), Viiva, Viiva, kumuloitu_ ? Viiva : QString()});
        rivi({QStringLiteral("Yhteensä ") + Lukumäärä(tilejä_) + QStringLiteral(" tiliä,") + Lukumäärä(määrä)
              + QStringLiteral(" vientiä")});
        // The net column is filled for a single date range and left blank otherwise, as is the
        // line of opening balances.
        const auto summa = [this](Currency s) { return yksiVäli_ ? raha(s) : QString(); };
        if (yksiVäli_)
            rivi({QStringLiteral("Alkusaldot"), raha(alkuDebet_), raha(alkuKredit_), raha(alkuDebet_ + alkuKredit_)});
        rivi({QStringLiteral("Viennit"), raha(debet_), raha(kredit_), summa(debet_ + kredit_)});
        rivi({QStringLiteral("Loppusaldot"), raha(loppuDebet_), raha(loppuKredit_), summa(loppuDebet_ + loppuKredit_)});
    }

    Raporttiajo& ajo_;
    const Kirjavalinnat valinnat_;
    QString otsikko_;
    // A closed year's copies when the selection names one; the accounts are read from its Tilit.
    EdellisenVuodenTaulut taulut_;
    // A negative number means that no closed year's accounts are in use, and the current chart is
    // read instead.
    int16_t tilipaikka() const { return taulut_.tilit < 0 ? TilitNro : taulut_.tilit; }
    QString pääte_;
    int16_t jätäPois_ = 0;
    bool kumuloitu_ = false, myösSaldolliset_ = false, yksiVäli_ = false;
    int M_ = 1;
    QString aiemmat_;
    // Set at the first read and kept for the rest of the print.
    bool aiemmatLuettu_ = false;
    QHash<QString, Aiemmat> aiemmatTileittäin_;
    QString vientimuoto_, yhteenvetomuoto_, summamuoto_;
    Rivimuoto vientirivit_;
    ToistuvaSolu<QVariant> pvmSolu_;
    ToistuvaSolu<double> alvSolu_;
    QStringList otsikkosolut_;
    Rivisarakkeet kentät_;
    // Positions of the fields within kentät_; -1 means that the field was not selected and must
    // not be read.
    struct {
        int laji = -1, numero = -1, pvm = -1, summa = -1, vientiselitys = -1, vientiselitysRtf = -1, alv = -1;
        int kustannuspaikka = -1, laskentakohde = -1, määrä = -1, tyyppi = -1, tositeselitys = -1, tositeselitysRtf = -1;
    } k_;

    // Last account met in the rows, left-out ones included; it is the lower limit of the next
    // balance-only listing.
    QString edellinenTili_;
    bool tiliMukaan_ = false, lohkoAuki_ = false, ensimmäinen_ = false;
    Alkusaldo alkusaldo_;
    // Balance and sums of the open account.
    Currency saldo_, tiliDebet_, tiliKredit_;
    qint64 vientejä_ = 0;

    // Totals of the whole print by side: opening balances, entries of the period and closing
    // balances.
    Currency alkuDebet_, alkuKredit_, debet_, kredit_, loppuDebet_, loppuKredit_;
    qint64 tilejä_ = 0;
};

}  // namespace

void PääkirjaTulosta(QString& pyyntö)
{
    QString otsikko = ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("Otsikko"));
    if (otsikko.isEmpty())
        otsikko = QStringLiteral("Pääkirja");
    // The addition is made before the description below is built, so the progress text shows it as
    // well.
    if (LukuAlusta(ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("MitkäViennit"))) == 2)
        otsikko += QStringLiteral(" (Seuraavan tilikauden viennit)");
    const Raportinkuvaus kuvaus{QStringLiteral("Tulostetaan ") + otsikko, QStringLiteral("pääkirjan tulostuksessa"),
                                QStringLiteral("Virhe pääkirjan tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [&otsikko](Raporttiajo& ajo) { Pääkirja(ajo, otsikko).tulosta(); }, 10, true);
}

}  // namespace zelvo
