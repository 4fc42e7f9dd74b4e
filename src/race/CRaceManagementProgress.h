#pragma once

#include <QMetaType>
#include <QPointer>

class CRace;

// What the race engine reports when a phase has finished and waits for the operator: the race
// and which phase it was. The race is watched, so a race that its owner deleted reads as null.
class CRaceManagementProgress
{
public:
    enum Type
    {
        None = 0,
        TrainingFinished = 1,
        QualifyingFinished = 2,
        TournamentRaceFinished = 3
    };

    CRaceManagementProgress() = default;
    CRaceManagementProgress(const CRaceManagementProgress& other) = default;
    CRaceManagementProgress& operator=(const CRaceManagementProgress& other) = default;
    ~CRaceManagementProgress() = default;

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    CRace* race() const;
    void setRace(CRace* race);

private:
    QPointer<CRace> m_race;
    int m_type = None;
};

Q_DECLARE_METATYPE(CRaceManagementProgress)
