#pragma once

#include "io/CRacewayIo.h"
#include "io/CSharedLinkUse.h"

#include <QString>

class CCarreraCuMessage;
class CCarreraCuThread;

// The raceway interface of a Carrera Control Unit (type 5). The shared poll thread posts the
// unit's answers; a lap record becomes a CDriveThroughEvent with the lap, sector-2 or sector-3
// sensor of the car's track, stamped with the unit's timer, and a status record becomes a
// CCarreraCuStatusEvent. A port lost and found again while the thread runs is told by
// connectionLost() and connectionRestored(). It has no outputs and learns no inputs.
class CCarreraCuIo : public CRacewayIo
{
    Q_OBJECT

public:
    CCarreraCuIo();
    explicit CCarreraCuIo(int type);
    explicit CCarreraCuIo(const QByteArray& configuration);
    ~CCarreraCuIo() override;

    QBitArray getActiveInputs() override;
    void setOutput(int output, bool on) override;
    uint learnInput(int input) override;
    void start() override;
    void stop() override;
    bool isRunning() const override;
    void setConfiguration(const QByteArray& configuration) override;
    QByteArray getConfiguration() const override;
    // The port is opened by the poll thread at the start; while the thread does not run, this
    // tries it once so that a missing or busy port is told through unavailable() before that.
    void reconnect() override;
    void handleIoEvent(QEvent* event) override;
    bool reportsCrossings() const override { return true; }
    bool stampsOnOwnClock() const override { return true; }

    // Kept here and in the configuration; the thread learns it from setConfiguration only.
    void setPortName(const QString& portName);
    QString portName() const;

    // Key commands to the unit while the thread runs; dropped otherwise.
    void sendPauseCommand();
    void sendResumeCommand();

    quint8 nibble(int index, const QString& text) const;
    quint8 byteAt(int index, const QString& text) const;
    quint32 timerValue(int index, const QString& text) const;
    QBitArray driveThroughBits(quint8 car);
    QBitArray driveThroughBitsGroup2(quint8 car);
    QBitArray driveThroughBitsGroup3(quint8 car);

protected:
    void customEvent(QEvent* event) override;

private:
    QBitArray bitsForInput(quint8 car, int offset);
    quint8 nibbleOf(const CCarreraCuMessage& record, int index) const;
    void handleLapRecord(const CCarreraCuMessage& record);
    void handleStatusRecord(const CCarreraCuMessage& record);

    quint8 m_nibbleMask = 15;
    int m_ignoredAnswers = 0;
    CSharedLinkUse<CCarreraCuThread> m_thread;
    QString m_portName;
};
