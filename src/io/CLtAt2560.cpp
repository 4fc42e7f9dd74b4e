/*
 * Runs the serial link to the board from the port's signals: received bytes gather in a buffer,
 * are cut into lines, and each line is searched for a message to post to the current receiver. The
 * first recognised answer after opening is announced once, and a lost port is closed before it is
 * reported. Opening resets the buffer, byte count and answer state, so nothing from an earlier
 * connection leaks into the next. Users share the link through instance() and release(), and the
 * receiver list decides who gets the messages.
 */
#include "io/CLtAt2560.h"

#include "io/CRacewayIoEvent.h"
#include "io/SerialPortLoss.h"

#include <QCoreApplication>
#include <QDebug>

#include <utility>

CLtAt2560* CLtAt2560::s_instance = nullptr;
int CLtAt2560::s_useCount = 0;

namespace {
const QByteArray identificationLine("Light & Time ATmega 2560 by Zub\r\n");
}

CLtAt2560::CLtAt2560(QObject* parent) : QObject(parent)
{
    QObject::connect(&m_port, &QSerialPort::readyRead, this, &CLtAt2560::processSerialData);
    QObject::connect(&m_port, &QSerialPort::errorOccurred, this, &CLtAt2560::handlePortError);
}

CLtAt2560::~CLtAt2560()
{
    m_port.close();
}

CLtAt2560* CLtAt2560::instance()
{
    if (!s_instance)
        s_instance = new CLtAt2560;
    ++s_useCount;
    return s_instance;
}

void CLtAt2560::release()
{
    // Ignoring surplus releases keeps the count from going negative.
    if (s_useCount <= 0)
        return;
    if (--s_useCount == 0) {
        delete s_instance;
        s_instance = nullptr;
    }
}

void CLtAt2560::setReceiver(QObject* receiver)
{
    m_receivers.set(receiver);
}

void CLtAt2560::removeReceiver(QObject* receiver)
{
    m_receivers.remove(receiver);
}

QObject* CLtAt2560::receiver() const
{
    return m_receivers.current();
}

CLtAt2560::Settings CLtAt2560::settings() const
{
    return Settings{m_portName, m_connected};
}

void CLtAt2560::restoreSettings(const Settings& settings)
{
    // The name goes first: a different name closes the port, so the connect() below opens the
    // restored one. With the same name and an open port, connect() returns at once and the link is
    // not interrupted.
    setPortName(settings.portName);
    if (!settings.connected)
        disconnect();
    else
        connect();
}

void CLtAt2560::setPortName(const QString& name)
{
    if (name == m_portName)
        return;
    qDebug() << "COM Port changed from" << m_portName << "to" << name;
    m_portName = name;
    // An open port must be closed here, since connect() returns early while m_connected is set and
    // would stay on the old port.
    if (m_connected) {
        qDebug() << "calling disconnect()";
        disconnect();
    }
}

QString CLtAt2560::portName() const
{
    return m_portName;
}

bool CLtAt2560::connect()
{
    if (m_connected)
        return true;
    qDebug() << "connect() called";
    m_port.setBaudRate(baudRate, QSerialPort::AllDirections);
    m_port.setPortName(m_portName);
    if (m_port.open(QIODevice::ReadWrite)) {
        // Some adapters (and pseudo-terminals) have no DTR line; the board talks without it.
        if (!m_port.setDataTerminalReady(true)) {
            qWarning() << "AT2560: DTR could not be raised on" << m_portName << ":"
                       << m_port.errorString();
            m_port.clearError();
        }
        // Set only now, so errors raised while opening or raising DTR are not taken by
        // handlePortError() for a lost port.
        m_connected = true;
        m_answered = false;
        // A half line left from the previous connection would otherwise be joined to the first new
        // one.
        m_buffer.clear();
        m_receivedBytes = 0;
        m_skipToLineEnd = false;
        qDebug() << "serial->open() in connect() was successful";
    }
    return m_connected;
}

bool CLtAt2560::connectPort(const QString& name)
{
    qDebug() << "connect(port) called for " << name;
    setPortName(name);
    return connect();
}

void CLtAt2560::disconnect()
{
    qDebug() << "disconnect() called";
    qDebug() << "close open connection";
    m_port.close();
    m_connected = false;
    m_identified = false;
    m_answered = false;
}

void CLtAt2560::reconnect()
{
    qDebug() << "reconnect() was called";
    disconnect();
    connect();
}

