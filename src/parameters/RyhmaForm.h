#pragma once
// The group table window "Ryhmien ylläpito": keeps a code table whose first field is a small whole
// number key (0 to 9999) and whose second field is the name, given by its table slot; one optional
// extra field is kept in the record's memo text. One window per table.

#include "parameters/ryhmaikkuna.h"

namespace zelvo {

inline const QString RyhmäFormNimi = QStringLiteral("RyhmäForm");

class RyhmäForm : public Ryhmäikkuna {
public:
    RyhmäForm();

    // Opens (or brings to the front) the window of the table in the slot. The extra parameter text
    // may describe the extra field in its section Lisäkysymys2.
    static RyhmäForm* RyhmienYlläpito(int16_t& paikka, const QString& lisäparametrit = QString());

    void HaeTietue() override;
    void TiedotRuutuun() override;
    void TiedotRuudustaTauluun() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    int16_t& täyttölippu() override { return täyttö_; }
    void kenttäkuvausAseta(int indeksi, int16_t merkki) override;
    // Both the key and the name field search by the name.
    int etsintäkenttä(int) const override { return 1; }
    void lisäkenttäänTulo(int indeksi) override;
    void lisäkentästäPoistuminen(int indeksi) override;

private:
    struct Kuvaus {
        int16_t tyyppi = 0;
        int16_t pituus = 0;
        double minimi = 0;
        double maksimi = 0;
    };
    // The extra field's value: in Lisätietoa when the table has it, else in Parametrit.
    QString memokenttä() const;
    QString lisäkenttäOtsikko() const;
    bool rahakenttä() const;

    int16_t täyttö_ = 0;
    Kuvaus lisäkuvaus_;
};

}  // namespace zelvo
