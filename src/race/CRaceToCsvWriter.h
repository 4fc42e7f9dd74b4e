#pragma once

#include "database/CCsvWriter.h"

#include <QString>
#include <QTime>

class CRace;

// The CSV export of a finished race: the race facts, then one column group per track with the
// driver, car, average, winner mark and the lap and sector times. Its texts are translated in
// the context of CCsvWriter.
class CRaceToCsvWriter : public CCsvWriter
{
public:
    CRaceToCsvWriter() = default;
    explicit CRaceToCsvWriter(const CRace* race) : m_race(race) {}
    ~CRaceToCsvWriter() override = default;

    void setRace(const CRace* race) { m_race = race; }
    // A time format of CCsvWriter::timeText.
    void setTimeFormat(int format) { m_timeFormat = format; }
    int timeFormat() const { return m_timeFormat; }

    void fillFromRace(const CRace* race);
    void writeRacewayRow();
    void writeConditionRows();
    void writeMemberColumns();

private:
    const CRace* m_race = nullptr;
    int m_timeFormat = 0;
};
