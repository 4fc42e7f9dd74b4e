#pragma once

#include "model/CRaceEvent.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"

#include <QByteArray>
#include <QString>
#include <QTime>

// One checked record of the display link, ready for the client to apply. `read` takes the
// record's bytes from the wire and answers false for anything the client must drop: an unknown
// type, a record cut short, a fixed-size record of the wrong size, or values no server sends
// (a track outside the raceway's eight, counted from 0 as the server does). Values the display
// only shows are clamped into their range; a colour that is no short colour name or code comes
// out empty, so that the client keeps its own. After any result `type` names the record's type.
struct CDisplayRecord
{
    static constexpr int minimumShutdownWaitTime = 5;
    static constexpr int maximumShutdownWaitTime = 600;
    // "#RRRRGGGGBBBB" and the longest colour name fit with room to spare.
    static constexpr int maximumColorLength = 32;

    int type = 0;
    QString text;               // 100
    CRaceEvent raceEvent;       // 101
    qint32 value = 0;           // 102 light action, 104 track, 113 seconds
    QTime time;                 // 103
    bool on = false;            // 104
    CSettingsData settings;     // 110
    CRaceSettings raceSettings; // 111, 112

    enum class Result
    {
        Ok,
        UnknownType,
        Malformed
    };
    static Result read(const QByteArray& bytes, CDisplayRecord* record);
};
