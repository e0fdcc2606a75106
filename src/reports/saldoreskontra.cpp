// The balance-ledger print by period: per account and party the opening balance at the period
// start, the period's invoices and payments, and the party's totals; a grand total at the end.

#include "core/raha.h"
#include "reports/raportit.h"
#include "reports/raporttikehys.h"
#include "reports/raporttirutiinit.h"
#include "reports/saldoreskontraryhmat.h"

#include "session/sovellustoiminto.h"
#include "core/paivamaarat.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

// The five sums of a party group, and of the whole print.
struct Kausisummat {
    Currency alkusaldo, laskut, suoritukset, kausi, loppusaldo;
    Kausisummat& operator+=(const Kausisummat& s)
    {
        alkusaldo += s.alkusaldo;
        laskut += s.laskut;
        suoritukset += s.suoritukset;
        kausi += s.kausi;
        loppusaldo += s.loppusaldo;
        return *this;
    }
};

// The period start: what follows the first "Vienti.Pvm>=" outside quotes and brackets, up to the
// next blank outside them; empty when there is none.
QString kaudenAlku(const QString& tulEhto)
{
    QString loput = tulEhto;
    QString löytyi;
    PalautaAlkuosaSulkeidenUlkopuolelta(loput, QString(), QStringLiteral("Vienti.Pvm>="));
    if (loput.isEmpty())
        return QString();
    return PalautaAlkuosaSulkeidenUlkopuolelta(loput, QStringLiteral(" "), QString()).trimmed();
}

// What an entry adds to its party's balance. An invoice carried over from a closed year keeps
// the sum paid on it while the year-end removed that year's payments: the part of the kept sum
// that no payment entry of the books holds any more reduces the invoice.
QString saldoonVaikutus(const QString& pääte)
{
    return QStringLiteral("vienti_") + pääte
           + QStringLiteral("+iif(Vienti.Tositenumero<0 and Vienti.Saldoreskontratyyppi in (1,2),nz(Vienti.Saldoreskontra_suoritettu_")
           + pääte + QStringLiteral(",0)-nz((select sum(Suoritus.vienti_") + pääte
           + QStringLiteral(") from vienti as Suoritus where Suoritus.Saldoreskontratos_yksilöinti=Vienti.Yksilöinti"
                            " and Suoritus.Saldoreskontratyyppi in (3,4)),0),0)");
}

// The entries of the selection, and with a period start one opening row per account and party:
// the sum of their entries before the start under the conditions ahead of the first date
// condition, carried-over invoices net of what was paid on them in their closed years. The
// combined rows are ordered once at the end (a member of a UNION has no order of its own), the
// opening rows first in their account and party. The printed fields of an entry
// and of its voucher come with its row, so that no row needs a seek of its own.
QString saldoreskontraKysely(const QString& pääte, const QString& kentät, const QString& tulEhto, const QString& järjestys)
{
    const QString ehto = SaldoreskontraEhtoteksti(tulEhto);
    const QString alku = kaudenAlku(tulEhto);
    const auto tositteesta = [](const QString& kenttä, const QString& nimi) {
        return QStringLiteral(",(select Tosite.") + kenttä
               + QStringLiteral(" from Tosite where Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti) as ") + nimi;
    };
    QString sql = QStringLiteral("Select vienti_") + pääte + u',' + kentät
                  + QStringLiteral(",Tositteen_yksilöinti as TositeYksilöinti,vienti.yksilöinti as VientiYksilöinti")
                  + QStringLiteral(",Saldoreskontratos_yksilöinti")
                  + QStringLiteral(",Vienti.Saldoreskontratyyppi as Reskontralaji,Vienti.Pvm as Vientipvm")
                  + QStringLiteral(",Vienti.Tositelaji as Vientilaji,Vienti.Tositenumero as Vientinumero")
                  + QStringLiteral(",Vienti.Vientiselitys as Vientiteksti,Vienti.Vientiselitys_rtf as VientiRtf")
                  + tositteesta(QStringLiteral("Yksilöinti"), QStringLiteral("TositeOn"))
                  + tositteesta(QStringLiteral("Tositeselitys"), QStringLiteral("Tositeteksti"))
                  + tositteesta(QStringLiteral("Tositeselitys_rtf"), QStringLiteral("TositeRtf"))
                  + QStringLiteral("  from vienti ") + ehto + QStringLiteral(" Saldoreskontratyyppi in (1,2,3,4) ");
    if (alku.isEmpty())
        return sql + järjestys + QStringLiteral(",vienti.yksilöinti");
    QString ehdonAlku = ehto;
    const QString pää = PalautaAlkuosaSulkeidenUlkopuolelta(ehdonAlku, QString(), QStringLiteral("Vienti.Pvm")).trimmed();
    return sql + QStringLiteral(" UNION  select sum(") + saldoonVaikutus(pääte) + QStringLiteral("),")
           + KorvaaKaikki(kentät, QStringLiteral("vienti.pvm"), QStringLiteral("max(vienti.pvm)"))
           + QStringLiteral(",-1,0,0,0,0,'',0,'','',0,'','' from vienti ") + pää
           + QStringLiteral(" Saldoreskontratyyppi in (1,2,3,4)") + QStringLiteral(" and Vienti.pvm<") + alku
           + QStringLiteral(" group by tilinro,saldoreskontra_asnro")
           + QStringLiteral(" order by vienti.tilinro,vienti.saldoreskontra_asnro,Saldoreskontratos_yksilöinti,VientiYksilöinti");
}

