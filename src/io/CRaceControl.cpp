/*
 * Drives RaceControl boxes on serial ports through the tramx library, as one object shared and
 * counted by instance() and release(). Received bytes are fed to the library one by one; when they
 * complete an event, it is logged and either posted to the current receiver or, for a send
 * request, answered. Changed parameters are stored and marked, and go out when the box next asks
 * for data. DTR is switched off before that write and on again when the port reports bytes
 * written. Calls into the library depend on m_libraryUsable, which loadLibrary() settles during
 * construction.
 */
#include "io/CRaceControl.h"

#include "io/CBoxEvent.h"
#include "io/CRacewayIoEvent.h"
#include "io/PlatformLibrary.h"
#include "io/SerialPortLoss.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSerialPort>
#include <QTime>

CRaceControl* CRaceControl::s_instance = nullptr;
int CRaceControl::s_useCount = 0;
const char* const CRaceControl::noPort = "---";

namespace {

enum EventCode : quint32
{
    SensorActivated = 0x02,
    SensorDeactivated = 0x03,
    BoxFound = 0x04,
    BoxLost = 0x05,
    SendRequest = 0x06
};

constexpr quint16 eventReady = 2;
// Wider than a byte on purpose: 0x00FF is still a data byte, while 0xFFFF ends the data.
constexpr quint16 noMoreData = 0xFFFF;

// The exports carry their argument size ("@8") only where the Windows calling convention
// decorates names; elsewhere a symbol is its plain name.
QByteArray exportName(const char* decorated)
{
#ifdef Q_OS_WIN
    return QByteArray(decorated);
#else
    const QByteArray name(decorated);
    // "_OpenBox@8" becomes "_OpenBox"; the leading underscore stays.
    return name.left(name.indexOf('@'));
#endif
}

// The number is unsigned, so the upper bound is the only one to test. It guards the indexing of
// the per-box arrays.
bool isBox(quint16 box)
{
    return box < CRaceControl::boxCount;
}

// The box number sits in bits 2 to 7 of the event word, above the side bit and the sensor type
// bit. For 0x020B the low byte 0x0B shifted by two gives box 2.
quint32 boxBits(quint32 word)
{
    return (word >> 2) & 0x3F;
}

} // namespace

// Each call counts as one use and needs one release(). The first call creates the object and
// thereby loads the library.
CRaceControl* CRaceControl::instance()
{
    if (!s_instance)
        s_instance = new CRaceControl;
    ++s_useCount;
    return s_instance;
}

void CRaceControl::release()
{
    // A surplus release is ignored, so the count never drops below zero.
    if (s_useCount <= 0)
        return;
    if (--s_useCount == 0) {
        // The last user's release closes the ports through the destructor. Pointers obtained
        // earlier are invalid from here on, and the next instance() starts with fresh settings.
        delete s_instance;
        s_instance = nullptr;
    }
}

CRaceControl::CRaceControl() : QObject(nullptr)
{
    // The marker makes connectPorts() skip boxes that were never given a port.
    m_portNames.fill(QString::fromLatin1(noPort));
    loadLibrary();
}

CRaceControl::~CRaceControl()
{
    disconnectRaceControl();
}

// Usable means loaded, all entries found and the expected version. The version is known only from
// the call that initialises the boxes, so the entries must be resolved before it can be checked.
void CRaceControl::loadLibrary()
{
    if (!PlatformLibrary::load(m_library, QStringLiteral("tramx"))) {
        qDebug() << "tramx.dll loading failed";
        return;
    }
    const bool resolved = resolveExports();
    qDebug() << "tramx.dll loaded successfully";
    if (!resolved) {
        // Calling into a library with a missing entry is never safe.
        m_library.unload();
        return;
    }
    m_libraryUsable = true;
    const quint16 version = m_initBoxes();
    qDebug() << "Library functions available";
    if (version != libraryVersion) {
        m_library.unload();
        // The entry pointers keep their old values after the unload, so this flag is what stops
        // later calls through them.
        m_libraryUsable = false;
        qDebug() << "wrong version of tramx.dll";
    }
}

