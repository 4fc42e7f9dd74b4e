/*
 * Turns the byte stream of a display connection into Qt signals and updates of the caller's
 * settings objects. Bytes pass from the socket through m_reader, which cuts them into records;
 * readDataFromNetwork() hands a record to processRecord() or, if it carries settings, parks it
 * with keepPending() until applyPending() stores and announces it. Errors and the two watchdog
 * timeouts end in scheduleRetry(), whose timer leads back to connectToServer(). forgetStream()
 * runs between connections, so no bytes or parked settings reach the next one. There is no thread
 * here: socket signals and timers drive the work.
 */
#include "CKovexNetworkClient.h"

#include "CDisplayRecord.h"
#include "CNetworkKeepAlive.h"
#include "CNetworkRecord.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"

#include <QDebug>
#include <QTcpSocket>

namespace {

// Past this the socket stops reading, and TCP holds a flooding server back.
constexpr qint64 socketReadBuffer = 4 * CKovexNetworkClient::readChunkBytes;

// The server decides what the display shows; where this PC keeps its files, which port it
// serves and which camera it has stay its own.
void takeServerSettings(const CSettingsData& server, CSettingsData* local)
{
    // Starts from the server's copy and puts back what is local, so a setting added to
    // CSettingsData later follows the server unless a line here restores it.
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
    // The record check empties a colour it does not take.
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane) {
        if (merged.colorTrack(lane).isEmpty())
            merged.setColorTrack(lane, local->colorTrack(lane));
    }
    if (merged.colorBestLapAndStatus().isEmpty())
        merged.setColorBestLapAndStatus(local->colorBestLapAndStatus());
    *local = merged;
}

} // namespace

// Both pointers are written through whenever settings arrive, without a null check, so the objects
// must outlive this client.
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
    m_silenceTimer.setSingleShot(true);
    m_silenceTimer.setInterval(defaultSilenceTimeoutMs);
    connect(&m_silenceTimer, &QTimer::timeout, this, &CKovexNetworkClient::onSilenceTimeout);
    m_continueTimer.setSingleShot(true);
    // An interval of 0 fires on the next round of the event loop, so other events get their share
    // between two turns of a long backlog.
    m_continueTimer.setInterval(0);
    connect(&m_continueTimer, &QTimer::timeout, this, &CKovexNetworkClient::readDataFromNetwork);

    m_socket->setReadBufferSize(socketReadBuffer);
    connect(m_socket, &QTcpSocket::readyRead, this, &CKovexNetworkClient::readDataFromNetwork);
    connect(m_socket, &QTcpSocket::errorOccurred, this,
            &CKovexNetworkClient::handleConnectionError);
    connect(m_socket, &QTcpSocket::stateChanged, this, &CKovexNetworkClient::handleSateChanged);

    QString error;
    // A bad address is final for this object: m_addressValid stays false, connectToServer()
    // returns at once and no retry is scheduled.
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

// "display:5000" gives port 5000, "display" alone gives 47624, and "display:" fails because the
// empty port is no number. The outputs are written before the checks, so they may have changed
// even when the result is false.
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
        // The range is checked on the wider type: narrowed first, 65537 would turn into port 1 and
        // pass.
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
    // An attempt starts only from the unconnected state, so a retry that falls due during another
    // attempt or a live connection does nothing.
    if (!m_addressValid || m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    forgetStream();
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
    m_linkDownReason = text;
    qDebug().noquote() << text;
    // A server that is off refuses one attempt after another; the text goes out on its own only
    // when the code differs from the last one, while the state texts go on carrying it.
    if (int(error) != m_lastErrorCode)
        emit debugMessage(text);
    m_lastErrorCode = int(error);
    scheduleRetry();
}

void CKovexNetworkClient::emitStateText(const QString& text)
{
    // The state changes every attempt; why the link is down stays on the display beside it.
    if (m_linkDownReason.isEmpty())
        emit debugMessage(text);
    else
        emit debugMessage(QStringLiteral("%1 \u2013 %2").arg(m_linkDownReason, text));
}

