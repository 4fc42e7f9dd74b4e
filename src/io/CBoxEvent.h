#pragma once

#include <QtEndian>

// One event of a RaceControl box as the box library fills it: the event word (event code in
// bits 8-15, box number in bits 2-7, sensor kind in bit 1, side in bit 0) and the box's time
// stamp in ticks of 1/4800 s.
struct CBoxEvent
{
    quint32_le word{0};
    quint32_le timeStamp{0};
};

static_assert(sizeof(CBoxEvent) == 8, "the box library fills 8 bytes");
