/*
 * Stands in for a real window by keeping its whole state in public members. Scripts write through
 * the SkriptiIkkuna overrides, and the tests then read kontrollit, siirrot and suljettu directly
 * or preset them before a run.
 */
#pragma once
// A window for the script language's tests: named controls with tags, values written by the
// scripts, one data control "Data1" over a fixed count of records, and a flag telling that the
// window was closed.

#include "browse/omat/skripti_ikkuna.h"

#include <QStringList>

namespace zelvo::test {

class ValeIkkuna : public SkriptiIkkuna {
public:
    struct Kontrolli {
        QString nimi;
        QString tag;
        bool tekstikenttä = false;
        QString arvo;
    };

    // In the last initialiser the outer kontrollit is the member and the inner one is the
    // parameter of the same name.
    ValeIkkuna(QString nimi, QString otsikko, std::vector<Kontrolli> kontrollit = {})
        : nimi_(std::move(nimi)), otsikko_(std::move(otsikko)), kontrollit(std::move(kontrollit))
    {
    }

    QString nimi() const override { return nimi_; }
    QString otsikko() const override { return otsikko_; }
    int kontrolliLkm() const override { return int(kontrollit.size()); }
    // The index is not checked here or in the other control methods: it must lie between 0 and
    // kontrolliLkm() - 1.
    QString kontrolliNimi(int k) const override { return kontrollit[size_t(k)].nimi; }
    QString kontrolliTag(int k) const override { return kontrollit[size_t(k)].tag; }
    QString kontrolliArvo(int k) const override { return kontrollit[size_t(k)].arvo; }
    bool onTekstikenttä(int k) const override { return kontrollit[size_t(k)].tekstikenttä; }
    bool kirjoita(int k, const QString& arvo) override
    {
        kontrollit[size_t(k)].arvo = arvo;
        return true;
    }
    bool dataSiirrä(const QString& data, const QString& siirto) override
    {
        // A refused move is not recorded, so siirrot holds only the moves made on Data1, in order.
        if (data != QStringLiteral("Data1"))
            return false;
        siirrot.append(siirto);
        return true;
    }
    std::optional<qint64> dataTietueLkm(const QString& data) override
    {
        return data == QStringLiteral("Data1") ? std::optional<qint64>(3) : std::nullopt;
    }
    std::optional<QString> dataKenttä(const QString& data, const QString& kenttä) override
    {
        // Both names are compared with their letter case, so a script must write "Nimi" exactly.
        if (data != QStringLiteral("Data1") || kenttä != QStringLiteral("Nimi"))
            return std::nullopt;
        // The blanks around the value let a test see that the script language trims what it reads.
        return QStringLiteral("  Kassa  ");
    }
    void sulje() override { suljettu = true; }

    QString nimi_;
    QString otsikko_;
    std::vector<Kontrolli> kontrollit;
    QStringList siirrot;
    bool suljettu = false;
};

}  // namespace zelvo::test
