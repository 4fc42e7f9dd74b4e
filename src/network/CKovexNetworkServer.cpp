/*
 * Mirrors the main program's race to connected displays as framed records. The race slots remember
 * what a joining display will need and pass their records to sendToAll(), which hands them to
 * send() for each client. connectClient() admits a display and sends it settings, race settings
 * and the remembered race, so it catches up with the others. Clients leave through dropClient() or
 * the disconnected signal, both ending in forgetClient(); as a send may drop a client, loops that
 * send walk a copy of m_clients.
 */
#include "CKovexNetworkServer.h"

#include "CNetworkKeepAlive.h"
#include "CNetworkRecord.h"
#include "CSocketBacklog.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "race/LightsAction.h"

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
        // The car is a copy too; without setCar() the emptied texts would stay in it.
        copy.setCar(car, i);
    }
    return copy;
}

} // namespace

// The port is the argument if it is not 0, else the one in the settings, else defaultPort: with 0
// given and 5000 in the settings it is 5000. Listening is tried before the constructor returns; a
// failure shows in isServerRunning() and m_listenError.
CKovexNetworkServer::CKovexNetworkServer(CSettingsData* settings, CRaceSettings* raceSettings,
                                         quint16 port)
    : m_settings(settings), m_raceSettings(raceSettings),
      m_port(port != 0 ? port : settings->port())
{
    if (m_port == 0)
        m_port = defaultPort;
    // An empty frame: every client skips it, so the link's language stays as it is.
    m_heartbeatTimer.setInterval(defaultHeartbeatIntervalMs);
    // Heartbeats take the way of every other record, so they also fill the buffer of a client that
    // has stopped reading and help to bring it over the limit in send().
    connect(&m_heartbeatTimer, &QTimer::timeout, this, [this]() { sendToAll(QByteArray()); });
    m_heartbeatTimer.start();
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
        m_listenError = tr("Anzeigeserver kann nicht auf Port %1 lauschen: %2")
                            .arg(m_port)
                            .arg(m_server->errorString());
        const QString text = m_listenError;
        qWarning().noquote() << "Error: Server could not be opened on"
                             << QStringLiteral("0.0.0.0:%1").arg(m_port) << m_server->errorString();
        emit debugMessage(text);
    }
}

// m_server exists even after listen() has failed, so its presence alone does not mean that
// displays can connect.
bool CKovexNetworkServer::isServerRunning() const
{
    return m_server && m_server->isListening();
}

void CKovexNetworkServer::connectClient()
{
    while (QTcpSocket* client = m_server->nextPendingConnection()) {
        // The newcomer gets in: makeRoom() takes one entry away, which keeps the list within
        // maximumClients after the append below.
        if (m_clients.size() >= maximumClients)
            makeRoom();
        CNetworkKeepAlive::enable(client);
        // The link runs one way: a peer that talks is not one of our displays.
        client->setReadBufferSize(512);
        connect(client, &QTcpSocket::readyRead, this,
                [this, client]() { dropClient(client, "sent data"); });
        // A dead peer found by keep-alive ends in an error; the socket is closed once Qt has
        // left its own handling of it.
        connect(client, &QTcpSocket::errorOccurred, client, [client]() {
            // With client as the context, Qt discards the queued call if the socket is deleted
            // first.
            QMetaObject::invokeMethod(
                client,
                [client]() {
                    if (client->state() != QAbstractSocket::UnconnectedState)
                        client->abort();
                },
                Qt::QueuedConnection);
        });
        connect(client, &QTcpSocket::disconnected, this, &CKovexNetworkServer::disconnectClient);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        // The entry must exist before the first send(), which books the written bytes on it for
        // makeRoom().
        m_clients.append({client, 0});
        emit clientConnected();
        // A send may drop the client on the way. The pointer stays usable, because deleteLater()
        // waits for the event loop, and the sends that follow see a closed socket and do nothing.
        sendInitDataTo(client);
        sendCurrentDisplayTo(client);
        // The first heartbeat at once: the client knows from the start that silence means a
        // dead link.
        send(client, QByteArray());
        qDebug() << "CKovexNetworkServer: Client connected";
    }
}

