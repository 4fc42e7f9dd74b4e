/*
 * Translates between the program's logical inputs and outputs and the board's short text messages,
 * which start with ":" and end with ";". Incoming sensor messages arrive as events from the shared
 * link, are parsed into pin and time, and go on as drive-through events. Outgoing calls build a
 * command text and hand it to the link, which drops it while the port is closed. A timer started
 * by reconnect() reports a board that stays silent, and a later answer withdraws that report.
 */
#include "io/CLtAt2560Io.h"

#include "io/CLtAt2560.h"
#include "io/CRacewayIoEvent.h"

#include <utility>

namespace {

// Board output numbers shown and edited by the wizard; switching uses the command codes.
constexpr int boardOutputs[CRacewayIo::outputCount] = {-1, 8, 9, 10, 11, 12, 13, -1, -1,
                                                       5,  4, 3, 2,  1,  0,  6,  15};

bool isSensorMessage(const QString& text)
{
    return text.startsWith(QLatin1String(":S")) && text.endsWith(QLatin1Char(';'));
}

// A decimal number of digits only; anything else (empty, signs, letters, overflow) is -1.
int decimalOrInvalid(const QString& digits)
{
    if (digits.isEmpty())
        return -1;
    // Needed because toInt() alone would accept "+5" or leading blanks. A digit string too large
    // for an int passes this loop and is caught by the ok flag below.
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : -1;
}

} // namespace

CLtAt2560Io::CLtAt2560Io() : m_link(this)
{
    QObject::connect(m_link.get(), &CLtAt2560::portLost, this, &CRacewayIo::connectionLost);
    m_identifyCheck.setSingleShot(true);
    m_identifyCheck.setInterval(identifyTimeoutMs);
    QObject::connect(&m_identifyCheck, &QTimer::timeout, this, [this]() {
        // A port closed while the timer ran is not reported as an unidentified board.
        if (m_link->isConnected() && !m_link->hasAnswered()) {
            m_toldNotIdentified = true;
            emit unavailable(Problem::NotIdentified);
        }
    });
    // A board that answers late is there after all, as the Control Unit's late answer tells.
    QObject::connect(m_link.get(), &CLtAt2560::boardAnswered, this, [this]() {
        // The flag is reset as it is read, so each report is withdrawn at most once, and a board
        // that answers in time causes no signal.
        if (std::exchange(m_toldNotIdentified, false))
            emit connectionRestored();
    });
    setType(LtAt2560);
    fillInputPatterns(noPin);
    // Outputs without a board number hold -1, which the cast stores as 0xFFFFFFFF.
    for (int output = 0; output < outputCount; ++output)
        setOutputMapping(output, static_cast<uint>(boardOutputs[output]), false);
}

CLtAt2560Io::CLtAt2560Io(int type) : CLtAt2560Io()
{
    setType(type);
}

CLtAt2560Io::CLtAt2560Io(const QByteArray& configuration) : CLtAt2560Io()
{
    setConfiguration(configuration);
}

CLtAt2560Io::~CLtAt2560Io() = default;

QBitArray CLtAt2560Io::getActiveInputs()
{
    return noActiveInputs();
}

QString CLtAt2560Io::outputCode(int output)
{
    if (output >= 1 && output <= 6)
        return QStringLiteral("P%1").arg(output);
    // Output 9 gives A1 and output 14 gives A6. Outputs outside these ranges get an empty code,
    // which setOutput() relies on.
    if (output >= 9 && output <= 14)
        return QStringLiteral("A%1").arg(output - 8);
    if (output == 15)
        return QStringLiteral("C");
    if (output == 16)
        return QStringLiteral("E");
    return QString();
}