void CLtAt2560::send(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (!m_connected)
        return;
    qDebug() << text;
    if (m_port.write(bytes) == -1)
        qDebug() << "serial->write(s) was not successful";
    // Pushes the bytes out now instead of waiting for the event loop; a failure is logged but not
    // returned to the caller.
    if (!m_port.flush())
        qDebug() << "serial->flush() was not successful";
}

bool CLtAt2560::isIdentified() const
{
    return m_identified;
}

bool CLtAt2560::hasAnswered() const
{
    return m_answered;
}

bool CLtAt2560::isConnected() const
{
    return m_connected;
}

qint64 CLtAt2560::receivedByteCount() const
{
    return m_receivedBytes;
}

void CLtAt2560::handlePortError(QSerialPort::SerialPortError error)
{
    // Once the port is closed further errors are ignored, so one loss gives one portLost().
    if (!SerialPortLoss::isLostPortError(error) || !m_connected)
        return;
    // The port's own error text is a stale system message here ("Socket operation on
    // non-socket" on a hung-up line), which says nothing about what happened.
    qDebug().noquote() << QStringLiteral(
                              "AT2560: the AT2560's port %1 was lost (unplugged or hung up)")
                              .arg(m_portName);
    // Closing comes before the signal, so a slot that calls connect() really reopens the port
    // instead of finding it still marked as connected.
    disconnect();
    m_port.clearError();
    emit portLost();
}

void CLtAt2560::processSerialData()
{
    const QByteArray bytes = m_port.readAll();
    m_receivedBytes += bytes.size();
    m_buffer.append(bytes);
    if (m_skipToLineEnd) {
        const int end = m_buffer.indexOf('\n');
        // Without a line feed, everything received still belongs to the broken line.
        if (end < 0) {
            m_buffer.clear();
            return;
        }
        m_buffer.remove(0, end + 1);
        m_skipToLineEnd = false;
    }
    // A line runs up to and including its line feed. From ":S3,120;\\r\\n:S4" the first message is
    // handled and ":S4" waits for the next bytes.
    while (m_buffer.contains('\r') && m_buffer.contains('\n')) {
        const int end = m_buffer.indexOf('\n');
        const QByteArray line = m_buffer.left(end + 1);
        m_buffer.remove(0, end + 1);
        handleLine(line);
    }
    // Checked after the complete lines are taken out, so a large burst of whole lines is not
    // dropped.
    if (m_buffer.size() > maxBufferBytes) {
        qDebug() << "AT2560: dropping" << m_buffer.size() << "bytes without a complete line";
        // If the dropped bytes end with a line feed the broken line is already over, and skipping
        // would swallow the next good one.
        m_skipToLineEnd = !m_buffer.endsWith('\n');
        m_buffer.clear();
    }
}

void CLtAt2560::handleLine(const QByteArray& line)
{
    // In "x;:S3,120;" the colon is at 2 and the closing semicolon at 9, so the 8 characters
    // ":S3,120;" are the message.
    const int start = line.indexOf(':');
    // The message ends at the first ";" after its ":"; a ";" before it belongs to no message.
    const int end = start >= 0 ? line.indexOf(';', start) : -1;
    if (end >= 0) {
        QByteArray message = line.mid(start, end - start + 1);
        // Cutting removes the closing ";", so an overlong sensor message no longer passes the
        // interface object's check and is ignored there.
        if (message.size() > maxMessageLength) {
            qDebug() << "string size in CLtAt2560::processSerialData(void)";
            message.truncate(maxMessageLength);
        }
        postMessage(message);
        markAnswered();
        return;
    }
    qDebug() << "Data Received: " << line;
    // The whole line must match, line ending included; a stray byte in front means it is only
    // logged.
    if (line == identificationLine) {
        m_identified = true;
        markAnswered();
    }
}

void CLtAt2560::markAnswered()
{
    // Only the first answer since the port opened tells anything new.
    if (!std::exchange(m_answered, true))
        emit boardAnswered();
}

void CLtAt2560::postMessage(const QByteArray& message)
{
    QObject* target = m_receivers.current();
    // Without a receiver the message is dropped, but handleLine() still counts it as an answer
    // from the board.
    if (!target)
        return;
    auto* event = new CRacewayIoEvent;
    event->setText(message);
    // The event queue takes over the event and deletes it after delivery, so it must not be
    // touched after this.
    QCoreApplication::postEvent(target, event);
}
