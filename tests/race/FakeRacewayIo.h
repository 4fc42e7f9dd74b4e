#pragma once

#include "io/CRacewayIo.h"

#include <QBitArray>
#include <QByteArray>
#include <QVector>

#include <initializer_list>

// A raceway interface for race tests: records every output switched and every start and stop,
// answers reportsCrossings() as configured, and hands sensor and Control Unit status events to
// its receiver at once.
class FakeRacewayIo : public CRacewayIo
{
    Q_OBJECT

public:
    struct OutputCall
    {
        int output;
        bool on;
        bool operator==(const OutputCall& other) const
        {
            return output == other.output && on == other.on;
        }
    };

    explicit FakeRacewayIo(int typeCode = ParallelPort);

    // 50 input bits with the given logical inputs set.
    static QBitArray inputs(std::initializer_list<int> active = {});

    void setIoType(int typeCode) { setType(typeCode); }
    void setReportsCrossings(bool crossings) { m_reportsCrossings = crossings; }
    void setStampsOnOwnClock(bool ownClock) { m_ownClock = ownClock; }
    // How many isRunning() calls after stop() still answer true (a thread that ends late).
    void setStopDelay(int isRunningCalls) { m_stopDelay = isRunningCalls; }

    const QVector<OutputCall>& outputCalls() const { return m_outputCalls; }
    void clearOutputCalls() { m_outputCalls.clear(); }
    // Outputs switched in order, without their states.
    QVector<int> switchedOutputs() const;
    // The last state an output was switched to; false if never switched.
    bool outputState(int output) const;
    int startCount() const { return m_startCount; }
    int stopCount() const { return m_stopCount; }
    int reconnectCount() const { return m_reconnectCount; }

    // Each returns after the receiver has handled the event.
    void sendDriveThrough(const QBitArray& inputs, int timeStamp);
    void sendCarreraCuStatus(const QVector<quint8>& fuel, quint8 startLight);

    QBitArray getActiveInputs() override { return QBitArray(inputCount); }
    void setOutput(int output, bool on) override;
    uint learnInput(int input) override;
    void start() override;
    void stop() override;
    bool isRunning() const override;
    void setConfiguration(const QByteArray& configuration) override;
    QByteArray getConfiguration() const override { return m_configuration; }
    void reconnect() override { ++m_reconnectCount; }
    void handleIoEvent(QEvent*) override {}
    bool reportsCrossings() const override { return m_reportsCrossings; }
    bool stampsOnOwnClock() const override { return m_ownClock; }

private:
    bool m_reportsCrossings = false;
    bool m_ownClock = false;
    bool m_running = false;
    int m_stopDelay = 0;
    mutable int m_stopPollsLeft = 0;
    int m_startCount = 0;
    int m_stopCount = 0;
    int m_reconnectCount = 0;
    QByteArray m_configuration;
    QVector<OutputCall> m_outputCalls;
};
