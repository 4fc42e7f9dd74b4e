#pragma once

#include "CNetworkFrameReader.h"
#include "model/CRaceEvent.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"

#include <QAbstractSocket>
#include <QObject>
#include <QTime>
#include <QTimer>

class QTcpSocket;
struct CDisplayRecord;

// The display side of the display link: connects to the main instance's display server, turns
// its records into signals and takes over its settings and race settings in memory. It retries
// once a second for as long as the program runs; until the link is up again, each state text it
// reports says why it went down. A link that falls silent is found dead by keep-alive, and, once
// the server has shown that it sends heartbeats, by their absence. Each turn of the event loop
// handles a bounded share of what arrived; runs of settings and race settings are applied once
// per turn, the latest of each.
class CKovexNetworkClient : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 47624;
    static constexpr int defaultRetryIntervalMs = 1000;
    // A record that has begun but does not complete within this time means the stream is out
    // of step: the connection is dropped and made afresh.
    static constexpr int defaultPartialRecordTimeoutMs = 10000;
    // Five heartbeats of the server missed in a row.
    static constexpr int defaultSilenceTimeoutMs = 10000;
    // The work of one turn of the event loop.
    static constexpr qint64 readChunkBytes = 64 * 1024;
    static constexpr int maximumRecordsPerTurn = 256;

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
    void setSilenceTimeout(int ms) { m_silenceTimer.setInterval(ms); }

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
    void onSilenceTimeout();
    void scheduleRetry();
    void emitStateText(const QString& text);
    void forgetStream();
    void applyRecord(const CDisplayRecord& record);
    void keepPending(const CDisplayRecord& record);
    void applyPending();
    static bool isSettingsRecord(int type);

    QTcpSocket* m_socket;
    CNetworkFrameReader m_reader;
    QTimer m_retryTimer;
    QTimer m_partialTimer;
    QTimer m_silenceTimer;
    // The next turn's share of the work.
    QTimer m_continueTimer;
    bool m_heartbeatSeen = false;
    // Bytes read from the socket that the reader has not taken yet, and a settings record
    // held back for the next turn.
    QByteArray m_unread;
    QByteArray m_held;
    // Settings and race settings received in this turn, applied at its end.
    bool m_settingsPending = false;
    CSettingsData m_pendingSettings;
    bool m_raceSettingsPending = false;
    CRaceSettings m_pendingRaceSettings;
    bool m_raceSettingsChangedPending = false;
    bool m_driversAndCarsPending = false;
    bool m_appliedInTurn = false;
    QString m_lastError;
    // Why the link went down, said with every state text until it is up again.
    QString m_linkDownReason;
    QString m_host;
    quint16 m_port = defaultPort;
    bool m_addressValid = false;
    CSettingsData* m_settings;
    CRaceSettings* m_raceSettings;
    int m_lastErrorCode = -1;
};
