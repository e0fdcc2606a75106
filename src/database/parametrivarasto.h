#pragma once
// The company's keyed settings: parameter texts kept in memo fields, above all the settings memo
// of the one Parametrit record, read and written one key at a time; and the settings that the
// program keeps in process-wide values, loaded from that record.

#include <QString>
#include <cstdint>
#include <functional>

namespace zelvo {

// Settings loaded by ParametritMuistiin.
inline double EuroKurssi = 5.94573;  // marks per euro
inline int16_t EuroKäytössä = 0;
inline int16_t MkKäytössä = 0;
inline int16_t VainEuroKäytössä = 0;
inline int16_t OhjeNäytäOhjerivi = 0;
inline int16_t OhjeNäytäRtfOhje = 0;
inline int16_t TulostusYrityksenNimi = 0;
inline int16_t TulostuksiinKuluvaPäiväJaKlo = 0;
inline int16_t Perustilikartta = 0;
inline int16_t EiNäppäinstatuksenTarkastusta = 0;
inline int16_t ToinenKieliKäytössä = 0;
inline QString ToisenKielenNimitys;
inline int16_t VaroitustekstitKäytössä = 0;
inline int16_t ForminOtsikkoonYrityksenNimi = 0;

// Reads the profit places of the balance sheet from the settings memo; installed by the
// transfers, called at the end of every load.
inline std::function<void()> ViimeinenTilitLueKoukku;

// The value of the key in the named memo of the Parametrit record; empty when the section, the key
// or the memo is missing or empty.
QString ParametritMemoArvo(const QString& memokenttä, const QString& osio, const QString& avain);
// Sets the key in the named memo of the Parametrit record and saves the record (no stamp, no
// change notice); an empty value removes the key. The caller's value then holds the stored form.
// False, with the current error set, when the record could not be changed.
bool ParametritMemoAseta(const QString& memokenttä, const QString& osio, const QString& avain, QString& arvo);
// Gets ("{ARVO}") or sets and saves ("{ASETA}") one key in a memo of the slot's current record;
// the command in any case. Another command shows a message and does nothing. False, with the
// current error set, when the record could not be read or changed.
bool MemokenttäKäsittele(int16_t paikka, const QString& memokenttä, const QString& osio, const QString& avain,
                         QString& arvo, const QString& komento);
// Loads the settings above from the Parametrit record.
void ParametritMuistiin();

}  // namespace zelvo
