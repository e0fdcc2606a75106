#pragma once
// Quick guesses of how wide texts are in a font, for finding the widest of many texts without
// laying each out: a text's guess is the sum of its characters' advances. Kerning and ligatures
// only narrow a text, so a text whose guess plus slack is narrower than one measured cannot be
// the widest.

#include <QFontMetrics>
#include <QHash>
#include <QString>

#include <array>

namespace zelvo::grid {

class TextWidths {
public:
    explicit TextWidths(const QFontMetrics& metrics);

    int guess(const QString& text);
    // What a text's real width may exceed its guess by.
    static int slack(const QString& text) { return int(text.size()) + 2; }
    // Whether the digits 0 to 9 are equally wide (then equally long numbers are equally wide).
    bool digitsEquallyWide() const;

private:
    int advance(QChar c);

    const QFontMetrics& metrics_;
    std::array<int, 256> latin1_;
    QHash<char16_t, int> others_;
};

}  // namespace zelvo::grid
