#pragma once

#include "race/CWinningCondition.h"

// No winner: nothing is ranked and nobody gets the winner status.
class CWinningConditionNone : public CWinningCondition
{
    Q_OBJECT

public:
    explicit CWinningConditionNone(QObject* parent = nullptr);

    QString getResultText() const override;
    QString getDescription() const override;

public slots:
    void determineWinner() override {}
};
