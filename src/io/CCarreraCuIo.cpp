/*
 * Turns the answers posted by the poll thread into race events and hands key commands to that
 * thread. handleIoEvent() sorts an answer by its second character into lap or status record, and
 * customEvent() turns port states into signals. The length test in handleIoEvent() is what allows
 * the record handlers to read by fixed positions, as the nibble readers do not test their index.
 * The thread is shared, so start(), stop() and setConfiguration() act on the one loop that other
 * interface objects use too.
 */
#include "io/CCarreraCuIo.h"

#include "io/CCarreraCuConnectionEvent.h"
#include "io/CCarreraCuEvent.h"
#include "io/CCarreraCuMessage.h"
#include "io/CCarreraCuStatusEvent.h"
#include "io/CCarreraCuThread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSerialPort>

namespace {

// A lap or status record is read up to character 10.
constexpr int minimumRecordLength = 11;

CCarreraCuMessage messageOf(const QString& text)
{
    CCarreraCuMessage message;
    message.assign(text.toLatin1()); // the link made the text from the bytes as Latin-1
    return message;
}

} // namespace

CCarreraCuIo::CCarreraCuIo() : m_thread(this)
{
    setType(CarreraCu);
    fillInputPatterns(0xFFFFFFFFu);
    fillOutputMasks(0xFFFFFFFFu);
    // Makes this object the current receiver even before start(), so the interface built last
    // takes over the answers.
    m_thread->setReceiver(this);
}

CCarreraCuIo::CCarreraCuIo(int type) : CCarreraCuIo()
{
    setType(type);
}

CCarreraCuIo::CCarreraCuIo(const QByteArray& configuration) : CCarreraCuIo()
{
    setConfiguration(configuration);
}

CCarreraCuIo::~CCarreraCuIo() = default;

QBitArray CCarreraCuIo::getActiveInputs()
{
    return noActiveInputs();
}

void CCarreraCuIo::setOutput(int, bool) {}

uint CCarreraCuIo::learnInput(int)
{
    return 0;
}

void CCarreraCuIo::start()
{
    // Tests isPolling() and not isRunning(): a thread that was stopped but is still in its last
    // pass must go on to startPolling(), which waits for it to end.
    if (m_thread->isPolling())
        return;
    m_thread->startPolling();
    qDebug() << "Carrera CU thread started";
}

void CCarreraCuIo::stop()
{
    // Only asks the loop to end, so isRunning() can still be true right after this.
    m_thread->stop();
    qDebug() << "Carrera CU thread stopped";
}

bool CCarreraCuIo::isRunning() const
{
    return m_thread->isRunning();
}

void CCarreraCuIo::setConfiguration(const QByteArray& configuration)
{
    m_portName = readPortNameConfiguration(configuration);
    m_thread->setPortName(m_portName);
}

QByteArray CCarreraCuIo::getConfiguration() const
{
    return portNameConfiguration(m_portName);
}

void CCarreraCuIo::reconnect()
{
    if (m_thread->isRunning())
        return;
    // The probe is a local object and closes the port when it goes out of scope, which leaves the
    // port free for the poll thread.
    QSerialPort probe(m_portName);
    if (m_portName.isEmpty() || !probe.open(QIODevice::ReadWrite)) {
        qDebug() << "Carrera CU port" << m_portName << "cannot be opened";
        emit unavailable(Problem::NotOpened);
    }
}

void CCarreraCuIo::handleIoEvent(QEvent* event)
{
    if (event->type() != CCarreraCuEvent::eventType)
        return;
    // One byte per character, as the link made the text; converted once per answer.
    const CCarreraCuMessage record = messageOf(static_cast<const CCarreraCuEvent*>(event)->text);
    const QByteArray& bytes = record.data();
    // A valid frame can be shorter than a record; such answers carry nothing to decode.
    const char kind = bytes.size() >= minimumRecordLength && bytes.at(0) == '?' ? bytes.at(1) : 0;
    // The characters '1' to '8' carry the car number itself, while ':' marks a status record. A
    // short answer, or one that does not begin with '?', has kind 0 and ends in the ignored
    // branch.
    if (kind >= '1' && kind <= '8') {
        handleLapRecord(record);
    } else if (kind == ':') {
        handleStatusRecord(record);
    } else {
        ++m_ignoredAnswers;
        qDebug().nospace().noquote()
            << "Carrera CU: ignored answer " << bytes.toHex(' ') << ", no lap or status record, "
            << m_ignoredAnswers << " so far";
    }
}

