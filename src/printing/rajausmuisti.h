#pragma once
// The answers given in the print selection, remembered by question for the rest of the run: the next
// print that asks the same question starts from the values given last time.

#include <QString>

#include <optional>

namespace zelvo {

struct MuistettuRajaus {
    QString mistä;
    QString mihin;
};

// The table holds at most this many questions; a new question past it pushes out the oldest.
inline constexpr int RajausMuistinKoko = 100;

// The answers remembered for a question (its caption; case and surrounding blanks do not count).
std::optional<MuistettuRajaus> RajausMuistista(const QString& kysymys);
// Remembers the answers of a question. A question not yet in the table is added only when it was
// answered (one of the two texts is not blank).
void RajausMuistiin(const QString& kysymys, const QString& mistä, const QString& mihin);
void RajausMuistiTyhjennä();

}  // namespace zelvo
