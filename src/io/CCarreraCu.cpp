/*
 * Moves bytes between a serial port and two buffers, and turns what arrives into checked text
 * answers. readResponse() appends to m_incoming, splitFrames() cuts and checks frames,
 * acceptFrame() passes lap records through m_clock, and takeResponse() queues the result until
 * takeResponses() collects it. In the other direction appendCommand() gathers bytes that
 * sendPending() writes. open() comes first, as it empties both buffers and the queue. A lost port
 * stays marked until the next open().
 */
#include "io/CCarreraCu.h"

#include "io/SerialPortLoss.h"

#include <QDebug>
#include <QSerialPort>
#include <QThread>

CCarreraCu* CCarreraCu::s_instance = nullptr;
int CCarreraCu::s_useCount = 0;
CCarreraCu::HostClock CCarreraCu::s_hostClockForTest;

// Each call adds one use and needs one release(); the last release deletes the object, and its
// destructor closes the port. The counter has no lock.
CCarreraCu* CCarreraCu::instance()
{
    if (!s_instance)
        s_instance = new CCarreraCu;
    ++s_useCount;
    return s_instance;
}

void CCarreraCu::release()
{
    if (s_useCount <= 0)
        return;
    if (--s_useCount == 0) {
        delete s_instance;
        s_instance = nullptr;
    }
}

CCarreraCu::CCarreraCu() : QObject(nullptr)
{
    m_hostClock.start();
}

void CCarreraCu::setHostClockForTest(HostClock clock)
{
    s_hostClockForTest = std::move(clock);
}

qint64 CCarreraCu::hostMs() const
{
    return s_hostClockForTest ? s_hostClockForTest() : m_hostClock.elapsed();
}

CCarreraCu::~CCarreraCu()
{
    close();
}

namespace {

// Accepts 0x30 to 0x3F, which is "0" to "9" and ":;<=>?". The low four bits carry the value, so
// "A" (0x41) and "$" (0x24) fail.
bool isNibbleCharacter(char c)
{
    return (static_cast<quint8>(c) & 0xF0) == 0x30;
}

// The car character of a timer record.
bool isTimerRecordKind(char kind)
{
    return kind >= '1' && kind <= '8';
}

// Every character between the first one and the "$" (the checksum's included).
bool isNibbleText(const QByteArray& frame)
{
    for (int i = 1; i < frame.size() - 1; ++i) {
        if (!isNibbleCharacter(frame.at(i)))
            return false;
    }
    return true;
}

} // namespace

// Commands appended before this call are discarded, so append them afterwards. The old port is
// closed first, since it could otherwise still hold the device that is to be opened.
bool CCarreraCu::open(const QString& portName, bool reportFailure)
{
    close();
    m_port = std::make_unique<QSerialPort>(portName);
    m_port->setBaudRate(QSerialPort::Baud19200, QSerialPort::AllDirections);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    m_connected = m_port->open(QIODevice::ReadWrite);
    if (!m_connected && reportFailure)
        qDebug() << "Carrera CU port" << portName << "did not open:" << m_port->errorString();
    // Nothing half-written or half-read belongs to the new port.
    m_outgoing.assign(QByteArray());
    m_incoming.clear();
    m_responses.clear();
    m_portLost = false;
    // The same port opened again is the same unit: its clock goes on.
    if (portName != m_clockPort) {
        // Stamps of a different unit would otherwise be judged by the old unit's time and held
        // back as noise.
        m_clock.reset();
        m_clockPort = portName;
    }
    return m_connected;
}

// Queued responses and the lost mark survive closing; open() clears them.
void CCarreraCu::close()
{
    if (m_port) {
        m_port->close();
        m_port.reset();
    }
    m_connected = false;
}

bool CCarreraCu::isConnected() const
{
    return m_connected;
}

bool CCarreraCu::isPortLost() const
{
    return m_portLost;
}

// The mark is set once, so the loss is logged once however often the port is read or written
// afterwards.
bool CCarreraCu::checkPortLost()
{
    if (!m_portLost && m_port && SerialPortLoss::isLostPortError(m_port->error())) {
        // The port's own error text is a stale system message here ("Inappropriate ioctl for
        // device" on a hung-up line), which says nothing about what happened.
        qDebug().noquote() << QStringLiteral("Carrera CU: the Control Unit's port %1 was lost "
                                             "(unplugged or hung up)")
                                  .arg(m_port->portName());
        m_portLost = true;
    }
    return m_portLost;
}

bool CCarreraCu::readResponse()
{
    if (!m_port || m_portLost)
        return false;
    // Bytes already buffered are taken without waiting; only an empty buffer costs up to
    // readTimeoutMs.
    bool gotBytes = m_port->bytesAvailable() > 0;
    if (!gotBytes) {
        gotBytes = m_port->waitForReadyRead(readTimeoutMs);
        if (!gotBytes && checkPortLost())
            return false;
        // A failed port answers at once; keep the pace of a time-out instead of spinning.
        if (!gotBytes && m_port->error() != QSerialPort::TimeoutError &&
            m_port->error() != QSerialPort::NoError) {
            // The error is cleared so that the next call judges a new one and not this one again.
            m_port->clearError();
            QThread::msleep(readTimeoutMs);
        }
    }
    if (gotBytes)
        m_incoming.append(m_port->readAll());

    // Success is measured by the growth of the queue. A lap record that the clock holds back adds
    // nothing, so a call that brought only that returns false.
    const int before = m_responses.size();
    splitFrames();

    // A full time-out without bytes means the rest is not coming. Kept, the fragment would be
    // joined to the next answer and spoil it too.
    if (!gotBytes && !m_incoming.isEmpty()) {
        qDebug() << "Carrera CU: dropping incomplete answer" << m_incoming;
        m_incoming.clear();
    }
    return m_responses.size() > before;
}

