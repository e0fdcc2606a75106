// The tax-form code list: the codes of the selected accounts in ascending order, each with the
// accounts that carry it, and a group of the accounts without a code.

#include "reports/raportit.h"
#include "reports/raporttikehys.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/tekstit_jako.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"

#include <vector>

namespace zelvo {

namespace {

constexpr int KoodejaEnintään = 1000;

// The code range that the selection writes as its last condition: "... and verolomakekoodit>=a",
// "<=b" or "=a". The condition before it goes to the query.
struct Koodiväli {
    QString ehto;
    double ala = 0;
    // 0 stands for no upper limit; it stays 0 when the selection names none.
    double ylä = 0;
};

// Cuts the code range off the selection, since a field can hold several codes between commas and
// the report compares them one by one. A selection that doesn't mention the field comes back
// whole, with both bounds 0.
Koodiväli koodiväliLue(const QString& tulEhto)
{
    Koodiväli väli{tulEhto};
    if (!tulEhto.toLower().contains(QLatin1String("verolomakekoodi")))
        return väli;
    QString loput = tulEhto;
    väli.ehto = PalautaAlkuosaPalautus(loput, QStringLiteral("and verolomakekoodit"));
    const QString& r = loput;
    // Takes the number after the first such sign: ">=300 and verolomakekoodit<=399" gives the
    // bounds 300 and 399.
    auto lukuJälkeen = [&r](const QString& merkki) { return LukuAlusta(r.mid(r.indexOf(merkki) + merkki.size())); };
    if (r.contains(QLatin1String(">=")))
        väli.ala = lukuJälkeen(QStringLiteral(">="));
    if (r.contains(QLatin1String("<=")))
        väli.ylä = lukuJälkeen(QStringLiteral("<="));
    // A lone "=320" sets both bounds to 320. Text that begins with ">=" or "<=" doesn't come here,
    // as its first character is another.
    if (r.startsWith(u'=')) {
        väli.ala = r.contains(QLatin1String("<=")) ? lukuJälkeen(QStringLiteral("<=")) : LukuAlusta(r.mid(1));
        väli.ylä = väli.ala;
    }
    return väli;
}

// Index 0 holds the accounts without a code, 1 to n the distinct codes in the order first met.
struct Koodiryhmä {
    double koodi = 0;
    QString tilit;
};

}  // namespace

// Works in two passes: the first gathers account numbers into groups by code, the second fetches
// each account again and prints it under its code. The groups are sorted in between, so printing
// can't start before the last account has been read.
void VerolomakekooditTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Tilien verokoodien tulostus"), QStringLiteral("verolomakekoodien tulostuksessa"),
                                QStringLiteral("Virhe tilien verokoodien tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) {
        const QString pääte = Raporttiajo::valuutanPääte();
        const Koodiväli väli = koodiväliLue(ajo.toiminto(QStringLiteral("TulEhto")));
        std::unique_ptr<jet::Recordset> tilit = ajo.kysely(QStringLiteral("Select Tilinro  from tilit ") + väli.ehto
                                                           + ajo.toiminto(QStringLiteral("TulJärjestys")));
        ajo.eteneminen(12);
        if (tilit->eof()) {
            VIESTI(QStringLiteral("Ei tulostettavia tietoja"));
            return;
        }
        const qint64 määrä = Raporttiajo::rivimäärä(*tilit);
        ajo.eteneminen(15);

        std::vector<Koodiryhmä> ryhmät(1);
        for (qint64 rivi = 1; rivi <= määrä && !tilit->eof(); ++rivi) {
            const QString tilinro = KenttäArvo(Raporttiajo::sarake(*tilit, QStringLiteral("Tilinro"))).toString();
            ajo.tiliHae(tilinro);
            QString koodit = KenttäLue(TilitNro, QStringLiteral("Verolomakekoodi")).toString().trimmed();
            if (koodit.isEmpty()) {
                // A lower bound other than 0 leaves out the accounts without a code; an upper
                // bound alone keeps them.
                if (väli.ala == 0)
                    ryhmät[0].tilit += u',' + tilinro;
            }
            while (!koodit.isEmpty()) {
                // Each round takes the first code off the text, so the continue below moves on to
                // the next one: "310,320" gives 310 and leaves "320".
                const double koodi = LukuAlusta(PalautaAlkuosaPalautus(koodit, QStringLiteral(",")));
                if (koodi < väli.ala || (väli.ylä != 0 && koodi > väli.ylä))
                    continue;
                // The search starts after index 0, whose koodi is 0 too, so a code that reads as 0
                // gets a group of its own.
                auto ryhmä = std::find_if(ryhmät.begin() + 1, ryhmät.end(), [koodi](const Koodiryhmä& r) { return r.koodi == koodi; });
                if (ryhmä != ryhmät.end()) {
                    ryhmä->tilit += u',' + tilinro;
                } else {
                    // The size includes index 0, so it is 1001 once 1000 codes are held; the next
                    // new code then ends in the error.
                    if (int(ryhmät.size()) > KoodejaEnintään)
                        Raporttiajo::virhe(VirheNroIndeksiYlittyi, QStringLiteral("Liikaa verolomakekoodeja"));
                    ryhmät.push_back({koodi, tilinro});
                }
            }
            tilit->moveNext();
            ajo.eteneminen(20 + 59.0 * double(rivi) / double(määrä));
        }
        ryhmät[0].tilit = ryhmät[0].tilit.mid(1);
        ajo.eteneminen(80);
        const qsizetype n = qsizetype(ryhmät.size()) - 1;
        // Accounts without a code aren't printed on their own. Returning here also keeps n above 0
        // for the division in the progress below.
        if (n == 0) {
            ViestiHuutomerkki(QStringLiteral("Yhdellekään tilille ei ole määritelty verolomakekoodia"));
            return;
        }
        // Ascending by code; equal codes were merged, so the order of the rest is the one met.
        std::stable_sort(ryhmät.begin() + 1, ryhmät.end(), [](const Koodiryhmä& a, const Koodiryhmä& b) { return a.koodi < b.koodi; });
        ajo.eteneminen(90);

        const QString muoto = ajo.muoto(QStringLiteral("|>1500|1000|4000|800|1500|>1300;"));
        ajo.sarakeotsikko(muoto, QStringLiteral("|Verolomake koodi|Tilinro|Tilin/otsikon nimi|Us|Verolomake koodit|Saldo ") + pääte
                                     + u';', false);
        for (qsizetype k = 0; k <= n; ++k) {
            const Koodiryhmä& ryhmä = ryhmät[size_t(k)];
            if (k == 0 && ryhmä.tilit.isEmpty())
                continue;
            ajo.tulosta(muoto, {k == 0 ? QStringLiteral("<tyhjä>") : LukuPerusmuoto(ryhmä.koodi)}, true);
            for (const QString& tilinro : ryhmä.tilit.split(u',', Qt::SkipEmptyParts)) {
                // KenttäLue reads the account fetched last, so the fetch must come before the
                // fields.
                ajo.tiliHae(tilinro);
                const QString koodit = KenttäLue(TilitNro, QStringLiteral("Verolomakekoodi")).toString();
                // The star marks an account with several codes. It is printed with its full
                // balance under each of them that lies in the range, so adding up the balances of
                // the groups would count it more than once.
                ajo.tulosta(muoto, {QString(), KenttäLue(TilitNro, QStringLiteral("Tilinro")).toString(),
                                    KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString(),
                                    koodit.contains(u',') ? QStringLiteral("*") : QString(), koodit,
                                    RahaTekstiksi(ArvoLukuna(KenttäLue(TilitNro, QStringLiteral("Vuosisaldo_") + pääte)))});
            }
            ajo.eteneminen(90 + 9.0 * double(k) / double(n));
        }
        ajo.eteneminen(99);
    });
}

}  // namespace zelvo
