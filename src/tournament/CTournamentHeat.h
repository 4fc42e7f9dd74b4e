#pragma once

#include <QObject>
#include <QVector>

#include <memory>

class CRace;
class CRaceSettings;

// One heat: a participant index for every lane of the raceway, -1 for an empty lane, and the
// race that runs it once it is made.
class CTournamentHeat : public QObject
{
    Q_OBJECT

public:
    explicit CTournamentHeat(QObject* parent = nullptr);
    ~CTournamentHeat() override;

    void addParticipant(int participant) { m_participants.append(participant); }
    int participantCount() const { return m_participants.size(); }
    // -1 for an empty lane and for a lane outside the heat.
    int participant(int lane) const { return m_participants.value(lane, -1); }

    // Makes the heat's race afresh from the settings; the race it replaces is deleted later,
    // since the race logic may still be inside a call on it.
    void setRace(const CRaceSettings& settings);
    CRace* race() const { return m_race; }

private:
    CRace* m_race = nullptr;
    QVector<int> m_participants;
};

// How a tournament's participants are divided into heats: lanes per heat, participant indices
// (-1 for an empty lane).
namespace TournamentHeats {

// Every participant drives every lane once: max(participants, tracks) heats.
QVector<QVector<int>> laneRotation(int participants, int tracks);
// Every participant drives one heat; the last two heats are evened out so that nobody races
// alone. No heats for a raceway without tracks.
QVector<QVector<int>> groups(int participants, int tracks);

} // namespace TournamentHeats