// Goes on after a missing entry, so the log names all of them in one run.
bool CRaceControl::resolveExports()
{
    bool all = true;
    auto resolve = [&](const char* decorated, auto& entry) {
        const QByteArray name = exportName(decorated);
        // The target type is taken from the member that receives the entry; that member's
        // declaration must match the signature in the library.
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(
            m_library.resolve(name.constData()));
        if (!entry) {
            qDebug() << "tramx.dll has no export" << name;
            all = false;
        }
    };
    resolve("_InitBoxes@0", m_initBoxes);
    resolve("_OpenBox@8", m_openBox);
    resolve("_RX_data@8", m_rxData);
    resolve("_Get_Event@4", m_getEvent);
    resolve("_Get_TStamp@4", m_getTStamp);
    resolve("_Get_TXDat@4", m_getTxDat);
    resolve("_Timeout_Check@0", m_timeoutCheck);
    return all;
}

// Also records which ports are open, so that restoreSettings() can reopen exactly those.
CRaceControl::Settings CRaceControl::settings() const
{
    Settings settings;
    settings.parameters = m_parameters;
    settings.portNames = m_portNames;
    for (quint16 box = 0; box < boxCount; ++box)
        settings.open[box] = isPortOpen(box);
    return settings;
}

void CRaceControl::restoreSettings(const Settings& settings)
{
    // The ports are closed first, since the restored names may assign the same port to a different
    // box.
    disconnectRaceControl();
    m_parameters = settings.parameters;
    m_portNames = settings.portNames;
    for (quint16 box = 0; box < boxCount; ++box) {
        if (!settings.open[box])
            continue;
        connectRaceControl(m_portNames[box], box);
        // Makes the next send request transfer the restored parameters to the box.
        m_transferMarks[box] = true;
    }
}

void CRaceControl::setReceiver(QObject* receiver)
{
    m_receivers.set(receiver);
}

void CRaceControl::removeReceiver(QObject* receiver)
{
    m_receivers.remove(receiver);
}

// Shared by the parameter setters; the member pointer selects the field. An unknown box or a value
// above the limit changes nothing, and a value equal to the limit is accepted. Without the library
// the value is still stored, ready for settings() and for a later use.
bool CRaceControl::storeParameter(quint16 box, quint16_le CBoxParameters::*field, quint16 value,
                                  quint16 limit)
{
    if (!isBox(box) || value > limit)
        return false;
    m_parameters[box].*field = value;
    // The new value reaches the box at the library's next send request for it.
    if (m_libraryUsable) {
        m_openBox(box, &m_parameters[box]);
        m_transferMarks[box] = true;
    }
    return true;
}

void CRaceControl::setBoxSensitivity(quint16 value, quint16 box)
{
    // The result is dropped: a value out of range leaves the old one in force without notice to
    // the caller. The other setters behave alike.
    storeParameter(box, &CBoxParameters::sensitivity, value, maxSensitivity);
}

void CRaceControl::setBoxDelay(quint16 value, quint16 box)
{
    storeParameter(box, &CBoxParameters::delay, value, maxDelay);
}

void CRaceControl::setBoxPostDelay(quint16 value, quint16 box)
{
    storeParameter(box, &CBoxParameters::postDelay, value, maxPostDelay);
}

void CRaceControl::setBoxSwapSensors12(bool swap, quint16 box)
{
    storeParameter(box, &CBoxParameters::swapSensors12, swap ? 1 : 0, 1);
}

void CRaceControl::setBoxSwapSensors34(bool swap, quint16 box)
{
    storeParameter(box, &CBoxParameters::swapSensors34, swap ? 1 : 0, 1);
}

void CRaceControl::setBoxPortName(const QString& name, quint16 box)
{
    // Only noted here; an open port stays as it is until the next connect.
    if (isBox(box))
        m_portNames[box] = name;
}

