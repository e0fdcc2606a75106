#include "Valikkotulostus.h"

#include "app/ohjelma.h"
#include "app/paavalikot.h"
#include "app/tilihaut.h"
#include "forms/selausnappaimet_pyynto.h"
#include "lists/tktulostus.h"
#include "printing/tulostustyo.h"
#include "platform/ui/Form.h"
#include "platform/ui/MenuItem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zelvo::test {

namespace {

class Valikkoikkuna : public ui::Form {
public:
    Valikkoikkuna() : ui::Form(QStringLiteral("Valikkoikkuna")) {}
    void onMenuClick(ui::MenuItem& kohta) override { PäävalikonKohtaSuorita(kohta); }

protected:
    void build() override { PäävalikotLomakkeelle(*this); }
};

}  // namespace

void Valikkotulostus::aineisto()
{
    yritys.lisääLaskelmatilikartta();
    yritys.lisääRaporttivuosi();
    ViimeinenTilitLue();
    OhjelmaAsenna();
    const QDir listat(QStringLiteral(ZELVO_LISTAT_KANSIO));
    for (const QString& nimi : listat.entryList({QStringLiteral("*.Lis")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(listat.filePath(nimi), QDir(yritys.kansio()).filePath(nimi)));
    ikkuna = std::make_unique<Valikkoikkuna>();
    ikkuna->Load();
}

void Valikkotulostus::TearDown()
{
    TulostusEsiasetukset.clear();
    TulostustiedostoNimi.clear();
    if (ikkuna && ikkuna->isLoaded())
        ikkuna->Unload();
    ikkuna.reset();
    Raporttitesti::TearDown();
}

std::optional<QString> Valikkotulostus::tulostaPdf(const QString& valikko, int kohta, const QString& kriteerit)
{
    const QString pdf = QDir(yritys.kansio()).filePath(valikko + QString::number(kohta) + QStringLiteral(".pdf"));
    TulostusEsiasetukset.clear();
    ToimintopyyntöAseta(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("TulostuskriteeritAuto"), kriteerit);
    ToimintopyyntöAseta(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("Tulostusvalinta"), QStringLiteral("2"));
    ToimintopyyntöAseta(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("EiTulRajausformShow"), QStringLiteral("1"));
    TulostustiedostoNimi = pdf;
    ikkuna->menu(valikko, kohta)->trigger();
    EXPECT_TRUE(QFile::exists(pdf)) << valikko.toStdString() << " " << kohta << ": " << viestit().join(" / ").toStdString();
    return pdfTeksti(pdf);
}

std::optional<QString> Valikkotulostus::pdfTeksti(const QString& pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty() || !QFile::exists(pdf))
        return std::nullopt;
    QProcess lukija;
    lukija.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(lukija.waitForFinished(30000));
    return QString::fromUtf8(lukija.readAllStandardOutput());
}

QStringList Valikkotulostus::rivi(const QString& teksti, const QString& alku)
{
    for (const QString& r : teksti.split(u'\n')) {
        if (r.trimmed().startsWith(alku))
            return r.trimmed().split(QRegularExpression(QStringLiteral(" {2,}")));
    }
    return {};
}

}  // namespace zelvo::test
