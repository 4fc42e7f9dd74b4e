#pragma once

#include <QtEndian>

// A RaceControl box's parameter record as the box library takes it by address: eight 16-bit
// little-endian words.
struct CBoxParameters
{
    quint16_le fixed0{0};
    quint16_le fixed1{0};
    quint16_le sensitivity{85};
    quint16_le delay{25};
    quint16_le postDelay{7};
    quint16_le swapSensors12{0}; // 1 yes, 0 no
    quint16_le swapSensors34{0};
    quint16_le fixedOne{1};
};

static_assert(sizeof(CBoxParameters) == 16, "the box library expects 16 bytes");
