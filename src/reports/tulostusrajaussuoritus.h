#pragma once
// The selection run of a bookkeeping report: the report selection window asks, and its answers
// become the keys of the report's request text (output device, title, order, entry kinds, per
// period column its condition TulEhto<i> and its value expression SqlSaldovalinnat<i>, the
// cumulative keys and the options).

#include <QString>

namespace zelvo {

class KpTulRajausTila;

// Writes the answers of an accepted window into the request text. A period row holding a part
// that cannot be used gives false with the part in virheellinen, and the request is left as it was.
bool TulostusrajausTulosKirjoita(QString& pyyntö, const KpTulRajausTila& tila, QString& virheellinen);

// The request "TulRajausFormi": runs the window until it is accepted with usable rows or
// cancelled, writes TulrajausSuoritettu and, when accepted, the answers, and closes the window.
void TulostusrajausSuorita(QString& pyyntö);

}  // namespace zelvo