// The columns of the query that the rows are printed from, by their numbers.
struct Saldoreskontrasarakkeet {
    explicit Saldoreskontrasarakkeet(jet::Recordset& rivit, const QString& pääte)
    {
        const auto nro = [&rivit](const QString& nimi) { return Raporttiajo::sarakeNro(rivit, nimi); };
        summa = nro(QStringLiteral("vienti_") + pääte);
        tilinro = nro(QStringLiteral("Tilinro"));
        asnro = nro(QStringLiteral("Saldoreskontra_asnro"));
        pvm = nro(QStringLiteral("Pvm"));
        laji = nro(QStringLiteral("Reskontralaji"));
        vientipvm = nro(QStringLiteral("Vientipvm"));
        tositelaji = nro(QStringLiteral("Vientilaji"));
        tositenumero = nro(QStringLiteral("Vientinumero"));
        vientiteksti = nro(QStringLiteral("Vientiteksti"));
        vientiRtf = nro(QStringLiteral("VientiRtf"));
        tositeOn = nro(QStringLiteral("TositeOn"));
        tositeteksti = nro(QStringLiteral("Tositeteksti"));
        tositeRtf = nro(QStringLiteral("TositeRtf"));
    }
    int summa, tilinro, asnro, pvm, laji, vientipvm, tositelaji, tositenumero, vientiteksti, vientiRtf, tositeOn, tositeteksti,
        tositeRtf;
};

QString tekstinä(jet::Recordset& rivit, int sarake) { return KenttäArvo(Raporttiajo::sarake(rivit, sarake)).toString(); }

// The printed description of an entry row: a voucher of its own unless the entry was carried over
// from an earlier year; a voucher that is missing stops the run.
QString selitysRivistä(const Raporttiajo& ajo, jet::Recordset& rivit, const Saldoreskontrasarakkeet& s)
{
    QString tositeteksti, tositeRtf;
    if (ArvoLukuna(Raporttiajo::sarake(rivit, s.tositenumero)) >= 0) {
        if (Raporttiajo::sarake(rivit, s.tositeOn).isNull())
            ajo.pysäytä(QStringLiteral("Tositetta ei löydy ") + ajo.kuvaus().missä);
        tositeteksti = tekstinä(rivit, s.tositeteksti);
        tositeRtf = tekstinä(rivit, s.tositeRtf);
    }
    return SelityksetYhdistä(tositeteksti, tositeRtf, tekstinä(rivit, s.vientiteksti), tekstinä(rivit, s.vientiRtf));
}

}  // namespace

void SaldoreskontraTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Saldoreskontran tulostus"), QStringLiteral("saldoreskontran tulostuksessa"),
                                QStringLiteral("Virhe saldoreskontran tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) {
        const QString pääte = Raporttiajo::valuutanPääte();
        const bool lajit = ParametriPäällä(QStringLiteral("Tositelajit_käytössä"));
        std::unique_ptr<jet::Recordset> rivit = ajo.kysely(saldoreskontraKysely(
            pääte, ajo.toiminto(QStringLiteral("TulKentät")), ajo.toiminto(QStringLiteral("TulEhto")),
            ajo.toiminto(QStringLiteral("TulJärjestys"))));
        ajo.eteneminen(12);
        if (rivit->eof()) {
            VIESTI(QStringLiteral("Ei tulostettavia saldoreskontratietoja"));
            return;
        }
        const qint64 määrä = Raporttiajo::rivimäärä(*rivit);
        ajo.eteneminen(15);

        const QString p = u' ' + pääte;
        const QString muoto = ajo.muoto(QStringLiteral("|1500") + (lajit ? QStringLiteral("|800") : QString())
                                        + QStringLiteral("|>1200|>1700|>1700|>1700|>1700|>1700|4000;"));
        ajo.sarakeotsikko(muoto,
                          QStringLiteral("|Pvm") + (lajit ? QStringLiteral("|TL") : QString()) + QStringLiteral("|Tosite|Alkusaldo")
                              + p + QStringLiteral("|Uudet laskut") + p + QStringLiteral("|Suoritukset") + p
                              + QStringLiteral("|Kausi yht") + p + QStringLiteral("|Loppusaldo") + p + QStringLiteral("|Selitys;"),
                          true);
        // The date cell, the voucher-type cell where voucher types are in use, the number cell.
        auto alkusolut = [lajit](const QString& pvm, const QString& laji, const QString& numero) {
            return lajit ? QStringList{pvm, laji, numero} : QStringList{pvm, numero};
        };
        // The summing cells of a total row: the first cell, then new invoices to the closing balance.
        auto summarivi = [&](const QString& ensimmäinen, const QString& alkusaldo, const Kausisummat& summat) {
            ajo.tulosta(muoto,
                        alkusolut(ensimmäinen, QString(), QString())
                            << alkusaldo << RahaSolu(summat.laskut) << RahaSolu(summat.suoritukset) << RahaSolu(summat.kausi)
                            << RahaSolu(summat.loppusaldo),
                        true);
        };

        Kausisummat ryhmä, kaikki;
        bool alkusaldoNäytetty = false;
        Saldoreskontraryhmät ryhmät(
            ajo,
            [&] {
                summarivi(QString(), QString(), ryhmä);
                kaikki += ryhmä;
                ryhmä = {};
            },
            [&] { alkusaldoNäytetty = false; }, true);

        const Saldoreskontrasarakkeet sarakkeet(*rivit, pääte);
        const SaldoreskontralinkitLukija linkkisarakkeet(*rivit);
        for (qint64 tulostettu = 1; !rivit->eof(); ++tulostettu) {
            const Saldoreskontralinkit linkit = linkkisarakkeet.lue();
            const bool alkusaldorivi = linkit.tosite == -1;
            const QString selitys = alkusaldorivi ? QString() : selitysRivistä(ajo, *rivit, sarakkeet);
            ryhmät.vaihda(tekstinä(*rivit, sarakkeet.tilinro), tekstinä(*rivit, sarakkeet.asnro));
            const Currency summa = RahaArvo(Raporttiajo::sarake(*rivit, sarakkeet.summa));
            QStringList solut;
            if (alkusaldorivi) {
                ryhmä.alkusaldo = summa;
                ryhmä.loppusaldo = summa;
                alkusaldoNäytetty = true;
                solut = alkusolut(PvmNäytölle(Raporttiajo::sarake(*rivit, sarakkeet.pvm)), QString(), QString())
                        << RahaSolu(summa) << QString() << QString() << QString() << QString() << QStringLiteral("Alkusaldo");
            } else {
                const double tyyppi = ArvoLukuna(Raporttiajo::sarake(*rivit, sarakkeet.laji));
                const bool lasku = tyyppi == 1 || tyyppi == 2;
                solut = alkusolut(PvmNäytölle(Raporttiajo::sarake(*rivit, sarakkeet.vientipvm)), tekstinä(*rivit, sarakkeet.tositelaji),
                                  TositenumeroSolu(ArvoLukuna(Raporttiajo::sarake(*rivit, sarakkeet.tositenumero))));
                solut << (alkusaldoNäytetty ? QString() : RahaSolu(ryhmä.alkusaldo));
                alkusaldoNäytetty = true;
                (lasku ? ryhmä.laskut : ryhmä.suoritukset) += summa;
                ryhmä.kausi += summa;
                ryhmä.loppusaldo += summa;
                solut << (lasku ? RahaSolu(summa) : QString()) << (lasku ? QString() : RahaSolu(summa)) << QString() << QString()
                      << selitys;
            }
            ajo.tulosta(muoto, solut);
            ajo.eteneminen(15 + 75.0 * double(tulostettu) / double(määrä));
            if (ajo.keskeytetty())
                break;
            rivit->moveNext();
        }
        ajo.eteneminen(91);
        ajo.eteneminen(92);
        ryhmät.päätä();
        SaldoreskontraväliTulosta();
        SaldoreskontraväliTulosta();
        summarivi(QStringLiteral("Yhteensä"), RahaSolu(kaikki.alkusaldo), kaikki);
        ajo.eteneminen(95);
    });
}

}  // namespace zelvo
