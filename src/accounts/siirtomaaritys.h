#pragma once
// The mapping file of the switch to the standard chart: pairs of an old account number and its
// target, shared by every company of the installation. Each line is " old, new" (numbers with the
// blank of their sign position), the lines sorted by the old number as text, the file ending with
// an empty line; the previous version is kept as ".Bak".

#include <QList>
#include <QString>

namespace zelvo {

inline const QString SiirtomääritysNimi = QStringLiteral("Perustilikartta_siirtomääritys.sii");

struct Siirtopari {
    QString vanha;
    QString uusi;
    bool operator==(const Siirtopari&) const = default;
};

// The pairs of the file in its order, both parts trimmed; lines with an empty part are skipped,
// a missing file gives none.
QList<Siirtopari> SiirtomääritysLue(const QString& tiedosto);

// Merges the grid's pairs into the file's: a pair with an old number already there replaces its
// target, a new one is added; pairs whose old or target number is empty or zero are skipped, so a
// cleared target keeps the file's earlier pair. A number holding anything but digits is refused
// with a message before the file is touched. False when refused or the save failed (shown).
bool SiirtomääritysTallenna(const QString& tiedosto, const QList<Siirtopari>& ruudukonParit);

}  // namespace zelvo
