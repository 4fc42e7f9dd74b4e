#include "CKovexNetworkServer.h"

#include "CNetworkRecord.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"

#include <QDebug>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace {

// What a display shows of a car; free fields and comments stay home so that eight cars with
// long texts still fit into one record.
CRaceSettings displayedPart(const CRaceSettings& settings)
{
    CRaceSettings copy = settings;
    for (int i = 0; i < CRaceSettings::numberOfSlots; ++i) {
        CCar car = copy.car(i);
        car.setComment(QString());
        car.setFreeField0(QString());
        car.setFreeField1(QString());
        car.setFreeField2(QString());
        car.setFreeField3(QString());
        car.setFreeField4(QString());
        car.setFreeField5(QString());
        car.setFreeField6(QString());
        car.setFreeField7(QString());
        car.setFreeField8(QString());
        car.setFreeField9(QString());
        copy.setCar(car, i);
    }
    return copy;
}

} // namespace

CKovexNetworkServer::CKovexNetworkServer(CSettingsData* settings, CRaceSettings* raceSettings,
                                         quint16 port)
    : m_settings(settings), m_raceSettings(raceSettings),
      m_port(port != 0 ? port : settings->port())
{
    if (m_port == 0)
        m_port = defaultPort;
    sessionOpened();
}

CKovexNetworkServer::~CKovexNetworkServer() = default;

QString CKovexNetworkServer::listeningAddress() const
{
    return m_server ? m_server->serverAddress().toString() : QString();
}

quint16 CKovexNetworkServer::listeningPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

void CKovexNetworkServer::sessionOpened()
{
    if (m_server)
        return;
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &CKovexNetworkServer::connectClient);
    // Every IPv4 address of the PC: the display PC may sit on any of its networks.
    if (m_server->listen(QHostAddress::AnyIPv4, m_port)) {
        qDebug().noquote() << "Success: Server listening on"
                           << QStringLiteral("0.0.0.0:%1").arg(m_port);
    } else {
        const QString text = tr("Anzeigeserver kann nicht auf Port %1 lauschen: %2")
                                 .arg(m_port)
                                 .arg(m_server->errorString());
        qWarning().noquote() << "Error: Server could not be opened on"
                             << QStringLiteral("0.0.0.0:%1").arg(m_port) << m_server->errorString();
        emit debugMessage(text);
    }
}

bool CKovexNetworkServer::isServerRunning() const
{
    return m_server && m_server->isListening();
}

void CKovexNetworkServer::connectClient()
{
    while (QTcpSocket* client = m_server->nextPendingConnection()) {
        if (m_clients.size() >= maximumClients) {
            qDebug() << "CKovexNetworkServer: connection refused, already serving"
                     << m_clients.size() << "clients";
            client->abort();
            client->deleteLater();
            continue;
        }
        // The link runs one way: a peer that talks is not one of our displays.
        client->setReadBufferSize(512);
        connect(client, &QTcpSocket::readyRead, this,
                [this, client]() { dropClient(client, "sent data"); });
        connect(client, &QTcpSocket::disconnected, this, &CKovexNetworkServer::disconnectClient);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        m_clients.append(client);
        emit clientConnected();
        sendInitDataTo(client);
        qDebug() << "CKovexNetworkServer: Client connected";
    }
}

void CKovexNetworkServer::disconnectClient()
{
    forgetClient(qobject_cast<QTcpSocket*>(sender()));
}

void CKovexNetworkServer::forgetClient(QTcpSocket* ended)
{
    // Only the connection that ended leaves; every other display stays served.
    const int before = m_clients.size();
    m_clients.erase(std::remove_if(m_clients.begin(), m_clients.end(),
                                   [ended](const QPointer<QTcpSocket>& client) {
                                       return client.isNull() || client == ended;
                                   }),
                    m_clients.end());
    if (m_clients.size() == before)
        return;
    qDebug() << "CKovexNetworkServer: Client disconnected";
    emit clientDisconnected();
}

void CKovexNetworkServer::dropClient(QTcpSocket* client, const char* reason)
{
    qDebug() << "CKovexNetworkServer: dropping a client that" << reason;
    client->abort();
    forgetClient(client);
    client->deleteLater();
}

