#include "race/CTimeLimitEndCondition.h"

#include <QTimer>

CTimeLimitEndCondition::CTimeLimitEndCondition(const QTime& limit, QObject* parent)
    : CEndCondition(parent), m_timer(new QTimer(this)),
      m_remainingSeconds(limit.hour() * 3600 + limit.minute() * 60 + limit.second())
{
    // One shot: once the limit is reported the phase moves on; a repeating timer would keep
    // reporting (and with a limit of 0 s spin the event loop) until the condition is deleted.
    m_timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early: a ten-minute race would end 30 s short.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &CTimeLimitEndCondition::endTimerEventOccured);
}

CTimeLimitEndCondition::~CTimeLimitEndCondition() = default;

void CTimeLimitEndCondition::start()
{
    m_stopWatch.start();
    m_timer->start(m_remainingSeconds * 1000);
}

void CTimeLimitEndCondition::pause()
{
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    const int elapsedSeconds = elapsedMs() / 1000;
    m_remainingSeconds =
        elapsedSeconds < m_remainingSeconds ? m_remainingSeconds - elapsedSeconds : 0;
}

void CTimeLimitEndCondition::resume()
{
    start();
}

void CTimeLimitEndCondition::stop()
{
    m_timer->stop();
}

void CTimeLimitEndCondition::endTimerEventOccured()
{
    emit endConditionReached();
}

int CTimeLimitEndCondition::elapsedMs() const
{
    return m_stopWatch.elapsed();
}