void CCarreraCuIo::customEvent(QEvent* event)
{
    if (event->type() != CCarreraCuConnectionEvent::eventType) {
        CRacewayIo::customEvent(event);
        return;
    }
    switch (static_cast<const CCarreraCuConnectionEvent*>(event)->state) {
    case CCarreraCuConnectionEvent::State::Lost:
        emit connectionLost();
        break;
    case CCarreraCuConnectionEvent::State::Restored:
        emit connectionRestored();
        break;
    case CCarreraCuConnectionEvent::State::NotOpened:
        emit unavailable(Problem::NotOpened);
        break;
    case CCarreraCuConnectionEvent::State::NoAnswer:
        emit unavailable(Problem::NotIdentified);
        break;
    }
}

void CCarreraCuIo::handleLapRecord(const CCarreraCuMessage& record)
{
    // Character 1 is the car, characters 2 to 9 are the timer and character 10 is the sensor
    // group. For example '3' (0x33) AND 15 is car 3, which with group 2 gives input 3 + 25 = 28. A
    // group other than 2 or 3 counts as the lap sensor.
    const quint8 car = nibbleOf(record, 1);
    const quint8 group = nibbleOf(record, 10);
    QBitArray inputs;
    if (group == 2)
        inputs = driveThroughBitsGroup2(car);
    else if (group == 3)
        inputs = driveThroughBitsGroup3(car);
    else
        inputs = driveThroughBits(car);
    postDriveThroughEvent(inputs, static_cast<int>(record.uint32At(2)));
}

void CCarreraCuIo::handleStatusRecord(const CCarreraCuMessage& record)
{
    QObject* target = receiver();
    if (!target)
        return;
    // postEvent() takes ownership and deletes the event after delivery, so it must be on the heap,
    // and it is made only once a target is known.
    auto* status = new CCarreraCuStatusEvent;
    // The fuel of cars 1 to 6 is in characters 2 to 7.
    for (int car = 0; car < CCarreraCuStatusEvent::carCount; ++car)
        status->fuel[car] = nibbleOf(record, 2 + car);
    status->startLight = nibbleOf(record, 10);
    QCoreApplication::postEvent(target, status);
}

void CCarreraCuIo::setPortName(const QString& portName)
{
    m_portName = portName;
}

QString CCarreraCuIo::portName() const
{
    return m_portName;
}

void CCarreraCuIo::sendPauseCommand()
{
    if (m_thread->isRunning())
        m_thread->queuePauseCommand();
}

void CCarreraCuIo::sendResumeCommand()
{
    if (m_thread->isRunning())
        m_thread->queueResumeCommand();
}

quint8 CCarreraCuIo::nibble(int index, const QString& text) const
{
    return nibbleOf(messageOf(text), index);
}

quint8 CCarreraCuIo::nibbleOf(const CCarreraCuMessage& record, int index) const
{
    // QByteArray::at() checks the index by a debug assertion at most, so the caller must have made
    // sure of the length.
    return static_cast<quint8>(record.data().at(index)) & m_nibbleMask;
}

quint8 CCarreraCuIo::byteAt(int index, const QString& text) const
{
    return messageOf(text).byteAt(index);
}

quint32 CCarreraCuIo::timerValue(int index, const QString& text) const
{
    return messageOf(text).uint32At(index);
}

QBitArray CCarreraCuIo::bitsForInput(quint8 car, int offset)
{
    // A car nibble of 0 or 9 to 15 gives no input, so it cannot spill into another group. The
    // offsets 0, 25 and 33 lead to inputs 1 to 8, 26 to 33 and 34 to 41, which do not overlap.
    return car >= 1 && car <= 8 ? singleActiveInput(car + offset) : noActiveInputs();
}

QBitArray CCarreraCuIo::driveThroughBits(quint8 car)
{
    return bitsForInput(car, 0);
}

QBitArray CCarreraCuIo::driveThroughBitsGroup2(quint8 car)
{
    return bitsForInput(car, 25);
}

QBitArray CCarreraCuIo::driveThroughBitsGroup3(quint8 car)
{
    return bitsForInput(car, 33);
}
