#pragma once

#include "model/CCar.h"
#include "model/CDriver.h"
#include "model/CRaceMember.h"
#include "model/CRaceSettings.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <memory>
#include <vector>

// One race as the race engine runs it: its members (member i drives on track i, owned by the
// race), a copy of its settings, the running race time, the start date and a name.
class CRace : public QObject
{
    Q_OBJECT

public:
    explicit CRace(const CRaceSettings& settings);
    ~CRace() override;

    CRaceSettings raceSettings() const { return m_raceSettings; }
    void setRaceSettings(const CRaceSettings& settings) { m_raceSettings = settings; }

    int numberOfRaceMembers() const { return static_cast<int>(m_raceMembers.size()); }
    // A copy of member i; a default member for an index outside the list.
    CRaceMember raceMember(int i) const;
    // The member itself, for the race engine to change in place; nullptr outside the list.
    CRaceMember* raceMemberRef(int i);
    void addRaceMember(const CDriver& driver, const CCar& car);
    void clearRaceMembers();

    QTime raceTime() const { return m_raceTime; }
    // Written by the race engine once a second.
    void setRaceTime(const QTime& time) { m_raceTime = time; }
    QDateTime dateTime() const { return m_dateTime; }
    void setDateTime(const QDateTime& dateTime) { m_dateTime = dateTime; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

public slots:
    // Clears every member's laps and sets the race time to 00:00:00.000; members stay.
    void vReset();

private:
    std::vector<std::unique_ptr<CRaceMember>> m_raceMembers;
    CRaceSettings m_raceSettings;
    QTime m_raceTime;
    QDateTime m_dateTime;
    QString m_name;
};