void CKovexNetworkServer::makeRoom()
{
    // What a peer has taken: written to it less what still waits for it in our buffer and in
    // the system's send queue. Of equals the newest gives way.
    int victim = -1;
    qint64 least = 0;
    for (int i = m_clients.size() - 1; i >= 0; --i) {
        const Client& client = m_clients.at(i);
        // Written 500000 with 480000 waiting is 20000 taken; written 30000 with none waiting is
        // 30000 taken, so the first gives way although more was sent to it. An entry whose socket
        // is gone counts as -1, below a client that has taken nothing.
        const qint64 taken =
            client.socket ? client.written - CSocketBacklog::waitingBytes(client.socket) : -1;
        if (victim < 0 || taken < least) {
            victim = i;
            least = taken;
        }
    }
    if (victim < 0)
        return;
    QTcpSocket* socket = m_clients.at(victim).socket;
    if (!socket) {
        m_clients.removeAt(victim);
        return;
    }
    dropClient(socket, "gives way to a new connection");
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
                                   [ended](const Client& client) {
                                       return client.socket.isNull() || client.socket == ended;
                                   }),
                    m_clients.end());
    // Nothing left the list, so there is nothing to announce. This makes a second call for the
    // same socket do nothing, which dropClient() relies on.
    if (m_clients.size() == before)
        return;
    qDebug() << "CKovexNetworkServer: Client disconnected";
    emit clientDisconnected();
}

void CKovexNetworkServer::dropClient(QTcpSocket* client, const char* reason)
{
    qDebug() << "CKovexNetworkServer: dropping a client that" << reason;
    // For a connected socket abort() emits disconnected, so disconnectClient() runs forgetClient()
    // before abort() returns. The call below then finds no entry, and one clientDisconnected()
    // goes out, not two.
    client->abort();
    forgetClient(client);
    client->deleteLater();
}

void CKovexNetworkServer::send(QTcpSocket* client, const QByteArray& record)
{
    if (!client || client->state() != QAbstractSocket::ConnectedState)
        return;
    const QByteArray frame = CNetworkRecord::frame(record);
    client->write(frame);
    for (Client& entry : m_clients) {
        if (entry.socket == client)
            entry.written += frame.size();
    }
    // Checked after the loop over m_clients, because dropClient() changes that list. A display
    // that stops reading can thus hold back no more than the limit plus one frame.
    if (client->bytesToWrite() > maximumPendingBytes)
        dropClient(client, "does not read");
}

void CKovexNetworkServer::sendToAll(const QByteArray& record)
{
    if (m_clients.isEmpty())
        return;
    // A record of exactly maximumRecordSize still goes. A larger one goes to nobody, so the
    // displays stay alike.
    if (record.size() > CNetworkRecord::maximumRecordSize) {
        qWarning() << "CKovexNetworkServer: record of type" << CNetworkRecord(record).type()
                   << "with" << record.size() << "bytes is too large to send";
        emit debugMessage(
            tr("Ein Datensatz für die Anzeige ist zu groß und wurde nicht gesendet."));
        return;
    }
    // A client dropped on the way leaves the list; walk a copy.
    const QList<Client> clients = m_clients;
    for (const Client& client : clients)
        send(client.socket, record);
}

// Both forms carry the same data; the type decides what a display announces:
// updateDriversAndCars() for a race start, raceSettingsChanged() otherwise.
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

void CKovexNetworkServer::sendCurrentDisplayTo(QTcpSocket* client)
{
    // After the settings: the race as the other displays show it, in the order in which it
    // came about, with the records the link has.
    const auto sendRecord = [this, client](const QByteArray& record) {
        if (record.size() <= CNetworkRecord::maximumRecordSize)
            send(client, record);
    };
    QByteArray record;
    if (m_raceState == RaceState::Running) {
        // As in vSetUiRaceStarted(), the race settings go ahead of the start, so the display has
        // the drivers and cars when the race begins. After a stop neither branch runs and only the
        // last values follow.
        sendRecord(raceSettingsRecord(true));
        CNetworkRecord::writeRaceStarted(&record);
        sendRecord(record);
    } else if (m_raceState == RaceState::RecordedRunning) {
        CNetworkRecord::writeRecordedRaceStarted(&record);
        sendRecord(record);
    }
    if (m_paused) {
        record.clear();
        CNetworkRecord::writeRacePaused(&record);
        sendRecord(record);
    }
    // At most one event per lane, its latest, since HandleEventRace() overwrites the earlier one.
    for (const CRaceEvent& event : qAsConst(m_laneEvents)) {
        record.clear();
        CNetworkRecord::writeRaceEvent(event, &record);
        sendRecord(record);
    }
    for (int action : qAsConst(m_lightActions)) {
        record.clear();
        CNetworkRecord::writeLights(action, &record);
        sendRecord(record);
    }
    if (m_raceTime.isValid()) {
        record.clear();
        CNetworkRecord::writeRaceTime(m_raceTime, &record);
        sendRecord(record);
    }
    if (!m_infoText.isEmpty()) {
        record.clear();
        CNetworkRecord::writeAdditionalInfo(m_infoText, &record);
        sendRecord(record);
    }
}

