/*
 * Builds the table that ties the controls of the parameters dialog to their places in storage. A
 * row points either to a field of the Parametrit record or to a section and key in its memo, and
 * the two helpers Kenttä and Avain each fill one of these and leave the other empty. Rivit lists
 * the rows, and ParametriRivit builds the list once and hands out the same read-only copy after
 * that. The order of the rows is part of the data, because the dialog is filled in that order.
 */
#include "parameters/parametritaulu.h"

namespace zelvo {

namespace {

using M = ParametriMuoto;
using K = ParametriKopio;

// The index beside this name is the control's place in its array, not the row's place in the
// table: index 34 stands between 2 and 3. One row can also cover several controls: index 14 is the
// first of the six fields of ViimeisetTilit, and 15 to 19 have no rows of their own. Check that an
// index is free in this sense before giving it to a new row.
const QString S = QStringLiteral("Syöttökenttä");
// Index 18 is the first of the two boxes whose sum makes one PvmJaKlo value, so 19 has no row.
const QString V = QStringLiteral("ValintaCheck");
// These boxes are all on tab 0. They do not share one stored form: some are Boolean fields, others
// memo flags as "1", " 1" or "-1", so the form must be looked up row by row.
const QString P = QStringLiteral("ParamCheck");

// Makes a row for a value with its own field in the Parametrit record. The section and key stay
// empty, and the copy keeps its defaults, so such a row never touches a process-wide value. Field
// names contain letters such as "ö" in "Yhteyshlö", so the literals must reach fromUtf8 as UTF-8
// bytes or the name would not match the field.
ParametriRivi Kenttä(const QString& kontrolli, int indeksi, int välilehti, const char* kenttä, M muoto)
{
    // The values go to the members of ParametriRivi by position. Several neighbours are QString,
    // so members that change places in the struct would still compile here and store the values
    // under wrong names.
    return {kontrolli, indeksi, välilehti, QString::fromUtf8(kenttä), {}, {}, muoto};
}

// Makes a row for a value kept in the memo under a section and key. A copy other than K::Ei names
// a process-wide value that the save sets along with the key. With kopiosta true the control is
// also filled from that value and not from the memo, so it makes sense only together with a copy.
// For example, ParamCheck 8 is saved as " 1" or " 0", sets its copy and is shown from it, while
// ParamCheck 6 sets a copy but is shown from the memo.
ParametriRivi Avain(const QString& kontrolli, int indeksi, int välilehti, const char* osio, const char* avain, M muoto,
                    K kopio = K::Ei, bool kopiosta = false)
{
    // The empty third text is the field name, and that emptiness is what marks the row as a memo
    // key.
    return {kontrolli, indeksi, välilehti, {}, QString::fromUtf8(osio), QString::fromUtf8(avain), muoto, kopio, kopiosta};
}

// The rows are not sorted by tab or by index: ValintaCheck 14 of tab 5 stands among the rows of
// tab 3, and AlvMääritysGrid of tab 2 comes after those of tab 4. Tidying the list would change
// the order in which the controls are filled. The memo section does not follow the tab either, as
// "Tulostus" has keys on tabs 5 and 8.
std::vector<ParametriRivi> Rivit()
{
    // The field and key texts are the names under which values are already stored, so a corrected
    // spelling would no longer find them. The form matters as much: the fiscal year's dates in
    // Tilikauden_alkupvm and Tilikauden_loppupvm are date fields, while the next and the previous
    // year's dates are memo keys kept as trimmed text.
    return {
        Kenttä(S, 0, 1, "Yrityksen_nimi", M::Teksti),
        Kenttä(S, 1, 1, "Katuosoite", M::Teksti),
        Kenttä(S, 2, 1, "Pnro", M::Teksti),
        Avain(S, 34, 1, "YrityksenTiedot", "Kuntanumero", M::Teksti),
        Kenttä(S, 3, 1, "Puhelinnro", M::Teksti),
        Kenttä(S, 4, 1, "Fax", M::Teksti),
        Kenttä(S, 5, 1, "Yhteyshlö", M::Teksti),
        Kenttä(S, 6, 1, "Yhteyshlön_puh", M::Teksti),
        Kenttä(S, 7, 1, "Tilikauden_alkupvm", M::Pvm),
        Kenttä(S, 8, 1, "Tilikauden_loppupvm", M::Pvm),
        Kenttä(S, 9, 1, "Ly_tunnus", M::Teksti),
        Kenttä(S, 30, 1, "Kauppareknro", M::Teksti),
        Kenttä(S, 10, 1, "Selitystekstiä", M::Teksti),
        Kenttä(P, 0, 0, "ParPäivRuudutAutom", M::Totuus),
        Kenttä(P, 1, 0, "ParTulrajausArvot", M::Totuus),
        Kenttä(QStringLiteral("ParResizeMuutaFontSizeNappi"), 0, 0, "ParFormFontSizemuutos", M::Vaihtoehto),
        Kenttä(P, 2, 0, "NäytäVinkkiteksti", M::Totuus),
        Kenttä(P, 5, 0, "Selaus_päiv_vain_käs_kenttään", M::Totuus),
        Avain(P, 6, 0, "Parametrit", "Tekstimuotoilut_käytössä", M::Lippu, K::Tekstimuotoilut),
        Avain(P, 8, 0, "Näppäimistö", "EiNäppäinstatuksenTarkastusta", M::LippuEtumerkillä,
              K::EiNäppäinstatuksenTarkastusta, true),
        Avain(P, 10, 0, "Näppäimistö", "ForminOtsikkoonYrityksenNimi", M::LippuEtumerkillä,
              K::ForminOtsikkoonYrityksenNimi, true),
        Avain(P, 3, 0, "Opaste", "OhjeNäytäOhjerivi", M::LippuMiinus, K::OhjeNäytäOhjerivi),
        Avain(P, 4, 0, "Opaste", "OhjeNäytäRtfOhje", M::LippuMiinus, K::OhjeNäytäRtfOhje),
        Kenttä(V, 9, 2, "Tilille_useita_alv_prosentteja", M::Totuus),
        Avain(V, 11, 2, "Alv", "Näytetään_kirjausruudussa", M::Lippu),
        Avain(S, 21, 2, "Alv", "Alv_siirtovelkatili", M::Teksti),
        Avain(S, 53, 2, "Alv", "Alv_saaminen_käsitellään_automaattisesti_tilillä", M::Teksti),
        Avain(S, 22, 2, "Alv", "Alv_pyöristystili", M::Teksti),
        Avain(S, 25, 2, "Alv", "Alv_automaattikirjauksen_tositelaji", M::Teksti),
        Avain(S, 37, 2, "Alv", "TyviAineistonTiedosto", M::Trimmattu),
        Avain(V, 15, 2, "Alv", "Alv_nettomyyntien_kirjauksessa_syötetään_netto_osa", M::LippuEtumerkillä),
        Avain(V, 16, 2, "Alv", "Alv_netto_ostojen_kirjauksessa_syötetään_netto_osa", M::LippuEtumerkillä),
        Avain(V, 17, 2, "Alv", "Alv_automaattikirjaus_ei_käytössä_syöttöruudussa", M::LippuEtumerkillä),
        Avain(V, 20, 2, "Tilien_ylläpito", "Näytä_tilin_saldo", M::LippuEtumerkillä),
        Avain(V, 21, 2, "Tilien_ylläpito", "Tilin_saldo_voidaan_muuttaa", M::LippuEtumerkillä),
        Kenttä(V, 12, 2, "Varoitustekstit_käytössä", M::Totuus),
        Avain(S, 40, 2, "Parametrit", "Varmuuskopiointi", M::Teksti),
        Avain(S, 41, 2, "Parametrit", "VarmuuskopioinninPalautus", M::Teksti),
        Kenttä(QStringLiteral("TilinronPituusNappi"), 0, 3, "Tilinron_pituus", M::TilinronPituus),
        Kenttä(QStringLiteral("TilikartanTyyppiOption"), 0, 3, "Perustilikartta", M::Vaihtoehto),
        Kenttä(S, 13, 3, "Tositenron_max_des_arvo", M::Kokonaisluku),
        Kenttä(V, 4, 3, "Tositelajit_käytössä", M::Totuus),
        Kenttä(V, 2, 3, "Kustannuspaikat_käytössä", M::Totuus),
        Kenttä(V, 3, 3, "Laskentakohteet_käytössä", M::Totuus),
        Kenttä(V, 5, 3, "Projektit_käytössä", M::Totuus),
        Kenttä(V, 6, 3, "Saldoreskontra_käytössä", M::Totuus),
        Kenttä(V, 7, 3, "Tositteiden_täsmäytysmerkintä_käytössä", M::Totuus),
        Kenttä(V, 8, 3, "Vientien_tarkastusmerkki_käytössä", M::Totuus),
        Kenttä(V, 10, 3, "Määräkäsittely_käytössä", M::Totuus),
        Kenttä(V, 13, 3, "Laskennalliset_tilit_käytössä", M::Totuus),
        Avain(V, 14, 5, "Tulostus", "YrityksenNimi", M::Lippu, K::TulostusYrityksenNimi, true),
        Kenttä(V, 0, 3, "Mk_käytössä", M::Totuus),
        Kenttä(V, 1, 3, "Euro_käytössä", M::Totuus),
        Kenttä(QStringLiteral("Oletusvaluutta"), 0, 3, "Käsittelyvaluutta", M::Valuutta),
        Kenttä(S, 12, 4, "Viimeinen_tositenro", M::Luku),
        Kenttä(S, 11, 4, "Suurin_tositenro", M::Luku),
        Avain(S, 26, 4, "KpSiirto", "Ostoreskontrahakemisto", M::Teksti),
        Avain(S, 36, 4, "KpSiirto", "Laskutushakemisto", M::Teksti),
        Kenttä(S, 27, 4, "Suurin_pvm", M::Pvm),
        Avain(V, 22, 4, "Kirjaukset", "SeuraavanTilikaudenKirjauksetSallittu", M::LippuEtumerkillä),
        Avain(S, 31, 4, "Kirjaukset", "SeuraavanTilikaudenAlkupvm", M::Trimmattu),
        Avain(S, 32, 4, "Kirjaukset", "SeuraavanTilikaudenLoppupvm", M::Trimmattu),
        Kenttä(QStringLiteral("AlvMääritysGrid"), 0, 2, "Alv_määritykset", M::AlvMääritykset),
        Avain(S, 14, 5, "Parametrit", "ViimeinenTilit", M::ViimeisetTilit),
        Avain(S, 20, 5, "Parametrit", "VoitonPaikkaTaseessa", M::Trimmattu),
        Avain(S, 28, 5, "Parametrit", "EdVuodenVoittovaratTili", M::Trimmattu),
        Kenttä(S, 23, 5, "Verolomakkeen_lisätietoa", M::Teksti),
        Avain(S, 35, 5, "Tyvi", "Tiedoston_nimi", M::Teksti),
        Avain(QStringLiteral("VerolomakeOmapääomatyyppi"), 0, 5, "Verolomakkeet", "Omapääomatyyppi", M::Omapääomatyyppi),
        Kenttä(S, 24, 3, "Ed_Vuoden_Tietojen_taulu", M::Teksti),
        Avain(S, 42, 3, "EdellinenVuosi", "EdellisenTilikaudenAlkupvm", M::Trimmattu),
        Avain(S, 43, 3, "EdellinenVuosi", "EdellisenTilikaudenLoppupvm", M::Trimmattu),
        Avain(V, 18, 5, "Tulostus", "TulostuksiinKuluvaPäiväJaKlo", M::PvmJaKlo, K::TulostuksiinKuluvaPäiväJaKlo),
        Avain(V, 23, 5, "Tulostus", "TaseenVastaavaaJaVastattavaaEriSivuille", M::Lippu),
        Avain(V, 25, 5, "Tulostus", "TulrajauksetNumeroitaJosNumeroita", M::Lippu),
        Avain(V, 24, 6, "Kielet", "ToinenKieliKäytössä", M::Lippu, K::ToinenKieliKäytössä, true),
        Avain(S, 29, 6, "Kielet", "ToisenKielenNimitys", M::Trimmattu, K::ToisenKielenNimitys, true),
        Kenttä(S, 33, 6, "Kielenkäännös", M::Teksti),
        Avain(S, 38, 7, "Tasekirja", "Kansilehti", M::Trimmattu),
        Avain(S, 39, 7, "Tasekirja", "Hallituksen_toimintakertomus", M::Trimmattu),
        Avain(QStringLiteral("ValintalistaCombo"), 0, 7, "Tasekirja", "Tuloslaskelman_määritystiedosto", M::Määritystiedosto),
        Avain(QStringLiteral("ValintalistaCombo"), 1, 7, "Tasekirja", "Taseen_vastaavan_määritystiedosto", M::Määritystiedosto),
        Avain(QStringLiteral("ValintalistaCombo"), 2, 7, "Tasekirja", "Taseen_vastattavan_määritystiedosto", M::Määritystiedosto),
        Avain(S, 44, 7, "Tasekirja", "Tilinpäätöksen_liitetiedot", M::Trimmattu),
        Avain(V, 26, 7, "Tasekirja", "Tulostetaan_taseErittelyt", M::LippuEtumerkillä),
        Avain(S, 45, 7, "Tasekirja", "Tilinpäätöksen_allekirjoitusmääritys", M::Trimmattu),
        Avain(S, 46, 7, "Tasekirja", "Hallituksen_allekirjoituspaikka_pvm", M::Trimmattu),
        Avain(S, 47, 7, "Tasekirja", "Toimitusjohtaja_HallituksenJäsenet", M::Trimmattu),
        Avain(S, 48, 7, "Tasekirja", "Tilintarkastajien_tilinpäätösmerkintä", M::Trimmattu),
        Avain(S, 50, 7, "Tasekirja", "Tilintarkastajien_allekirjoituspaikka_pvm", M::Trimmattu),
        Avain(S, 49, 7, "Tasekirja", "Tilintarkastajat", M::Trimmattu),
        Avain(S, 51, 7, "Tasekirja", "Luettelo_kirjanpitokirjoista", M::Trimmattu),
        Avain(S, 52, 7, "Tasekirja", "Tilintarkastuskertomus", M::Trimmattu),
        Avain(V, 29, 8, "Tulostus", "AlvIlmoituksenTulostusPoisKäytöstä", M::Lippu),
        Avain(S, 54, 8, "Kausiveroilmoitus", "EnnakonpidätyksenAlaisetPalkat", M::Trimmattu),
        Avain(S, 55, 8, "Kausiveroilmoitus", "ToimitettuEnnakonpidätys", M::Trimmattu),
        Avain(S, 56, 8, "Kausiveroilmoitus", "EnnakonpidätyksestäVähennettäväMatalapalkkatuki", M::Trimmattu),
        Avain(S, 57, 8, "Kausiveroilmoitus", "MaksettavaEnnakonpidätys", M::Trimmattu),
        Avain(S, 58, 8, "Kausiveroilmoitus", "LähdeveronAlaisetPalkatJaMuutSuoritukset", M::Trimmattu),
        Avain(S, 59, 8, "Kausiveroilmoitus", "LähdeveroPalkoistaYms", M::Trimmattu),
        Avain(S, 60, 8, "Kausiveroilmoitus", "LähdeverostaVähennettäväMatalapalkkatuki", M::Trimmattu),
        Avain(S, 61, 8, "Kausiveroilmoitus", "MaksettavaLähdevero", M::Trimmattu),
        Avain(S, 62, 8, "Kausiveroilmoitus", "SosiaaliturvamaksunAlaisetPalkat", M::Trimmattu),
        // The key's spelling is the stored one that the tax return reads.
        Avain(S, 63, 8, "Kausiveroilmoitus", "MaksettavaTyönanatajanSosiaaliturvamaksu", M::Trimmattu),
        Avain(S, 64, 8, "Kausiveroilmoitus", "Allekirjoittaja", M::Trimmattu),
        Avain(S, 65, 8, "Kausiveroilmoitus", "AllekirjoittajanPuh", M::Trimmattu),
        Avain(V, 28, 8, "Kausiveroilmoitus", "TulostaPankkisiirto", M::Lippu),
        Avain(S, 66, 8, "Kausiveroilmoitus", "MaksuPankkitili", M::Trimmattu),
        Avain(S, 67, 8, "Kausiveroilmoitus", "PankkisiirronMaksunSaajanNimi", M::Trimmattu),
        Avain(S, 68, 8, "Kausiveroilmoitus", "PankkisiirronMaksunSaajanPankkitili", M::Trimmattu),
        Avain(S, 69, 8, "Kausiveroilmoitus", "PankkisiirronViitenro", M::Trimmattu),
    };
}

}  // namespace

// The reference stays valid for the rest of the run, so callers may keep it. The call must not
// come from another unit's static initialiser, since the control names used in the rows may not be
// set up by then.
const std::vector<ParametriRivi>& ParametriRivit()
{
    // Built at the first call and not again, so the table cannot follow later changes in the
    // company or the settings.
    static const std::vector<ParametriRivi> rivit = Rivit();
    return rivit;
}

}  // namespace zelvo
