#pragma once
// The smaller key/value notations: option lists (key=value;key=value, values evaluated as formulas),
// bracket lists ([key=value][key=value]), quoted separated items and XML element contents.

#include <QString>

namespace zelvo {

// The formula evaluator, installed by the layer that owns it: (formula, format) -> result. Until
// one is installed an option's value is read as it stands.
using KaavanLaskija = QString (*)(const QString& kaava, const QString& muoto);
inline KaavanLaskija OptioKaavaLaske = nullptr;

// Read form: the evaluated value of the option, or empty. Set form, key "\value\name": the list
// with the option removed and, for a non-empty value, written again at the end with its name in
// upper case. A set-form key without its second "\" sets the invalid-argument error and gives the
// list unchanged.
QString OptioArvo(const QString& avain, const QString& lista);
// OptioArvo, or the default when that is empty.
QString OptioArvoOletus(const QString& avain, const QString& lista, const QString& oletus);
// The value of the first entry whose key begins with the given key, or empty. An entry without
// its "]" sets the invalid-argument error.
QString HakasulkuArvo(const QString& avain, const QString& lista);
// Takes the next item, which may be enclosed in double quotes, off a separated line.
void MrkSeuraavaAlkio(QString& rivi, QString& alkio, const QString& erotin);
// The content of the element, or empty. Neither argument is changed.
QString XmlElementinArvo(const QString& tagi, const QString& xml);

}  // namespace zelvo