void CKovexNetworkServer::sendInitData()
{
    const QList<Client> clients = m_clients;
    for (const Client& client : clients)
        sendInitDataTo(client.socket);
}

// Resets only what belongs to one race; the lights, the race time and the info text keep their
// last values until their own slots change them.
void CKovexNetworkServer::raceStarted(RaceState state)
{
    // A new race shows its lanes afresh.
    m_raceState = state;
    m_paused = false;
    m_laneEvents.clear();
}

void CKovexNetworkServer::HandleEventRace(const CRaceEvent& event)
{
    // Only member updates of a real lane are kept for joining displays. The range check limits
    // what is kept to numberOfSlots lanes; other events go out live and are forgotten.
    if (event.type() == CRaceEvent::TypeMemberUpdate && event.track() >= 0 &&
        event.track() < CRaceSettings::numberOfSlots) {
        // Replayed without its announcement: a joining display shows the values quietly.
        CRaceEvent shown = event;
        shown.setSubType(0);
        m_laneEvents.insert(event.track(), shown);
    }
    QByteArray record;
    CNetworkRecord::writeRaceEvent(event, &record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRaceStarted()
{
    raceStarted(RaceState::Running);
    sendToAll(raceSettingsRecord(true));
    QByteArray record;
    CNetworkRecord::writeRaceStarted(&record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRecordedRaceStarted()
{
    raceStarted(RaceState::RecordedRunning);
    QByteArray record;
    CNetworkRecord::writeRecordedRaceStarted(&record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRaceStopped()
{
    // The lanes keep their last values.
    m_raceState = RaceState::Stopped;
    // A pause ends with its race; otherwise a display joining later would be shown one.
    m_paused = false;
    QByteArray record;
    CNetworkRecord::writeRaceStopped(&record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRacePaused()
{
    m_paused = true;
    QByteArray record;
    CNetworkRecord::writeRacePaused(&record);
    sendToAll(record);
}

void CKovexNetworkServer::vSetUiRaceResumed()
{
    m_paused = false;
    QByteArray record;
    CNetworkRecord::writeRaceResumed(&record);
    sendToAll(record);
}

void CKovexNetworkServer::updateLightsDisplay(int action)
{
    // An action other than NextRedOn starts the remembered sequence anew, and each NextRedOn adds
    // to it: one such action and two reds give three entries, replayed in that order. At the limit
    // an action is no longer stored but still sent live.
    if (action != LightsAction::NextRedOn)
        m_lightActions.clear();
    // A stray run of reds never grows past the lights there are.
    if (m_lightActions.size() < 1 + CRaceSettings::numberOfSlots)
        m_lightActions.append(action);
    QByteArray record;
    CNetworkRecord::writeLights(action, &record);
    sendToAll(record);
}

void CKovexNetworkServer::setRaceTime(const QTime& time)
{
    m_raceTime = time;
    QByteArray record;
    CNetworkRecord::writeRaceTime(time, &record);
    sendToAll(record);
}

void CKovexNetworkServer::setAdditionalInfo(const QString& text)
{
    m_infoText = text;
    QByteArray record;
    CNetworkRecord::writeAdditionalInfo(text, &record);
    sendToAll(record);
}

void CKovexNetworkServer::trackPowerNotification(int track, bool on)
{
    // Live only: the switch state is not kept for displays that join later.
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

void CKovexNetworkServer::forgetLanes()
{
    // Affects only what a joining display is sent; nothing goes to those already connected.
    m_laneEvents.clear();
}

void CKovexNetworkServer::sendAppTerminationNotification()
{
    QByteArray record;
    // The wait time travels in the record and reaches the display as the argument of
    // triggerShutdown().
    CNetworkRecord::writeAppTermination(m_settings->shutdownWaitTime(), &record);
    sendToAll(record);
}