void CRaceControl::connectPorts()
{
    for (quint16 box = 0; box < boxCount; ++box) {
        const QString& name = m_portNames[box];
        if (!name.isEmpty() && name != QLatin1String(noPort))
            connectRaceControl(name, box);
    }
}

// Replaces whatever port the box had. Returns true only when the port opened and the library
// accepted the box with its parameters.
bool CRaceControl::connectRaceControl(const QString& portName, quint16 box)
{
    if (!isBox(box))
        return false;
    if (!m_libraryUsable) {
        qDebug() << "RaceControl box" << box + 1 << "on" << portName
                 << "not connected: the box library tramx is not available";
        return false;
    }
    // The old port must be closed before the new one opens, because both may be the same device,
    // which could then not be opened a second time.
    m_ports[box].reset();
    auto port = std::make_unique<QSerialPort>(portName);
    port->setBaudRate(QSerialPort::Baud4800, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setStopBits(QSerialPort::OneStop);
    port->setParity(QSerialPort::NoParity);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        qDebug() << "RaceControl box" << box + 1 << "port" << portName
                 << "did not open:" << port->errorString();
        return false;
    }
    QSerialPort* opened = port.get();
    m_ports[box] = std::move(port);
    // A new connection may warn once more about missing modem lines.
    m_dtrWarned[box] = false;
    if (m_openBox(box, &m_parameters[box]) != 0)
        return false;
    qDebug() << "ConnectRaceControl" << portName;
    connect(opened, &QSerialPort::readyRead, this, &CRaceControl::serviceRaceControl);
    connect(opened, &QSerialPort::bytesWritten, this, &CRaceControl::sendFinished);
    // The box number is captured because the signal itself carries only the error.
    connect(opened, &QSerialPort::errorOccurred, this,
            [this, box](QSerialPort::SerialPortError error) { handlePortError(box, error); });
    return true;
}

// Port names, parameters and transfer marks survive; only the ports and the last sensor reading
// are dropped.
void CRaceControl::disconnectRaceControl()
{
    for (int box = boxCount - 1; box >= 0; --box) {
        if (m_ports[box]) {
            m_ports[box]->close();
            m_ports[box].reset();
        }
    }
    m_lastSensorWord = 0;
    m_lastTimestamp = 0;
}

bool CRaceControl::isConnected() const
{
    for (quint16 box = 0; box < boxCount; ++box) {
        if (isPortOpen(box))
            return true;
    }
    return false;
}

bool CRaceControl::isPortOpen(quint16 box) const
{
    return isBox(box) && m_ports[box] && m_ports[box]->isOpen();
}

void CRaceControl::handlePortError(quint16 box, QSerialPort::SerialPortError error)
{
    // The dead port is closed here (the port object goes with the next connect or disconnect).
    if (!SerialPortLoss::isLostPortError(error) || !isPortOpen(box))
        return;
    QSerialPort& port = *m_ports[box];
    qDebug() << "RaceControl box" << box + 1 << "port" << port.portName()
             << "lost:" << port.errorString();
    // Closed but not deleted, since this runs within a signal of that very port. The error text
    // was logged before, as clearError() wipes it. The signal comes last, so its receivers already
    // find the port closed.
    port.close();
    port.clearError();
    emit portLost(box);
}

quint16 CRaceControl::lastSensorWord() const
{
    return m_lastSensorWord;
}

quint32 CRaceControl::lastTimestamp() const
{
    return m_lastTimestamp;
}

bool CRaceControl::isLibraryLoaded() const
{
    return m_libraryUsable;
}

// The fields are unsigned, so -1 cannot be mistaken for a stored value.
int CRaceControl::boxParameter1(quint16 box) const
{
    return isBox(box) ? int(m_parameters[box].sensitivity) : -1;
}

int CRaceControl::boxParameter2(quint16 box) const
{
    return isBox(box) ? int(m_parameters[box].delay) : -1;
}

