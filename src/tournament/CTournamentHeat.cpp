/*
 * Holds the race of a single heat and divides a field of participants into lanes. The dividing
 * functions work on participant indices alone, with -1 for an empty lane, so the caller looks up
 * drivers and cars itself. For a positive number of tracks a lane list has exactly that many
 * entries.
 */
#include "CTournamentHeat.h"

#include "model/CRace.h"
#include "model/CRaceSettings.h"

CTournamentHeat::CTournamentHeat(QObject* parent) : QObject(parent) {}

CTournamentHeat::~CTournamentHeat()
{
    delete m_race;
}

void CTournamentHeat::setRace(const CRaceSettings& settings)
{
    if (m_race)
        m_race->deleteLater();
    m_race = new CRace(settings);
}

namespace TournamentHeats {

QVector<QVector<int>> laneRotation(int participants, int tracks)
{
    QVector<int> order;
    for (int i = 0; i < participants; ++i)
        order.append(i);
    // Pads a small field with empty lanes: 2 participants on 3 tracks give the order 0, 1, -1 and
    // the heats (0, 1, -1), (1, -1, 0) and (-1, 0, 1).
    while (order.size() < tracks)
        order.append(-1);

    QVector<QVector<int>> heats;
    const int count = order.size();
    for (int heat = 0; heat < count; ++heat) {
        QVector<int> lanes;
        for (int lane = 0; lane < tracks; ++lane)
            lanes.append(order.at((heat + lane) % count));
        heats.append(lanes);
    }
    return heats;
}

QVector<QVector<int>> groups(int participants, int tracks)
{
    QVector<QVector<int>> heats;
    if (tracks <= 0)
        return heats;
    const int count = participants < tracks ? 1 : (participants + tracks - 1) / tracks;
    for (int heat = 0; heat < count; ++heat) {
        QVector<int> lanes;
        for (int lane = 0; lane < tracks; ++lane) {
            const int participant = heat * tracks + lane;
            lanes.append(participant < participants ? participant : -1);
        }
        heats.append(lanes);
    }
    // One participant left over: the heat before gives some of its field to the last one.
    if (participants >= tracks && participants % tracks == 1 && tracks > 2) {
        // With 5 participants on 4 tracks keep is 3: the heats (0, 1, 2, 3) and (4) become (0, 1,
        // 2) and (3, 4), both filled up with -1.
        const int keep = tracks / 2 + 1;
        QVector<int>& before = heats[count - 2];
        QVector<int> last;
        for (int lane = keep; lane < tracks; ++lane) {
            last.append(before.at(lane));
            before[lane] = -1;
        }
        last.append(participants - 1);
        while (last.size() < tracks)
            last.append(-1);
        heats[count - 1] = last;
    }
    return heats;
}

} // namespace TournamentHeats
