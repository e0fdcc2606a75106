#pragma once
// The company's data copied, table by table and field by field, into another database of the
// program's structure (a fresh copy of the delivered empty database), in one transaction. Every
// record keeps its identity, so the links between the tables still hold; what the target cannot
// hold is counted, for the user to decide on before the copy replaces anything.

#include <QString>
#include <QStringList>

#include <map>

namespace zelvo {

namespace jet {
class Database;
}

// What a copy did: the tables copied and left out, the values and records the target refused.
struct Kopiointitulos {
    QString kopioidut;
    QString kopioimattomat;
    qint64 kentät = 0;
    // "Taulu.Kenttä" of the fields that the empty database lacks, in a table with records.
    QStringList puuttuvatKentät;
    // Values the target field refused, by "Taulu.Kenttä"; records the target refused, by table.
    std::map<QString, qint64> hylätytArvot;
    std::map<QString, qint64> hylätytTietueet;
    // False when the copy did not land whole (a write of the target failed): nothing of it stays.
    bool kunnossa = true;

    bool menetyksiä() const
    {
        return !kopioimattomat.isEmpty() || !puuttuvatKentät.isEmpty() || !hylätytArvot.empty()
            || !hylätytTietueet.empty();
    }
};

// Copies every table of the source that the target has, record by record.
Kopiointitulos TiedotKopioi(jet::Database& lähde, jet::Database& kohde);

}  // namespace zelvo