int CRaceControl::boxParameter3(quint16 box) const
{
    return isBox(box) ? int(m_parameters[box].postDelay) : -1;
}

bool CRaceControl::boxFlag1(quint16 box) const
{
    return isBox(box) && m_parameters[box].swapSensors12 != 0;
}

bool CRaceControl::boxFlag2(quint16 box) const
{
    return isBox(box) && m_parameters[box].swapSensors34 != 0;
}

QString CRaceControl::boxPortName(quint16 box) const
{
    return isBox(box) ? m_portNames[box] : QString();
}

// A tick is 1/4800 second: 480 ticks give 4800 / 48 = 100 ms, and 5 ticks give 50 / 48, cut to 1
// ms. The product needs 64 bits, because it outgrows 32 bits from 429496730 ticks on, about a day.
quint32 CRaceControl::ticksToMs(quint32 ticks)
{
    return static_cast<quint32>(quint64(ticks) * 10u / 48u);
}

// Runs when any connected port has data, and empties all open ports, not just the one that
// signalled. The library keeps the state between bytes, so an event may be spread over several
// calls.
void CRaceControl::serviceRaceControl()
{
    if (!m_libraryUsable)
        return;
    for (quint16 box = 0; box < boxCount; ++box) {
        if (!isPortOpen(box))
            continue;
        const QByteArray bytes = m_ports[box]->readAll();
        for (char byte : bytes) {
            const quint16 result = m_rxData(box, static_cast<quint8>(byte));
            // Zero means that the byte completed nothing yet; eventReady means that an event can
            // be fetched; other results are logged as errors and the next byte is taken.
            if (result == 0)
                continue;
            if (result != eventReady) {
                logLibraryError(box, result);
                continue;
            }
            CBoxEvent event;
            // Fetched at once, before the next byte goes into the library.
            const quint16 fetched = m_getEvent(&event);
            if (fetched != 0)
                logLibraryError(box, fetched);
            else
                processBoxEvents(box, event.word, event.timeStamp);
        }
    }
}

// Bits 8 to 15 of the word hold the event code, the low byte the details. 0x020B is code 2, an
// activation, on the right side (bit 0), of a start/end sensor (bit 1), at box 2. The port
// argument is the index of the port the bytes came from, and is what selects the box to answer;
// the number in the word is only logged.
void CRaceControl::processBoxEvents(quint16 port, quint32 word, quint32 stamp)
{
    const quint32 code = (word >> 8) & 0xFF;
    switch (code) {
    case SensorActivated:
        qDebug().noquote() << QStringLiteral("%1 Sensor %2 of Box %3 activated at %4")
                                  .arg(sideText(word), sensorTypeText(word))
                                  .arg(boxBits(word))
                                  .arg(timestampText(stamp));
        // Kept for activations only, whereas the timestamp also follows deactivations.
        m_lastSensorWord = static_cast<quint16>(word);
        // The lower 16 bits still contain the event code, so the receiver can tell an activation
        // from a deactivation.
        postSensorEvent(static_cast<quint16>(word), stamp);
        break;
    case SensorDeactivated:
        qDebug().noquote() << QStringLiteral("%1 Sensor %2 of Box %3 deactivated at %4")
                                  .arg(sideText(word), sensorTypeText(word))
                                  .arg(boxBits(word))
                                  .arg(timestampText(stamp));
        postSensorEvent(static_cast<quint16>(word), stamp);
        break;
    case BoxFound:
        qDebug().noquote() << QStringLiteral("Box %1 found").arg(boxBits(word));
        break;
    case BoxLost:
        qDebug().noquote() << QStringLiteral("Box %1 lost").arg(boxBits(word));
        break;
    case SendRequest:
        // A request without a mark is left unanswered. Clearing the mark after sending makes each
        // change go out once, not at every request.
        if (m_transferMarks[port]) {
            setDtr(port, false);
            sendToBox(port);
            qDebug().noquote() << QStringLiteral("data to be transferred to Box %1").arg(port);
            m_transferMarks[port] = false;
        }
        break;
    default:
        qDebug() << "Invalid event!";
        break;
    }
}