void CKovexNetworkClient::handleSateChanged(QAbstractSocket::SocketState state)
{
    qDebug() << "SocketState:" << state;
    switch (state) {
    case QAbstractSocket::UnconnectedState:
        // A new connection starts a new stream of frames.
        forgetStream();
        emitStateText(tr("Nicht Verbunden!"));
        break;
    case QAbstractSocket::HostLookupState:
        emitStateText(tr("suche Host Namen ..."));
        break;
    case QAbstractSocket::ConnectingState:
        emitStateText(tr("suche Verbindung zum Server ..."));
        break;
    case QAbstractSocket::ConnectedState:
        forgetStream();
        CNetworkKeepAlive::enable(m_socket);
        m_linkDownReason.clear();
        emit debugMessage(tr("Verbunden"));
        break;
    case QAbstractSocket::ClosingState:
        emitStateText(tr("Verbindung wird beendet ..."));
        break;
    case QAbstractSocket::BoundState:
    case QAbstractSocket::ListeningState:
        break;
    default:
        qDebug() << "Unknown SocketState:" << int(state);
        break;
    }
}

// Brings the receiving side back to the start of a stream. Half a frame left in m_reader would
// otherwise be joined to the first bytes of the next connection, and the records after it would be
// cut at the wrong places. m_retryTimer is left alone, because a pending retry must survive the
// loss of the link.
void CKovexNetworkClient::forgetStream()
{
    m_reader.reset();
    m_unread.clear();
    m_held.clear();
    m_partialTimer.stop();
    m_silenceTimer.stop();
    m_continueTimer.stop();
    // Silence is judged per connection: the watch begins only with the first heartbeat, so a
    // server that sends none is not dropped for being quiet.
    m_heartbeatSeen = false;
    // Settings of a stream that ended mid-turn are not applied: the next connection starts
    // with the server's settings anyway.
    m_settingsPending = false;
    m_raceSettingsPending = false;
    m_raceSettingsChangedPending = false;
    m_driversAndCarsPending = false;
}

// These types carry whole states, so of several in a row only the latest counts. The others are
// delivered one by one, in order.
bool CKovexNetworkClient::isSettingsRecord(int type)
{
    return type == CNetworkRecord::Settings || type == CNetworkRecord::RaceSettingsChanged ||
           type == CNetworkRecord::RaceSettings;
}

// Does one turn of reading, started by readyRead or by m_continueTimer. The turn ends when no
// further record is complete and the budget or the socket is used up, after maximumRecordsPerTurn
// records, or when a settings record has to wait.
void CKovexNetworkClient::readDataFromNetwork()
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // A turn's continuation is due: it takes the new bytes as well.
    if (sender() == m_socket && m_continueTimer.isActive())
        return;
    if (m_heartbeatSeen && m_socket->bytesAvailable() > 0)
        m_silenceTimer.start();

    // Until the event loop has come round, further settings wait.
    bool applied = m_appliedInTurn;
    int records = 0;
    // Of 100000 waiting bytes a turn reads at most 65536, which leaves at least 34464 for later
    // turns.
    qint64 budget = readChunkBytes;
    while (records < maximumRecordsPerTurn) {
        QByteArray bytes;
        if (!m_held.isEmpty()) {
            bytes = m_held;
            m_held.clear();
        } else if (!m_reader.take(m_unread, &bytes)) {
            if (budget <= 0 || m_socket->bytesAvailable() <= 0)
                break;
            // This overwrites m_unread, and relies on take() having consumed all of it before it
            // reports that no record is complete.
            m_unread = m_socket->read(budget);
            budget -= m_unread.size();
            continue;
        }
        ++records;
        if (bytes.isEmpty()) {
            // The server's heartbeat.
            m_heartbeatSeen = true;
            m_silenceTimer.start();
            continue;
        }
        CDisplayRecord record;
        const int type = bytes.size() >= 2 ? CNetworkRecord(bytes).type() : 0;
        if (isSettingsRecord(type)) {
            // At most one application per turn: a settings record after one this turn has
            // applied waits for the next.
            if (applied) {
                // Settings A, settings B, race started, settings C in one turn: B replaces A and
                // is applied ahead of the race start, then C lands here. m_held makes moreToDo
                // true below, so m_continueTimer brings it back.
                m_held = bytes;
                break;
            }
            if (CDisplayRecord::read(bytes, &record) == CDisplayRecord::Result::Ok)
                keepPending(record);
            else
                processRecord(bytes); // says why it is dropped
            continue;
        }
        if (m_settingsPending || m_raceSettingsPending) {
            // Records keep their order: settings first, then what follows them.
            applyPending();
            applied = true;
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                return;
        }
        processRecord(bytes);
        // A record's signal may have ended the connection.
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
    applyPending();
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;

    // m_unread can still hold complete frames when the record limit ended the loop, and no
    // readyRead will come for bytes already read, so the timer has to bring the next turn.
    const bool moreToDo =
        !m_held.isEmpty() || !m_unread.isEmpty() || m_socket->bytesAvailable() > 0;
    if (moreToDo) {
        // Our own backlog, not a stream out of step.
        m_partialTimer.stop();
        m_continueTimer.start();
    } else if (!m_reader.hasPartialFrame()) {
        m_partialTimer.stop();
    } else if (!m_partialTimer.isActive()) {
        // Started once and not extended by further bytes, so a record that trickles in still has
        // to complete within the interval.
        m_partialTimer.start();
    }
}

