// Statements of the program's SQL run against the fixture company: their rows, or Jet's error.

#include "CompanyDatabase.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

struct QueryCase {
    const char* jet;
    const char* rows;  // rows joined by ";"; or "error N"
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.jet; }

std::string kindName(const ::testing::TestParamInfo<std::tuple<CompanyKind, QueryCase>>& info)
{
    return (std::get<0>(info.param) == CompanyKind::Engine ? "Engine_" : "Plain_") + std::to_string(info.index);
}

// Every case runs on the plain SQLite file and on the engine's Database.
class Query : public ::testing::TestWithParam<std::tuple<CompanyKind, QueryCase>> {};

TEST_P(Query, GivesJetRows)
{
    const auto& [kind, c] = GetParam();
    const std::unique_ptr<CompanyDatabase> db = openCompany(kind);
    const SqlResult r = db->run(QString::fromUtf8(c.jet));
    EXPECT_EQ(outcome(r), QString::fromUtf8(c.rows)) << r.errorText.toStdString() << "\n" << r.sqlite.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Queries, Query,
    ::testing::Combine(::testing::Values(CompanyKind::PlainSqlite, CompanyKind::Engine), ::testing::Values(
        QueryCase{"select count(*) from Tilit", "6"},
        // Comparisons with ANY and ALL of a subquery (an empty one: ALL holds; a Null in it: ALL fails).
        QueryCase{"select Tilinro from Tilit where Vuosisaldo_euro > ANY (select Vuosisaldo_euro from Tilit where Tyyppi=-1 "
                   "and Tilinro <> '1910') order by Tilinro", "100;1910;1920;4000;5000"},
        QueryCase{"select Tilinro from Tilit where Vuosisaldo_euro >= ALL (select Vuosisaldo_euro from Tilit)", "1910"},
        QueryCase{"select Tilinro from Tilit where Tilinro = SOME (select Tilinro from Vienti where Vienti_euro > 1) "
                   "order by Tilinro", "1910;1920"},
        QueryCase{"select count(*) from Tilit where Vuosisaldo_euro >= ALL (select Vuosisaldo_euro from Tilit where Tyyppi=9)", "6"},
        QueryCase{"select count(*) from Tilit where Vuosisaldo_euro > ALL (select Edellinen_vuosi_euro from Tilit)", "0"},
        QueryCase{"select count(*) from Tilit where Vuosisaldo_euro > ALL (select Tilinro, Tyyppi from Tilit)", "error 3306"},
        // TOP n brings the rows tied with the n-th; DISTINCTROW gives each row of the selected tables once.
        QueryCase{"select top 2 Vuosisaldo_euro from Tilit order by Vuosisaldo_euro", "-300.05;0;0"},
        QueryCase{"select top 1 Tilinro from Tilit order by Tilinro desc", "5000"},
        // With DISTINCT the ranked rows are the distinct ones; tied rows in key order.
        QueryCase{"select distinct top 3 Vuosisaldo_euro from Tilit order by Vuosisaldo_euro", "-300.05;0;0.2"},
        QueryCase{"select distinct top 1 Tyyppi, Alkusaldo_euro from Tilit order by Tyyppi", "-1|0;-1|100"},
        // A union member's TOP takes the member's own ORDER BY (ties too); the last ORDER BY orders the union.
        QueryCase{"select top 1 Tilinro from Tilit order by Vuosisaldo_euro desc union select top 1 Tilinro from Tilit "
                  "order by Vuosisaldo_euro union select Tilinro from Tilit where Tilinro='100' order by Tilinro",
                  "100;1910;3000"},
        QueryCase{"select top 2 Vuosisaldo_euro from Tilit order by Vuosisaldo_euro union all select Vuosisaldo_euro "
                  "from Tilit where Tilinro='4000' order by 1", "-300.05;0;0;250"},
        QueryCase{"select top 1 Tilinro from Tilit order by Vuosisaldo_euro union select Tilinro from Tilit where "
                  "Tilinro='100' order by Vuosisaldo_euro", "3000;100"},
        QueryCase{"select top 1 Tilinro from Tilit union all select top 1 Tilinro from Tilit where Tilinro='100'",
                  "1910;100"},
        QueryCase{"select distinctrow Tilit.Tilinro from Tilit inner join Vienti on Tilit.Tilinro = Vienti.Tilinro "
                   "order by Tilit.Tilinro", "1910;1920;3000;4000"},
        QueryCase{"select distinctrow Tilit.Tilinro from Tilit, Vienti where Tilit.Tilinro = Vienti.Tilinro and "
                   "Vienti.Tilinro = '1910'", "1910"},
        // Period lists: DISTINCT in key order, dates through year/month/format.
        QueryCase{"Select distinct year(pvm) as [vuosi],month(pvm) as [kuukausi] from vienti where viennin_tyyppi=0",
                   "2011|1;2011|2"},
        QueryCase{"Select distinct format(Pvm,'yyyy vk ww') as [Viikko] from Tosite", "2011 vk 1;2011 vk 14;2011 vk 8"},
        QueryCase{"Select distinct format(Pvm,'yyyy \"Q\"q') as [Q] from Tosite", "2011 Q1"},
        QueryCase{"Select distinct format(Pvm,'dd.mm.yyyy') as [Päivämäärä] from Tosite", "01.01.2011;15.02.2011;31.03.2011"},
        // Like: Jet wildcards, case and Finnish letters ignored, % and _ literal.
        QueryCase{"select Tilinro from Tilit where Tilin_nimi Like '*TILI*' order by Tilinro", "1910;1920"},
        QueryCase{"select Tilinro from Tilit where Tilin_nimi like 'ÄÄNI*'", "5000"},
        QueryCase{"select Tilinro from Tilit where Tilinro like '[13]###' order by Tilinro", "1910;1920;3000"},
        QueryCase{"select Tilinro from Tilit where Tilinro like '?0?0' order by Tilinro", "3000;4000;5000"},
        QueryCase{"select Vientiselitys from Vienti where Vientiselitys like '*100%*' or Vientiselitys like '*_*'",
                   "Myynti 100%;Ostot_ale"},
        QueryCase{"select Tilinro from Tilit where Tilin_nimi not like '*i*' order by Tilinro", "100;4000"},
        // Finnish order and case-insensitive equality, also of computed texts.
        QueryCase{"select Tilin_nimi from Tilit order by Tilin_nimi",
                   "Myynti;Ostot;Pankkitili;Säästötili;Vastaavaa;ääni ja öljy"},
        QueryCase{"select Tilinro from Tilit where Tilin_nimi = 'PANKKITILI'", "1910"},
        QueryCase{"select Tilinro from Tilit where Tyyppi=-1 order by lcase(Tilin_nimi) desc", "5000;1920;1910;4000;3000"},
        QueryCase{"select Tilinro from Tilit where ucase(Tilin_nimi) = 'ääni ja öljy'", "5000"},
        // Correlated subqueries; the exact money sum.
        QueryCase{"select tilit.Tilinro,(select sum(vienti_euro) from Vienti where Vienti.Viennin_tyyppi=0 and "
                   "Vienti.Tilinro=Tilit.Tilinro) as [Viennit euro] From Tilit where Tyyppi=-1 Order by Tilinrolajittelu",
                   "1910|-0.1;1920|NULL;3000|-0.1;4000|0.2;5000|NULL"},
        QueryCase{"select sum(Vienti_euro)=0.3 from Vienti where Vienti_euro>0 and Viennin_tyyppi=0", "-1"},
        QueryCase{"Select Vienti.Tilinro,(select sum(vienti_euro) from vienti vienti2  where  vienti2.tilinro=vienti.tilinro "
                   "and vienti_euro>0 ) as Debet from vienti ,tilit where  Tilit.Tilinro=Vienti.Tilinro  group by Vienti.Tilinro,Tilin_nimi",
                   "1910|1000.8;1920|1.15;3000|NULL;4000|0.2"},
        QueryCase{"Select Tositenumero, Pvm, Yksilöinti from Vienti where Tositelaji='A' and Viennin_tyyppi=0 and "
                   "Yksilöinti=(select max(Yksilöinti) from Vienti where Tositelaji='A' and Viennin_tyyppi=0)",
                   "2|40589|4"},
        QueryCase{"select Tilinro, iif((select euro_summa from Vertailusummat where Tilit.Tilinro=Vertailusummat.Tilinro and "
                   "Vertailukausi='B2'),(select euro_summa from Vertailusummat where Tilit.Tilinro=Vertailusummat.Tilinro and "
                   "Vertailukausi='B2'),+0) as s from Tilit where Tilinro in ('1920','3000') order by Tilinro",
                   "1920|0;3000|5"},
        QueryCase{"select Tilinro, (select euro_summa from Vertailusummat where Tilit.Tilinro=Vertailusummat.Tilinro and "
                   "Vertailukausi='B1') from Tilit", "error 3354"},
        QueryCase{"Select Tilinro,(select Tositeselitys from Tosite where Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti) as "
                   "Tositeselitys from Vienti where Tilinro='4000'", "4000|Osto helmikuu"},
        // Aliases of the select list used by later items.
        QueryCase{"Select Tilinro, Vuosisaldo_euro as summa0, Edellinen_vuosi_euro as summa1, iif(Summa0<>null,Summa0,0) - "
                   "iif(Summa1<>null,Summa1,0) as summa2 from tilit where Tilinrolajittelu<=3999 and Tyyppi=-1 order by Tilinrolajittelu",
                   "1910|1000.1|500|500.1;1920|0.2|NULL|0.2;3000|-300.05|-200|-100.05"},
        // A column formula of the report selection, its nulls tested with "is null".
        QueryCase{"Select Tilinro, Vuosisaldo_euro as summa0, Edellinen_vuosi_euro as summa1,  iif(Summa0 is null,0,Summa0) +  "
                   "iif(Summa1 is null,0,Summa1)  as summa2 from tilit where Tilinrolajittelu<=3999 and Tyyppi=-1 order by Tilinrolajittelu",
                   "1910|1000.1|500|1500.1;1920|0.2|NULL|0.2;3000|-300.05|-200|-500.05"},
        QueryCase{"select count(*) from [Tilit_20101231] where [Tilit_20101231].Tilinro='1910'", "0"},
        // UNION: the inner ORDER BY dropped, the final one by the first member's names or hidden columns.
        QueryCase{"Select vienti_euro,Vienti.Tilinro,Vienti.Pvm,vienti.yksilöinti as VientiYksilöinti from vienti where "
                   "Vienti.Tilinro='1910' and Viennin_tyyppi=0 order by vienti.yksilöinti UNION  select sum(vienti_euro),"
                   "Vienti.Tilinro,max(vienti.pvm),0 from vienti where Vienti.Tilinro='1910' group by tilinro order by "
                   "vienti.tilinro,VientiYksilöinti",
                   "1000.6|1910|40633|0;0.1|1910|40544|1;-0.2|1910|40589|4"},
        QueryCase{"Select Tilinro from Vienti where Tilinro='3000' union Select Tilinro from Vienti where Tilinro='4000' "
                   "order by Yksilöinti desc", "4000;3000"},
        QueryCase{"select Tilinro from Tilit where Tilinro='1910' union select Tilinro from Tilit_20101231", "1910"},
        // Joins, EXISTS, IN.
        QueryCase{"Select Vienti.Kustannuspaikka, Kustannuspaikan_nimi, Vienti.Tilinro from (Tilit inner join Vienti on "
                   "Tilit.Tilinro=Vienti.Tilinro) inner join Kustannuspaikka on Vienti.Kustannuspaikka=Kustannuspaikka.Kustannuspaikka "
                   "order by Vienti.Kustannuspaikka, Vienti.Tilinro",
                   "10|Myynti|1910;10|Myynti|3000;20|Hallinto|4000"},
        QueryCase{"Select Tilinro, (select count(*) from Vienti where Vienti.Tilinro=Tilit.Tilinro) as Vientilkm from Tilit "
                   "where exists (select * from Vienti where Vienti.Tilinro=Tilit.Tilinro) order by Tilinrolajittelu",
                   "1910|3;1920|1;3000|1;4000|1"},
        QueryCase{"select distinct tosite.tositelaji,tosite.tositenumero,Viennin_tyyppi from tosite,vienti where Viennin_tyyppi=0 "
                   "and tosite.yksilöinti=vienti.tositteen_yksilöinti and tosite.tositenumero in (select tosite.tositenumero from "
                   "tosite Aputosite,vienti Apuvienti where tosite.tositenumero=Aputosite.tositenumero and Apuvienti.Viennin_tyyppi=0 "
                   "and Aputosite.yksilöinti=Apuvienti.tositteen_yksilöinti and tosite.tositelaji=Aputosite.tositelaji and "
                   "tosite.yksilöinti<>Aputosite.yksilöinti)", ""},
        QueryCase{"select Yksilöinti from Vienti where Saldoreskontratyyppi in (3,4) or Tilinro in ('4000') order by Yksilöinti", "3"},
        QueryCase{"Select Tilinro, Tilin_nimi from Tilit where Tilinro='1910'", "1910|Pankkitili"},
        // & and + joining texts; InStr with a start; a function as the condition.
        QueryCase{"select Vienti.Tilinro & ' ' & Tilin_nimi as Tili from Vienti, Tilit where Tilit.Tilinro=Vienti.Tilinro and "
                   "Vienti.Yksilöinti=3", "4000 Ostot"},
        QueryCase{"select Tositenumero & ' ' & Tositeselitys from Tosite where Yksilöinti=1", "1 Myynti tammikuu"},
        QueryCase{"select Vienti.Yksilöinti from Vienti inner join Tilit on Tilit.Tilinro=Vienti.Tilinro where "
                   "(Tilit.Alv_prosentit<>'' and InStr(',' & Tilit.Alv_prosentit & ',', ',' & CStr(Vienti.Alv_prosentti) & ',')>0) "
                   "order by Vienti.Yksilöinti", "2;3"},
        QueryCase{"Select Tilit.Tilinro, Vienti_euro as YksiSumma from tilit,VIENTI where Laskennallinen_tili=0 and  ( ','+"
                   "Tilit.Verolomakekoodi+',' like '*,390,*' or ','+Tilit.Verolomakekoodi+',' like '*,301,*')  and Viennin_tyyppi=0 "
                   "and VIENTI.Tilinro=Tilit.Tilinro  and (Format(VIENTI.pvm,'yyyyQ')='20111') order by Vienti.Yksilöinti",
                   "1910|0.1;1910|-0.2"},
        QueryCase{"Select sum(Vuosisaldo_Euro) from Tilit Where instr(1,','+Tilit.Tunnuslukumääritys+',' , ',3,')>0 or "
                   "instr(1,','+Tilit.Verolomakekoodi+',' , ',390,')>0", "0.2"},
        QueryCase{"Select sum(vuosisaldo_euro) as Summa from tilit where ',' & Verolomakekoodi & ',' Like '*,390,*'", "0.2"},
        QueryCase{"Select Tositenumero,Vientiselitys from vienti where instr(1,Vientiselitys,chr(124))", "1|Kassa|myynti"},
        QueryCase{"UPDATE Vienti set Kustannuspaikka='' where instr(1,Kustannuspaikka,chr$(0))", ""},
        // Money arithmetic stays exact.
        QueryCase{"Select Yksilöinti from vienti Where (vienti_euro * 100 <> Int(vienti_euro * 100 + 0.5)) or "
                   "Vienti_euro + Vienti_euro * 2 <> Vienti_euro * 3", ""},
        QueryCase{"select Vuosisaldo_euro - Alkusaldo_euro, Vuosisaldo_euro * 3 from Tilit where Tilinro='1910'", "900.1|3000.3"},
        // Grouping by formatted dates; division as Jet does it.
        QueryCase{"select format(pvm,'yyyy/mm'),sum(vienti_Euro) From Vienti,Tilit where viennin_tyyppi=0 and "
                   "Vienti.Tilinro=Tilit.Tilinro and tilinrolajittelu>2999 and (tilinrolajittelu<=3499 or 3=0) group by format(pvm,'yyyy/mm')",
                   "2011/01|-0.1"},
        QueryCase{"Select Toiminto, int(sum(Aika_sek)/sum(Tositelkm)) as Sek_per_tos from Aikaseuranta where Toiminto=2 group by Toiminto",
                   "2|45"},
        QueryCase{"Select format(Alkuaika,'yyyy/mm/dd') as Pvm,int(sum(Aika_sek)/sum(Tositelkm)) as Sek_per_tos from Aikaseuranta "
                   "where Toiminto=2 group by Toiminto,format(Alkuaika,'yyyy/mm/dd')", "error 11"},
        QueryCase{"Select count(*) from Aikaseuranta where Toiminto=2 and (Format(DateValue(Aikaseuranta.Luontipvm),'yyyymm')='201102')", "2"},
        // A period picked by its formatted date: times on its first and last day count, the days beside
        // it and empty dates do not; digits that name no period select nothing.
        QueryCase{"Select Toimintanimi from Aikaseuranta where (Format(Alkuaika,'yyyymm')='201102') order by Yksilöinti",
                   "Kirjaus;Kirjaus;Haku"},
        QueryCase{"Select count(*) from Aikaseuranta where '201101'=Format(Aikaseuranta.Alkuaika,'YYYYMM')", "0"},
        QueryCase{"Select Tositenro from Tiliöinnit where Format(Siirretty_kirjanpitoon,'yyyymm')='201103'", "2"},
        QueryCase{"Select Tositenro from Tiliöinnit where Format(Pvm,'yyyymm')='201103' and Format(Pvm,'yyyy')='2011' "
                   "and Format(Pvm,'yyyyq')='20111' order by Tositenro", "1;2;3"},
        QueryCase{"Select count(*) from Vienti where Format(Pvm,'yyyymm')='201104' or Format(Pvm,'yyyy')='2010' "
                   "or Format(Pvm,'yyyyq')='20112'", "0"},
        QueryCase{"Select count(*) from Vienti where Format(Pvm,'yyyymm')='201113' or Format(Pvm,'yyyymm')='2011-3'", "0"},
        QueryCase{"select Tilinro, Alkusaldo_euro+val(format(100*(select sum(vienti.vienti_euro) from vienti where  Viennin_tyyppi = 0  "
                   "and vienti.tilinro=tilit.tilinro  and (Vienti.pvm<=DateValue('31.3.2011'))),'########0.00'))/100 from Tilit "
                   "where Tilinro='1910'", "1910|99.9"},
        // Dates compared through DateValue in each of the program's forms.
        QueryCase{"select count(*) from Tosite where Pvm>=DateValue('1.1.2011') and Pvm<=DateValue('31.3.2011')", "3"},
        QueryCase{"select count(*) from Tosite where Pvm>=DateValue ('01/02/11') and Pvm<=DateValue('31/12/2011')", "2"},
        QueryCase{"select count(*) from Tosite where Pvm>=01/01/2011 and Pvm<=31/12/2011", "0"},
        QueryCase{"select count(*) from Tosite where Pvm>='01/02/2011' and Pvm<='31/12/2011'", "2"},
        QueryCase{"select count(*) from Tosite where Pvm>='huomenna'", "error 3464"},
        QueryCase{"select Tilinro from Tilit where Val(Tilinro)>=1900 and Val(Tilinro)<=1999 order by Tilinro", "1910;1920"},
        // Null tests written as comparisons.
        QueryCase{"Select min(Pvm) as MinPvm, max(Tositenro) as MaxTositenro From Tiliöinnit where Tyyppi=1 and "
                   "Siirretty_kirjanpitoon=null", "40603|1"},
        QueryCase{"Select count(*) From Tiliöinnit where Siirretty_kirjanpitoon<>null", "1"},
        QueryCase{"Select min(pvm) as MinPvm,max(pvm) as MaxPvm ,min(Tositelaji) as MinTositelaji,max(Määrä) as MaxMäärä from "
                   "vienti where viennin_tyyppi=0 or viennin_tyyppi=1", "40544|40633|A|NULL"},
        QueryCase{"Select Tilinro,Sum(Vienti_euro) as Vientimk,Alv_prosentti from vienti where  viennin_tyyppi=0  and alv_koodi=20 "
                   "and alv_prosentti<>0 group by tilinro,Alv_prosentti", "4000|0.2|24"},
        QueryCase{"Select Vienti.Tositelaji,vienti.vienti_euro,vienti.vienti_euro from Tosite,vienti where  viennin_tyyppi=0  and "
                  "tosite.yksilöinti=vienti.Tositteen_yksilöinti and Vienti.Yksilöinti=1", "A|0.1|0.1"},
        QueryCase{"Select Tilinrolajittelu,Tilinro,Tyyppi from tilit Where TilinroLajittelu > 10000 OR Tilinrolajittelu<0 or "
                  "(Tilinrolajittelu<999 and mid(tilinro,4,1)='_') Order by Tilinrolajittelu", ""},
        QueryCase{"select Tilinro, Tilin_nimi\r\nfrom Tilit\r\nwhere Tyyppi=-1\r\norder by Tilinro", 
                  "1910|Pankkitili;1920|Säästötili;3000|Myynti;4000|Ostot;5000|ääni ja öljy"},
        QueryCase{"select Tilinro from (select Tilinro, Vuosisaldo_euro as Saldo from Tilit where Tyyppi=-1) as T where Saldo>1",
                  "1910;4000"},
        QueryCase{"select top 1 Tilinro from Tilit order by Vuosisaldo_euro desc", "1910"},
        QueryCase{"Select [Tilin_nimi], [Tilinro] as [Nro] from Tilit where Tilinro='1910'", "Pankkitili|1910"},
        QueryCase{"TRANSFORM Sum(Vienti_euro) SELECT Tilinro FROM Vienti WHERE Viennin_tyyppi=0 GROUP BY Tilinro PIVOT Format(Pvm,'mm')",
                   "1910|0.1|-0.2;3000|-0.1|NULL;4000|NULL|0.2"},
        // Errors with Jet's numbers.
        QueryCase{"Select Tilinro From Vienti order by Tilinro having Sum(Vienti_euro)>=500", "error 3138"},
        QueryCase{"Select Tilinro, from tilit", "error 3075"},
        QueryCase{"Select * From  where Tilinro='1'", "error 3131"},
        QueryCase{"select Tilinro from Tilit where  and (Tyyppi=1)", "error 3075"},
        QueryCase{"select Foo from Tilit", "error 3061"},
        QueryCase{"select * from Puuttuva", "error 3078"},
        QueryCase{"select Foo(1) from Tilit", "error 3085"},
        QueryCase{"select yksilöinti from Tosite, Vienti where Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti", "error 3079"},
        QueryCase{"Select [Tilinro] as [Nro], [Tilin_nimi] as [nro] from Tilit", "error 3102"},
        QueryCase{"Drop table Tilit_20091231", "error 3376"},
        QueryCase{"select Tilinro as x, x+1 as y, y as x2 from Tilit where x=0", "error 3061"},
        QueryCase{"select a as a from Tilit", "error 3103"},
        QueryCase{"select * into Tilit_20101231 from tilit", "error 3010"},
        QueryCase{"garbage", "error 3129"})),
    kindName);

