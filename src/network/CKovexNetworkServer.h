#pragma once

#include "model/CRaceEvent.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTime>

class CRaceSettings;
class CSettingsData;
class QTcpServer;
class QTcpSocket;

// The main instance's end of the display link. Every slot sends one record to each connected
// display client; the link runs one way, from here to the clients.
class CKovexNetworkServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 47624;
    // A few display PCs may watch at once; further connections are refused, so a burst of
    // stray connections can never push out a real display.
    static constexpr int maximumClients = 4;
    // A client that does not read falls behind; past this many unsent bytes it is dropped.
    static constexpr qint64 maximumPendingBytes = 1024 * 1024;

    // Port 0 takes the port of the settings, and 47624 when that is 0 as well.
    CKovexNetworkServer(CSettingsData* settings, CRaceSettings* raceSettings, quint16 port);
    ~CKovexNetworkServer() override;

    QString listeningAddress() const;
    quint16 listeningPort() const;
    int clientCount() const { return m_clients.size(); }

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
    void connectClient();
    void disconnectClient();
    void sessionOpened();
    void sendInitData();
    bool isServerRunning() const;
    void sendAppTerminationNotification();

private:
    void sendToAll(const QByteArray& record);
    void send(QTcpSocket* client, const QByteArray& record);
    void sendInitDataTo(QTcpSocket* client);
    QByteArray raceSettingsRecord(bool raceStart) const;
    void dropClient(QTcpSocket* client, const char* reason);
    void forgetClient(QTcpSocket* ended);

    QTcpServer* m_server = nullptr;
    QList<QPointer<QTcpSocket>> m_clients;
    CSettingsData* m_settings;
    CRaceSettings* m_raceSettings;
    quint16 m_port;
};
