#pragma once
// The text of a TITO statement file: the bytes decoded and converted one character for one, the
// check of the file's first record, and the cutting of the text into statements.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace zelvo {

// Every line of the bytes followed by CR LF (also the last one): UTF-8 text read as such, other
// bytes as Windows-1252 with the DOS letters converted. A line ends at CR LF only, so a lone LF
// stays in the text.
QString TitoTiedostoTekstiksi(const QByteArray& tavut);

// The outcome of the first record's check: an empty detail when the record is a statement header.
struct TitoAlkutarkastus {
    QString virhe;
    // Check d failed: the caller shows the character codes around the record's end.
    bool näytäMerkkikoodit = false;
};
TitoAlkutarkastus TitoAlkutietueTarkasta(const QString& teksti);

// The whole message of a failed first record for a file name; "'" is shown as a double quote.
QString TitoMuotovirheViesti(const QString& tiedostonimi, const QString& virhe);

// The 7-bit national letters, then every ";" as ":". Done after the first record's check.
QString TitoTekstiMuunna(const QString& teksti);

// One statement cut off the front of the text from `alku`: it runs to and including the CR of
// the first CR LF followed by "T00"; the next statement begins at that "T".
struct TitoTiliotteenRaja {
    qsizetype loppu = 0;        // one past the statement's last character
    qsizetype seuraava = 0;     // where the next statement begins; the text's length at the last
};
TitoTiliotteenRaja TitoTiliotteenRajaa(QStringView teksti, qsizetype alku);

}  // namespace zelvo
