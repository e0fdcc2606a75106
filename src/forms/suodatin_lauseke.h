#pragma once
// The row filter of one column from its smallest value, largest value and contained text. Values
// go in as values only: numbers as parsed numbers, dates as parsed day, month and year, texts
// between quotes with the quote doubled, so no typed text can change the expression.

#include <QString>

#include <cstdint>
#include <optional>

namespace zelvo {

// Column type codes of the database engine that the filter tells apart.
inline constexpr int16_t SuodatinPvmTyyppi = 8;
inline constexpr int16_t SuodatinTekstiTyypitAlkaen = 10;

struct SuodatinArvot {
    QString pienin;
    QString suurin;
    QString sisältää;
};

// The expression, empty when all three values are empty; nullopt when a bound is not a value of
// the column's kind (a number column's bound no number, a date column's bound no six digits).
std::optional<QString> SuodatinLausekeMuodosta(const QString& kenttä, int16_t tyyppi, const SuodatinArvot& arvot);

}  // namespace zelvo
