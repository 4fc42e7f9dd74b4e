#pragma once

#include "race/CRaceStart.h"

#include <QTime>

class QTimer;

// Timed start: a countdown of whole seconds, five red lights one second apart at its end, then
// a random last interval before the green light.
class CRaceStartTimer : public CRaceStart
{
    Q_OBJECT

public:
    CRaceStartTimer(const QTime& startDelay, uint minimumDelayMs, uint maximumDelayMs,
                    QObject* parent = nullptr);
    ~CRaceStartTimer() override;

    QString getDescription() const override;

    int secondsLeft() const { return m_secondsLeft; }
    // The countdown timer, for tests that drive the countdown step by step.
    const QTimer* countdownTimer() const { return m_timer; }

    // The random last interval for a draw r of 0 to 32767; it lies between the two delays
    // whichever of them is the larger.
    static uint lastInterval(uint minimumDelayMs, uint maximumDelayMs, int r);
    // The draw r of the countdown's last interval, 0 to 32767.
    static int randomDraw();

public slots:
    void vStart() override;
    void vStop() override;
    void vStartTimerEventOccured();

private:
    QTimer* m_timer;
    QTime m_startDelay;
    int m_secondsLeft = 0;
    uint m_minimumDelay;
    uint m_maximumDelay;
};
