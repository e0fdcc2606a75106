#pragma once
// The data that the second chart window's start method gets as texts: point labels separated by
// "|", series names separated by "|", series values separated by "|" with each series ended by a
// TAB (a CR separates like "|"), and a parameter text with the titles, the legend columns and each
// series' chart type.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zelvo {

// The chart types of a series, as the window's callers number them.
inline constexpr int FlipperViiva = 1;
inline constexpr int FlipperAlue = 2;
inline constexpr int FlipperPylväs = 3;
inline constexpr int FlipperPäällekkäiset = 4;
inline constexpr int FlipperPisteet = 5;
inline constexpr int FlipperPyöristetty = 7;

// The longest label, name or value text, and series text up to its TAB, that is read; a longer
// one is cut to this length.
inline constexpr qsizetype FlipperOsanPituus = 32766;

struct FlipperAineisto {
    // The number of TABs in the series text plus one: the data sets that the type and label
    // commands act on.
    int16_t sarakeLkm = 1;
    QStringList pisteet;                      // point labels, point 1 first
    QStringList nimet;                        // series names, series 1 first
    std::vector<std::vector<double>> sarjat;  // the series read, series 1 first
};

// Reads the labels, names and series. The series are read up to the first one that is empty or
// only blanks; a value is the number at the start of its text ("." the decimal point), 0 when it
// does not start with one.
FlipperAineisto FlipperAineistoLue(const QString& xsarData, const QString& ysarNimet, const QString& ysarData);

// The chart type that the parameter text gives series k (from 1): the key Tyyppi of the section
// "Sarake<k>" read as a number; 3 (bars) when it is missing, empty, not a number or 0.
int FlipperSarjanTyyppi(const QString& parametrit, int k);

// The legend columns of the parameter text, -1 when the key is missing or empty.
int FlipperLegendaSarakkeet(const QString& parametrit);

// A key of the section "Otsikko" of the parameter text.
QString FlipperOtsikko(const QString& parametrit, const QString& avain);

}  // namespace zelvo
