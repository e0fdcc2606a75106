#pragma once
// A small company database for the formula and selection tests: the tables Tilit and Vienti in a
// temporary folder, opened as the company database with Tilit in slot 1 and Vienti in slot 2.

#include <QTemporaryDir>
#include <QVariantMap>

namespace zelvo::test {

class Testikanta {
public:
    Testikanta();
    ~Testikanta();
    Testikanta(const Testikanta&) = delete;
    Testikanta& operator=(const Testikanta&) = delete;

    static constexpr int16_t TilitPaikka = 1;
    static constexpr int16_t VientiPaikka = 2;

    // Adds one row to a table: field name -> value.
    void lisää(const QString& taulu, const QVariantMap& arvot);
    // The number of rows of the table, counted by SQL.
    qint64 rivejä(const QString& taulu);

private:
    QTemporaryDir kansio_;
};

}  // namespace zelvo::test
