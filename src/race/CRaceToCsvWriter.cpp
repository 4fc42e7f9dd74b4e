/*
 * Lays a race out as a grid of cells addressed by column and row. Column 0 holds the labels and
 * lap numbers, rows 0 to 5 the race facts, rows 6 to 10 the heads of the track groups, and the
 * laps follow from row 11. fillFromRace() writes all three parts; each part writes nothing while
 * no race is set.
 */
#include "race/CRaceToCsvWriter.h"

#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "race/CEndCondition.h"
#include "race/CRaceStart.h"
#include "race/CWinningCondition.h"

#include <memory>

namespace {

// Turns a duration into the QTime that setTimeCell() is given, counted from midnight; QTime wraps
// at 24 hours.
QTime timeOfDay(int ms)
{
    return QTime(0, 0).addMSecs(ms);
}

} // namespace

// Keeps the pointer without owning it, so the race must live as long as the write methods are
// used.
void CRaceToCsvWriter::fillFromRace(const CRace* race)
{
    m_race = race;
    writeRacewayRow();
    writeConditionRows();
    writeMemberColumns();
}

void CRaceToCsvWriter::writeRacewayRow()
{
    if (!m_race)
        return;
    setCell(0, 0, tr("Rennstrecke:"));
    setCell(1, 0, m_race->raceSettings().raceway().name());
}

void CRaceToCsvWriter::writeConditionRows()
{
    if (!m_race)
        return;
    const CRaceSettings settings = m_race->raceSettings();
    // Made for their descriptions only: nothing is started.
    const std::unique_ptr<CRaceStart> start(CRaceStart::createForRace(settings));
    // The conditions get no member list, which leaves them without members to evaluate.
    const std::unique_ptr<CEndCondition> end(CEndCondition::createForRace(settings, nullptr));
    const std::unique_ptr<CWinningCondition> winning(
        CWinningCondition::createForRace(settings, nullptr));

    setCell(0, 1, tr("Startbedingung:"));
    setCell(1, 1, start ? start->getDescription() : QString());
    setCell(0, 2, tr("Endebedingung:"));
    setCell(1, 2, end ? end->getDescription() : QString());
    setCell(0, 3, tr("Siegbedingung:"));
    setCell(1, 3, winning ? winning->getDescription() : QString());
    setCell(0, 4, tr("Startzeit:"));
    setCell(1, 4, m_race->dateTime().toString(QStringLiteral("hh:mm:ss")));
    setCell(0, 5, tr("Renndauer:"));
    setCell(1, 5, m_race->raceTime().toString(QStringLiteral("hh:mm:ss")));
}

void CRaceToCsvWriter::writeMemberColumns()
{
    if (!m_race)
        return;
    const CRaceway raceway = m_race->raceSettings().raceway();
    const int tracks = raceway.numberOfTracks();
    // Limits the layout to the one to three sectors it has columns for; a count of 0 is treated as
    // 1.
    const int sectors = qBound(1, raceway.numberOfSectors(), 3);

    setCell(0, 6, tr("Fahrername:"));
    setCell(0, 7, tr("Fahrzeug:"));
    setCell(0, 8, tr("Durchschnittszeit:"));
    setCell(0, 9, tr("Status:"));
    setCell(0, 10, tr("Rundenzeiten:"));

    for (int i = 0; i < tracks; ++i) {
        const CRaceMember member = m_race->raceMember(i);
        // Without sectors a track takes one column; otherwise it takes the lap time plus one per
        // sector. With three sectors track 0 starts at column 1 and track 1 at 1 + 1 * 4 = 5.
        const int c = sectors < 2 ? 1 + i : 1 + i * (sectors + 1);
        setCell(c, 6, member.driver().name());
        setCell(c, 7, member.car().name());
        setTimeCell(c, 8, member.averageLapTime(), m_timeFormat);
        // Only the winner's status is written; for other members the cell is not touched.
        if (member.status() == CRaceMember::StatusWinner)
            setCell(c, 9, tr("Sieger"));
        setCell(c, 10, tr("Rundenzeit"));
        if (sectors >= 2) {
            setCell(c + 1, 10, tr("Sektor 1"));
            setCell(c + 2, 10, tr("Sektor 2"));
        }
        if (sectors == 3)
            setCell(c + 3, 10, tr("Sektor 3"));
        for (int j = 0; j < member.numberOfLaps(); ++j) {
            const CLap lap = member.lap(j);
            const int row = 11 + j;
            // Each track writes the lap numbers again with the same values, so column 0 reaches
            // down to the longest lap list even when the tracks differ in laps.
            setCell(0, row, j + 1);
            setTimeCell(c, row, timeOfDay(lap.lapTime()), m_timeFormat);
            if (sectors >= 2) {
                setTimeCell(c + 1, row, timeOfDay(lap.sector1Time()), m_timeFormat);
                setTimeCell(c + 2, row, timeOfDay(lap.sector2Time()), m_timeFormat);
            }
            if (sectors == 3)
                setTimeCell(c + 3, row, timeOfDay(lap.sector3Time()), m_timeFormat);
        }
    }
}
