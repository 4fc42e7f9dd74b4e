#pragma once

#include "race/CEndCondition.h"

// The common part of the lap limits of training, qualifying and race: the phase ends when the
// first member, or every member, has completed the limit.
class CLapLimitEndCondition : public CEndCondition
{
    Q_OBJECT

public:
    CLapLimitEndCondition(int lapLimit, bool allLanes, QObject* parent = nullptr);

    int lapLimit() const { return m_lapLimit; }
    bool allLanes() const { return m_allLanes; }

public slots:
    void lapCompleted() override;

protected:
    // " auf allen Spuren" (translated by the caller) when every lane must reach the limit.
    QString withAllLanesSuffix(const QString& text, const QString& suffix) const;

private:
    int m_lapLimit;
    bool m_allLanes;
};
