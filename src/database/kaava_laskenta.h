#pragma once
// The inner steps of the formula evaluator, shared by its source files. One Laskenta is the state
// of one evaluation, since the evaluator re-enters itself through variables. The only state that
// outlives an evaluation is two cycle guards: the nesting depth (kaava.cpp) and the names being
// looked up (kaava_operandit.cpp), which end a formula that reaches itself.

#include <QString>
#include <QStringList>

namespace zelvo::kaava {

struct Laskenta {
    QString muoto;             // the format; a lone currency field may replace "MK" by SummaMuoto
    bool yksiOperandi = false; // the whole formula is one operand
    bool tekstitila = false;   // once on, operand values are joined and operators only separate
    bool virhemerkki = false;  // the last operand read is an error text
};

// The result of a flat part: its running value, or in text mode its joined text.
struct TasainenArvo {
    double luku = 0;
    QString teksti;
    bool tekstina = false;
};

// The double quote and the low double quotation mark both open a quoted text.
inline bool OnLainausmerkki(QChar c) { return c == u'"' || c == QChar(0x201E); }
bool SisältääLainausmerkin(const QString& teksti);

// Every sql="…" replaced by the first field of its first row, as a number; empty when the query
// cannot be run or gives no row.
QString KyselytKorvaa(QString kaava);
// The bracketing of the first comparison, (a)=(b), (a)<(b), (a)>(b) or (a)!(b) for a<>b.
QString VertailuSulkeisiin(const QString& lauseke);
// The groups replaced by their values innermost first; false after a ")" without a "(" (the
// message has then been shown).
bool RyhmätLaske(Laskenta& laskenta, QString& lauseke);
// A text without groups, from left to right.
TasainenArvo TasainenLaske(Laskenta& laskenta, QString teksti);
// One operand's value as text.
QString OperandinArvo(Laskenta& laskenta, const QString& operandi);
// A name holding ".": a field of an open table, or a control of an open window.
QString KenttäTaiKontrolliArvo(Laskenta& laskenta, const QString& nimi);
// Any other name: a built-in name, a variable, or the name itself.
QString NimenArvo(const QString& nimi);
// The value formatted by a number or date mask.
QString MaskillaMuotoiltu(const QString& arvo, const QString& maski);
QString MaskillaMuotoiltu(double arvo, const QString& maski);

}  // namespace zelvo::kaava
