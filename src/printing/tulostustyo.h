#pragma once
// The print job: one at a time, on one print surface. VsPrinterAloita starts it and resolves the
// output device into a target, the body operations fill it, VsPrinterLoppu ends it, writes the PDF
// or export file and hands that file over. The job's state lives in the process-wide variables
// below.

#include "platform/print/PrintSurface.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

namespace zelvo {

// Job state.
inline int16_t TulostusOhitetaan = 0;
inline int16_t TulostusTapa = 0;  // 0 print surface (preview), 1 printer, 2 text file
inline QString TulostustiedostoNimi;
inline QString TulostusPdfTiedosto;
inline QString TulostusOtsikkoteksti;
inline int16_t EsikatseluNäytäLopuksi = 0;
inline int16_t TulostusOikeareuna = 0;
inline int16_t TulostusVaakasiirto = 0;
inline int16_t TulostusPystysiirto = 0;
inline int16_t TulostusSivunKorkeus = 0;  // width of "X" in the base font, twips
inline int16_t TulostusMerkinKorkeus = 0; // height of "X": one text line, twips
inline float TulostusRivinKorkeus = 0;
inline int16_t TulostusKeskeytetty = 0;
// The company setting that puts the last entry date into the page header; the start-up sets it.
inline QString AjopvmKenttä = QStringLiteral("Suurin_pvm");

// The export of the running job: 0 none, 1 HTML, 4 RTF, and the file it goes to.
inline int16_t TulostusVientimuoto = 0;
inline QString TulostusVientitiedosto;

namespace RunkoTila {
inline int16_t KirjoitinPuuttuuIlmoitettu = 0;
}

// A field of the company's Parametrit record ("Yrityksen_nimi", "Suurin_pvm"); installed by the
// print output's start-up (TulostusAsenna), empty until then.
inline std::function<QVariant(const QString& kenttä)> TulostusParametriKenttä;

// The preview window's part of a job: shown at the start of a preview job and handed the finished
// document at its end. Installed by the preview window; unset, the document stays on the surface.
inline std::function<void()> TulostusEsikatseluAvaa;
inline std::function<void(std::shared_ptr<const print::PrintDocument>)> TulostusEsikatseluValmis;

// The print surface of the running (or last) job.
print::PrintSurface& TulostusPinta();

// Folder for the job's temporary export files (per user, made on first use).
QString TulostusTilapäiskansio();

// The size a job prints in when it sets none of its own: TulostusFonttikoko, 10 points when no
// size is chosen.
double TulostusPerusfonttikoko();

int16_t VsPrinterAloita(QString& otsikko, QString& alatunniste, int16_t vaaka, int16_t laite, int16_t otsikkotapa,
                        const QVariant& otsikko2 = QVariant());
int16_t VsPrinterLoppu();
int16_t VsPrinterAlustus(QString otsikko, QString& alatunniste, int16_t vaaka, int16_t laite, int16_t otsikkotapa,
                         const QVariant& otsikko2 = QVariant());
int16_t VsPrinterOtsikkoAseta(const QString& otsikko);
void VsPrinterSivunsiirto();
int16_t VsPrinterUusiSivu();
void VsPrinterPerusAsetus(int16_t tapa);
QString VsPrinterSivunOtsikko(const QString& otsikko, const QString& otsikko2, int16_t& rivit);

}  // namespace zelvo
