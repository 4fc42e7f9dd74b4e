#pragma once

#include "race/CWinningCondition.h"

// Lowest average lap time; more laps win a tie.
class CWinningConditionLowestAvgTime : public CWinningCondition
{
    Q_OBJECT

public:
    explicit CWinningConditionLowestAvgTime(QObject* parent = nullptr);

    QString getResultText() const override;
    QString getDescription() const override;

public slots:
    void updateRanking() override;
    void determineWinner() override;
};
