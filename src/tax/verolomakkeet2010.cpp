#include "tax/verolomakkeet2010.h"

#include "tax/verolomake6b_s1.h"
#include "tax/verolomake62.h"
#include "tax/verolomake6b_s2ja3.h"
#include "tax/verolomake6b_s4.h"
#include "tax/verolomake72.h"
#include "tax/verolomake73.h"
#include "tax/verolomake8a.h"
#include "tax/verolomakeajo.h"

namespace zelvo {

namespace {

// Form 73's dividend totals for page 2 of form 6B, from its dividend section run to compute only.
Osinkosummat lomake73Osingot(Verolomakeajo& ajo) { return Lomake73Osinkosummat(ajo); }

// Page 4 of form 6B, which ends the form's record.
void lomake6bSivu4(Verolomakeajo& ajo) { Lomake6bSivu4(ajo, Lomake8aOsakesummat); }

void lomake6b(Verolomakeajo& ajo)
{
    Verolomake6BSivu1(ajo);
    if (!ajo.keskeytetty() && Lomake6bSivut2ja3(ajo, lomake73Osingot))
        lomake6bSivu4(ajo);
}

}  // namespace

Verolomakevuosi Verolomakkeet2010()
{
    Verolomakevuosi vuosi{2010,
                          {
                              {QStringLiteral("VSY06B"), 600, 0, lomake6b},
                              {QString(), 600, 0, Verolomake72},
                              {QStringLiteral("VSY073"), 640, 49, Verolomake73},
                              {QStringLiteral("VSY08A"), 680, 0, Verolomake8A},
                              {QStringLiteral("VSY062"), 700, 0, Lomake62Tulosta},
                          }};
    vuosi.tyviajonTarkastuslistat = false;
    return vuosi;
}

void Verolomakkeet2010Tulosta(int16_t tila, QString& pyyntö) { VerolomakkeetTulosta(Verolomakkeet2010(), tila, pyyntö); }

}  // namespace zelvo
