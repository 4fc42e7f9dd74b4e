#pragma once

#include "model/CStopWatch.h"
#include "race/CEndCondition.h"

#include <QTime>

class QTimer;

// The common part of the time limits of training, qualifying and race: whole seconds that
// count down while the phase runs; each pause drops the fraction of the current second.
class CTimeLimitEndCondition : public CEndCondition
{
    Q_OBJECT

public:
    explicit CTimeLimitEndCondition(const QTime& limit, QObject* parent = nullptr);
    ~CTimeLimitEndCondition() override;

    int remainingSeconds() const { return m_remainingSeconds; }
    const QTimer* timer() const { return m_timer; }

public slots:
    void start() override;
    void pause() override;
    void resume() override;
    void stop() override;
    void endTimerEventOccured();

protected:
    // Milliseconds since the last start or resume; tests replace the clock.
    virtual int elapsedMs() const;

private:
    QTimer* m_timer;
    CStopWatch m_stopWatch;
    int m_remainingSeconds;
};
