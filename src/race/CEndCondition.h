#pragma once

#include "race/CRaceMemberLogicList.h"

#include <QObject>
#include <QString>

class CRaceSettings;

// Decides when a phase is over: never, after a time limit or after a lap limit.
class CEndCondition : public QObject
{
    Q_OBJECT

public:
    explicit CEndCondition(QObject* parent = nullptr);
    ~CEndCondition() override;

    // The member list may be null when the condition is made only for its description.
    static CEndCondition* createForRace(const CRaceSettings& settings,
                                        const CRaceMemberLogicList* members);
    static CEndCondition* createForTraining(const CRaceSettings& settings,
                                            const CRaceMemberLogicList* members);
    static CEndCondition* createForQualifying(const CRaceSettings& settings,
                                              const CRaceMemberLogicList* members);

    void setRaceMemberLogics(const CRaceMemberLogicList* members) { m_members = members; }
    const CRaceMemberLogicList* raceMemberLogics() const { return m_members; }

    virtual QString getDescription() const = 0;

public slots:
    virtual void start() {}
    virtual void pause() {}
    virtual void resume() {}
    virtual void stop() {}
    // Called after every evaluated sensor event, whether or not a lap was completed.
    virtual void lapCompleted() {}

    void reportEndConditionReached();

signals:
    void endConditionReached();

private:
    const CRaceMemberLogicList* m_members = nullptr;
};
