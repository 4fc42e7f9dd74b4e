#pragma once

#include "io/CCarreraCuClock.h"
#include "io/CCarreraCuMessage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSerialPort;

// The serial link to a Carrera Control Unit: 19200 baud, 8N1, used with blocking waits by the
// poll thread only. It writes pending command bytes and cuts the received bytes into frames at
// every "$"; bytes before an answer's "?" are noise, each frame is judged on its own checksum,
// and a lap record is recovered from the end of a frame that line noise spoiled. A lap record
// whose stamp does not fit the unit's clock is noise as well (CCarreraCuClock). Whatever is
// dropped is counted on the debug channel. A reference-counted singleton whose only user is the
// poll thread.
class CCarreraCu : public QObject
{
    Q_OBJECT

public:
    static constexpr int readTimeoutMs = 100;
    static constexpr int writeTimeoutMs = 100;
    // Longest run of bytes without a frame end that is kept; the unit's answers are far shorter.
    static constexpr int maxFrameBytes = 256;
    // A timer (lap) record: "?", car, eight timer characters, group, checksum, "$".
    static constexpr int timerRecordLength = 13;
    // A status record: "?:", eight fuel characters and the start light, then (on the unit, not in
    // every emulator) fuel mode, two pit-lane characters and position mode, checksum, "$".
    static constexpr int statusRecordMinLength = 13;
    static constexpr int statusRecordMaxLength = 17;

    static CCarreraCu* instance();
    static void release();

    // The PC's monotonic clock in milliseconds that lap records are judged by; an empty function
    // restores the real one. Set only while no poll thread runs.
    using HostClock = std::function<qint64()>;
    static void setHostClockForTest(HostClock clock);

    ~CCarreraCu() override;

    // Creates the port in the calling thread (the poll thread), so it has no parent. A failure is
    // written to the debug channel when reportFailure is set.
    bool open(const QString& portName, bool reportFailure = true);
    void close();
    bool isConnected() const;
    // The port failed for good (unplugged, hung up); only closing and opening again helps.
    bool isPortLost() const;

    // Waits up to readTimeoutMs for bytes and splits them into frames. True when at least one
    // frame with a valid checksum was completed; takeResponses() hands those out in order. A
    // partial frame whose rest does not come within the time-out is dropped.
    bool readResponse();
    // Writes the pending bytes and waits up to writeTimeoutMs. False when nothing was pending, the
    // wait timed out or the port refused bytes; refused bytes stay pending.
    bool sendPending();

    // The timer record at the end of bytes that failed as a frame (noise before a record), or an
    // empty array when the end has not exactly that form.
    static QByteArray recoverTimerRecord(const QByteArray& frame);
    // False for an answer to the poll that is no timer or status record of the right length made
    // of nibble characters; line noise can match the 4-bit checksum, not this as well. Frames
    // that do not start with "?" are no answer to the poll and pass.
    static bool fitsItsKind(const QByteArray& frame);

    // The last valid frame as Latin-1 text, from its first character to the "$".
    QString response() const;
    CCarreraCuMessage responseMessage() const;
    // Valid frames completed since the last call, oldest first.
    QStringList takeResponses();
    // Received bytes of a frame whose "$" has not come yet.
    bool isFrameIncomplete() const;
    bool hasPendingOutput() const;

    void appendCommand(const QString& command);

private:
    CCarreraCu();
    void splitFrames();
    void acceptFrame(const CCarreraCuMessage& frame);
    void takeResponse(const QByteArray& frame);
    void dropNoise(const char* what, const QByteArray& bytes);
    qint64 hostMs() const;
    // Marks the port lost when its error says it is gone.
    bool checkPortLost();

    std::unique_ptr<QSerialPort> m_port;
    CCarreraCuMessage m_lastMessage;
    bool m_connected = false;
    CCarreraCuMessage m_outgoing;
    QByteArray m_incoming;
    QStringList m_responses;
    bool m_portLost = false;
    int m_droppedFrames = 0;
    CCarreraCuClock m_clock;
    // The port whose unit m_clock knows.
    QString m_clockPort;
    QElapsedTimer m_hostClock;

    static CCarreraCu* s_instance;
    static int s_useCount;
    static HostClock s_hostClockForTest;
};