void CLtAt2560Io::setOutput(int output, bool on)
{
    // Switching output 9 on sends ":A11;", or ":A10;" if the output is inverted.
    const bool state = outputInverted(output) ? !on : on;
    const QString command = QLatin1Char(':') + outputCode(output) +
                            (state ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char(';');
    // An empty code leaves just ":1;" or ":0;", three characters, which is not sent; the shortest
    // real command, such as ":C1;", has four.
    if (command.size() > 3)
        m_link->send(command);
}

uint CLtAt2560Io::learnInput(int)
{
    return 0;
}

void CLtAt2560Io::sendInputSetup()
{
    QString command = QStringLiteral(":IS,");
    for (int input = 0; input < inputCount; ++input) {
        const uint pin = inputPattern(input);
        // Inputs without a pin are left out: pins 3, none and 7 give ":IS,3.7;" once the last dot
        // is cut off.
        if (pin != noPin)
            command += QString::number(pin) + QLatin1Char('.');
    }
    if (command.endsWith(QLatin1Char('.')))
        command.chop(1);
    command += QLatin1Char(';');
    // Without any pin the text is ":IS,;", five characters, and nothing is sent; one pin makes at
    // least six.
    if (command.size() > 5)
        m_link->send(command);
}

void CLtAt2560Io::start()
{
    sendInputSetup();
    // Only a flag for isRunning(); the link receives from the port's own signals, not from a loop
    // started here.
    m_running = true;
}

void CLtAt2560Io::stop()
{
    m_running = false;
}

bool CLtAt2560Io::isRunning() const
{
    return m_running;
}

void CLtAt2560Io::reconnect()
{
    const bool opened = m_link->connectPort(m_portName);
    // Done even when opening failed, so messages reach this object if the shared link is opened
    // later.
    m_link->setReceiver(this);
    if (!opened) {
        emit unavailable(Problem::NotOpened);
        return;
    }
    // The link may have been open already for another user and have its answer, in which case
    // there is nothing to wait for.
    if (!m_link->hasAnswered())
        m_identifyCheck.start();
}

int CLtAt2560Io::parseSensorPin(const QString& text)
{
    if (!isSensorMessage(text))
        return -1;
    // In ":S3,120;" the pin starts at 2 and the comma is at 3, giving 3. A missing comma makes end
    // -1 and is rejected below; a comma right after the S leaves an empty text, which also gives
    // -1.
    const int start = text.indexOf(QLatin1Char('S')) + 1;
    const int end = text.indexOf(QLatin1Char(','));
    if (end < start)
        return -1;
    return decimalOrInvalid(text.mid(start, end - start));
}

int CLtAt2560Io::parseSensorTime(const QString& text)
{
    if (!isSensorMessage(text))
        return -1;
    // In ":S3,120;" the comma is at 3 and the semicolon at 7, so the three characters between them
    // give 120.
    const int start = text.indexOf(QLatin1Char(','));
    const int end = text.indexOf(QLatin1Char(';'));
    if (start < 0 || end < start)
        return -1;
    return decimalOrInvalid(text.mid(start + 1, end - start - 1));
}

QBitArray CLtAt2560Io::activeInputsForPin(int pin)
{
    return inputsWithPattern(static_cast<uint>(pin));
}

void CLtAt2560Io::handleIoEvent(QEvent* event)
{
    if (event->type() != CRacewayIoEvent::eventType)
        return;
    const QString text =
        QString::fromLatin1(static_cast<const CRacewayIoEvent*>(event)->textBytes());
    const int pin = parseSensorPin(text);
    const int time = parseSensorTime(text);
    // A pin or time that is no number would otherwise read as pin 0 and fire the inputs on D0.
    if (pin < 0 || time < 0)
        return;
    postDriveThroughEvent(activeInputsForPin(pin), time);
}

void CLtAt2560Io::setConfiguration(const QByteArray& configuration)
{
    // Only stores the name; an open link keeps its port until reconnect() passes the new name on.
    m_portName = readPortNameConfiguration(configuration);
}

QByteArray CLtAt2560Io::getConfiguration() const
{
    return portNameConfiguration(m_portName);
}

void CLtAt2560Io::setPortName(const QString& portName)
{
    m_portName = portName;
}

QString CLtAt2560Io::portName() const
{
    return m_portName;
}

void CLtAt2560Io::sendReset()
{
    m_link->send(QStringLiteral(":R;"));
}
