#pragma once

#include "core/exhaust/ExhInput.h"
#include "core/report/Derivation.h"

namespace velmora {

// The room size lines of the report (floor area and volume) in the size mode of the record.
void RoomSizeLines(const ExhInput& in, Derivation& derivation);
// The corridor variant's calculation; it cannot fail.
void ExhCorridorCalc(ExhInput& in, Derivation& derivation);

}  // namespace velmora
