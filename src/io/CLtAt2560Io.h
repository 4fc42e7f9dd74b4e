#pragma once

#include "io/CRacewayIo.h"
#include "io/CSharedLinkUse.h"

#include <QString>
#include <QTimer>

class CLtAt2560;

// The raceway interface of a Light & Time AT2560 board (type 9). An input's pattern is the board
// pin its sensor is wired to (0xFFFFFFFF: none). Starting sends the board the list of pins; each
// sensor message ":S<pin>,<ms>;" becomes a CDriveThroughEvent with every input wired to that pin;
// outputs are switched by short commands.
class CLtAt2560Io : public CRacewayIo
{
    Q_OBJECT

public:
    static constexpr uint noPin = 0xFFFFFFFFu;
    // The board sends its identification line when its port is opened.
    static constexpr int identifyTimeoutMs = 3000;

    CLtAt2560Io();
    explicit CLtAt2560Io(int type);
    explicit CLtAt2560Io(const QByteArray& configuration);
    ~CLtAt2560Io() override;

    QBitArray getActiveInputs() override;
    void setOutput(int output, bool on) override;
    uint learnInput(int input) override;
    void start() override;
    void stop() override;
    bool isRunning() const override;
    void setConfiguration(const QByteArray& configuration) override;
    QByteArray getConfiguration() const override;
    // Opens the port; says through unavailable() when it does not open, or when the board has
    // sent neither its identification nor a message within identifyTimeoutMs, and through
    // connectionRestored() when it answers after that.
    void reconnect() override;
    void handleIoEvent(QEvent* event) override;
    bool reportsCrossings() const override { return true; }
    bool stampsOnOwnClock() const override { return true; }

    // Used by the link at the next reconnect.
    void setPortName(const QString& portName);
    QString portName() const;

    void sendReset();

    // -1 unless the text is ":S<pin>,<time>;" with both numbers in decimal digits.
    static int parseSensorPin(const QString& text);
    static int parseSensorTime(const QString& text);
    QBitArray activeInputsForPin(int pin);
    static bool isSamePin(int a, int b) { return a == b; }

    // The command code of a logical output, empty for an output the board does not have.
    static QString outputCode(int output);

private:
    void sendInputSetup();

    CSharedLinkUse<CLtAt2560> m_link;
    QString m_portName;
    bool m_running = false;
    QTimer m_identifyCheck;
    // unavailable(NotIdentified) was told; the board's first answer after it is told as
    // connectionRestored().
    bool m_toldNotIdentified = false;
};
