#pragma once
// Request texts of the browse keys and grid menus: entries read and set one at a time, and the
// text handed to the request dispatcher.

#include <QString>
#include <cstdint>

namespace zelvo {

// The entry's value, empty when it is missing.
QString ToimintopyyntöArvo(const QString& pyyntö, const QString& osio, const QString& avain);
// Sets the entry; an empty value removes it.
void ToimintopyyntöAseta(QString& pyyntö, const QString& osio, const QString& avain, const QString& arvo);
// A request text whose Toiminto/Perustoiminto names the request.
QString Toimintopyyntö(const QString& perustoiminto);
// Hands the request to the dispatcher, which may answer into it; -1 when it handled the request,
// 0 when not (and when no dispatcher is installed).
int16_t ToimintopyyntöSuorita(QString& pyyntö);

}  // namespace zelvo
