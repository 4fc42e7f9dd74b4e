#pragma once

#include "model/CLap.h"
#include "model/CRaceMember.h"
#include "race/CRaceMemberLogic.h"
#include "race/CRaceMemberLogicList.h"

#include <QVector>

#include <memory>
#include <vector>

// Race members with their lane logics, as the race logic holds them, filled with laps directly.
class RaceMembersFixture
{
public:
    explicit RaceMembersFixture(int count)
    {
        for (int i = 0; i < count; ++i) {
            CDriver driver;
            driver.setName(QStringLiteral("Driver %1").arg(i + 1));
            m_members.push_back(std::make_unique<CRaceMember>(CCar(), driver));
            auto logic = std::make_unique<CRaceMemberLogic>(CRacewayTrack(), i);
            logic->setRaceMember(m_members.back().get());
            logics.push_back(std::move(logic));
        }
    }

    CRaceMember& member(int i) { return *m_members.at(static_cast<size_t>(i)); }

    // Appends completed laps; each lap's race-clock stamp is stamp (or counts on from it).
    void addLaps(int i, const QVector<int>& lapTimes, int stamp = -1)
    {
        CRaceMember& m = member(i);
        for (int lapTime : lapTimes) {
            CLap lap;
            lap.setStart(1000);
            lap.setEnd(1000 + lapTime);
            m.addLap(lap, stamp >= 0 ? stamp++ : static_cast<int>(m.totalLapTime()) + lapTime);
            // The lane logic keeps the best-lap index; do the same here.
            if (m.lap(m.numberOfLaps() - 1).lapTime() < m.lap(m.bestLapIndex()).lapTime())
                m.setBestLapIndex(m.numberOfLaps() - 1);
        }
    }

    QVector<int> statuses() const
    {
        QVector<int> result;
        for (const auto& m : m_members)
            result << m->status();
        return result;
    }

    QVector<int> positions() const
    {
        QVector<int> result;
        for (const auto& m : m_members)
            result << m->resultPosition();
        return result;
    }

    CRaceMemberLogicList logics;

private:
    std::vector<std::unique_ptr<CRaceMember>> m_members;
};
