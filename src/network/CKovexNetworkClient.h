#pragma once

#include "CNetworkFrameReader.h"
#include "model/CRaceEvent.h"

#include <QAbstractSocket>
#include <QObject>
#include <QTime>
#include <QTimer>

class CRaceSettings;
class CSettingsData;
class QTcpSocket;

// The display side of the display link: connects to the main instance's display server, turns
// its records into signals and takes over its settings and race settings in memory. It retries
// once a second for as long as the program runs.
class CKovexNetworkClient : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 47624;
    static constexpr int defaultRetryIntervalMs = 1000;
    // A record that has begun but does not complete within this time means the stream is out
    // of step: the connection is dropped and made afresh.
    static constexpr int defaultPartialRecordTimeoutMs = 10000;

    // `serverAddress` is a host name or IPv4 address, optionally followed by ":" and a port.
    CKovexNetworkClient(const QString& serverAddress, CSettingsData* settings,
                        CRaceSettings* raceSettings);
    ~CKovexNetworkClient() override;

    // Splits "host" or "host:port"; false with an operator's text in `error` when the address
    // names no host or its port is not 1 to 65535.
    static bool parseServerAddress(const QString& address, QString* host, quint16* port,
                                   QString* error);

    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    QString lastError() const { return m_lastError; }
    void clearLastError() { m_lastError.clear(); }

    // For tests: shorter waits than a second.
    void setRetryInterval(int ms) { m_retryTimer.setInterval(ms); }
    void setPartialRecordTimeout(int ms) { m_partialTimer.setInterval(ms); }

signals:
    void UpdateLights(int iAction);
    void UpdateRaceTime(const QTime& time);
    void RaceEventHappened(const CRaceEvent& event);
    void raceInfoText(const QString& text);
    void debugMessage(const QString& text);
    void trackPowerStateChanged(int track, bool on);
    void RaceStarted();
    void RecordedRaceStarted();
    void RaceStopped();
    void RacePaused();
    void RaceResumed();
    void settingsChanged();
    void raceSettingsChanged();
    void updateDriversAndCars();
    void triggerShutdown(int shutdownWaitTime);

public slots:
    void readDataFromNetwork();
    void handleConnectionError(QAbstractSocket::SocketError error);
    void handleSateChanged(QAbstractSocket::SocketState state);
    bool processRecord(const QByteArray& record);
    void connectToServer();

private:
    void onPartialRecordTimeout();
    void scheduleRetry();

    QTcpSocket* m_socket;
    CNetworkFrameReader m_reader;
    QTimer m_retryTimer;
    QTimer m_partialTimer;
    QString m_lastError;
    QString m_host;
    quint16 m_port = defaultPort;
    bool m_addressValid = false;
    CSettingsData* m_settings;
    CRaceSettings* m_raceSettings;
    int m_lastErrorCode = -1;
};
