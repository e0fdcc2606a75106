#pragma once
// The saved browse definitions of the company: the memo ParSelausruudut of the Parametrit record
// holds one section per browse window (its identifying name) with the count Määrityslkm, the
// default Oletusarvo and the definitions "1" ... n, each "name|columns|sort|filter".

#include <QString>

namespace zelvo {

inline constexpr int SelausmäärityksiäEnintään = 10;

struct Selausmääritys {
    QString nimi;
    QString kentät;
    QString lajittelu;
    QString filtteri;  // the rest after the third "|": it may hold "|" itself

    static Selausmääritys luettu(const QString& teksti);
    QString teksti() const;
};

// One window's section of the store, read from the record and written back whole.
class SelausmääritysVarasto {
public:
    explicit SelausmääritysVarasto(QString osio) : osio_(std::move(osio)) {}

    // Reads the memo from the Parametrit record (empty or Null reads as empty); false when the
    // record cannot be read.
    bool lue();
    // Writes the whole memo back in one update of the record; false, with the current error set,
    // when the record cannot be written.
    bool kirjoita();

    const QString& teksti() const { return teksti_; }
    void asetaTeksti(const QString& teksti) { teksti_ = teksti; }

    int määrä() const;
    int oletus() const;
    void asetaOletus(int numero);
    // Definition i (from 1); empty when the key is missing.
    QString määritysteksti(int i) const;
    // Appends a definition as number n + 1 (the caller checks the limit).
    void lisää(const Selausmääritys& määritys);
    void korvaa(int i, const Selausmääritys& määritys);
    // Removes definition k, moving the later ones down by one; the default keeps pointing at the
    // same definition (removed with it when it was k).
    void poista(int k);

private:
    QString arvo(const QString& avain) const;
    void aseta(const QString& avain, const QString& arvo);
    void poistaAvain(const QString& avain);

    QString osio_;
    QString teksti_;
};

}  // namespace zelvo
