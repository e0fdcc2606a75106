// Vouchers in XML on the generated company of a million entries. The import of 10,000 vouchers of
// three entries (reading the file's text, checking every voucher, saving each in its own
// transaction) beside saving the same vouchers through the voucher save directly; and the export
// of 100,000 entries beside reading the same entries' fields in one query. Both sides of each
// ratio run in the same program on the same file, with the commit's disk sync off for both.

#include "bench_timing.h"
#include "company_generator.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/QtUiServices.h"
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"
#include "vouchers/tositexml.h"
#include "vouchers/xmltuonti.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

using namespace zelvo;

constexpr int Vouchers = 10000;
constexpr int ExportedEntries = 100000;

// A message box would wait for a user: its text goes to the error output instead.
class PrintedMessages : public ui::QtUiServices {
public:
    ui::MessageResult showMessage(const ui::MessageRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", request.text.toUtf8().constData());
        return ui::MessageResult::Yes;
    }
};

// Voucher i: two debits and the credit that balances them.
QByteArray voucherXml(int i)
{
    const int a = 100 + i % 50;
    const int b = 20 + i % 7;
    const auto entry = [](const QString& account, const QByteArray& euro) {
        return "    <Viennin_tiedot>\r\n        <Tilinro>" + account.toLatin1() + "</Tilinro>\r\n        <Vienti_euro>" + euro
               + "</Vienti_euro>\r\n        <Vientiselitys>Vienti &amp; selitys</Vientiselitys>\r\n    </Viennin_tiedot>\r\n";
    };
    return "  <Tosite>\r\n    <Tositteen_tiedot>\r\n        <Tositelaji>M</Tositelaji>\r\n        <Tositenumero>"
           + QByteArray::number(200000 + i) + "</Tositenumero>\r\n        <Pvm>15.3.2011</Pvm>\r\n    </Tositteen_tiedot>\r\n"
           + entry(bench::accountNumber(3), QByteArray::number(a)) + entry(bench::accountNumber(4), QByteArray::number(b) + ".5")
           + entry(bench::accountNumber(5), "-" + QByteArray::number(a + b) + ".5") + "  </Tosite>\r\n";
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintedMessages services;
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openAsProgram(*company))
        return 1;
    Tietokanta->execute(QStringLiteral("PRAGMA synchronous=OFF"));

    QByteArray file = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Tositetiedot>\r\n";
    for (int i = 0; i < Vouchers; ++i)
        file += voucherXml(i);
    file += "</Tositetiedot>\r\n";
    const QList<XmlTosite> vouchers = TositetiedotLue(TositetiedotTekstiksi(file));
    if (vouchers.size() != Vouchers) {
        std::fprintf(stderr, "read %d vouchers\n", int(vouchers.size()));
        return 1;
    }

    // The baseline: the same vouchers, already in the state's form, through the voucher save.
    Tallennusyhteys noWindow;
    noWindow.uusiTosite = [](Tositetila& t) { TyhjennäVientirivitaulukko(t); };
    QElapsedTimer timer;
    timer.start();
    int saved = 0;
    for (const XmlTosite& voucher : vouchers) {
        Tositetila state;
        state.tositelaji = voucher.tositelaji;
        state.tositenumero = QString::number(voucher.tositenumero);
        state.pvm = QStringLiteral("150311");
        state.rivit = voucher.rivit;
        SummatLaske(state);
        saved += TallennaTosite(state, noWindow) ? 1 : 0;
    }
    const double direct = timer.nsecsElapsed() / 1e9;

    timer.restart();
    const QList<XmlTosite> read = TositetiedotLue(TositetiedotTekstiksi(file));
    QList<XmlTosite> accepted;
    for (const XmlTosite& voucher : read)
        if (XmlTositteenEsteet(voucher, false).isEmpty())
            accepted << voucher;
    Tositetila state;
    const XmlTallennustulos imported = XmlTositteetTallenna(state, accepted);
    const double import = timer.nsecsElapsed() / 1e9;
    std::printf("%d entries; %d vouchers of 3 entries: saved directly %.2f s (%d), imported from XML %.2f s (%d), ratio %.2f\n",
                company->entries, Vouchers, direct, saved, import, imported.tositteita, import / direct);

    const QString query = QStringLiteral("Select Yksilöinti, Tositteen_yksilöinti from Vienti where Yksilöinti<=%1 "
                                         "order by Tositelaji, Tositenumero, Yksilöinti")
                              .arg(ExportedEntries);
    qint64 fieldsRead = 0;
    const double plain = bench::bestOf([&] {
        auto rows = Tietokanta->openRecordset(
            QStringLiteral("Select Vienti.*, Tosite.Tositeselitys from Vienti inner join Tosite on "
                           "Vienti.Tositteen_yksilöinti=Tosite.Yksilöinti where Vienti.Yksilöinti<=%1 "
                           "order by Vienti.Tositelaji, Vienti.Tositenumero, Vienti.Yksilöinti")
                .arg(ExportedEntries),
            jet::RecordsetType::Dynaset);
        for (bool on = rows && rows->moveFirst(); on && !rows->eof(); rows->moveNext())
            for (int f = 0; f < rows->fieldCount(); ++f)
                fieldsRead += rows->value(f).has_value() ? 1 : 0;
    }, 1);
    qint64 length = 0;
    const double exported = bench::bestOf([&] {
        auto rows = Tietokanta->openRecordset(query, jet::RecordsetType::Dynaset);
        if (rows)
            length = TositetiedotXmlTekstinä(*rows).value_or(QString()).size();
    }, 1);
    std::printf("export of %d entries %.2f s (%lld characters), reading their fields in one query %.2f s, ratio %.2f\n",
                ExportedEntries, exported, length, plain, exported / plain);
    return 0;
}