// A newer record overwrites the parked one, but the two flags for race settings add up: after
// RaceSettingsChanged and then RaceSettings, the values are stored once, from the second, and both
// signals go out.
void CKovexNetworkClient::keepPending(const CDisplayRecord& record)
{
    if (record.type == CNetworkRecord::Settings) {
        m_pendingSettings = record.settings;
        m_settingsPending = true;
        return;
    }
    m_pendingRaceSettings = record.raceSettings;
    m_raceSettingsPending = true;
    if (record.type == CNetworkRecord::RaceSettings)
        m_driversAndCarsPending = true;
    else
        m_raceSettingsChangedPending = true;
}

void CKovexNetworkClient::applyPending()
{
    if (!m_settingsPending && !m_raceSettingsPending)
        return;
    // Cleared once the event loop has delivered what was posted meanwhile: the turn is over.
    m_appliedInTurn = true;
    // Posted rather than reset here: a call of readDataFromNetwork() before control is back in the
    // event loop finds the flag set and holds further settings back.
    QMetaObject::invokeMethod(
        this, [this]() { m_appliedInTurn = false; }, Qt::QueuedConnection);
    // The flags are copied and cleared before anything is emitted: a slot that ends the connection
    // or leads back into this class finds nothing pending, and the signals decided here still go
    // out.
    const bool settings = m_settingsPending;
    const bool raceSettings = m_raceSettingsPending;
    const bool raceSettingsChange = m_raceSettingsChangedPending;
    const bool driversAndCars = m_driversAndCarsPending;
    m_settingsPending = false;
    m_raceSettingsPending = false;
    m_raceSettingsChangedPending = false;
    m_driversAndCarsPending = false;
    // Both are taken before either is announced: the answer to the settings sees the race
    // settings that came with them.
    if (settings)
        takeServerSettings(m_pendingSettings, m_settings);
    if (raceSettings)
        *m_raceSettings = m_pendingRaceSettings;
    if (settings)
        emit settingsChanged();
    // A change may rebuild the lanes, and a race start then names its drivers and cars.
    if (raceSettingsChange)
        emit raceSettingsChanged();
    if (driversAndCars)
        emit updateDriversAndCars();
}

void CKovexNetworkClient::onPartialRecordTimeout()
{
    if (!m_reader.hasPartialFrame())
        return;
    qWarning() << "CKovexNetworkClient: a record did not complete in time; reconnecting";
    // abort() raises no error signal, so handleConnectionError() does not run and the retry has to
    // be scheduled here.
    m_socket->abort();
    scheduleRetry();
}

void CKovexNetworkClient::onSilenceTimeout()
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The server's heartbeats stopped: its close will never come.
    qDebug() << "CKovexNetworkClient: the server fell silent; reconnecting";
    m_lastError = tr("Verbindung wurde unterbrochen.");
    // Set before abort(), whose state change to unconnected then already carries the reason in its
    // text.
    m_linkDownReason = m_lastError;
    emit debugMessage(m_lastError);
    // Replaces the code of an earlier error, so a refused connection that follows is announced
    // again even if a refusal was the last error reported.
    m_lastErrorCode = -1;
    m_socket->abort();
    scheduleRetry();
}

// Decodes one record and applies it at once, without the merging done in readDataFromNetwork().
// False means that the record was dropped; the connection stays up in either case.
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
    applyRecord(record);
    return true;
}

void CKovexNetworkClient::applyRecord(const CDisplayRecord& record)
{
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
    // readDataFromNetwork() routes well-formed settings through applyPending(), so this case and
    // the two race settings cases below serve direct calls of processRecord(). As there, the
    // values are stored before the signal, because the signal carries none of them.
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
        break;
    }
}
