#pragma once
// The settings and calculation rules of the corporate income-tax forms, kept in sections of the
// company's settings memo: which sections and keys there are, the form of each stored value, and a
// working copy of the memo through which the parameter window writes them and the tax-form run
// reads them. Most sections carry no year and are shared by the windows of every tax year; only
// the section "Verolomakkeet" + year and the two list keys ending in the year carry one.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace zelvo {

// The sections.
inline const QString VerolomakkeetOsio = QStringLiteral("Verolomakkeet");
inline const QString TyviOsio = QStringLiteral("Tyvi");
inline const QString Verolomake6BOsio = QStringLiteral("Verolomake6B");
inline const QString Verolomake62Osio = QStringLiteral("Verolomake62");
inline const QString TuloverolaskelmaOsio = QStringLiteral("Tuloverolaskelma");
inline const QString VarallisuuslaskelmaOsio = QStringLiteral("Varallisuuslaskelma");
inline const QString Verolomake73Osio = QStringLiteral("Verolomake73");
inline const QString Verolomake8AOsio = QStringLiteral("Verolomake8A");
// "Verolomakkeet2011": the audit answers, attachment boxes and save stamps of one tax year.
QString VerolomakevuodenOsio(int vuosi);

// Keys the run and the window address by name.
inline const QString ParametriVersioAvain = QStringLiteral("ParametriVersio");
inline const QString TalletettuVersiollaAvain = QStringLiteral("TalletettuVersiolla");
inline const QString TiedostonNimiAvain = QStringLiteral("Tiedoston_nimi");
inline const QString KäyttöomaisuusAvain = QStringLiteral("Käyttöomaisuus");
inline const QString RahoitusomaisuusAvain = QStringLiteral("Rahoitusomaisuus");
inline const QString MuutSijoituksetAvain = QStringLiteral("MuutPitkäaikaisetSijoituksest");
// "LuetteloOsakkeenomistajista2011" and "ErittelyHuoneistoista2011" of section Verolomakkeet.
QString OsakasluettelonAvain(int vuosi);
QString HuoneistoluettelonAvain(int vuosi);
// "Tarkastuslista0" to "Tarkastuslista3": the own statements printed as checking lists.
QString TarkastuslistanAvain(int numero);
inline constexpr int TarkastuslistojenMäärä = 4;

// How a value is stored.
enum class Arvomuoto {
    Teksti,           // as typed; empty removes the key
    Karsittu,         // leading and trailing blanks removed; empty removes the key
    Sääntö,           // a calculation rule as typed, not trimmed; empty removes the key
    Ruutu,            // a yes/no box: "0", "1" or "2", always stored
    Välilyöntiruutu,  // the same with one blank before the digit: " 0", " 1"
    Tarkastuslista,   // the file name of an own statement (".mää"), anything else removes the key
    Osakasluettelo,   // rows of 10 trimmed cells, each + TAB, each row + CR; blank rows left out
    Huoneistoluettelo,// rows of 4 trimmed cells, each + TAB, each row + CR
    Osaketaulukko,    // a fixed number of rows of 5 cells as typed, each + TAB, each row + CR LF
    Leima,            // written by the save only: the version stamps
};

struct Verolomakeavain {
    QString osio;
    QString avain;
    Arvomuoto muoto;
    int rivit = 0;  // the number of rows of a share table
};

// Every key that the parameter window of the year writes, in the order of the window's tabs; the
// rule sections hold one key per field code, in form order.
const std::vector<Verolomakeavain>& Verolomakeavaimet(int vuosi);
// The value form of a key (sections and keys without regard to case); Teksti for a key that the
// table does not list.
Arvomuoto VerolomakeavaimenMuoto(int vuosi, const QString& osio, const QString& avain);

// The field codes of the rule sections, in form order.
const QStringList& Verolomake62Koodit();
const QStringList& TuloverolaskelmaKoodit();
const QStringList& VarallisuuslaskelmaKoodit();
// The field codes of form 73, and those of them that are boxes (the rest are rules).
const QStringList& Verolomake73Koodit();
bool Verolomake73RuutuKoodi(const QString& koodi);

// The stored forms of single values.
QString RuudunArvo(int tila, bool välilyöntiEdellä = false);
// The checking-list value of a combo text: the name when it holds an own statement's extension
// ".mää" in any case, else empty (the combo's "ei").
QString TarkastuslistanArvo(const QString& teksti);
// The value of share-capital increase kind: "2" paid, else "3" free, else empty.
QString KorotuslajinArvo(bool maksullinen, bool maksuton);
// The list and table texts, from the grid's rows of cells.
QString OsakasluetteloArvo(const QList<QStringList>& rivit);
QString HuoneistoluetteloArvo(const QList<QStringList>& rivit);
QString OsaketaulukkoArvo(const QList<QStringList>& rivit, int rivimäärä);
// Rows and cells read back: a row is each piece before a CR (lists) or a CR LF (share tables),
// a cell each piece of a row before a TAB.
QList<QStringList> LuetteloRiveiksi(const QString& arvo);
QList<QStringList> OsaketaulukkoRiveiksi(const QString& arvo);

// A copy of the settings memo: read once, changed key by key, stored back whole.
class Verolomakeparametrit {
public:
    explicit Verolomakeparametrit(QString memo = QString(), int vuosi = 2011);
    // The settings memo of the open company's Parametrit record.
    static Verolomakeparametrit Lue(int vuosi = 2011);

    // Stores the memo back into the Parametrit record in one transaction; false when it failed.
    bool talleta() const;

    const QString& memo() const { return memo_; }
    int vuosi() const { return vuosi_; }

    // The value as stored; empty when the section or the key is missing.
    QString teksti(const QString& osio, const QString& avain) const;
    // The value by its number: leading blanks ignored, a missing key 0 (" 1" and "1" read alike).
    double luku(const QString& osio, const QString& avain) const;
    // The year's section of the stamp: ParametriVersio is at least 1 after the first save.
    bool onTallennettu() const;

    // Stores a text by the key's value form (text, trimmed, rule or checking list); empty removes.
    void aseta(const QString& osio, const QString& avain, const QString& ikkunanTeksti);
    // Stores a box state by the key's value form (with or without its blank).
    void asetaRuutu(const QString& osio, const QString& avain, int tila);
    // The year's shareholder and flat lists, and a share table of form 8A.
    void asetaOsakasluettelo(const QList<QStringList>& rivit);
    void asetaHuoneistoluettelo(const QList<QStringList>& rivit);
    void asetaOsaketaulukko(const QString& avain, const QList<QStringList>& rivit);
    QList<QStringList> osakasluettelo() const;
    QList<QStringList> huoneistoluettelo() const;
    QList<QStringList> osaketaulukko(const QString& avain) const;
    // The save's stamps: the program version and ParametriVersio " 1".
    void leimaa(const QString& ohjelmaversio);

private:
    void talletaArvo(const QString& osio, const QString& avain, QString arvo);

    QString memo_;
    int vuosi_;
};

}  // namespace zelvo