// One read may bring several frames or part of one; whatever follows the last "$" stays in
// m_incoming for the next read. A frame without "?" is not trimmed.
void CCarreraCu::splitFrames()
{
    int end = 0;
    while ((end = m_incoming.indexOf(CCarreraCuMessage::frameEnd)) >= 0) {
        QByteArray bytes = m_incoming.left(end + 1);
        m_incoming.remove(0, end + 1);
        // Bytes before the "?" of an answer are noise, even where they happen to match its sum.
        const int start = bytes.indexOf('?');
        if (start > 0) {
            dropNoise("bytes before an answer", bytes.left(start));
            bytes.remove(0, start);
        }
        CCarreraCuMessage frame;
        frame.assign(bytes);
        if (frame.isChecksumValid() && fitsItsKind(frame.data())) {
            acceptFrame(frame);
            continue;
        }
        // Noise can itself contain a "?", so trimming to the first one may still leave stray bytes
        // before a whole record.
        const QByteArray record = recoverTimerRecord(frame.data());
        if (record.isEmpty()) {
            dropNoise("frame", frame.data());
            continue;
        }
        CCarreraCuMessage recovered;
        recovered.assign(record);
        acceptFrame(recovered);
    }
    // The rest of an overrun ends in a frame that fails its checksum, unless it ends in a whole
    // record, which is recovered above.
    if (m_incoming.size() > maxFrameBytes) {
        qDebug() << "Carrera CU: dropping" << m_incoming.size() << "bytes without frame end";
        m_incoming.clear();
    }
}

void CCarreraCu::acceptFrame(const CCarreraCuMessage& frame)
{
    const QByteArray& bytes = frame.data();
    if (bytes.size() != timerRecordLength || bytes.at(0) != '?' ||
        !isTimerRecordKind(bytes.at(1))) {
        takeResponse(bytes);
        return;
    }
    // The stamp is read from the eight timer characters that start at index 2. The clock returns
    // no record (held back), this one, or an earlier held one followed by this one, and the queue
    // keeps that order.
    const QList<QByteArray> records = m_clock.take(bytes, frame.uint32At(2), hostMs());
    if (records.isEmpty())
        dropNoise("lap record whose stamp does not fit the unit's clock", bytes);
    else if (records.size() > 1)
        qDebug().noquote() << "Carrera CU: the unit's clock has changed; took the lap record"
                           << records.first().toHex(' ') << "held back before";
    for (const QByteArray& record : records)
        takeResponse(record);
}

void CCarreraCu::takeResponse(const QByteArray& frame)
{
    m_lastMessage.assign(frame);
    m_responses.append(response());
}

void CCarreraCu::dropNoise(const char* what, const QByteArray& bytes)
{
    ++m_droppedFrames;
    qDebug().nospace().noquote() << "Carrera CU: dropped " << what << " " << bytes.toHex(' ')
                                 << " as noise, " << m_droppedFrames << " so far";
}

// An answer of any kind other than "1" to "8" or ":" leaves lengthFits false and is rejected, as
// is a lone "?".
bool CCarreraCu::fitsItsKind(const QByteArray& frame)
{
    if (frame.isEmpty() || frame.at(0) != '?')
        return true;
    if (frame.size() < 2)
        return false;
    const char kind = frame.at(1);
    bool lengthFits = false;
    if (isTimerRecordKind(kind))
        lengthFits = frame.size() == timerRecordLength;
    else if (kind == ':')
        lengthFits = frame.size() >= statusRecordMinLength && frame.size() <= statusRecordMaxLength;
    return lengthFits && frame.endsWith(CCarreraCuMessage::frameEnd) && isNibbleText(frame);
}

// For a spoiled frame of 16 bytes the last 13 are tested and the first 3 given up. A frame of 13
// bytes or fewer has nothing to cut off and has already failed as it stands.
QByteArray CCarreraCu::recoverTimerRecord(const QByteArray& frame)
{
    if (frame.size() <= timerRecordLength)
        return QByteArray();
    const QByteArray tail = frame.right(timerRecordLength);
    if (tail.at(0) != '?' || !isTimerRecordKind(tail.at(1)) || !fitsItsKind(tail))
        return QByteArray();
    CCarreraCuMessage record;
    record.assign(tail);
    return record.isChecksumValid() ? tail : QByteArray();
}

bool CCarreraCu::sendPending()
{
    if (!m_port || m_portLost || m_outgoing.data().isEmpty())
        return false;
    const qint64 written = m_port->write(m_outgoing.data());
    if (written < 0) {
        checkPortLost();
        return false;
    }
    // The port keeps what it accepted and writes it later even when the wait times out, so only
    // the bytes it refused stay pending.
    m_outgoing.assign(m_outgoing.data().mid(static_cast<int>(written)));
    if (!m_port->waitForBytesWritten(writeTimeoutMs)) {
        checkPortLost();
        return false;
    }
    return m_outgoing.data().isEmpty();
}

QString CCarreraCu::response() const
{
    return m_lastMessage.toString(0, m_lastMessage.data().size());
}

CCarreraCuMessage CCarreraCu::responseMessage() const
{
    return m_lastMessage;
}

// Swapping with an empty list hands each response out once.
QStringList CCarreraCu::takeResponses()
{
    QStringList responses;
    responses.swap(m_responses);
    return responses;
}

bool CCarreraCu::isFrameIncomplete() const
{
    return !m_incoming.isEmpty();
}

bool CCarreraCu::hasPendingOutput() const
{
    return !m_outgoing.data().isEmpty();
}

void CCarreraCu::appendCommand(const QString& command)
{
    m_outgoing.appendString(command);
}
