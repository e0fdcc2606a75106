#pragma once
// Lines of the description files that users write ("key = value" lines of a form's extras and of
// the user-defined forms): comments and quoted literal values.

#include <QString>

#include <optional>

namespace zelvo {

// The line up to its first "'" that stands outside double quotes.
QString KommenttiPois(const QString& rivi);
// A value whose first character is a double quote is a literal: the text after the quote, trimmed,
// without its trailing double quotes. Nothing for any other value (it is a formula).
std::optional<QString> LainattuArvo(const QString& arvo);

}  // namespace zelvo