void CKovexNetworkServer::send(QTcpSocket* client, const QByteArray& record)
{
    if (!client || client->state() != QAbstractSocket::ConnectedState)
        return;
    client->write(CNetworkRecord::frame(record));
    if (client->bytesToWrite() > maximumPendingBytes)
        dropClient(client, "does not read");
}

void CKovexNetworkServer::sendToAll(const QByteArray& record)
{
    if (m_clients.isEmpty())
        return;
    if (record.size() > CNetworkRecord::maximumRecordSize) {
        qWarning() << "CKovexNetworkServer: record of type" << CNetworkRecord(record).type()
                   << "with" << record.size() << "bytes is too large to send";
        emit debugMessage(
            tr("Ein Datensatz für die Anzeige ist zu groß und wurde nicht gesendet."));
        return;
    }
    // A client dropped on the way leaves the list; walk a copy.
    const QList<QPointer<QTcpSocket>> clients = m_clients;
    for (const QPointer<QTcpSocket>& client : clients)
        send(client, record);
}

QByteArray CKovexNetworkServer::raceSettingsRecord(bool raceStart) const
{
    QByteArray record;
    if (raceStart)
        CNetworkRecord::writeRaceSettings(displayedPart(*m_raceSettings), &record);
    else
        CNetworkRecord::writeRaceSettingsChanged(displayedPart(*m_raceSettings), &record);
    return record;
}

void CKovexNetworkServer::sendInitDataTo(QTcpSocket* client)
{
    QByteArray settings;
    CNetworkRecord::writeSettings(*m_settings, &settings);
    const QByteArray raceSettings = raceSettingsRecord(false);
    for (const QByteArray& record : {settings, raceSettings}) {
        if (record.size() > CNetworkRecord::maximumRecordSize) {
            qWarning() << "CKovexNetworkServer: initial record too large:" << record.size();
            emit debugMessage(
                tr("Ein Datensatz für die Anzeige ist zu groß und wurde nicht gesendet."));
            continue;
        }
        send(client, record);
    }
}

void CKovexNetworkServer::sendInitData()
{
    const QList<QPointer<QTcpSocket>> clients = m_clients;
    for (const QPointer<QTcpSocket>& client : clients)
        sendInitDataTo(client);
}

void CKovexNetworkServer::HandleEventRace(const CRaceEvent& event)
{
    QByteArray record;
    CNetworkRecord::writeRaceEvent(event, &record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRaceStarted()
{
    sendToAll(raceSettingsRecord(true));
    QByteArray record;
    CNetworkRecord::writeRaceStarted(&record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRecordedRaceStarted()
{
    QByteArray record;
    CNetworkRecord::writeRecordedRaceStarted(&record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRaceStopped()
{
    QByteArray record;
    CNetworkRecord::writeRaceStopped(&record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRacePaused()
{
    QByteArray record;
    CNetworkRecord::writeRacePaused(&record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRaceResumed()
{
    QByteArray record;
    CNetworkRecord::writeRaceResumed(&record);
    sendToAll(record);
}

void CKovexNetworkServer::updateLightsDisplay(int action)
{
    QByteArray record;
    CNetworkRecord::writeLights(action, &record);
    sendToAll(record);
}

void CKovexNetworkServer::setRaceTime(const QTime& time)
{
    QByteArray record;
    CNetworkRecord::writeRaceTime(time, &record);
    sendToAll(record);
}

void CKovexNetworkServer::setAdditionalInfo(const QString& text)
{
    QByteArray record;
    CNetworkRecord::writeAdditionalInfo(text, &record);
    sendToAll(record);
}

void CKovexNetworkServer::trackPowerNotification(int track, bool on)
{
    QByteArray record;
    CNetworkRecord::writeTrackPower(track, on, &record);
    sendToAll(record);
}

void CKovexNetworkServer::onSettingsChanged()
{
    QByteArray record;
    CNetworkRecord::writeSettings(*m_settings, &record);
    sendToAll(record);
}

void CKovexNetworkServer::onRaceSettingsChanged()
{
    sendToAll(raceSettingsRecord(false));
}

void CKovexNetworkServer::sendAppTerminationNotification()
{
    QByteArray record;
    CNetworkRecord::writeAppTermination(m_settings->shutdownWaitTime(), &record);
    sendToAll(record);
}
