#pragma once
// The grid command "Graafinen tulostus": the records of the recordset as the data of a bar chart,
// handed to the chart window GrafForm through the window registry.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zelvo {

namespace jet {
class Recordset;
}

inline const QString GrafFormNimi = QStringLiteral("GrafForm");

// A bar chart: a column per series, a row per record.
struct Kaaviotiedot {
    QString otsikko;
    QString alaviite;
    int kaaviolaji = 1;  // 1 two-dimensional bars
    QStringList sarjat;  // the series' labels: their field names
    QStringList rivit;   // the rows' labels
    std::vector<std::vector<double>> arvot;  // [row][series]
};

// The chart of the recordset from its first record: the currency fields as series (at most six),
// or when there is none the fields from position 2 on of a kind below Date (at most three); each
// value the field's leading number. A row's label is the texts of the non-currency fields among
// positions 0 and 1, trimmed, joined by a blank, in lower case, cut to 17 characters. Nothing when
// there is no series field or at most one record.
std::optional<Kaaviotiedot> KaavioTiedotTee(jet::Recordset& tietue, const QString& otsikko, const QString& alaviite);

// The chart data as the window opener's arguments, and back: the title, the footnote, the kind,
// the series labels TAB-separated, then one argument per row, its label and values TAB-separated.
QStringList KaavioArgumenteiksi(const Kaaviotiedot& tiedot);
std::optional<Kaaviotiedot> KaavioArgumenteista(const QStringList& argumentit);

// Makes the chart data and opens GrafForm with it (a notice when that window is not in this
// version). The parameter text is not read.
void GrafiikkaTulosta(jet::Recordset& tietue, const QString& otsikko, const QString& alaviite,
                      const QString& parametrit);

}  // namespace zelvo