// Actions change the rows that later queries read.
struct ActionCase {
    const char* action;
    const char* check;
    const char* rows;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.action; }

class Actions : public ::testing::TestWithParam<std::tuple<CompanyKind, ActionCase>> {};

TEST_P(Actions, ChangeTheRows)
{
    const auto& [kind, c] = GetParam();
    const std::unique_ptr<CompanyDatabase> db = openCompany(kind);
    const SqlResult action = db->run(QString::fromUtf8(c.action));
    ASSERT_EQ(action.error, 0) << action.errorText.toStdString() << "\n" << action.sqlite.toStdString();
    EXPECT_EQ(outcome(db->run(QString::fromUtf8(c.check))), QString::fromUtf8(c.rows));
}

std::string actionName(const ::testing::TestParamInfo<std::tuple<CompanyKind, ActionCase>>& info)
{
    return (std::get<0>(info.param) == CompanyKind::Engine ? "Engine_" : "Plain_") + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Actions,
    ::testing::Combine(::testing::Values(CompanyKind::PlainSqlite, CompanyKind::Engine), ::testing::Values(
        ActionCase{"select * into KopioTilit from Tilit", "select count(*), sum(Vuosisaldo_euro) from kopiotilit", "6|950.25"},
        ActionCase{"select * into Vienti_20111231 from vienti where viennin_tyyppi<>1",
                   "select Tilinro from VIENTI_20111231 where Tilin_nimi is null", "error 3061"},
        ActionCase{"select Tilinro, Tilin_nimi as Nimi, Vuosisaldo_euro*2 into Apu from Tilit where Tilinro='1910'",
                   "select Tilinro, Nimi, Expr1000 from Apu", "1910|Pankkitili|2000.2"},
        ActionCase{"Delete * from Tosite where tosite.yksilöinti NOT in (select vienti.tositteen_yksilöinti from vienti where "
                   "tosite.yksilöinti=vienti.tositteen_yksilöinti and vienti.viennin_tyyppi=1)",
                   "select Yksilöinti from Tosite", "3"},
        ActionCase{"delete from Aikaseuranta where Toiminto=1", "select count(*) from Aikaseuranta", "2"},
        ActionCase{"UPDATE Vienti set Vanha_tilinro=Tilinro, Tilinro='1911' where Tilinro='1910' and Viennin_tyyppi=0",
                   "select Tilinro, Vanha_tilinro from Vienti where Vanha_tilinro is not null order by Yksilöinti", "1911|1910;1911|1910"},
        ActionCase{"update Tilit set Alv_koodi=20 where Tilinro like '30*'", "select Alv_koodi from Tilit where Tilinro='3000'", "20"},
        ActionCase{"UPDATE Vienti set Alv_käsitelty=NULL where Alv_koodi=10", "select count(*) from Vienti where Alv_käsitelty is null", "6"},
        ActionCase{"Update vienti set Tositenumero=-Tositenumero where Tositenumero>0 and saldoreskontratila=1 and viennin_tyyppi<>1",
                   "select min(Tositenumero) from Vienti", "-1"},
        ActionCase{"update Tilit inner join Vienti on Tilit.Tilinro=Vienti.Tilinro set Tilit.Apu_hakukoodi=Vienti.Kustannuspaikka "
                   "where Vienti.Alv_koodi=20", "select Tilinro, Apu_hakukoodi from Tilit where Apu_hakukoodi<>''", "4000|20"},
        ActionCase{"delete Vienti.* from Vienti inner join Tilit on Tilit.Tilinro=Vienti.Tilinro where Tilit.Alv_koodi=10",
                   "select count(*) from Vienti", "5"},
        ActionCase{"insert into Vertailusummat (Vertailukausi, Tilinro, Euro_summa) values ('B3','1910', 1.25)",
                   "select Euro_summa from Vertailusummat where vertailukausi='b3'", "1.25"},
        ActionCase{"insert into Kustannuspaikka select Tilinro as Kustannuspaikka, Tilin_nimi as Kustannuspaikan_nimi from Tilit "
                   "where Tilinro='1910'", "select Kustannuspaikan_nimi from Kustannuspaikka where Kustannuspaikka='1910'",
                   "Pankkitili"},
        ActionCase{"Drop table Tilit_20101231", "select * from Tilit_20101231", "error 3078"})),
    actionName);

}  // namespace

}  // namespace zelvo::test
