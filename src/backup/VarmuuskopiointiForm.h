#pragma once
// The backup and restore window: the folder (the backup's target, the restore's source), one of
// seven methods, the count and size of the method's files, the drive's free space, the zip
// archives of the folder and the last zip backups. Confirming saves the window's settings and
// hands over to the run (varmuuskopiointiajo.h).

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zelvo {

inline constexpr int16_t VarmuuskopiointiIkkunapaikka = 160;

class VarmuuskopiointiForm : public ui::Form, public ui::PopupToiminnot {
public:
    VarmuuskopiointiForm();

    // Opens the window (Toiminto "1" restores) and, when confirmed, runs it; "Peruutettu" = "-1"
    // goes into the caller's text when the window was not opened or was cancelled.
    void VarmuuskopiointiAloita(QString& parametrit);
    void NäytäKopioitavienTiedostojenKoko();
    void PopupToimintoSuorita() override;

    // The folder list: its path (ends without "/" but for the root) and choosing another.
    QString Hakemisto() const { return hakemisto_; }
    void HakemistoAseta(const QString& kansio);

    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    bool palautus() const { return Toimintotapa == 1; }
    int16_t valittuTapa() const;
    void tapaValittu(int tapa);
    void asemaVaihdettu();
    void hakemistoVaihdettu();
    void zipListaValittu();
    void viimeisetValittu();
    void tilavaroitusNäytä();
    void suoritusnäppäin();
    void menetelmätAseta(const QString& kopioitavat, const QString& kutsujanKomento, const QString& tooltip);
    void asemaValitse(const QString& kansio);
    // The window's settings file with the current mode's check box stored.
    void asetuksetTalleta();

    int16_t Toimintotapa = 0;
    int16_t Peruttu = 0;
    std::array<QString, 11> Tiedostojoukot;
    int32_t KopioitavienKoko = 0;
    double VapaaTila = 0;
    int16_t ZipPakkaus = 0;
    bool AsemanVaihtoKäynnissä = false;
    QString hakemisto_;
    QString asetukset_;
    QString viimeisetTeksti_;
    QString yrityksenKomento_;
    QString kutsujanKomento_;
};

}  // namespace zelvo
