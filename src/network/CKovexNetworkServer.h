#pragma once

#include "model/CRaceEvent.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTime>
#include <QTimer>
#include <QVector>

class CRaceSettings;
class CSettingsData;
class QTcpServer;
class QTcpSocket;

// The main instance's end of the display link. Every slot sends one record to each connected
// display client; the link runs one way, from here to the clients. It keeps what the display
// shows now (lane values, lights, race time, race state), so that a client that connects
// during a race shows it at once, and sends an empty frame now and then, which clients ignore,
// so that a client can tell a silent link from a dead one.
class CKovexNetworkServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 47624;
    // A few display PCs may watch at once. When all places are taken, the connection whose peer
    // has taken the fewest bytes gives way to the newcomer, the newest of equals. A byte counts
    // as taken once the peer has acknowledged it: dead peers and peers that stopped reading give
    // way before a display that reads. A peer that reads counts as much as a display, so one
    // that reads and connects again and again can keep a display out.
    static constexpr int maximumClients = 4;
    static constexpr int defaultHeartbeatIntervalMs = 2000;
    // A client that does not read falls behind; past this many unsent bytes it is dropped.
    static constexpr qint64 maximumPendingBytes = 1024 * 1024;

    // Port 0 takes the port of the settings, and 47624 when that is 0 as well.
    CKovexNetworkServer(CSettingsData* settings, CRaceSettings* raceSettings, quint16 port);
    ~CKovexNetworkServer() override;

    QString listeningAddress() const;
    quint16 listeningPort() const;
    int clientCount() const { return m_clients.size(); }
    // Why listening failed, for the operator; empty while the server listens.
    QString listenError() const { return m_listenError; }
    // For tests: heartbeats more often.
    void setHeartbeatInterval(int ms) { m_heartbeatTimer.setInterval(ms); }

signals:
    void clientConnected();
    void clientDisconnected();
    void debugMessage(const QString& text);

public slots:
    void HandleEventRace(const CRaceEvent& event);
    void vSetUiRaceStarted();
    void vSetUiRecordedRaceStarted();
    void vSetUiRaceStopped();
    void vSetUiRacePaused();
    void vSetUiRaceResumed();
    void updateLightsDisplay(int action);
    void setRaceTime(const QTime& time);
    void setAdditionalInfo(const QString& text);
    void trackPowerNotification(int track, bool on);
    void onSettingsChanged();
    void onRaceSettingsChanged();
    // The main window built its lanes afresh: what they showed is no longer replayed.
    void forgetLanes();
    void connectClient();
    void disconnectClient();
    void sessionOpened();
    void sendInitData();
    bool isServerRunning() const;
    void sendAppTerminationNotification();

private:
    struct Client
    {
        QPointer<QTcpSocket> socket;
        qint64 written = 0;
    };
    enum class RaceState
    {
        Stopped,
        Running,
        RecordedRunning
    };

    void sendToAll(const QByteArray& record);
    void send(QTcpSocket* client, const QByteArray& record);
    void sendInitDataTo(QTcpSocket* client);
    QByteArray raceSettingsRecord(bool raceStart) const;
    void dropClient(QTcpSocket* client, const char* reason);
    void forgetClient(QTcpSocket* ended);
    void makeRoom();
    void sendCurrentDisplayTo(QTcpSocket* client);
    void raceStarted(RaceState state);

    QTcpServer* m_server = nullptr;
    QList<Client> m_clients;
    CSettingsData* m_settings;
    CRaceSettings* m_raceSettings;
    quint16 m_port;
    QString m_listenError;
    QTimer m_heartbeatTimer;

    // What the display shows now, for a client that connects.
    RaceState m_raceState = RaceState::Stopped;
    bool m_paused = false;
    QMap<int, CRaceEvent> m_laneEvents;
    // The last light action that sets the lights as a whole, then the reds added since.
    QVector<int> m_lightActions;
    QTime m_raceTime;
    QString m_infoText;
};
