// The VAT definitions grid of the parameters dialog: percentages with their default counter
// accounts, the account's name beside each, the keys and lookups of the grid.

#include "parameters/ParamForm.h"

#include "accounts/TiliForm.h"
#include "session/tilihaut.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "database/taulut.h"
#include "forms/kenttakuvaus.h"
#include "forms/nappaimet.h"
#include "forms/selausnappaimet.h"
#include "parameters/parametrimuodot.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KeyCodes.h"

namespace zelvo {

namespace {

// A row of the array may hold fewer cells than this, so the handlers resize it before they write
// the name into cell 2.
constexpr int Sarakkeet = 3;
constexpr int16_t KeyDelete = 46;

// The name of an account for the name column: empty for no number.
QString TilinNimi(const QString& tilinro)
{
    if (tilinro.isEmpty())
        return QString();
    return TilinNimiSoluun(QStringLiteral("TilinNimi"), {tilinro}).toString().trimmed();
}

}  // namespace

void ParamForm::alvMäärityksetRuutuun(const QString& teksti)
{
    // The stored text carries percentages and accounts; the names are looked up afresh on each
    // filling, so they follow the chart of accounts.
    AlvMääritysTaulukko = AlvMäärityksetRiveiksi(teksti);
    for (auto& rivi : AlvMääritysTaulukko)
        rivi[2] = TilinNimi(rivi[1].trimmed());
    grid::DataGrid& ruudukko = AlvMääritysGrid();
    // The columns and the signal are set up once. A later filling replaces the rows and rebinds;
    // connecting again would run the handler twice for one edit.
    if (!ruudukko.isArrayBound()) {
        ruudukko.bindArray(AlvMääritysTaulukko, Sarakkeet);
        ruudukko.setAllowUpdate(true);
        ruudukko.setAllowAddNew(true);
        const std::pair<const char*, int> sarakkeet[] = {{"Alv-prosentti", 1300}, {"Oletusvastatili", 1300}, {"Tilin nimi", 3900}};
        for (int i = 0; i < Sarakkeet; ++i) {
            ruudukko.setColumnCaption(i, QString::fromUtf8(sarakkeet[i].first));
            ruudukko.setColumnWidthTwips(i, sarakkeet[i].second);
        }
        // The name comes from the chart: it is never typed.
        ruudukko.setColumnLocked(2, true);
        QObject::connect(&ruudukko, &grid::DataGrid::afterColUpdate, window(), [this](int sarake, int rivi) { alvGridSarakePäivitetty(sarake, rivi); });
    }
    ruudukko.ReBind();
}

void ParamForm::alvGridSarakePäivitetty(int sarake, int rivi)
{
    // A changed account number renews the name beside it. The row is checked against the array
    // because the grid also offers a line for a new row. A change in another column goes straight
    // to marking the window changed.
    if (sarake == 1 && rivi >= 0 && rivi < int(AlvMääritysTaulukko.size())) {
        std::vector<QString>& solut = AlvMääritysTaulukko[rivi];
        solut.resize(Sarakkeet);
        solut[2] = TilinNimi(solut[1].trimmed());
    }
    KentänArvoMuutettu();
}

void ParamForm::alvGridNäppäinPainettu(int16_t& merkki)
{
    grid::DataGrid& ruudukko = AlvMääritysGrid();
    const int sarake = ruudukko.col();
    // Enter in the account column commits the row, returns to the percentage column and sends a
    // Down key, so that rows can be typed one after another. The key is zeroed so that it is not
    // handled further.
    if (merkki == ui::KeyReturn && sarake == 1) {
        ruudukko.Update();
        ruudukko.setCol(0);
        merkki = 0;
        NäppäimetLähetä(QStringLiteral("{DOWN}"), 0);
        return;
    }
    // The description of the cell travels in shared variables, so it must be complete before
    // Form::onKeyPress is called at the end.
    NäppäinKoodi = merkki;
    KenttäTyyppi = KenttäTeksti0;
    KenttäPituus = 0;
    if (sarake == 0) {
        // One decimal is taken: the standard rate is 25.5 %.
        KenttäTyyppi = KenttäLukuväli;
        // Four characters hold a rate such as 25,5, and either a comma or a point is taken as the
        // decimal sign.
        KenttäPituus = 4;
        KenttäMinimi = 0;
        KenttäMaksimi = 100;
        KenttäSallitutMerkit = Numerot + QStringLiteral(",.");
    } else if (sarake == 1) {
        TilinroNäppäilyAseta(QStringLiteral("KeyPress"));
    }
    Form::onKeyPress(c(QStringLiteral("AlvMääritysGrid")), merkki);
}

void ParamForm::alvGridNäppäinAlas(int16_t& näppäin, int16_t& vaihto)
{
    grid::DataGrid& ruudukko = AlvMääritysGrid();
    // Set before the lookups below, so that an account picked in them comes back to alvTiliValittu
    // and not to an input field.
    HakuKohde = -2;
    // Ctrl+Delete removes the row from the array itself, and the grid is then rebound to it. On
    // the line for a new row there is nothing to erase, but the key is still consumed.
    if (näppäin == KeyDelete && (vaihto & ui::CtrlMask)) {
        const int rivi = ruudukko.row();
        if (rivi >= 0 && rivi < int(AlvMääritysTaulukko.size())) {
            AlvMääritysTaulukko.erase(AlvMääritysTaulukko.begin() + rivi);
            ruudukko.ReBind();
            KentänArvoMuutettu();
        }
        näppäin = 0;
        return;
    }
    if (näppäin == ui::KeyF7) {
        int16_t paikka = TilitNro;
        QString tyhjä;
        TauluEtsi(*this, näppäin, vaihto, paikka, tyhjä, QStringLiteral("Tilinro"), c(QStringLiteral("AutoTilinro")),
                  QStringLiteral("Tilin_nimi"), nullptr, TilienEtsintäpyyntö());
    }
    if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
        SelausNäppäin(näppäin, *tilit);
}

void ParamForm::alvTiliValittu(const QString& tilinro)
{
    grid::DataGrid& ruudukko = AlvMääritysGrid();
    // A picked account is dropped unless the cursor is in the account column, so it cannot land on
    // a percentage.
    if (ruudukko.col() != 1)
        return;
    int rivi = ruudukko.row();
    if (rivi < 0)
        return;
    // The cursor may be on the line for a new row, which the array does not yet hold. With three
    // rows and the cursor on row 3, one empty row is appended and becomes index 3.
    if (rivi >= int(AlvMääritysTaulukko.size())) {
        AlvMääritysTaulukko.push_back({QString(), QString(), QString()});
        rivi = int(AlvMääritysTaulukko.size()) - 1;
    }
    std::vector<QString>& solut = AlvMääritysTaulukko[rivi];
    solut.resize(Sarakkeet);
    solut[1] = tilinro;
    solut[2] = TilinNimi(tilinro);
    ruudukko.ReBind();
    KentänArvoMuutettu();
}

}  // namespace zelvo
