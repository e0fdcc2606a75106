// The XML file of a grid's rows and of a recordset's records.

#include "forms/kytketytkentat.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruudukot_koukut.h"
#include "forms/ruudukot_xml.h"
#include "platform/grid/DataGrid.h"
#include "ruudukot_tilit.h"

#include <QFile>

namespace zelvo::test {
namespace {

class TaulukkoXml : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        RuudukkoKehys::SetUp();
        XmlViimeTiedosto.clear();
        tiedosto = kansio.filePath(QStringLiteral("tilit.xml"));
        lomake.Load();
        grid = lomake.taulukko();
        taulukko = lomake.control(QStringLiteral("Taulukko"));
    }
    void valitse(const QString& nimi) { ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1}); }
    QByteArray luettu()
    {
        QFile f(tiedosto);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    RuudukkoLomake lomake;
    QString tiedosto;
    grid::DataGrid* grid = nullptr;
    ui::Control* taulukko = nullptr;
};

TEST_F(TaulukkoXml, GridRowsAreWrittenEscapedUnderTheTableRoot)
{
    lomake.setCaption(QStringLiteral("Taulun Tilit selaus"));
    grid->setRows({QStringLiteral("1000\tKassa & pankki\t"), QStringLiteral("2000\t<Velat>\tä")},
                  {QStringLiteral("Tilinro"), QStringLiteral("Tilin nimi"), QString()});
    valitse(tiedosto);
    TaulukkoTalletaXml(lomake, *taulukko);
    const QByteArray odotettu = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                                "<Tilit>\r\n"
                                "  <Tietue>\r\n"
                                "    <Tilinro>1000</Tilinro>\r\n"
                                "    <Tilin_nimi>Kassa &amp; pankki</Tilin_nimi>\r\n"
                                "  </Tietue>\r\n"
                                "  <Tietue>\r\n"
                                "    <Tilinro>2000</Tilinro>\r\n"
                                "    <Tilin_nimi>&lt;Velat&gt;</Tilin_nimi>\r\n"
                                "  </Tietue>\r\n"
                                "</Tilit>\r\n";
    EXPECT_EQ(luettu(), odotettu);
    EXPECT_EQ(lomake.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Tallennettu taulukon tiedot xml-tiedostoon. Tiedosto= ") + tiedosto);
    EXPECT_EQ(AutomaattiPäivitysKäynnissä, 0);
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].filter, QStringLiteral("xml-tiedostot (*.xml)|*.xml|Kaikki tiedostot (*.*)|*.*"));
}

TEST_F(TaulukkoXml, RecordsetFieldsWithEmptyValuesAndWindows1252Letters)
{
    lisää({{"1000", "Käteisvarat", QVariant()}, {"1910", "Pankki \"A\"", 12.5}});
    auto rs = tilit();
    valitse(tiedosto);
    TaulukkoTalletaXml(lomake, *rs);
    const QByteArray odotettu = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                                "<Taulukon_tiedot>\r\n"
                                "  <Tietue>\r\n"
                                "    <Tilinro>1000</Tilinro>\r\n"
                                "    <Tilin_nimi>K\xe4teisvarat</Tilin_nimi>\r\n"
                                "    <Saldo></Saldo>\r\n"
                                "    <Pvm></Pvm>\r\n"
                                "  </Tietue>\r\n"
                                "  <Tietue>\r\n"
                                "    <Tilinro>1910</Tilinro>\r\n"
                                "    <Tilin_nimi>Pankki &quot;A&quot;</Tilin_nimi>\r\n"
                                "    <Saldo>12.5</Saldo>\r\n"
                                "    <Pvm></Pvm>\r\n"
                                "  </Tietue>\r\n"
                                "</Taulukon_tiedot>\r\n";
    EXPECT_EQ(luettu(), odotettu);
}

TEST_F(TaulukkoXml, CancelWritesNothingAndALaterExportWorks)
{
    grid->setRows({}, {QStringLiteral("Tilinro")});
    ui.fileAnswers.push_back(std::nullopt);
    TaulukkoTalletaXml(lomake, *taulukko);
    EXPECT_FALSE(QFile::exists(tiedosto));
    EXPECT_EQ(AutomaattiPäivitysKäynnissä, 0);

    valitse(tiedosto);
    TaulukkoTalletaXml(lomake, *taulukko);
    EXPECT_EQ(luettu(), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Taulukon_tiedot>\r\n</Taulukon_tiedot>\r\n"));
    // The dialog offers the name chosen last.
    valitse(tiedosto);
    TaulukkoTalletaXml(lomake, *taulukko);
    EXPECT_EQ(ui.fileRequests.last().fileName, tiedosto);
}

TEST_F(TaulukkoXml, InstalledHooksKnowDataGridsAndExportThem)
{
    RuudukkoKoukutAsenna();
    EXPECT_TRUE(runkoKoukut().onkoTaulukko(*taulukko));
    EXPECT_FALSE(runkoKoukut().onkoTaulukko(*lomake.control(QStringLiteral("Huomautusteksti"))));
    grid->setRows({QStringLiteral("1")}, {QStringLiteral("A")});
    valitse(tiedosto);
    runkoKoukut().taulukkoXmlTiedostoon(lomake, *taulukko);
    EXPECT_TRUE(luettu().contains("<A>1</A>"));
}

TEST(XmlNimet, RootAndElementNames)
{
    struct Tapaus {
        const char* otsikko;
        const char* juuri;
    };
    for (const Tapaus& t : {Tapaus{"Taulun Tilit selaus", "Tilit"}, Tapaus{"TAULUN Tilit selaus", "Tilit"},
                            Tapaus{"Taulun Tilit", "Taulukon_tiedot"}, Tapaus{"Tilien selaus", "Taulukon_tiedot"}})
        EXPECT_EQ(XmlJuurinimi(QString::fromUtf8(t.otsikko)), QString::fromUtf8(t.juuri)) << t.otsikko;
    EXPECT_EQ(XmlElementtinimi(QStringLiteral("Tilin nimi")), QStringLiteral("Tilin_nimi"));
    EXPECT_EQ(XmlElementtinimi(QStringLiteral("Alv %")), QStringLiteral("Alv__"));
    EXPECT_EQ(XmlElementtinimi(QStringLiteral("1. kausi")), QStringLiteral("_1._kausi"));
    EXPECT_EQ(XmlElementtinimi(QString()), QString());
}

}  // namespace
}  // namespace zelvo::test
