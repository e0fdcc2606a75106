// .xls workbooks through FreeXL.

#include "accounts/taulukkotiedosto.h"

#include "platform/dynlib/SharedLibrary.h"

#include <QFile>

#include <freexl.h>

namespace zelvo {

namespace {

// FreeXL's functions, opened at the first .xls workbook read.
struct Freexl {
    dynlib::SharedLibrary library{ZELVO_SONAME_FREEXL};
    ZELVO_LIBRARY_FUNCTION(freexl_open);
    ZELVO_LIBRARY_FUNCTION(freexl_close);
    ZELVO_LIBRARY_FUNCTION(freexl_get_info);
    ZELVO_LIBRARY_FUNCTION(freexl_get_worksheet_name);
    ZELVO_LIBRARY_FUNCTION(freexl_select_active_worksheet);
    ZELVO_LIBRARY_FUNCTION(freexl_worksheet_dimensions);
    ZELVO_LIBRARY_FUNCTION(freexl_get_cell_value);
};

QString SoluTekstinä(const FreeXL_CellValue& solu)
{
    switch (solu.type) {
    case FREEXL_CELL_INT:
        return QString::number(solu.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(solu.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(solu.value.text_value);
    default:
        return QString();
    }
}

QList<QStringList> TaulukonRivit(const Freexl& xl, const void* kahva)
{
    QList<QStringList> rivit;
    unsigned int riveja = 0;
    unsigned short sarakkeita = 0;
    if (xl.freexl_worksheet_dimensions(kahva, &riveja, &sarakkeita) != FREEXL_OK)
        return rivit;
    for (unsigned int r = 0; r < riveja; ++r) {
        QStringList rivi;
        for (unsigned short s = 0; s < sarakkeita; ++s) {
            FreeXL_CellValue solu;
            rivi << (xl.freexl_get_cell_value(kahva, r, s, &solu) == FREEXL_OK ? SoluTekstinä(solu) : QString());
        }
        rivit << rivi;
    }
    return rivit;
}

}  // namespace

Taulukkotiedosto XlsTiedostoLue(const QString& polku)
{
    Taulukkotiedosto tulos;
    const Freexl* xl = dynlib::functions<Freexl>();
    if (!xl)
        return tulos;
    const void* kahva = nullptr;
    if (xl->freexl_open(QFile::encodeName(polku).constData(), &kahva) != FREEXL_OK) {
        if (kahva)
            xl->freexl_close(kahva);
        return tulos;
    }
    unsigned int taulujenLkm = 0;
    if (xl->freexl_get_info(kahva, FREEXL_BIFF_SHEET_COUNT, &taulujenLkm) == FREEXL_OK) {
        tulos.luettu = true;
        for (unsigned short t = 0; t < taulujenLkm; ++t) {
            const char* nimi = nullptr;
            if (xl->freexl_get_worksheet_name(kahva, t, &nimi) != FREEXL_OK
                || xl->freexl_select_active_worksheet(kahva, t) != FREEXL_OK) {
                tulos.luettu = false;
                break;
            }
            tulos.taulut << QString::fromUtf8(nimi);
            tulos.rivit << TaulukonRivit(*xl, kahva);
        }
    }
    xl->freexl_close(kahva);
    return tulos;
}

}  // namespace zelvo
