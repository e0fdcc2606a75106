#pragma once
// The windows of the program as the script language of user forms sees them: a window has a Name,
// a Caption and a Tag, and controls found by position with their Name, Tag and value; text boxes
// take a written value as their text, other controls as their caption; a user form's data controls
// move their recordsets and answer for their records. The program's windows and the tests' fakes
// both implement it.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zelvo {

class SkriptiIkkuna {
public:
    virtual ~SkriptiIkkuna() = default;

    virtual QString nimi() const = 0;
    // The Caption; for a user form the caption its description gave (the caption its modules are
    // stored under), which the common load hook may since have prefixed with the company name.
    virtual QString otsikko() const = 0;

    virtual int kontrolliLkm() const = 0;
    virtual QString kontrolliNimi(int kontrolli) const = 0;
    virtual QString kontrolliTag(int kontrolli) const = 0;
    // The control's value (a text box's text, else its caption).
    virtual QString kontrolliArvo(int kontrolli) const = 0;
    virtual bool onTekstikenttä(int kontrolli) const = 0;
    // Writes the text box's text or the control's caption; false when the control takes neither.
    // The change events of the control run as for any write by the program.
    virtual bool kirjoita(int kontrolli, const QString& arvo) = 0;

    // The data control of the name: moves its recordset ("movefirst", "moveprevious", "movenext",
    // "movelast"); its record count; a field of its current record as text. False or nothing when
    // the window has no such data control or the field cannot be read.
    virtual bool dataSiirrä(const QString& data, const QString& siirto) = 0;
    virtual std::optional<qint64> dataTietueLkm(const QString& data) = 0;
    virtual std::optional<QString> dataKenttä(const QString& data, const QString& kenttä) = 0;

    // Closes the window.
    virtual void sulje() = 0;
};

// The program's open windows in the order they were opened. The user forms install the program's
// own; tests install a fake.
inline std::function<std::vector<SkriptiIkkuna*>()> SkriptiIkkunatKoukku;

}  // namespace zelvo
