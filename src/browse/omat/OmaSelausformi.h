#pragma once
// The user-defined browse form: the rows of one SQL query in a flex grid, with currency columns
// totalled per grouping column and, in its usual mode, a row of criteria fields with which the
// user narrows the query and runs it again. Command buttons run script modules of the description;
// scripts reach its data control by the name "Data1".

#include "browse/omat/ohjelmaikkunat.h"
#include "forms/kyselyform_data.h"
#include "forms/selausnappaimet.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline constexpr int OmaSelausSarakkeitaMax = 100;

class OmaSelausformi : public ui::Form, public SelausruudunAktivointi, public SkriptinLomake {
public:
    OmaSelausformi();

    // Builds and shows the window from the description text, or, when that is empty, from the file
    // that section Omaformi, key Kuvaustiedosto names.
    void Aloitus(QString& parametrit, const QString& kuvaus);
    // A browse description already open is left as it is.
    void AktivoiUusillaMäärityksillä(QString&) override {}

    // Runs the query again with the criteria (plain mode: rebuilds the totals of the loaded rows).
    void SuoritaValinta_Click();
    // The tip beside the vertical scroll bar for a grid row.
    QString VieritysVihje(int rivi) const;

    QString kuvauksenOtsikko() const override { return kuvauksenOtsikko_; }
    jet::Recordset* skriptinData(const QString& nimi) override;

    grid::FlexGrid& taulukko() const;
    bool pelkkäKysely() const { return sqlLause_ != 0; }
    const QString& kysely() const { return sql_; }
    const QString& ryhmittely() const { return ryhmittely_; }
    const QStringList& sarakkeet() const { return sarakkeet_; }

protected:
    void build() override;
    void onActivate() override;
    void onDeactivate() override;
    void onResize() override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;

private:
    void avainriviKäsittele(const QString& avain, const QString& arvo);
    void tekstiLisää(const QString& kuvaus);
    void nappiLisää(const QString& kuvaus);
    void pelkkäKyselyAja(QString& parametrit);
    bool rajauskyselyAloita(QString& parametrit);
    void summatTee();
    void muistiokorkeusNäytä();

    Datakontrolli data_;
    QString kuvauksenOtsikko_;
    QString sql_;
    int sqlLause_ = 0;
    QString järjestys_;
    QString autoRajauskentät_;
    int autoSummakentät_ = 0;
    int välisummasarakkeita_ = 0;
    QString from_;
    QStringList sarakkeet_;
    QList<int16_t> sarakejärjestys_;
    QString summasarakkeet_;
    QString ryhmittely_;
    int16_t muistio_ = 0;
    bool kyselyKäynnissä_ = false;
    bool järjestysKäynnissä_ = false;
    bool asetteluTallennettu_ = false;
    int tekstejä_ = 0;
    int nappeja_ = 0;
    int hiirenSarake_ = 0;
};

}  // namespace zelvo
