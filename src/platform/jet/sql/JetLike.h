#pragma once
// A compiled Jet Like pattern ("*", "?", "#", "[a-z]", "[!a-z]"), matched without regard to case.

#include "platform/jet/sql/JetSql.h"

namespace zelvo::jet::sql {

class LikePattern {
public:
    explicit LikePattern(const QString& pattern);
    ~LikePattern();
    bool matches(const QString& text) const;

    struct Item;

private:
    QList<Item> items_;
};

}  // namespace zelvo::jet::sql
