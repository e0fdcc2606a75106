#pragma once
// The column mapping of the transfer from an outside database: up to 200 pairs of a source column
// and a target field, in the order they were made (a freed pair is reused by the next one), and
// the query that reads the source rows under the target names.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zelvo {

struct Kenttäpari {
    QString lähde;  // empty: the pair is free
    QString kohde;
};

class Kenttäparit {
public:
    static constexpr int Pareja = 200;

    // Takes the free pair with the lowest number; its number (from 1), or 0 when all are in use.
    int lisää(const QString& lähde, const QString& kohde);
    void vapauta(int numero);
    void vapautaKaikki();
    // The first pair whose target is the caption, letter case included; 0 when none.
    int kohteella(const QString& kohde) const;
    bool tyhjä() const;
    const Kenttäpari& pari(int numero) const { return parit_[size_t(numero - 1)]; }

private:
    std::array<Kenttäpari, Pareja> parit_;
};

// "Select [source] as [target], … from [table]" of the pairs, a source equal to its target
// (without regard to case) without the alias. Every name must be one of the source table's
// columns or of the target table's fields that can be quoted, and no target twice; nullopt when
// the mapping breaks a rule. An empty text when there are no pairs.
std::optional<QString> KenttäparitKysely(const Kenttäparit& parit, const QString& lähdetaulu,
                                         const QStringList& lähdesarakkeet, const QStringList& kohdekentät);

}  // namespace zelvo
