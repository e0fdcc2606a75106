#pragma once
// A value list of tax-form codes ("205-207,210") matched against the codes of an account
// ("101,206"): each of the account's codes is compared on its own, as a number where both sides
// are numbers, so "2050" does not fall between 205 and 207.

#include <QList>
#include <QString>

namespace zelvo {

class Koodivalinta {
public:
    // Items separated by ","; a single code, a range joined by "..", "...", "<" or (when the list
    // holds no ".." and no "<") "-", or an open range ending in one of them.
    explicit Koodivalinta(const QString& lista);

    // False for an empty list or an item without a value.
    bool kelpaa() const { return kelpaa_; }
    // True when one of the comma-separated codes matches one of the items.
    bool valitsee(const QString& tilinKoodit) const;

private:
    struct Kohta {
        QString ala;
        QString ylä;       // empty for an open range
        bool väli = false;
    };
    bool osuu(const Kohta& kohta, const QString& koodi) const;

    QList<Kohta> kohdat_;
    bool kelpaa_ = true;
};

}  // namespace zelvo
