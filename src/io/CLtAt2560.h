#pragma once

#include "io/CReceiverList.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

// The shared serial link to a Light & Time AT2560 board (57600 baud, DTR raised), driven by the
// port's ready-read notification in the GUI thread. It splits what the board sends into lines,
// posts every board message (the text from ":" to ";") as a CRacewayIoEvent to its receiver,
// recognises the board's identification line, tells boardAnswered() for the first answer (its
// identification or a board message) since the port opened, and sends command texts. A port that
// fails for good (board unplugged, line hung up) is closed and reported by portLost(); connect()
// opens it again. A reference-counted singleton shared by all AT2560 interface objects.
class CLtAt2560 : public QObject
{
    Q_OBJECT

public:
    static constexpr int baudRate = 57600;
    // Received bytes beyond this without a complete line are dropped; the board's lines are
    // short.
    static constexpr int maxBufferBytes = 512;
    static constexpr int maxMessageLength = 31;

    explicit CLtAt2560(QObject* parent = nullptr);
    ~CLtAt2560() override;

    static CLtAt2560* instance();
    static void release();

    // What a borrowing user changes: the port and whether it is open.
    struct Settings
    {
        QString portName;
        bool connected = false;
    };
    Settings settings() const;
    // Reopens the port only where the name or the open state differ.
    void restoreSettings(const Settings& settings);

    void setReceiver(QObject* receiver);
    // A receiver going away hands the messages back to the one set before it.
    void removeReceiver(QObject* receiver);
    QObject* receiver() const;

    // Another name closes an open port; connectPort() opens the new one.
    void setPortName(const QString& name);
    QString portName() const;
    bool connect();
    bool connectPort(const QString& name);
    void disconnect();
    void reconnect();
    // Dropped while the port is closed.
    void send(const QString& text);

    bool isIdentified() const;
    // The board has sent its identification or a board message since the port was opened.
    bool hasAnswered() const;
    bool isConnected() const;
    // Bytes read from the port since it was opened.
    qint64 receivedByteCount() const;

signals:
    void dataReceived();
    void portLost();
    // The first identification line or board message since the port opened.
    void boardAnswered();

private slots:
    void processSerialData();
    void handlePortError(QSerialPort::SerialPortError error);

private:
    void handleLine(const QByteArray& line);
    void postMessage(const QByteArray& message);
    void markAnswered();

    CReceiverList m_receivers;
    QString m_portName;
    QSerialPort m_port;
    bool m_connected = false;
    bool m_identified = false;
    bool m_answered = false;
    QByteArray m_buffer;
    qint64 m_receivedBytes = 0;
    // After an overrun the rest of the broken line is skipped up to its line feed.
    bool m_skipToLineEnd = false;

    static CLtAt2560* s_instance;
    static int s_useCount;
};
