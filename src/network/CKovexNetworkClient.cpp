#include "CKovexNetworkClient.h"

#include "CDisplayRecord.h"
#include "CNetworkRecord.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"

#include <QDebug>
#include <QTcpSocket>

namespace {

constexpr qint64 readChunk = 64 * 1024;

// The server decides what the display shows; where this PC keeps its files, which port it
// serves and which camera it has stay its own.
void takeServerSettings(const CSettingsData& server, CSettingsData* local)
{
    CSettingsData merged = server;
    merged.setNewBestLapSound(local->newBestLapSound());
    merged.setDriveThroughSound(local->driveThroughSound());
    merged.setFuelReserveSound(local->fuelReserveSound());
    merged.setFuelEmptySound(local->fuelEmptySound());
    merged.setRedLightSound(local->redLightSound());
    merged.setGreenLightSound(local->greenLightSound());
    merged.setRaceEndSound(local->raceEndSound());
    merged.setStorageApproach(local->storageApproach());
    merged.setStorageDefaultPath(local->storageDefaultPath());
    merged.setStorageCsvTimeFormat(local->storageCsvTimeFormat());
    merged.setPort(local->port());
    merged.setSendShutdownToClients(local->sendShutdownToClients());
    merged.setShutdownWaitTime(local->shutdownWaitTime());
    merged.setQrCodeHandlingEnabled(local->qrCodeHandlingEnabled());
    merged.setQrCodeHandlingCamera(local->qrCodeHandlingCamera());
    *local = merged;
}

} // namespace

CKovexNetworkClient::CKovexNetworkClient(const QString& serverAddress, CSettingsData* settings,
                                         CRaceSettings* raceSettings)
    : m_socket(new QTcpSocket(this)), m_settings(settings), m_raceSettings(raceSettings)
{
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(defaultRetryIntervalMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &CKovexNetworkClient::connectToServer);
    m_partialTimer.setSingleShot(true);
    m_partialTimer.setInterval(defaultPartialRecordTimeoutMs);
    connect(&m_partialTimer, &QTimer::timeout, this, &CKovexNetworkClient::onPartialRecordTimeout);

    connect(m_socket, &QTcpSocket::readyRead, this, &CKovexNetworkClient::readDataFromNetwork);
    connect(m_socket, &QTcpSocket::errorOccurred, this,
            &CKovexNetworkClient::handleConnectionError);
    connect(m_socket, &QTcpSocket::stateChanged, this, &CKovexNetworkClient::handleSateChanged);

    QString error;
    m_addressValid = parseServerAddress(serverAddress, &m_host, &m_port, &error);
    if (!m_addressValid) {
        m_lastError = error;
        qWarning().noquote() << "CKovexNetworkClient:" << error;
        // Said once the creator has connected to the signal.
        QTimer::singleShot(0, this, [this, error]() { emit debugMessage(error); });
        return;
    }
    connectToServer();
}

CKovexNetworkClient::~CKovexNetworkClient() = default;

bool CKovexNetworkClient::parseServerAddress(const QString& address, QString* host, quint16* port,
                                             QString* error)
{
    const QStringList parts = address.split(QLatin1Char(':'));
    *host = parts.value(0).trimmed();
    *port = defaultPort;
    if (host->isEmpty()) {
        *error = tr("Keine Serveradresse angegeben: \"%1\"").arg(address);
        return false;
    }
    if (parts.size() > 1) {
        bool ok = false;
        const uint value = parts.at(1).trimmed().toUInt(&ok);
        if (!ok || value < 1 || value > 65535) {
            *error = tr("Ungültiger Port in der Serveradresse \"%1\": erlaubt sind 1 bis 65535.")
                         .arg(address);
            return false;
        }
        *port = quint16(value);
    }
    return true;
}

