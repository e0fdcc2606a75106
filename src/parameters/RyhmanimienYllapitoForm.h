#pragma once
// The group-name maintenance window: keeps the records of one code table (voucher types, cost
// centres, cost objects, projects, work objects, work types or balance-ledger customers). The
// window learns its table and fields from the request the dispatcher hands over; one window per
// table, found again by its tag.

#include "parameters/ryhmaikkuna.h"

namespace zelvo {

// -1 while a window writes a record onto its screen: the change handlers that obey it ignore the
// writes made meanwhile.
inline int16_t RuutuunSiirtoKäynnissä = 0;

inline const QString RyhmänimienYlläpitoFormNimi = QStringLiteral("RyhmänimienYlläpitoForm");

class RyhmänimienYlläpitoForm : public Ryhmäikkuna {
public:
    RyhmänimienYlläpitoForm();
    ~RyhmänimienYlläpitoForm() override;

    // Sets the window up from its request (RyhmänimienYlläpitoPyyntö) and fetches the first record.
    void Alkutoimet();
    void HaeTietue() override;
    void TiedotRuutuun() override;
    void TiedotRuudustaTauluun() override;

protected:
    void onLoad() override;
    void onActivate() override;
    int16_t& täyttölippu() override { return RuutuunSiirtoKäynnissä; }
    void kenttäkuvausAseta(int indeksi, int16_t merkki) override;
    void talletuksenJälkeen() override { HaeTietue(); }
    void lisäkentästäPoistuminen(int indeksi) override;
};

// Opens a window for the request of RyhmänimienYlläpitoPyyntö, reusing an unloaded instance.
RyhmänimienYlläpitoForm& RyhmänimienYlläpitoFormAvaa();

}  // namespace zelvo
