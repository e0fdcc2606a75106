// Every name that code looks up of another module, with the whole program installed: the windows
// found by their form name, the windows opened through the openers' registry and the request
// routines, and the menus and controls reached on a window found by name. The names are read from
// the program's sources, so a lookup added later is walked too; a name that nothing registers is a
// command that silently does nothing.

#include "Kaikkiikkunat.h"

#include "core/huomautus.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "session/sovellustoiminto.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>

namespace zelvo::test {
namespace {

struct Lähde {
    QString polku;  // relative to src/
    QString teksti;
};

struct Haku {
    QString nimi;
    std::optional<int> indeksi;  // a menu item's index when the call gives it as a number
    QString paikka;              // "file:line"
};

QList<Lähde> lähteet()
{
    QList<Lähde> tulos;
    const QString juuri = QStringLiteral(ZELVO_LAHDE_KANSIO);
    QDirIterator kulku(juuri, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (kulku.hasNext()) {
        QFile tiedosto(kulku.next());
        EXPECT_TRUE(tiedosto.open(QIODevice::ReadOnly)) << tiedosto.fileName().toStdString();
        tulos.append({QDir(juuri).relativeFilePath(tiedosto.fileName()), QString::fromUtf8(tiedosto.readAll())});
    }
    return tulos;
}

const QString Literaali = QStringLiteral(R"x(QStringLiteral\("((?:[^"\\]|\\.)*)"\))x");

// The sources' names hold Finnish letters: \w takes them.
QRegularExpression malli(const QString& kuvio)
{
    return QRegularExpression(kuvio, QRegularExpression::UseUnicodePropertiesOption);
}

// The named text constants of the sources ("const QString TiliFormNimi = QStringLiteral(...)"):
// a file's own first, then the shared ones of the headers.
class Vakiot {
public:
    explicit Vakiot(const QList<Lähde>& lähteet)
    {
        static const QRegularExpression määrittely = malli(QStringLiteral(R"(\bconst QString (\w+)\s*=\s*)") + Literaali);
        for (const Lähde& lähde : lähteet)
            for (const QRegularExpressionMatch& osuma : määrittely.globalMatch(lähde.teksti)) {
                (lähde.polku.endsWith(QLatin1String(".h")) ? yhteiset_ : omat_[lähde.polku])
                    .emplace(osuma.captured(1), osuma.captured(2));
            }
    }
    std::optional<QString> arvo(const QString& tiedosto, const QString& nimi) const
    {
        if (const auto oma = omat_.find(tiedosto); oma != omat_.end())
            if (const auto löytyi = oma->second.find(nimi); löytyi != oma->second.end())
                return löytyi->second;
        if (const auto löytyi = yhteiset_.find(nimi); löytyi != yhteiset_.end())
            return löytyi->second;
        return std::nullopt;
    }

private:
    std::map<QString, std::map<QString, QString>> omat_;
    std::map<QString, QString> yhteiset_;
};

// The arguments of the call whose "(" is at `alku`, split at the commas outside brackets and texts.
QStringList argumentit(const QString& teksti, qsizetype alku)
{
    QStringList tulos{QString()};
    int syvyys = 0;
    bool lainaus = false;
    for (qsizetype i = alku + 1; i < teksti.size(); ++i) {
        const QChar c = teksti.at(i);
        if (c == u'\'' && !lainaus) {
            const qsizetype loppu = teksti.indexOf(u'\'', i + (i + 1 < teksti.size() && teksti.at(i + 1) == u'\\' ? 3 : 2));
            if (loppu < 0)
                break;
            tulos.last() += teksti.mid(i, loppu - i + 1);
            i = loppu;
            continue;
        }
        if (lainaus) {
            if (c == u'\\') {
                tulos.last() += teksti.mid(i++, 2);
                continue;
            }
            if (c == u'"')
                lainaus = false;
        } else if (c == u'"') {
            lainaus = true;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            ++syvyys;
        } else if (c == u')' || c == u'}' || c == u']') {
            if (syvyys-- == 0)
                return tulos;
        } else if (c == u',' && syvyys == 0) {
            tulos.append(QString());
            continue;
        }
        tulos.last() += c;
    }
    return tulos;
}

// The names an argument can be: its text literals (both sides of a choice), or the constant it names.
QStringList nimetArgumentista(const Vakiot& vakiot, const QString& tiedosto, const QString& argumentti)
{
    static const QRegularExpression literaali = malli(Literaali);
    QStringList nimet;
    for (const QRegularExpressionMatch& osuma : literaali.globalMatch(argumentti))
        nimet << osuma.captured(1);
    if (nimet.isEmpty())
        if (const std::optional<QString> arvo = vakiot.arvo(tiedosto, argumentti.trimmed()))
            nimet << *arvo;
    return nimet;
}

QString paikka(const Lähde& lähde, qsizetype kohta)
{
    return lähde.polku + u':' + QString::number(lähde.teksti.left(kohta).count(u'\n') + 1);
}

// Every call of the functions in the sources, with the names its first argument gives; a call
// whose name is computed at run time is not a fixed lookup and is left out.
QList<Haku> haut(const QList<Lähde>& lähteet, const Vakiot& vakiot, const QString& kutsu,
                 const std::function<bool(const Lähde&)>& otetaan = {})
{
    const QRegularExpression kutsut = malli(kutsu + QStringLiteral(R"(\s*\()"));
    QList<Haku> tulos;
    for (const Lähde& lähde : lähteet) {
        if (otetaan && !otetaan(lähde))
            continue;
        for (const QRegularExpressionMatch& osuma : kutsut.globalMatch(lähde.teksti)) {
            const QStringList argut = argumentit(lähde.teksti, osuma.capturedEnd() - 1);
            bool luku = false;
            const int indeksi = argut.value(1).trimmed().toInt(&luku);
            for (const QString& nimi : nimetArgumentista(vakiot, lähde.polku, argut.value(0)))
                tulos.append({nimi, luku ? std::optional<int>(indeksi) : std::nullopt, paikka(lähde, osuma.capturedStart())});
        }
    }
    return tulos;
}

// The names under which the sources make forms of their own type: the name their constructor
// hands to its base ("MuvikForm::MuvikForm() : Form(PääikkunaNimi)").
std::set<QString> lomakkeidenNimet(const QList<Lähde>& lähteet, const Vakiot& vakiot)
{
    static const QRegularExpression kantaan = malli(QStringLiteral(R"(\)\s*:\s*(?:ui::)?[A-ZÄÖ]\w*\()"));
    std::set<QString> nimet;
    for (const Lähde& lähde : lähteet)
        for (const QRegularExpressionMatch& osuma : kantaan.globalMatch(lähde.teksti))
            for (const QString& nimi :
                 nimetArgumentista(vakiot, lähde.polku, argumentit(lähde.teksti, osuma.capturedEnd() - 1).value(0)))
                nimet.insert(nimi.toUpper());
    return nimet;
}

// The functions of a file that hand their first text parameter on to the openers' registry
// ("void avaa(const QString& ikkuna, ...) { IkkunaAvaa(ikkuna, ...); }"): their calls name openers.
QStringList avaajanVälittäjät(const Lähde& lähde)
{
    static const QRegularExpression määrittely = malli(QStringLiteral(R"(\b(\w+)\(const QString& (\w+)[^)]*\)\s*\{)"));
    QStringList nimet;
    for (const QRegularExpressionMatch& osuma : määrittely.globalMatch(lähde.teksti)) {
        const QString runko = lähde.teksti.mid(osuma.capturedEnd(), 400);
        if (malli(QStringLiteral(R"(\bIkkunaAvaa\(\s*)") + osuma.captured(2) + QStringLiteral(R"(\b)")).match(runko).hasMatch())
            nimet << osuma.captured(1);
    }
    return nimet;
}

class Nimihaut : public Kaikkiikkunat {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        ohjelmaKäyntiin();
        lähteet_ = lähteet();
        ASSERT_GT(lähteet_.size(), 100) << "the program's sources are read from " ZELVO_LAHDE_KANSIO;
    }

    QList<Lähde> lähteet_;
};

TEST_F(Nimihaut, EveryFormLookedUpByNameIsAFormOfTheProgram)
{
    const Vakiot vakiot(lähteet_);
    // A factory registered when the program was installed, or by the code that first needs it.
    std::set<QString> rekisteröidyt;
    for (const Haku& haku : haut(lähteet_, vakiot, QStringLiteral(R"(\bregisterForm)")))
        rekisteröidyt.insert(haku.nimi.toUpper());
    const auto rekisteröity = [&](const QString& nimi) {
        return ui::forms().isRegistered(nimi) || rekisteröidyt.count(nimi.toUpper()) != 0;
    };
    // A window found among the made ones: also one that the code makes of its own type.
    const std::set<QString> tehdyt = lomakkeidenNimet(lähteet_, vakiot);
    const QList<Haku> löydettävät = haut(lähteet_, vakiot, QStringLiteral(R"(\bforms\(\)\.(?:peek|loadedForm))"));
    const QList<Haku> tehtävät = haut(lähteet_, vakiot, QStringLiteral(R"(\bforms\(\)\.(?:instance|isRegistered))"));
    ASSERT_GT(löydettävät.size(), 20);
    ASSERT_GT(tehtävät.size(), 5);
    for (const Haku& haku : löydettävät)
        EXPECT_TRUE(rekisteröity(haku.nimi) || tehdyt.count(haku.nimi.toUpper()))
            << haku.paikka.toStdString() << " looks up the window \"" << haku.nimi.toStdString() << "\"";
    for (const Haku& haku : tehtävät)
        EXPECT_TRUE(rekisteröity(haku.nimi))
            << haku.paikka.toStdString() << " makes the window \"" << haku.nimi.toStdString() << "\" by name";
}

TEST_F(Nimihaut, EveryWindowOpenedByNameHasItsOpener)
{
    const Vakiot vakiot(lähteet_);
    QList<Haku> avattavat = haut(lähteet_, vakiot, QStringLiteral(R"(\b(?:IkkunaAvaa|IkkunanAvaajaOnko))"));
    for (const Lähde& lähde : lähteet_)
        for (const QString& välittäjä : avaajanVälittäjät(lähde))
            avattavat += haut(lähteet_, vakiot, QStringLiteral(R"((?<![\w.>:])%1)").arg(välittäjä),
                              [&](const Lähde& toinen) { return toinen.polku == lähde.polku; });
    ASSERT_GT(avattavat.size(), 60);
    for (const Haku& haku : avattavat)
        EXPECT_TRUE(IkkunanAvaajaOnko(haku.nimi))
            << haku.paikka.toStdString() << " opens \"" << haku.nimi.toStdString() << "\", which nothing registers";
    // The request routines, which fall back on the openers.
    const QList<Haku> rutiinit = haut(lähteet_, vakiot, QStringLiteral(R"(\bPyyntörutiiniSuorita)"));
    ASSERT_GT(rutiinit.size(), 3);
    for (const Haku& haku : rutiinit)
        EXPECT_TRUE(PyyntörutiiniOnko(haku.nimi))
            << haku.paikka.toStdString() << " runs \"" << haku.nimi.toStdString() << "\", which nothing registers";
}

// A menu item or control that code reaches on a window found by name: the main window under any
// of its handles ("pääikkuna", "Pääikkuna"), or a variable that a window lookup just gave.
struct OsanHaku {
    QString lomake;
    bool valikko;  // else a control
    Haku haku;
};

QList<OsanHaku> osienHaut(const QList<Lähde>& lähteet, const Vakiot& vakiot)
{
    static const QRegularExpression sijoitus =
        malli(QStringLiteral(R"((\w+)\s*=\s*(?:ui::)?forms\(\)\.(?:peek|loadedForm|instance)\()"));
    static const QRegularExpression pääikkuna = malli(QStringLiteral(R"(\b(?i:\w*pääikkuna\w*)\b)"));
    QList<OsanHaku> tulos;
    for (const Lähde& lähde : lähteet) {
        std::map<QString, QString> vastaanottajat;  // variable → window name
        for (const QRegularExpressionMatch& osuma : sijoitus.globalMatch(lähde.teksti)) {
            const QStringList nimet =
                nimetArgumentista(vakiot, lähde.polku, argumentit(lähde.teksti, osuma.capturedEnd() - 1).value(0));
            if (nimet.size() == 1)
                vastaanottajat[osuma.captured(1)] = nimet.first();
        }
        for (const QRegularExpressionMatch& osuma : pääikkuna.globalMatch(lähde.teksti))
            vastaanottajat.emplace(osuma.captured(0), PääikkunaNimi);
        for (const auto& [muuttuja, lomake] : vastaanottajat) {
            const auto otetaan = [&](const Lähde& toinen) { return toinen.polku == lähde.polku; };
            const QString kutsu = QStringLiteral(R"(\b%1\s*(?:->|\.)\s*)").arg(QRegularExpression::escape(muuttuja));
            for (const Haku& haku : haut(lähteet, vakiot, kutsu + QStringLiteral("menu"), otetaan))
                tulos.append({lomake, true, haku});
            for (const Haku& haku : haut(lähteet, vakiot, kutsu + QStringLiteral("control"), otetaan))
                tulos.append({lomake, false, haku});
        }
    }
    return tulos;
}

TEST_F(Nimihaut, EveryMenuAndControlReachedOnAWindowFoundByNameIsOnIt)
{
    const Vakiot vakiot(lähteet_);
    int katsotut = 0;
    for (const OsanHaku& osa : osienHaut(lähteet_, vakiot)) {
        // The windows the running program has up: the main window, whose menus others reach.
        const ui::Form* lomake = ui::forms().loadedForm(osa.lomake);
        if (!lomake)
            continue;
        ++katsotut;
        const Haku& haku = osa.haku;
        const bool löytyy = osa.valikko ? (haku.indeksi ? lomake->menu(haku.nimi, *haku.indeksi) != nullptr
                                                        : lomake->menu(haku.nimi) || lomake->MenuUBound(haku.nimi) >= 0)
                                        : (haku.indeksi ? lomake->control(haku.nimi, *haku.indeksi) != nullptr
                                                        : lomake->control(haku.nimi) || lomake->UBound(haku.nimi) >= 0);
        EXPECT_TRUE(löytyy) << haku.paikka.toStdString() << " reaches the " << (osa.valikko ? "menu" : "control") << " \""
                            << haku.nimi.toStdString() << "\""
                            << (haku.indeksi ? " " + std::to_string(*haku.indeksi) : std::string()) << " of "
                            << osa.lomake.toStdString();
    }
    EXPECT_GT(katsotut, 5);
}

}  // namespace
}  // namespace zelvo::test
