#pragma once
// The trace log "Loki": one line per traced step while tracing is on.

#include <QString>
#include <cstdint>

namespace zelvo {

// File number of the open trace log; 0 while tracing is off.
inline int16_t LokiTiedosto = 0;
// The log's name in the current folder.
inline const QString LokiNimi = QStringLiteral("Loki");

// Starts tracing into a new, empty "Loki" in the current folder.
void LokiAloita();
// Writes the text as one line while tracing is on.
void LokiKirjoita(const QString& teksti);

}  // namespace zelvo
