#pragma once

#include "race/CWinningCondition.h"

// Fastest single lap; the earlier best lap of a member wins a tie.
class CWinningConditionFastestLap : public CWinningCondition
{
    Q_OBJECT

public:
    explicit CWinningConditionFastestLap(QObject* parent = nullptr);

    QString getResultText() const override;
    QString getDescription() const override;

public slots:
    void updateRanking() override;
    void determineWinner() override;

protected:
    // The result sentence with its three arguments filled in; empty without a winner.
    QString fillResultText(const QString& text) const;
};