void CRaceControl::postSensorEvent(quint16 word, quint32 stamp)
{
    // Noted before the receiver is looked up, so lastTimestamp() stays current even when nobody
    // listens.
    m_lastTimestamp = stamp;
    QObject* target = m_receivers.current();
    if (!target)
        return;
    auto* event = new CRacewayIoEvent;
    event->inputWord = word;
    // The tick count travels unconverted; the interface turns it into milliseconds.
    event->timeStamp = static_cast<int>(stamp);
    // From here the event queue owns the event and deletes it after delivery.
    QCoreApplication::postEvent(target, event);
}

void CRaceControl::sendToBox(quint16 port)
{
    if (!isPortOpen(port)) {
        qDebug().noquote() << QStringLiteral("send attempt to unknown box number %1").arg(port);
        return;
    }
    QByteArray bytes;
    // Collects everything the library has for the box before writing, so that it goes out as one
    // block.
    for (;;) {
        const quint16 next = m_getTxDat(port);
        if (next == noMoreData)
            break;
        // Ends the loop even if the end mark never comes. The bytes gathered so far are still
        // sent.
        if (bytes.size() >= maxSendBytes) {
            qDebug() << "tramx.dll gave more than" << maxSendBytes << "bytes for box" << port
                     << "; transmission cut";
            break;
        }
        bytes.append(static_cast<char>(next & 0xFF));
    }
    QSerialPort& serial = *m_ports[port];
    serial.write(bytes);
    serial.flush();
    qDebug().noquote() << QStringLiteral("%1 bytes of data send to box %2: %3")
                              .arg(bytes.size())
                              .arg(port)
                              .arg(QString::fromLatin1(bytes.toHex()));
}

void CRaceControl::sendFinished(qint64 bytes)
{
    for (quint16 box = 0; box < boxCount; ++box) {
        // The signal carries only a byte count, so the box is found by comparing its port with the
        // sender. This works only when called through the signal.
        if (m_ports[box] && m_ports[box].get() == sender()) {
            setDtr(box, true);
            qDebug() << bytes << "bytes sent to box" << box;
            return;
        }
    }
}

// The port must exist. The send path reaches this from a port just read, and sendFinished() has
// checked its pointer.
void CRaceControl::setDtr(quint16 port, bool on)
{
    QSerialPort& serial = *m_ports[port];
    if (serial.setDataTerminalReady(on))
        return;
    // Adapters (and pseudo-terminals) without modem lines: the data still goes out.
    if (!m_dtrWarned[port]) {
        qWarning() << "RaceControl: DTR cannot be switched on" << serial.portName() << ":"
                   << serial.errorString();
        m_dtrWarned[port] = true;
    }
    serial.clearError();
}

void CRaceControl::logLibraryError(quint16 port, quint16 code)
{
    // Counted from 1 in this message, while the port index starts at 0.
    qDebug().noquote()
        << QStringLiteral("Library threw error %1 for Box %2").arg(code).arg(port + 1);
}

// Gives a time of day counted from zero, so it wraps after 24 hours: 414720000 ticks are 86400000
// ms and read 00:00:00:000 again. The largest tick count gives 894784853 ms, which fits an int.
QString CRaceControl::timestampText(quint32 ticks)
{
    return QTime(0, 0)
        .addMSecs(static_cast<int>(ticksToMs(ticks)))
        .toString(QStringLiteral("hh:mm:ss:zzz"));
}

QString CRaceControl::sideText(quint32 word)
{
    return (word & 0x01) ? QStringLiteral("right") : QStringLiteral("left");
}

QString CRaceControl::sensorTypeText(quint32 word)
{
    return (word & 0x02) ? QStringLiteral("start/end") : QStringLiteral("intermediate");
}
