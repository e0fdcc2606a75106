#include "printing/rajausmuisti.h"

#include <QList>

#include <algorithm>

namespace zelvo {

namespace {

struct Merkintä {
    QString kysymys;
    MuistettuRajaus vastaus;
};

QList<Merkintä>& taulu()
{
    static QList<Merkintä> merkinnät;
    return merkinnät;
}

QString avain(const QString& kysymys) { return kysymys.trimmed().toLower(); }

Merkintä* etsi(const QString& kysymys)
{
    const QString haettu = avain(kysymys);
    auto& merkinnät = taulu();
    const auto osuma = std::find_if(merkinnät.begin(), merkinnät.end(), [&](const Merkintä& m) { return m.kysymys == haettu; });
    return osuma == merkinnät.end() ? nullptr : &*osuma;
}

}  // namespace

std::optional<MuistettuRajaus> RajausMuistista(const QString& kysymys)
{
    if (const Merkintä* merkintä = etsi(kysymys))
        return merkintä->vastaus;
    return std::nullopt;
}

void RajausMuistiin(const QString& kysymys, const QString& mistä, const QString& mihin)
{
    if (avain(kysymys).isEmpty())
        return;
    if (Merkintä* merkintä = etsi(kysymys)) {
        merkintä->vastaus = {mistä, mihin};
        return;
    }
    if (mistä.trimmed().isEmpty() && mihin.trimmed().isEmpty())
        return;
    auto& merkinnät = taulu();
    if (merkinnät.size() >= RajausMuistinKoko)
        merkinnät.removeFirst();
    merkinnät.append({avain(kysymys), {mistä, mihin}});
}

void RajausMuistiTyhjennä() { taulu().clear(); }

}  // namespace zelvo
