#pragma once
// The choice list: the modal window in which the user picks one row of a list of texts, shown in
// one or more columns of a data grid. The typed text searches the rows, or, when the caller asks
// for new entries, adds rows that come back with the choice. Options and results travel as a
// bracket list.

#include "core/kysymykset.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

namespace zelvo {

namespace grid {
class DataGrid;
}

class ValintalistaMalli;

inline constexpr int16_t ValintalistaIkkunapaikka = 78;
// -1 after the window was closed from its frame; cleared at the start of each run.
inline int16_t ValintalistaSuljettu = 0;

class ValintalistaForm : public ui::Form, public ui::ValintalistaSuoritus {
public:
    ValintalistaForm();
    ~ValintalistaForm() override;

    // Shows the rows of `valintalista` (CR LF lines) under the question with row `valinta` (from 1)
    // current; returns the chosen row (from 1), 0 after a cancel or when nothing was shown. The
    // list comes back sorted when the window sorted it, and `parametrit` holds the result
    // entries after Ok.
    int32_t ValintalistaSuorita(const QString& kysymys, QString& otsikko, int32_t& valinta, QString& valintalista,
                                QString& parametrit) override;

    // The text of row `rivi` (from 1); empty beyond the rows.
    QString ValintalistanArvoRiviltä(int32_t rivi) const;
    // The counter of entries still to add, and the counter of marked rows.
    void LisättäväIlmoitus();
    void ValittujaIlmoitus();

    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onGotFocus(ui::Control& kontrolli) override;
    void onLostFocus(ui::Control& kontrolli) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onMouseMove(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    struct Optiot {
        int16_t sarakkeita = 1;
        int16_t kysyUusia = 0;
        int16_t pituus = 30;
        QString sallitut;
        QString kielletyt;
        int16_t tyyppi = 0;
        double minimi = 0;
        double maksimi = 0;
        int16_t moniValinta = 0;
        int16_t moniValintaMax = 0;
        int16_t pakkovalinta = 0;
    };

    void kysymysAseta(const QString& kysymys);
    void sarakkeetAseta(const QString& otsikko);
    void etsi(const QString& teksti);
    void lisää();
    void peruuta();
    void merkitse(int rivi);
    int32_t nykyinenRivi() const;
    grid::DataGrid* ruudukko() const;
    bool onKäsiteltävä(const ui::Control& kontrolli) const;

    QStringList rivit_;
    QVector<bool> merkit_;
    Optiot optiot_;
    int16_t lisätty_ = 0;
    int16_t valittuja_ = 0;
    // The text field takes the focus at the first activation of each run.
    bool ensimmäinenAktivointi_ = false;
    ValintalistaMalli* malli_ = nullptr;
};

// Registers the choice list under its name, so that the question routine and the window list use it.
void ValintalistaAsenna();

}  // namespace zelvo
