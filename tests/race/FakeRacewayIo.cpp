/*
 * Takes the place of the raceway hardware: switching, starts and stops are only logged, and events
 * go to the receiver on request. sendEvent() delivers before it returns and leaves ownership with
 * the caller, so each event sits in a unique_ptr that frees it after the handler is done. Without
 * a receiver the send methods do nothing.
 */
#include "FakeRacewayIo.h"

#include "io/CCarreraCuStatusEvent.h"
#include "io/CDriveThroughEvent.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

FakeRacewayIo::FakeRacewayIo(int typeCode)
{
    setType(typeCode);
}

QBitArray FakeRacewayIo::inputs(std::initializer_list<int> active)
{
    QBitArray bits(inputCount);
    // Numbers outside the range are skipped, so inputs({3, -1}) sets bit 3 alone.
    for (int input : active)
        if (input >= 0 && input < inputCount)
            bits.setBit(input);
    return bits;
}

QVector<int> FakeRacewayIo::switchedOutputs() const
{
    QVector<int> outputs;
    for (const OutputCall& call : m_outputCalls)
        outputs.append(call.output);
    return outputs;
}

bool FakeRacewayIo::outputState(int output) const
{
    // Searched from the back so that the latest call counts: on followed by off gives false.
    const auto it =
        std::find_if(m_outputCalls.rbegin(), m_outputCalls.rend(),
                     [output](const OutputCall& call) { return call.output == output; });
    return it != m_outputCalls.rend() && it->on;
}

void FakeRacewayIo::setOutput(int output, bool on)
{
    m_outputCalls.append({output, on});
}

uint FakeRacewayIo::learnInput(int)
{
    return 0;
}

void FakeRacewayIo::start()
{
    ++m_startCount;
    m_running = true;
}

void FakeRacewayIo::stop()
{
    ++m_stopCount;
    m_running = false;
    m_stopPollsLeft = m_stopDelay;
}

bool FakeRacewayIo::isRunning() const
{
    // Counts down although the method is const, hence the mutable counter. After stop() with a
    // delay of 2 the answers are true, true, false.
    if (m_stopPollsLeft > 0) {
        --m_stopPollsLeft;
        return true;
    }
    return m_running;
}

void FakeRacewayIo::setConfiguration(const QByteArray& configuration)
{
    m_configuration = configuration;
}

namespace {
CDriveThroughEvent* makeDriveThrough(const QBitArray& inputs, int timeStamp)
{
    auto* event = new CDriveThroughEvent;
    event->inputs = inputs;
    event->timeStamp = timeStamp;
    return event;
}

CCarreraCuStatusEvent* makeStatus(const QVector<quint8>& fuel, quint8 startLight)
{
    auto* event = new CCarreraCuStatusEvent;
    // Surplus fuel values are ignored, and cars without one keep the event's initial value.
    for (int i = 0; i < CCarreraCuStatusEvent::carCount && i < fuel.size(); ++i)
        event->fuel[i] = fuel.at(i);
    event->startLight = startLight;
    return event;
}
} // namespace

void FakeRacewayIo::sendDriveThrough(const QBitArray& inputs, int timeStamp)
{
    if (!receiver())
        return;
    std::unique_ptr<CDriveThroughEvent> event(makeDriveThrough(inputs, timeStamp));
    QCoreApplication::sendEvent(receiver(), event.get());
}

void FakeRacewayIo::sendCarreraCuStatus(const QVector<quint8>& fuel, quint8 startLight)
{
    if (!receiver())
        return;
    std::unique_ptr<CCarreraCuStatusEvent> event(makeStatus(fuel, startLight));
    QCoreApplication::sendEvent(receiver(), event.get());
}
