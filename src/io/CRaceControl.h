#pragma once

#include "io/CBoxParameters.h"
#include "io/CReceiverList.h"

#include <QLibrary>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <array>
#include <memory>

struct CBoxEvent;

// The box library's exports use the Windows standard calling convention there.
#ifdef Q_OS_WIN
#define KURVOMAT_TRAMX_CALL __stdcall
#else
#define KURVOMAT_TRAMX_CALL
#endif

// The link to up to four RaceControl boxes, one serial port each (4800 baud, 8N1). The box
// protocol belongs to the box library "tramx", loaded at run time: the link hands it every
// received byte, acts on the events it makes of them (sensor changes become CRacewayIoEvents for
// the receiver, carrying the box's tick count), hands it each box's parameters and writes the
// bytes it produces to the box. Box number and port number are the same: box n's port is
// addressed as n in the library whether or not the boxes before it have a port. A box's port that
// fails for good (unplugged, hung up) is closed and reported by portLost(). Runs in the GUI
// thread; a reference-counted singleton.
class CRaceControl : public QObject
{
    Q_OBJECT

public:
    static constexpr int boxCount = 4;
    static constexpr quint16 libraryVersion = 0x0100;
    static constexpr quint16 maxSensitivity = 130;
    static constexpr quint16 maxDelay = 50;
    static constexpr quint16 maxPostDelay = 15;
    // Longest transmission taken from the library for one send request.
    static constexpr int maxSendBytes = 1024;
    static const char* const noPort; // "---"

    static CRaceControl* instance();
    static void release();

    // What a borrowing user changes: each box's parameters and port and whether it is open.
    struct Settings
    {
        std::array<CBoxParameters, boxCount> parameters{};
        std::array<QString, boxCount> portNames;
        std::array<bool, boxCount> open{};
    };
    Settings settings() const;
    // Closes every port, takes the parameters and port names and opens the ports that were open;
    // each box gets its parameters again at its next send request.
    void restoreSettings(const Settings& settings);

    void setReceiver(QObject* receiver);
    // A receiver going away hands the events back to the one set before it.
    void removeReceiver(QObject* receiver);

    // Values above the limits and boxes above 3 are ignored.
    void setBoxSensitivity(quint16 value, quint16 box);
    void setBoxDelay(quint16 value, quint16 box);
    void setBoxPostDelay(quint16 value, quint16 box);
    void setBoxSwapSensors12(bool swap, quint16 box);
    void setBoxSwapSensors34(bool swap, quint16 box);
    // "---" or an empty name: the box has no port.
    void setBoxPortName(const QString& name, quint16 box);

    // Opens the port of every box that has one.
    void connectPorts();
    bool connectRaceControl(const QString& portName, quint16 box);
    void disconnectRaceControl();
    bool isConnected() const;

    quint16 lastSensorWord() const;
    quint32 lastTimestamp() const;
    bool isLibraryLoaded() const;
    int boxParameter1(quint16 box) const;
    int boxParameter2(quint16 box) const;
    int boxParameter3(quint16 box) const;
    bool boxFlag1(quint16 box) const;
    bool boxFlag2(quint16 box) const;
    QString boxPortName(quint16 box) const;

    // Box ticks (1/4800 s) to milliseconds, in 64 bits so no tick count wraps.
    static quint32 ticksToMs(quint32 ticks);

public slots:
    void serviceRaceControl();
    void sendFinished(qint64 bytes);

signals:
    void portLost(quint16 box);

private:
    using InitBoxesFn = quint16(KURVOMAT_TRAMX_CALL*)();
    using OpenBoxFn = quint16(KURVOMAT_TRAMX_CALL*)(quint32 box, CBoxParameters* parameters);
    using RxDataFn = quint16(KURVOMAT_TRAMX_CALL*)(quint32 port, quint32 byte);
    using GetEventFn = quint16(KURVOMAT_TRAMX_CALL*)(CBoxEvent* event);
    using GetTStampFn = quint32(KURVOMAT_TRAMX_CALL*)(quint32 port);
    using GetTxDatFn = quint16(KURVOMAT_TRAMX_CALL*)(quint32 port);
    using TimeoutCheckFn = void(KURVOMAT_TRAMX_CALL*)();

    CRaceControl();
    ~CRaceControl() override;

    void loadLibrary();
    bool isPortOpen(quint16 box) const;
    void handlePortError(quint16 box, QSerialPort::SerialPortError error);
    bool resolveExports();
    bool storeParameter(quint16 box, quint16_le CBoxParameters::*field, quint16 value,
                        quint16 limit);
    void processBoxEvents(quint16 port, quint32 word, quint32 stamp);
    void postSensorEvent(quint16 word, quint32 stamp);
    void sendToBox(quint16 port);
    void logLibraryError(quint16 port, quint16 code);
    void setDtr(quint16 port, bool on);
    static QString timestampText(quint32 ticks);
    static QString sideText(quint32 word);
    static QString sensorTypeText(quint32 word);

    std::array<std::unique_ptr<QSerialPort>, boxCount> m_ports;
    std::array<bool, boxCount> m_dtrWarned{};
    CReceiverList m_receivers;
    QLibrary m_library;
    InitBoxesFn m_initBoxes = nullptr;
    OpenBoxFn m_openBox = nullptr;
    RxDataFn m_rxData = nullptr;
    GetEventFn m_getEvent = nullptr;
    GetTStampFn m_getTStamp = nullptr;
    GetTxDatFn m_getTxDat = nullptr;
    TimeoutCheckFn m_timeoutCheck = nullptr;
    bool m_libraryUsable = false;
    std::array<CBoxParameters, boxCount> m_parameters{};
    std::array<bool, boxCount> m_transferMarks{};
    std::array<QString, boxCount> m_portNames;
    quint16 m_lastSensorWord = 0;
    quint32 m_lastTimestamp = 0;

    static CRaceControl* s_instance;
    static int s_useCount;
};
