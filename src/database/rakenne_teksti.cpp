// The schema text of the company database, table by table in the order of the table numbers.

#include "database/rakenne.h"

#include <QStringList>

namespace zelvo {

namespace {

// The items of one code table: its code field as the primary index, its name and texts.
QString koodiTaulu(const QString& taulu, int koodinPituus, const QString& nimikenttä, bool selitys)
{
    return taulu + QStringLiteral("=/") + taulu + QStringLiteral(",TXT,") + QString::number(koodinPituus)
        + QStringLiteral(",IDX,PRIM/") + nimikenttä + QStringLiteral(",TXT,50/") + nimikenttä
        + QStringLiteral("_rtf,MEMO") + (selitys ? QStringLiteral("/Selitystekstiä,MEMO") : QString())
        + QStringLiteral("/Parametrit,MEMO/Yksilöinti,LONG,AUTOINC,IDX,UNIQUE");
}

}  // namespace

QString TietokantarakenneTeksti()
{
    const QStringList rivit{
        QStringLiteral(
            "Parametrit=/ParIndeksi,INT,IDX,PRIM/Yrityksen_nimi,TXT,50/Katuosoite,TXT,30/Pnro,TXT,30"
            "/Ly_tunnus,TXT,20/Puhelinnro,TXT,20/Fax,TXT,20/Yhteyshlö,TXT,40/Yhteyshlön_puh,TXT,20"
            "/Kauppareknro,TXT,10/Sähköpostiosoite,TXT,100/www_sivu,TXT,100/Selitystekstiä,MEMO"
            "/Tilikauden_alkupvm,DATE/Tilikauden_loppupvm,DATE/Viimeinen_tositenro,DOUBLE"
            "/Suurin_tositenro,DOUBLE/Viimeinen_kirjauspvm,DATE/Suurin_pvm,DATE/Tilinron_pituus,INT"
            "/Tositenron_max_des_arvo,INT/Alv_määritykset,MEMO/Kustannuspaikat_käytössä,BOOLEAN"
            "/Tositelajit_käytössä,BOOLEAN/Laskentakohteet_käytössä,BOOLEAN/Projektit_käytössä,BOOLEAN"
            "/Saldoreskontra_käytössä,BOOLEAN/Määräkäsittely_käytössä,BOOLEAN"
            "/Tositteiden_täsmäytysmerkintä_käytössä,BOOLEAN/Vientien_tarkastusmerkki_käytössä,BOOLEAN"
            "/Varoitustekstit_käytössä,BOOLEAN/Tilille_useita_alv_prosentteja,BOOLEAN"
            "/ParPäivRuudutAutom,BOOLEAN/ParTulrajausArvot,BOOLEAN/ParFormFontSizemuutos,BYTE"
            "/NäytäVinkkiteksti,BOOLEAN/Versionro,TXT,4/Salasana,TXT,10/ParSelausruudut,MEMO"
            "/ParametriMemo,MEMO/Parametrit,MEMO/SelailuihinRyhmänimet,BOOLEAN/Käsittelyvaluutta,BYTE"
            "/Selaus_päiv_vain_käs_kenttään,BOOLEAN/Euro_käytössä,BOOLEAN/Mk_käytössä,BOOLEAN"
            "/Vakioteksti1,TXT,60/Vakioteksti2,TXT,60/Vakioteksti3,TXT,60"),
        QStringLiteral(
            "Tilit=/Tilinro,TXT,6,IDX/Tilin_nimi,TXT,100/Alkusaldo_mk,CURRENCY/Vuosisaldo_mk,CURRENCY"
            "/Edellinen_vuosi_alkusaldo_mk,CURRENCY/Edellinen_vuosi_mk,CURRENCY/Alkusaldo_euro,CURRENCY"
            "/Vuosisaldo_euro,CURRENCY/Edellinen_vuosi_alkusaldo_euro,CURRENCY/Edellinen_vuosi_euro,CURRENCY"
            "/Tyyppi,INT,Valinnat=Tili;Katenimitys;Otsikkotaso1;Otsikkotaso2;Otsikkotaso3/Alv_koodi,INT"
            "/Alv_prosentit,TXT,20/Alv_autom_vastatilit,TXT,20/Apu_hakukoodi,TXT,6/Laskennallinen_tili,INT"
            "/Tase_erittely,INT,Valinnat=Ei;Saldo;Saldo ja viennit;Alkusaldo ja viennit"
            "/Saldoreskontratili,INT,Valinnat=Ei;Osto;Myynti/Vientiselitys_kysytään,BOOLEAN"
            "/Kustannuspaikka_kysytään,BOOLEAN/Laskentakohde_kysytään,BOOLEAN/Määrä_kysytään,BOOLEAN"
            "/Projekti_kysytään,BOOLEAN/Täsmäytys_kysytään,BOOLEAN/Tarkastettava_kysytään,BOOLEAN"
            "/Tuloslaskelmakohta,LONG/Tunnusluvun_laskentamääritys,TXT,4/Luokitus,TXT,10"
            "/Raporttikoodi1,TXT,6/Raporttikoodi2,TXT,6/Raporttikoodi3,TXT,6/Raporttikoodi4,TXT,6"
            "/Tilin_nimi_rtf,MEMO/Automaattiviennit,MEMO/Huomautusteksti,MEMO/Tilinrolajittelu,SINGLE"
            // Not unique: 1910 and 19100 share the default sort key; the number orders such accounts.
            "/INDEKSI,Tilinrolajittelu,Tilinrolajittelu;Tilinro"
            "/Selitystekstiä,MEMO/Parametrit,MEMO/Yksilöinti,LONG,AUTOINC,IDX,UNIQUE"),
        QStringLiteral(
            "Tosite=/Tositelaji,TXT,4,IDX/Tositenumero,DOUBLE,IDX/Pvm,DATE/Tositeselitys,TXT,100"
            "/Tositeselitys_rtf,MEMO/Tositekuva,MEMO/Yksilöinti,LONG,AUTOINC,IDX,PRIM"),
        QStringLiteral(
            "Vienti=/Tositelaji,TXT,4,IDX/Tositenumero,DOUBLE,IDX/Pvm,DATE/Tilinro,TXT,6"
            "/Vienti_mk,CURRENCY/Vienti_euro,CURRENCY/Vientiselitys,TXT,100/Kustannuspaikka,TXT,4"
            "/Laskentakohde,TXT,6/Projekti,TXT,4/Työkohde,TXT,6/Työlaji,TXT,4/Määrä,DOUBLE"
            "/Vientiselitys_rtf,MEMO/Parametrit,MEMO/Saldoreskontra_asnro,TXT,4"
            "/Saldoreskontratos_yksilöinti,LONG/Saldoreskontratyyppi,INT"
            "/Saldoreskontratila,INT,Valinnat=Ei;Avoin tapahtuma;Loppuun suoritettu"
            "/Saldoreskontra_suoritettu_mk,CURRENCY/Saldoreskontra_suoritettu_euro,CURRENCY"
            "/Täsmäytetty,BOOLEAN/Tarkastettava,BOOLEAN/Kirjausvaluutta,INT/Alv_koodi,INT"
            "/Alv_prosentti,SINGLE/Alv_käsitelty,INT/Tositteen_yksilöinti,LONG/ViiteTaulu,TXT,40"
            "/ViiteYksilöinti,LONG/Tallentaja,TXT,20/Viennin_tyyppi,INT/Yksilöinti,LONG,AUTOINC,IDX,UNIQUE"),
        koodiTaulu(QStringLiteral("Tositelaji"), 4, QStringLiteral("Tositelajin_nimi"), false),
        koodiTaulu(QStringLiteral("Kustannuspaikka"), 4, QStringLiteral("Kustannuspaikan_nimi"), false),
        koodiTaulu(QStringLiteral("Laskentakohde"), 6, QStringLiteral("Laskentakohteen_nimi"), false),
        koodiTaulu(QStringLiteral("Projekti"), 4, QStringLiteral("Projektin_nimi"), true),
        koodiTaulu(QStringLiteral("Työkohde"), 6, QStringLiteral("Työkohteen_nimi"), true),
        koodiTaulu(QStringLiteral("Työlaji"), 4, QStringLiteral("Työlajin_nimi"), true),
        QStringLiteral(
            "Saldoreskontra=/Asnro,TXT,4,IDX,PRIM/Yritys,TXT,50/Yhteyshenkilö,TXT,50/Osoite,TXT,30"
            "/Pnro,TXT,30/Selitystekstiä,MEMO/Parametrit,MEMO/Yksilöinti,LONG,AUTOINC,IDX,UNIQUE"),
        QStringLiteral(
            "Vertailukausi=/Vertailukausi,TXT,4,IDX/Nimitys,TXT,50/Tyyppi,INT/Kausityyppi,TXT,5"
            "/Kausinimi,TXT,10/VUOSI,INT/KK,INT/PP,INT/Kustannuspaikka,TXT,4/Laskentakohde,TXT,6"
            "/Projekti,TXT,4/Työkohde,TXT,6/Työlaji,TXT,4/Parametrit,MEMO/Yksilöinti,LONG,AUTOINC,IDX,UNIQUE"),
        QStringLiteral(
            "Vertailusummat=/Vertailukausi,TXT,4,IDX/Tilinro,TXT,6/Mk_summa,CURRENCY/Euro_summa,CURRENCY"
            "/Laskentakaava,TXT,50/Määrä,DOUBLE/Selitys,MEMO/Parametrit,MEMO"
            "/Yksilöinti,LONG,AUTOINC,IDX,UNIQUE"),
    };
    return rivit.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace zelvo
