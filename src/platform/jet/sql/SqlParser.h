#pragma once
// Recursive-descent parser of the Jet SQL dialect into SqlAst; throws SqlError with Jet's numbers.

#include "platform/jet/sql/SqlAst.h"

namespace zelvo::jet::sql {

ParsedStatement parseStatement(const QString& sql);

}  // namespace zelvo::jet::sql