void CKovexNetworkClient::connectToServer()
{
    if (!m_addressValid || m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    m_reader.reset();
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    qDebug().noquote() << "Connection attempt to:"
                       << QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

void CKovexNetworkClient::scheduleRetry()
{
    // One timer, restarted: however many errors one attempt gives, one new attempt follows.
    m_retryTimer.start();
}

void CKovexNetworkClient::handleConnectionError(QAbstractSocket::SocketError error)
{
    QString text;
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        text = tr("Verbindungsanfrage wurde von der Gegenstelle abgelehnt. Stellen Sie sicher, "
                  "dass der Server läuft und die Verbindungseinstellungen korrekt sind.");
        break;
    case QAbstractSocket::RemoteHostClosedError:
        text = tr("Verbindung wurde unterbrochen.");
        break;
    case QAbstractSocket::HostNotFoundError:
        text = tr("Server nicht gefunden. Bitte überprüfen Sie die angegebene Adresse und den "
                  "Port.");
        break;
    default:
        text = m_socket->errorString();
        break;
    }
    m_lastError = text;
    qDebug().noquote() << text;
    if (int(error) != m_lastErrorCode)
        emit debugMessage(text);
    m_lastErrorCode = int(error);
    scheduleRetry();
}

void CKovexNetworkClient::handleSateChanged(QAbstractSocket::SocketState state)
{
    qDebug() << "SocketState:" << state;
    switch (state) {
    case QAbstractSocket::UnconnectedState:
        // A new connection starts a new stream of frames.
        m_reader.reset();
        m_partialTimer.stop();
        emit debugMessage(tr("Nicht Verbunden!"));
        break;
    case QAbstractSocket::HostLookupState:
        emit debugMessage(tr("suche Host Namen ..."));
        break;
    case QAbstractSocket::ConnectingState:
        emit debugMessage(tr("suche Verbindung zum Server ..."));
        break;
    case QAbstractSocket::ConnectedState:
        m_reader.reset();
        emit debugMessage(tr("Verbunden"));
        break;
    case QAbstractSocket::ClosingState:
        emit debugMessage(tr("Verbindung wird beendet ..."));
        break;
    case QAbstractSocket::BoundState:
    case QAbstractSocket::ListeningState:
        break;
    default:
        qDebug() << "Unknown SocketState:" << int(state);
        break;
    }
}

void CKovexNetworkClient::readDataFromNetwork()
{
    while (m_socket->bytesAvailable() > 0) {
        QByteArray bytes = m_socket->read(readChunk);
        QByteArray record;
        while (m_reader.take(bytes, &record)) {
            processRecord(record);
            // A record's signal may have ended the connection.
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                return;
        }
    }
    if (!m_reader.hasPartialFrame())
        m_partialTimer.stop();
    else if (!m_partialTimer.isActive())
        m_partialTimer.start();
}

void CKovexNetworkClient::onPartialRecordTimeout()
{
    if (!m_reader.hasPartialFrame())
        return;
    qWarning() << "CKovexNetworkClient: a record did not complete in time; reconnecting";
    m_reader.reset();
    m_socket->abort();
    scheduleRetry();
}

bool CKovexNetworkClient::processRecord(const QByteArray& bytes)
{
    CDisplayRecord record;
    switch (CDisplayRecord::read(bytes, &record)) {
    case CDisplayRecord::Result::UnknownType:
        qDebug() << "Unknown data package received";
        return false;
    case CDisplayRecord::Result::Malformed:
        qWarning() << "CKovexNetworkClient: dropped a malformed record of type" << record.type
                   << "with" << bytes.size() << "bytes";
        return false;
    case CDisplayRecord::Result::Ok:
        break;
    }

    switch (record.type) {
    case CNetworkRecord::AdditionalInfo:
        emit raceInfoText(record.text);
        break;
    case CNetworkRecord::RaceEvent:
        emit RaceEventHappened(record.raceEvent);
        break;
    case CNetworkRecord::Lights:
        emit UpdateLights(record.value);
        break;
    case CNetworkRecord::RaceTime:
        emit UpdateRaceTime(record.time);
        break;
    case CNetworkRecord::TrackPower:
        emit trackPowerStateChanged(record.value, record.on);
        break;
    case CNetworkRecord::RaceStarted:
        emit RaceStarted();
        break;
    case CNetworkRecord::RecordedRaceStarted:
        emit RecordedRaceStarted();
        break;
    case CNetworkRecord::RaceStopped:
        emit RaceStopped();
        break;
    case CNetworkRecord::RacePaused:
        emit RacePaused();
        break;
    case CNetworkRecord::RaceResumed:
        emit RaceResumed();
        break;
    case CNetworkRecord::Settings:
        takeServerSettings(record.settings, m_settings);
        emit settingsChanged();
        break;
    case CNetworkRecord::RaceSettingsChanged:
        *m_raceSettings = record.raceSettings;
        emit raceSettingsChanged();
        break;
    case CNetworkRecord::RaceSettings:
        *m_raceSettings = record.raceSettings;
        emit updateDriversAndCars();
        break;
    case CNetworkRecord::AppTermination:
        emit triggerShutdown(record.value);
        break;
    default:
        return false;
    }
    return true;
}
