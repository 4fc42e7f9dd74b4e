#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "network/CDisplayRecord.h"
#include "network/CKovexNetworkClient.h"
#include "network/CKovexNetworkServer.h"
#include "network/CNetworkFrameReader.h"
#include "network/CNetworkKeepAlive.h"
#include "network/CNetworkRecord.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// Listening on port 0 makes the system pick an unused port. The probe closes on return, which
// leaves the number for the caller to bind.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A peer made of a plain socket, for peers that do what no display client does.
class RawPeer
{
public:
    // A receiveBuffer of 0 keeps the system's default size.
    explicit RawPeer(quint16 port, int receiveBuffer = 0) : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // Has to come before connect(), because the window offered to the other end is settled
        // while the connection is made. A small buffer makes unread data pile up at the sender
        // early.
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Blocks, yet needs no turn of the event loop: the system completes the handshake for a
        // listening socket by itself. A peer can thus be connected before the server object has
        // noticed it, which is why the tests wait for clientCount() afterwards.
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawPeer() { close(); }
    bool connected() const { return m_connected; }
    void send(const QByteArray& bytes) { (void)::write(m_fd, bytes.constData(), bytes.size()); }
    void close()
    {
        // Setting the descriptor to -1 makes a second call harmless. Without it the destructor,
        // coming after an explicit close(), could close a number the system has meanwhile given to
        // another socket. A socket() that failed is covered too, as it also returns -1.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    // Owned by this object. A copy would close the same descriptor again, so the lists of peers
    // hold pointers and never the peers themselves.
    int m_fd;
    bool m_connected = false;
};

// Forwards between display clients and the server until cut. A cut connection stays open at
// both ends and swallows whatever comes, like a link whose network went away: no close ever
// reaches either side.
class LossyProxy : public QObject
{
public:
    explicit LossyProxy(quint16 serverPort) : m_serverPort(serverPort)
    {
        m_listener.listen(QHostAddress::LocalHost, 0);
        connect(&m_listener, &QTcpServer::newConnection, this, [this]() {
            // One signal may stand for several waiting connections, so all of them are taken at
            // once.
            while (QTcpSocket* down = m_listener.nextPendingConnection()) {
                auto* up = new QTcpSocket(this);
                // One flag for each pair of sockets, shared by its four handlers and m_links.
                // cutAll() can so reach a link whose sockets it doesn't know.
                auto alive = std::make_shared<bool>(true);
                m_links.append(alive);
                connect(down, &QTcpSocket::readyRead, this, [down, up, alive]() {
                    // Read before the flag is looked at, so that a cut link goes on draining its
                    // sockets. Left unread, the data would back up to the sender, which could then
                    // tell the dead link from a quiet one.
                    const QByteArray bytes = down->readAll();
                    if (*alive && up->state() == QAbstractSocket::ConnectedState)
                        up->write(bytes);
                });
                connect(up, &QTcpSocket::readyRead, this, [down, up, alive]() {
                    const QByteArray bytes = up->readAll();
                    if (*alive)
                        down->write(bytes);
                });
                // A close is passed on just while the link is alive. After a cut the other side
                // keeps an open connection and learns nothing.
                connect(down, &QTcpSocket::disconnected, up, [up, alive]() {
                    if (*alive)
                        up->disconnectFromHost();
                });
                connect(up, &QTcpSocket::disconnected, down, [down, alive]() {
                    if (*alive)
                        down->disconnectFromHost();
                });
                up->connectToHost(QHostAddress::LocalHost, m_serverPort);
            }
        });
    }
    quint16 port() const { return m_listener.serverPort(); }
    QString address() const { return QString("127.0.0.1:%1").arg(port()); }
    // Cuts the links that exist now, for good. A connection accepted later brings a new flag, so a
    // client that connects again through the same proxy is served.
    void cutAll()
    {
        for (const auto& alive : qAsConst(m_links))
            *alive = false;
    }

private:
    QTcpServer m_listener;
    quint16 m_serverPort;
    QList<std::shared_ptr<bool>> m_links;
};

// Reads the server's frames as they come, for checks of what it really sends.
class RecordCapture : public QObject
{
public:
    explicit RecordCapture(quint16 port)
    {
        connect(&m_socket, &QTcpSocket::readyRead, this, [this]() {
            QByteArray bytes = m_socket.readAll();
            QByteArray record;
            // One read may bring several records or the mere beginning of one, so take() is asked
            // until it has no complete record left. The reader is a member and lives on from one
            // read to the next.
            while (m_reader.take(bytes, &record)) {
                // Empty records are heartbeats. They come by the clock, and counting them would
                // let a test take one for the answer to its call.
                if (!record.isEmpty())
                    records << record;
            }
        });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }
    QList<QByteArray> records;

private:
    QTcpSocket m_socket;
    CNetworkFrameReader m_reader;
};

using RawPeers = std::vector<std::unique_ptr<RawPeer>>;

// The connections stay open as long as the peers are in the list. Whether each one was made isn't
// checked here; callers wait for the server's count instead.
void addRawPeers(RawPeers* peers, quint16 port, int count, int receiveBuffer = 0)
{
    for (int i = 0; i < count; ++i)
        peers->push_back(std::make_unique<RawPeer>(port, receiveBuffer));
}

// Keeps in `most` the most connections the server has held at once.
void trackMostClients(CKovexNetworkServer* server, int* most)
{
    // Sampled inside the signal, because a count that went over the limit for a moment would be
    // gone by the time a test polls it.
    QObject::connect(server, &CKovexNetworkServer::clientConnected, server,
                     [server, most]() { *most = std::max(*most, server->clientCount()); });
}

// Asks the system and not the Qt object, so it shows what is really in force on the connection.
// The result stays -1 if the call fails.
int socketOption(QAbstractSocket* socket, int level, int name)
{
    int value = -1;
    socklen_t size = sizeof value;
    ::getsockopt(int(socket->socketDescriptor()), level, name, &value, &size);
    return value;
}

// Records every client signal as one line, in order.
class ClientLog : public QObject
{
public:
    // Create it right after the client and before the event loop runs, or the first signals are
    // missing from the lines.
    explicit ClientLog(CKovexNetworkClient* client)
    {
        // Cut to 20 characters to keep failure output readable. A text that a test compares whole
        // must not be longer: "heil angekommen" with its 15 fits, while the 2000 letters behind
        // "39" shrink to 18.
        connect(client, &CKovexNetworkClient::raceInfoText, this,
                [this](const QString& text) { lines << "info " + text.left(20); });
        connect(client, &CKovexNetworkClient::RaceEventHappened, this, [this](const CRaceEvent& e) {
            lines << QString("event %1 %2").arg(e.track()).arg(e.laps());
        });
        connect(client, &CKovexNetworkClient::UpdateLights, this,
                [this](int action) { lines << QString("lights %1").arg(action); });
        connect(client, &CKovexNetworkClient::UpdateRaceTime, this,
                [this](const QTime& t) { lines << "time " + t.toString("hh:mm:ss.zzz"); });
        // The state is printed as a number, so track 2 switched off reads "power 2 0".
        connect(client, &CKovexNetworkClient::trackPowerStateChanged, this,
                [this](int track, bool on) { lines << QString("power %1 %2").arg(track).arg(on); });
        connect(client, &CKovexNetworkClient::RaceStarted, this, [this]() { lines << "started"; });
        connect(client, &CKovexNetworkClient::RecordedRaceStarted, this,
                [this]() { lines << "recorded"; });
        connect(client, &CKovexNetworkClient::RaceStopped, this, [this]() { lines << "stopped"; });
        connect(client, &CKovexNetworkClient::RacePaused, this, [this]() { lines << "paused"; });
        connect(client, &CKovexNetworkClient::RaceResumed, this, [this]() { lines << "resumed"; });
        connect(client, &CKovexNetworkClient::settingsChanged, this,
                [this]() { lines << "settings"; });
        connect(client, &CKovexNetworkClient::raceSettingsChanged, this,
                [this]() { lines << "race settings"; });
        connect(client, &CKovexNetworkClient::updateDriversAndCars, this,
                [this]() { lines << "drivers and cars"; });
        connect(client, &CKovexNetworkClient::triggerShutdown, this,
                [this](int seconds) { lines << QString("shutdown %1").arg(seconds); });
    }
    QStringList lines;
};

} // namespace

class TestNetworkLink : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after each test, and for a data-driven test around
    // each of its rows.
    void init();
    void cleanup();

    void parsesServerAddresses_data();
    void parsesServerAddresses();
    void serverSlotsReachClientSignals();
    void clientKeepsItsOwnFilesPortAndCamera();
    void longCarTextsStillFit();
    void portComesFromOptionThenSettings();
    void failureToListenIsSaid();
    void peerThatNeverReadsIsDropped();
    void peerThatTalksIsDropped();
    void strayPeersNeverPushOutTheDisplay();
    void cutRecordsAreDroppedAndTheConnectionKept();
    void reconnectStartsAFreshStream();
    void aRecordThatNeverCompletesEndsTheConnection();
    void retriesOncePerInterval();
    void bothEndsProbeTheLinkWithShortKeepAlive();
    void silentPeersGiveWayToADisplay();
    void peersThatNeverReadGiveWayBeforeAReadingDisplay();
    void displayRestartedBehindADeadLinkConnectsEachTime();
    void clientFindsADeadLinkAndConnectsAgain();
    void reasonForALostLinkStaysUntilItIsBack_data();
    void reasonForALostLinkStaysUntilItIsBack();
    void clientJoiningMidRaceShowsTheRace();
    void settingsFloodIsAppliedOncePerTurn();
    void recordsTheServerSendsPassTheChecks();
    void clientKeepsItsOwnColourForOneItCannotUse();
    void droppedRecordNamesItsType();

private:
    std::unique_ptr<CKovexNetworkServer> startServer();
    std::unique_ptr<CKovexNetworkClient> startClient(CSettingsData* settings = nullptr,
                                                     CRaceSettings* raceSettings = nullptr);

    quint16 m_port = 0;
    // Server and client are given pointers to these, so the objects have to outlive both. A test
    // may change the server's after the start, and the server sends the new values. The client
    // writes what it receives into its own pair, which is where tests look for the result.
    CSettingsData m_serverSettings;
    CRaceSettings m_serverRaceSettings;
    CSettingsData m_clientSettings;
    CRaceSettings m_clientRaceSettings;
};

void TestNetworkLink::init()
{
    // The same fixture object serves all tests. A fresh port keeps leftovers of the previous
    // connection away, and the assignments undo what that test has set.
    m_port = freePort();
    m_serverSettings = CSettingsData();
    m_serverRaceSettings = CRaceSettings();
    m_clientSettings = CSettingsData();
    m_clientRaceSettings = CRaceSettings();
}

void TestNetworkLink::cleanup()
{
    // Let sockets that were told to delete themselves go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The port is passed as an option and wins over the one in m_serverSettings, so a test may put any
// port into the settings. A server that can't listen is returned all the same; isServerRunning()
// tells.
std::unique_ptr<CKovexNetworkServer> TestNetworkLink::startServer()
{
    auto server =
        std::make_unique<CKovexNetworkServer>(&m_serverSettings, &m_serverRaceSettings, m_port);
    return server;
}

// Without arguments the client works on the fixture's client settings. A second client running
// beside the first needs its own pair, or both would write into the same objects. The short retry
// interval is set before the event loop gets to run.
std::unique_ptr<CKovexNetworkClient> TestNetworkLink::startClient(CSettingsData* settings,
                                                                  CRaceSettings* raceSettings)
{
    auto client = std::make_unique<CKovexNetworkClient>(
        QString("127.0.0.1:%1").arg(m_port), settings ? settings : &m_clientSettings,
        raceSettings ? raceSettings : &m_clientRaceSettings);
    client->setRetryInterval(50);
    return client;
}

void TestNetworkLink::parsesServerAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    // Without a colon the default port 47624 is taken.
    QTest::newRow("host alone") << "192.168.1.20" << true << "192.168.1.20" << 47624;
    QTest::newRow("host and port") << "192.168.1.20:47000" << true << "192.168.1.20" << 47000;
    QTest::newRow("name and port") << "rennbahn:5000" << true << "rennbahn" << 5000;
    // The text is split at the colons and what follows the second one is ignored: "a:1:2" gives
    // host a and port 1.
    QTest::newRow("several colons") << "a:1:2" << true << "a" << 1;
    QTest::newRow("colon without port") << "host:" << false << "" << 0;
    QTest::newRow("port not a number") << "host:abc" << false << "" << 0;
    // 0 and the 70000 of the next row lie just outside what a port can be, 1 to 65535.
    QTest::newRow("port 0") << "host:0" << false << "" << 0;
    QTest::newRow("port too large") << "host:70000" << false << "" << 0;
    QTest::newRow("no host") << ":5000" << false << "" << 0;
    QTest::newRow("empty") << "" << false << "" << 0;
}

void TestNetworkLink::parsesServerAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QFETCH(QString, host);
    QFETCH(int, port);

    QString parsedHost;
    quint16 parsedPort = 0;
    QString error;
    QCOMPARE(CKovexNetworkClient::parseServerAddress(address, &parsedHost, &parsedPort, &error),
             valid);
    if (valid) {
        QCOMPARE(parsedHost, host);
        QCOMPARE(int(parsedPort), port);
    } else {
        // A refused address has to come with a text for the user. Host and port are left unchecked
        // in that case.
        QVERIFY(!error.isEmpty());
    }
}

void TestNetworkLink::serverSlotsReachClientSignals()
{
    auto server = startServer();
    QVERIFY(server->isServerRunning());
    QSignalSpy connected(server.get(), &CKovexNetworkServer::clientConnected);
    QVERIFY(connected.isValid());
    auto client = startClient();
    ClientLog log(client.get());
    // A new connection is greeted with both kinds of settings. Waiting for them first means that
    // each line after these two stems from a call below.
    QTRY_COMPARE(log.lines, QStringList({"settings", "race settings"}));
    QCOMPARE(connected.count(), 1);

    CRaceEvent event = CRaceEvent(CRaceEvent::TypeMemberUpdate);
    event.setTrack(3);
    event.setLaps(12);
    server->HandleEventRace(event);
    server->vSetUiRaceStarted();
    server->vSetUiRecordedRaceStarted();
    server->vSetUiRacePaused();
    server->vSetUiRaceResumed();
    server->updateLightsDisplay(8);
    server->setRaceTime(QTime(0, 2, 3, 45));
    server->setAdditionalInfo("Rennen läuft");
    server->trackPowerNotification(2, false);
    server->onSettingsChanged();
    server->onRaceSettingsChanged();
    server->vSetUiRaceStopped();
    server->sendAppTerminationNotification();

    // The list is compared whole, so a missing, doubled or swapped signal fails.
    // vSetUiRaceStarted() is the call that gives two lines, as drivers and cars are announced
    // before the start itself; the recorded start gives one. Tracks go through unchanged, and the
    // 15 seconds of the shutdown are the server's own choice.
    const QStringList expected = {
        "settings",          "race settings", "event 3 12", "drivers and cars", "started",
        "recorded",          "paused",        "resumed",    "lights 8",         "time 00:02:03.045",
        "info Rennen läuft", "power 2 0",     "settings",   "race settings",    "stopped",
        "shutdown 15"};
    QTRY_COMPARE(log.lines, expected);

    QSignalSpy disconnected(server.get(), &CKovexNetworkServer::clientDisconnected);
    QVERIFY(disconnected.isValid());
    // Destroying the client closes its connection. The spy is set up before, so the one signal
    // can't slip past it.
    client.reset();
    QTRY_COMPARE(disconnected.count(), 1);
    QCOMPARE(server->clientCount(), 0);
    // Nobody listening: every slot returns without a word.
    server->setAdditionalInfo("niemand da");
}

void TestNetworkLink::clientKeepsItsOwnFilesPortAndCamera()
{
    // Size, colour and muting are the same for all displays and have to arrive. The file, the
    // folder, the port and the camera mean something on one machine alone, so they have to stay as
    // the client has them. The port set here isn't the one listened on.
    m_serverSettings.setDisplaySize(4);
    m_serverSettings.setColorTrack(0, "#abcdef");
    m_serverSettings.setClientsMuted(true);
    m_serverSettings.setNewBestLapSound("C:/Kurvomat/best.wav");
    m_serverSettings.setStorageDefaultPath("C:/Rennen");
    m_serverSettings.setPort(50000);
    m_serverSettings.setQrCodeHandlingCamera("Server-Kamera");
    m_clientSettings.setNewBestLapSound("/home/anzeige/best.wav");
    m_clientSettings.setStorageDefaultPath("/home/anzeige");
    m_clientSettings.setPort(47700);
    m_clientSettings.setQrCodeHandlingCamera("USB-Kamera");

    auto server = startServer();
    auto client = startClient();
    QSignalSpy changed(client.get(), &CKovexNetworkClient::settingsChanged);
    QVERIFY(changed.isValid());
    // The signal comes after the values are in place, so they can be compared as soon as it has
    // been counted.
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(m_clientSettings.displaySize(), 4);
    QCOMPARE(m_clientSettings.colorTrack(0), QString("#abcdef"));
    QVERIFY(m_clientSettings.clientsMuted());
    QCOMPARE(m_clientSettings.newBestLapSound(), QString("/home/anzeige/best.wav"));
    QCOMPARE(m_clientSettings.storageDefaultPath(), QString("/home/anzeige"));
    QCOMPARE(int(m_clientSettings.port()), 47700);
    QCOMPARE(m_clientSettings.qrCodeHandlingCamera(), QString("USB-Kamera"));
}

void TestNetworkLink::longCarTextsStillFit()
{
    const QString longText(255, QChar(0x00E4));
    for (int i = 0; i < CRaceSettings::numberOfSlots; ++i) {
        CCar car;
        // The slot number in front makes each name different, so names that end up in the wrong
        // slot are noticed. With 250 letters behind it the name has 251 characters.
        car.setName(QString::number(i) + longText.left(250));
        car.setComment(longText);
        car.setModelManufacturer(longText);
        car.setOriginalManufacturer(longText);
        car.setOriginalType(longText);
        car.setChassis(longText);
        CDriver driver;
        driver.setName(QString::number(i) + longText.left(250));
        m_serverRaceSettings.setDriver(driver, i);
        car.setFreeField0(longText);
        car.setFreeField1(longText);
        car.setFreeField2(longText);
        car.setFreeField3(longText);
        car.setFreeField4(longText);
        car.setFreeField5(longText);
        car.setFreeField6(longText);
        car.setFreeField7(longText);
        car.setFreeField8(longText);
        car.setFreeField9(longText);
        m_serverRaceSettings.setCar(car, i);
    }
    QByteArray whole;
    CNetworkRecord::writeRaceSettings(m_serverRaceSettings, &whole);
    // Makes sure the test means something: written in full, these settings are larger than one
    // record may be.
    QVERIFY(whole.size() > CNetworkRecord::maximumRecordSize);

    auto server = startServer();
    auto client = startClient();
    QSignalSpy drivers(client.get(), &CKovexNetworkClient::updateDriversAndCars);
    QVERIFY(drivers.isValid());
    QSignalSpy raceSettings(client.get(), &CKovexNetworkClient::raceSettingsChanged);
    // The greeting already has to cope with the long texts. The race start then sends the drivers
    // and cars, and waiting for both covers the two ways they reach a client.
    QTRY_COMPARE(raceSettings.count(), 1);
    server->vSetUiRaceStarted();
    QTRY_COMPARE(drivers.count(), 1);
    // The names must arrive whole. What becomes of the other texts is left open here.
    for (int i = 0; i < CRaceSettings::numberOfSlots; ++i) {
        QCOMPARE(m_clientRaceSettings.car(i).name(), m_serverRaceSettings.car(i).name());
        QCOMPARE(m_clientRaceSettings.driver(i).name(), m_serverRaceSettings.driver(i).name());
    }
}

void TestNetworkLink::portComesFromOptionThenSettings()
{
    m_serverSettings.setPort(m_port);
    // Port 0 stands for "no option given" and makes the server look into its settings.
    CKovexNetworkServer fromSettings(&m_serverSettings, &m_serverRaceSettings, 0);
    QCOMPARE(fromSettings.listeningPort(), m_port);

    const quint16 other = freePort();
    // The settings still name m_port, which the first server keeps occupied. Listening on the
    // other port therefore proves that the option goes first.
    CKovexNetworkServer fromOption(&m_serverSettings, &m_serverRaceSettings, other);
    QCOMPARE(fromOption.listeningPort(), other);
}

void TestNetworkLink::failureToListenIsSaid()
{
    QTcpServer occupant;
    // Takes the port on all IPv4 addresses, so the server's attempt collides with it whichever of
    // them it uses.
    QVERIFY(occupant.listen(QHostAddress::AnyIPv4, m_port));
    // Has to be registered before the server is built, since the warning comes from its
    // constructor. The test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error: Server could not be opened on"));
    auto server = startServer();
    QVERIFY(!server->isServerRunning());
}

void TestNetworkLink::peerThatNeverReadsIsDropped()
{
    auto server = startServer();
    auto client = startClient();
    ClientLog log(client.get());
    QTRY_COMPARE(server->clientCount(), 1);
    // The small receive buffer leaves the system little room to hold data for the sleeper, so the
    // backlog soon grows on the server's side.
    RawPeer sleeper(m_port, 4096);
    QVERIFY(sleeper.connected());
    QTRY_COMPARE(server->clientCount(), 2);

    // Records of 60 kB each until the sleeper has fallen a megabyte behind.
    const QString chunk(30000, 'x');
    QElapsedTimer clock;
    clock.start();
    // Ends as soon as one connection is gone, or after 20 seconds at the latest. Turning the loop
    // in between lets the server write and the display read; otherwise the display would fall
    // behind just like the sleeper.
    while (server->clientCount() == 2 && clock.elapsed() < 20000) {
        server->setAdditionalInfo(chunk);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCOMPARE(server->clientCount(), 1);
    // The count alone doesn't say who was dropped. That the display still gets this text shows it
    // was the sleeper.
    server->setAdditionalInfo("zuletzt");
    QTRY_VERIFY(!log.lines.isEmpty() && log.lines.last() == "info zuletzt");
}

void TestNetworkLink::peerThatTalksIsDropped()
{
    auto server = startServer();
    QSignalSpy disconnected(server.get(), &CKovexNetworkServer::clientDisconnected);
    QVERIFY(disconnected.isValid());
    RawPeer talker(m_port);
    QVERIFY(talker.connected());
    QTRY_COMPARE(server->clientCount(), 1);
    // Data flows from the server to the displays, so a peer that sends this much can't be a
    // display. It has to be dropped, and reported once.
    talker.send(QByteArray(100000, 'z'));
    QTRY_COMPARE(server->clientCount(), 0);
    QCOMPARE(disconnected.count(), 1);
}

void TestNetworkLink::strayPeersNeverPushOutTheDisplay()
{
    auto server = startServer();
    auto client = startClient();
    ClientLog log(client.get());
    QTRY_COMPARE(server->clientCount(), 1);

    for (int round = 0; round < 10; ++round) {
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (int i = 0; i < 5; ++i)
            peers.push_back(std::make_unique<RawPeer>(m_port));
        // Lets the server accept the peers before it sends, and the second wait lets it see them
        // close. Each round so runs through arriving, being sent to and leaving.
        QTest::qWait(10);
        server->setAdditionalInfo(QString("runde %1").arg(round));
        peers.clear();
        QTest::qWait(10);
    }
    QTRY_COMPARE(server->clientCount(), 1);
    server->setAdditionalInfo("danach");
    QTRY_VERIFY(!log.lines.isEmpty() && log.lines.last() == "info danach");
    // The texts of all rounds must be there. A display that had been pushed out and had come back
    // could have missed some of them, though the last text would still arrive.
    for (int round = 0; round < 10; ++round)
        QVERIFY2(log.lines.contains(QString("info runde %1").arg(round)),
                 qPrintable(log.lines.join(", ")));
}

void TestNetworkLink::cutRecordsAreDroppedAndTheConnectionKept()
{
    QTcpServer fakeServer;
    QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
    // A value that differs from the one in the records' settings by choice: it shows later that no
    // cut settings record was applied, not even in part.
    m_clientSettings.setDisplaySize(3);
    auto client = startClient();
    ClientLog log(client.get());
    QTRY_VERIFY(fakeServer.hasPendingConnections());
    QTcpSocket* peer = fakeServer.nextPendingConnection();

    QList<QByteArray> records;
    QByteArray r;
    CNetworkRecord::writeSettings(CSettingsData(), &r);
    records << r;
    r.clear();
    CNetworkRecord::writeRaceEvent(CRaceEvent(), &r);
    records << r;
    r.clear();
    CNetworkRecord::writeAppTermination(30, &r);
    records << r;
    r.clear();
    CNetworkRecord::writeTrackPower(1, true, &r);
    records << r;
    int cut = 0;
    // The empty records are the server's heartbeats, taken without a word.
    for (const QByteArray& whole : records) {
        // Tries each length short of the whole. A record of 7 bytes gives seven cuts: length 0
        // passes in silence, length 1 is too short to hold a type and gives the debug message, and
        // lengths 2 to 6 give five warnings. Each announced message has to come, so a cut that is
        // taken without complaint fails the test.
        for (int length = 0; length < whole.size(); ++length) {
            if (length >= 2)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("dropped a malformed record"));
            else if (length == 1)
                QTest::ignoreMessage(QtDebugMsg, "Unknown data package received");
            // The frame announces the length of the cut record, not of the whole one. The stream
            // stays in step, and the client has no reason to end the connection.
            peer->write(CNetworkRecord::frame(whole.left(length)));
            ++cut;
        }
    }
    r.clear();
    CNetworkRecord::writeAdditionalInfo("heil angekommen", &r);
    peer->write(CNetworkRecord::frame(r));
    // This being the sole line proves two things: none of the cut records raised a signal, and the
    // intact one behind them was still understood.
    QTRY_COMPARE(log.lines, QStringList({"info heil angekommen"}));
    QCOMPARE(m_clientSettings.displaySize(), 3);
    QCOMPARE(peer->state(), QAbstractSocket::ConnectedState);
    // Guards against a test that passes because the records were nearly empty.
    QVERIFY(cut > 100);
}

void TestNetworkLink::reconnectStartsAFreshStream()
{
    QTcpServer fakeServer;
    QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
    auto client = startClient();
    ClientLog log(client.get());
    QTRY_VERIFY(fakeServer.hasPendingConnections());
    QTcpSocket* first = fakeServer.nextPendingConnection();
    // The length of a 16-byte record and three of its bytes, then the server goes away.
    first->write(QByteArray::fromHex("0010") + "abc");
    first->flush();
    // Gives the client time to read the three bytes, so that it really holds an unfinished record
    // when the connection ends.
    QTest::qWait(50);
    first->disconnectFromHost();

    QTRY_VERIFY_WITH_TIMEOUT(fakeServer.hasPendingConnections(), 5000);
    QTcpSocket* second = fakeServer.nextPendingConnection();
    QByteArray r;
    CNetworkRecord::writeAdditionalInfo("neu", &r);
    // Had the client kept the old bytes, it would take the first 13 of these as the rest of the
    // 16-byte record and read nonsense from there on.
    second->write(CNetworkRecord::frame(r));
    QTRY_COMPARE(log.lines, QStringList({"info neu"}));
}

void TestNetworkLink::aRecordThatNeverCompletesEndsTheConnection()
{
    QTcpServer fakeServer;
    QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
    auto client = startClient();
    // Shortened so that the test needn't wait for the regular time limit.
    client->setPartialRecordTimeout(200);
    QTRY_VERIFY(fakeServer.hasPendingConnections());
    QTcpSocket* first = fakeServer.nextPendingConnection();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not complete in time"));
    // Announces 256 bytes and sends three. The connection stays open, so nothing but the client's
    // own time limit can end the wait.
    first->write(QByteArray::fromHex("0100") + "abc");
    // Seen from the server's end: the client has closed. The line after it shows that the client
    // then tries anew.
    QTRY_COMPARE(first->state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY_WITH_TIMEOUT(fakeServer.hasPendingConnections(), 5000);
}

void TestNetworkLink::retriesOncePerInterval()
{
    QTcpServer slammer;
    QVERIFY(slammer.listen(QHostAddress::LocalHost, m_port));
    int attempts = 0;
    connect(&slammer, &QTcpServer::newConnection, &slammer, [&]() {
        while (QTcpSocket* s = slammer.nextPendingConnection()) {
            ++attempts;
            // Ends the connection at once after accepting it, so each attempt succeeds first and
            // is lost right away. This is the case in which a client that connects again on every
            // loss would run without a pause.
            s->abort();
            s->deleteLater();
        }
    });
    QElapsedTimer clock;
    clock.start();
    auto client = startClient();
    client->setRetryInterval(100);
    QSignalSpy messages(client.get(), &CKovexNetworkClient::debugMessage);
    QTest::qWait(1000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(attempts >= 3, qPrintable(QString::number(attempts)));
    // The limit follows the time really spent, as a busy machine may take longer than the second
    // waited for. 1000 ms allow 1000 / 100 + 2 = 12 attempts.
    QVERIFY2(attempts <= elapsed / 100 + 2,
             qPrintable(QString("%1 attempts in %2 ms").arg(attempts).arg(elapsed)));
    client.reset();
}

void TestNetworkLink::bothEndsProbeTheLinkWithShortKeepAlive()
{
    auto server = startServer();
    auto client = startClient();
    QTRY_COMPARE(server->clientCount(), 1);
    // Finds the socket among the child objects, so both ends have to keep their sockets as
    // children for this test to work.
    auto* clientSocket = client->findChild<QTcpSocket*>();
    QVERIFY(clientSocket);
    QTRY_COMPARE(clientSocket->state(), QAbstractSocket::ConnectedState);
    QList<QTcpSocket*> sockets = server->findChildren<QTcpSocket*>();
    QCOMPARE(sockets.size(), 1);
    sockets << clientSocket;
    // With these options the system sends a first probe after the idle time, then one per
    // interval, and gives the connection up once the set number stays unanswered. Both ends must
    // set them, since each can be the one left behind.
    for (QTcpSocket* socket : qAsConst(sockets)) {
        QCOMPARE(socketOption(socket, SOL_SOCKET, SO_KEEPALIVE), 1);
        QCOMPARE(socketOption(socket, IPPROTO_TCP, TCP_KEEPIDLE), CNetworkKeepAlive::idleSeconds);
        QCOMPARE(socketOption(socket, IPPROTO_TCP, TCP_KEEPINTVL),
                 CNetworkKeepAlive::intervalSeconds);
        QCOMPARE(socketOption(socket, IPPROTO_TCP, TCP_KEEPCNT), CNetworkKeepAlive::probes);
    }
}

void TestNetworkLink::silentPeersGiveWayToADisplay()
{
    auto server = startServer();
    int most = 0;
    trackMostClients(server.get(), &most);
    RawPeers peers;
    // Takes all the places, so the display can get in just by the server giving up one of the
    // silent peers.
    addRawPeers(&peers, m_port, CKovexNetworkServer::maximumClients);
    QTRY_COMPARE(server->clientCount(), CKovexNetworkServer::maximumClients);

    auto client = startClient();
    ClientLog log(client.get());
    QTRY_VERIFY_WITH_TIMEOUT(log.lines.contains("settings"), 10000);
    // More silent peers: the display may give way to one for a moment, and comes back.
    addRawPeers(&peers, m_port, 3);
    // The text reaches the display even if it is out at this moment: the server repeats its last
    // text to a client that connects.
    server->setAdditionalInfo("da");
    QTRY_VERIFY_WITH_TIMEOUT(log.lines.contains("info da"), 10000);
    QTRY_COMPARE(server->clientCount(), CKovexNetworkServer::maximumClients);
    QVERIFY2(most <= CKovexNetworkServer::maximumClients, qPrintable(QString::number(most)));
}

void TestNetworkLink::peersThatNeverReadGiveWayBeforeAReadingDisplay()
{
    auto server = startServer();
    int most = 0;
    trackMostClients(server.get(), &most);
    // Three peers that never read; what the system holds for them fits into its send queues.
    RawPeers peers;
    // One place is left for the display. The small buffers let the unread data gather on the
    // server's side, by which it can tell these peers from one that reads.
    addRawPeers(&peers, m_port, CKovexNetworkServer::maximumClients - 1, 4096);
    QTRY_COMPARE(server->clientCount(), CKovexNetworkServer::maximumClients - 1);
    auto client = startClient();
    ClientLog log(client.get());
    QTRY_COMPARE(server->clientCount(), CKovexNetworkServer::maximumClients);

    // Some race that the display watches.
    const QString commentary(2000, 'r');
    // Forty rounds spread over tracks 0 to 3 and laps 0 to 9, with about 2000 characters of text
    // in each. The display reads them as they come, while the other peers fall further behind.
    for (int i = 0; i < 40; ++i) {
        CRaceEvent event(CRaceEvent::TypeMemberUpdate);
        event.setTrack(i % 4);
        event.setLaps(i / 4);
        server->HandleEventRace(event);
        server->setRaceTime(QTime(0, 0).addSecs(i));
        server->setAdditionalInfo(QString::number(i) + commentary);
    }
    // The display has to be up to date before the strays come, or it would look no better than a
    // peer that doesn't read.
    QTRY_VERIFY(!log.lines.isEmpty() && log.lines.last().startsWith("info 39r"));

    // Stray connections, one after another.
    QSignalSpy connected(server.get(), &CKovexNetworkServer::clientConnected);
    QVERIFY(connected.isValid());
    for (int i = 0; i < 5; ++i) {
        addRawPeers(&peers, m_port, 1);
        // Waits for each stray to be accepted before the next one comes. The server is full, so
        // each arrival costs one peer its place.
        QTRY_COMPARE(connected.count(), i + 1);
        server->setAdditionalInfo(QString("Streuner %1").arg(i));
    }
    server->setAdditionalInfo("danach");
    QTRY_VERIFY(!log.lines.isEmpty() && log.lines.last() == "info danach");
    // One connection all along, and every record on it.
    QCOMPARE(log.lines.count("settings"), 1);
    for (int i = 0; i < 5; ++i)
        QVERIFY2(log.lines.contains(QString("info Streuner %1").arg(i)),
                 qPrintable(log.lines.join(", ")));
    QCOMPARE(server->clientCount(), CKovexNetworkServer::maximumClients);
    QVERIFY2(most <= CKovexNetworkServer::maximumClients, qPrintable(QString::number(most)));
}

void TestNetworkLink::displayRestartedBehindADeadLinkConnectsEachTime()
{
    auto server = startServer();
    LossyProxy proxy(m_port);
    // Each start of the display leaves a connection behind that never closes.
    for (int start = 0; start < 2 * CKovexNetworkServer::maximumClients; ++start) {
        // Client and settings are new in each round, like a program started again. The client goes
        // at the end of the round, while the proxy stays for all of them.
        CSettingsData settings;
        CRaceSettings raceSettings;
        CKovexNetworkClient client(proxy.address(), &settings, &raceSettings);
        client.setRetryInterval(50);
        ClientLog log(&client);
        // From the round after maximumClients on, the server's places can all be held by dead
        // links. The display is then greeted just if the server gives one of them up, for which it
        // may take up to 15 seconds.
        QTRY_VERIFY2_WITH_TIMEOUT(log.lines.contains("race settings"),
                                  qPrintable(QString("start %1").arg(start)), 15000);
        QVERIFY(server->clientCount() <= CKovexNetworkServer::maximumClients);
        // Comes before the client is destroyed, so that its close ends at the proxy. The server
        // goes on holding a connection that looks alive.
        proxy.cutAll();
    }
}

void TestNetworkLink::clientFindsADeadLinkAndConnectsAgain()
{
    auto server = startServer();
    server->setHeartbeatInterval(50);
    LossyProxy proxy(m_port);
    auto client = std::make_unique<CKovexNetworkClient>(proxy.address(), &m_clientSettings,
                                                        &m_clientRaceSettings);
    client->setRetryInterval(50);
    // Twenty heartbeats of 50 ms fit into this time, so a few late ones don't count as silence,
    // but a cut link does.
    client->setSilenceTimeout(1000);
    ClientLog log(client.get());
    QSignalSpy messages(client.get(), &CKovexNetworkClient::debugMessage);
    QVERIFY(messages.isValid());
    QTRY_VERIFY_WITH_TIMEOUT(log.lines.contains("race settings"), 10000);

    proxy.cutAll();
    // Said on the display, then the link is made afresh and the display served again.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(messages.begin(), messages.end(),
                                         [](const QList<QVariant>& m) {
                                             return m.first().toString().endsWith(
                                                 "Nicht Verbunden!");
                                         }),
                             15000);
    // The second greeting shows a second connection. It runs through the same proxy, which cuts
    // just the links it had at the time.
    QTRY_COMPARE_WITH_TIMEOUT(log.lines.count("race settings"), 2, 15000);
    server->setAdditionalInfo("wieder da");
    QTRY_VERIFY_WITH_TIMEOUT(log.lines.contains("info wieder da"), 10000);
}

// The ways a link is lost in the test below: a cut proxy between client and server, a server that
// closes the connection, and a port on which nobody listens yet.
enum class LinkLoss
{
    ServerFallsSilent,
    ServerCloses,
    ServerRefuses
};
// QtTest keeps the values of a data column as QVariant, which needs the type to be declared.
Q_DECLARE_METATYPE(LinkLoss)

void TestNetworkLink::reasonForALostLinkStaysUntilItIsBack_data()
{
    QTest::addColumn<LinkLoss>("loss");
    QTest::addColumn<QString>("reason");
    const QString interrupted = "Verbindung wurde unterbrochen.";
    // Silence and a close both end a link that stood, so they give the same reason. A refused
    // attempt never had a link and gives its own.
    QTest::newRow("server falls silent") << LinkLoss::ServerFallsSilent << interrupted;
    QTest::newRow("server closes") << LinkLoss::ServerCloses << interrupted;
    QTest::newRow("server refuses") << LinkLoss::ServerRefuses
                                    << "Verbindungsanfrage wurde von der Gegenstelle abgelehnt. "
                                       "Stellen Sie sicher, dass der Server läuft und die "
                                       "Verbindungseinstellungen korrekt sind.";
}

void TestNetworkLink::reasonForALostLinkStaysUntilItIsBack()
{
    QFETCH(LinkLoss, loss);
    QFETCH(QString, reason);

    std::unique_ptr<CKovexNetworkServer> server;
    std::unique_ptr<LossyProxy> proxy;
    // Plays the server in two of the cases. When the server falls silent, the real one is needed
    // instead, because it sends the heartbeats.
    QTcpServer fakeServer;
    QString address = QString("127.0.0.1:%1").arg(m_port);
    if (loss == LinkLoss::ServerFallsSilent) {
        server = startServer();
        server->setHeartbeatInterval(50);
        proxy = std::make_unique<LossyProxy>(m_port);
        address = proxy->address();
    } else if (loss == LinkLoss::ServerCloses) {
        QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
    }
    CKovexNetworkClient client(address, &m_clientSettings, &m_clientRaceSettings);
    client.setRetryInterval(50);
    client.setSilenceTimeout(500);
    QStringList shown;
    connect(&client, &CKovexNetworkClient::debugMessage, &client,
            [&shown](const QString& text) { shown << text; });
    // Looks for the reason and then for "Verbunden" behind it. indexOf() on a list compares whole
    // entries, so "Nicht Verbunden!" at the end of a longer text doesn't pass for the link being
    // back.
    const auto connectedAgain = [&shown, &reason]() {
        const int lost = shown.indexOf(reason);
        return lost >= 0 && shown.indexOf("Verbunden", lost) > lost;
    };

    switch (loss) {
    case LinkLoss::ServerFallsSilent: {
        // The first heartbeat goes before anything sent later: once that has come, the client
        // knows that silence means a dead link.
        QSignalSpy said(&client, &CKovexNetworkClient::raceInfoText);
        QVERIFY(said.isValid());
        QTRY_COMPARE_WITH_TIMEOUT(server->clientCount(), 1, 10000);
        server->setAdditionalInfo("da");
        QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 10000);
        // Forgets the texts of the first connection, so that the search starts with the loss.
        shown.clear();
        proxy->cutAll();
        break;
    }
    case LinkLoss::ServerCloses:
        QTRY_VERIFY(fakeServer.hasPendingConnections());
        // Without this wait the first "Verbunden" could come after the list is cleared and be
        // mixed with the texts of the loss.
        QTRY_VERIFY(shown.contains("Verbunden"));
        shown.clear();
        // Just the connection is closed. The fake server goes on listening, so one of the next
        // attempts gets through.
        fakeServer.nextPendingConnection()->disconnectFromHost();
        break;
    case LinkLoss::ServerRefuses:
        // A few attempts refused before the server is there.
        QTRY_VERIFY_WITH_TIMEOUT(shown.filter("Nicht Verbunden!").size() >= 3, 10000);
        // Starts to listen after at least three refusals. The list isn't cleared here, as the loss
        // begins with the very first attempt.
        QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
        break;
    }
    QTRY_VERIFY2_WITH_TIMEOUT(connectedAgain(), qPrintable(shown.join(" | ")), 15000);

    // Every state text from the loss until the link is back says why it went down.
    const int lost = shown.indexOf(reason);
    const int back = shown.indexOf("Verbunden", lost);
    // Takes the entries strictly between the two. With the reason at 2 and "Verbunden" at 5,
    // mid(3, 2) gives entries 3 and 4.
    const QStringList between = shown.mid(lost + 1, back - lost - 1);
    // With nothing in between, the loop below would check nothing and pass.
    QVERIFY2(!between.isEmpty(), qPrintable(shown.join(" | ")));
    for (const QString& text : between)
        QVERIFY2(text.startsWith(reason + " \u2013 "), qPrintable(shown.join(" | ")));
}

void TestNetworkLink::clientJoiningMidRaceShowsTheRace()
{
    auto server = startServer();
    CDriver driver;
    driver.setName("Ute");
    m_serverRaceSettings.setDriver(driver, 1);
    // No client is connected yet, so all that follows has to be remembered by the server and told
    // to whoever joins.
    server->vSetUiRaceStarted();
    for (int action : {7, 8, 8, 8, 9})
        server->updateLightsDisplay(action);
    const auto lane = [&](int track, int laps) {
        CRaceEvent event(CRaceEvent::TypeMemberUpdate);
        event.setTrack(track);
        event.setLaps(laps);
        event.setSubType(1);
        server->HandleEventRace(event);
    };
    // Track 0 reports twice. A client that joins later must see lap 9 alone, as the server keeps
    // the newest event of each track.
    lane(0, 8);
    lane(1, 7);
    lane(0, 9);
    server->setRaceTime(QTime(0, 3, 4, 500));
    server->setAdditionalInfo("Runde 9");
    server->vSetUiRacePaused();
    server->updateLightsDisplay(11);

    auto client = startClient();
    ClientLog log(client.get());
    // Starts below any value expected, so the 0 compared later also proves that events came.
    int announced = -1;
    connect(client.get(), &CKovexNetworkClient::RaceEventHappened, client.get(),
            [&](const CRaceEvent& event) { announced = std::max(announced, event.subType()); });
    // The current state, not the history: of the lights just the last action, 11, and each track
    // once. The start comes before the pause, and the settings before everything that is shown by
    // them.
    const QStringList expected = {
        "settings",  "race settings", "drivers and cars", "started",           "paused",
        "event 0 9", "event 1 7",     "lights 11",        "time 00:03:04.500", "info Runde 9"};
    QTRY_COMPARE(log.lines, expected);
    QCOMPARE(m_clientRaceSettings.driver(1).name(), QString("Ute"));
    // The values, not the announcements of the laps long gone.
    QCOMPARE(announced, 0);

    // A display that joins after the race shows its last values, and no race start.
    server->vSetUiRaceStopped();
    // The first client is still connected and uses the fixture's settings, so the late one needs
    // its own.
    CSettingsData lateSettings;
    CRaceSettings lateRaceSettings;
    auto late = startClient(&lateSettings, &lateRaceSettings);
    ClientLog lateLog(late.get());
    // Start, pause and the drivers and cars are missing here because they belong to a running
    // race.
    QTRY_COMPARE(lateLog.lines, QStringList({"settings", "race settings", "event 0 9", "event 1 7",
                                             "lights 11", "time 00:03:04.500", "info Runde 9"}));
}

void TestNetworkLink::settingsFloodIsAppliedOncePerTurn()
{
    QTcpServer fakeServer;
    QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
    auto client = startClient();
    ClientLog log(client.get());
    // Each kind of application once per turn: a marker posted at one must be delivered, so
    // the event loop has come round, before the next.
    int violations = 0;
    bool settingsPending = false;
    bool raceSettingsPending = false;
    // Markers still posted when the test ends go with it.
    QObject markers;
    // Called at each application. If the flag is still set, the marker of the previous one hasn't
    // been delivered, so two applications fell into the same turn. The queued call matters: a
    // direct one would clear the flag at once and nothing would ever be counted.
    const auto watch = [&](bool* pending) {
        if (*pending)
            ++violations;
        *pending = true;
        QMetaObject::invokeMethod(
            &markers, [pending]() { *pending = false; }, Qt::QueuedConnection);
    };
    connect(client.get(), &CKovexNetworkClient::settingsChanged, &markers,
            [&]() { watch(&settingsPending); });
    connect(client.get(), &CKovexNetworkClient::raceSettingsChanged, &markers,
            [&]() { watch(&raceSettingsPending); });
    QTRY_VERIFY(fakeServer.hasPendingConnections());
    QTcpSocket* peer = fakeServer.nextPendingConnection();

    constexpr int floods = 1500;
    QByteArray bytes;
    // Each round has its own values, so the last ones can be recognised: the laps count up to
    // 1500, and the display size runs through 1 to 4.
    for (int i = 1; i <= floods; ++i) {
        QByteArray r;
        CSettingsData settings;
        settings.setDisplaySize(1 + i % 4);
        CNetworkRecord::writeSettings(settings, &r);
        bytes += CNetworkRecord::frame(r);
        r.clear();
        CRaceSettings raceSettings;
        raceSettings.setNumberOfLaps(i);
        CNetworkRecord::writeRaceSettingsChanged(raceSettings, &r);
        bytes += CNetworkRecord::frame(r);
    }
    QByteArray r;
    CNetworkRecord::writeAdditionalInfo("ende", &r);
    bytes += CNetworkRecord::frame(r);
    // Handed over in one piece, so that the client finds many records waiting each time it reads.
    peer->write(bytes);

    QTRY_VERIFY_WITH_TIMEOUT(!log.lines.isEmpty() && log.lines.last() == "info ende", 60000);
    QCOMPARE(violations, 0);
    // Fewer than 150 applications for 1500 records: most must have been merged with later ones.
    QVERIFY2(log.lines.count("race settings") < floods / 10,
             qPrintable(QString::number(log.lines.count("race settings"))));
    // Merging may skip records but must end with the newest: 1500 laps and, as 1500 % 4 is 0,
    // display size 1. The closing text must not overtake them, since it is what the test waited
    // for.
    QCOMPARE(m_clientRaceSettings.numberOfLaps(), floods);
    QCOMPARE(m_clientSettings.displaySize(), 1 + floods % 4);
    QCOMPARE(peer->state(), QAbstractSocket::ConnectedState);
}

void TestNetworkLink::recordsTheServerSendsPassTheChecks()
{
    // Colours in the notations the checks have to let through: six digits, a name, and eight
    // digits with transparency.
    m_serverSettings.setColorTrack(0, "#FFC80A");
    m_serverSettings.setColorTrack(1, "red");
    m_serverSettings.setColorTrack(7, "#80112233");
    m_serverSettings.setColorBestLapAndStatus("#FF3214");
    auto server = startServer();
    RecordCapture capture(m_port);
    QTRY_COMPARE(capture.records.size(), 2); // settings and race settings

    CRaceEvent first(CRaceEvent::TypeMemberUpdate);
    first.setTrack(0);
    CRaceEvent last(CRaceEvent::TypeMemberUpdate);
    last.setTrack(7);
    // Every type of the checks' table, with the lanes at both ends of the server's numbering.
    const QList<QPair<QString, std::function<void()>>> sends = {
        {"settings", [&]() { server->onSettingsChanged(); }},
        {"race settings", [&]() { server->onRaceSettingsChanged(); }},
        {"race start", [&]() { server->vSetUiRaceStarted(); }},
        {"recorded race start", [&]() { server->vSetUiRecordedRaceStarted(); }},
        {"lane 1 event", [&]() { server->HandleEventRace(first); }},
        {"lane 8 event", [&]() { server->HandleEventRace(last); }},
        {"race end", [&]() { server->HandleEventRace(CRaceEvent(CRaceEvent::TypeRaceFinished)); }},
        {"lane 1 power", [&]() { server->trackPowerNotification(0, true); }},
        {"lane 8 power", [&]() { server->trackPowerNotification(7, false); }},
        {"lights", [&]() { server->updateLightsDisplay(9); }},
        {"race time", [&]() { server->setRaceTime(QTime(1, 2, 3, 4)); }},
        {"info", [&]() { server->setAdditionalInfo("Hallo"); }},
        {"pause", [&]() { server->vSetUiRacePaused(); }},
        {"resume", [&]() { server->vSetUiRaceResumed(); }},
        {"stop", [&]() { server->vSetUiRaceStopped(); }},
        {"shutdown", [&]() { server->sendAppTerminationNotification(); }},
    };
    QSet<int> types;
    for (const auto& send : sends) {
        // The list keeps growing, so this marks where the records of the coming call begin. One
        // call may send more than one.
        const int before = capture.records.size();
        send.second();
        QTRY_VERIFY2(capture.records.size() > before, qPrintable(send.first));
        for (int i = before; i < capture.records.size(); ++i) {
            CDisplayRecord checked;
            // Each record is read by the same checks a received one has to pass. A type or range
            // that the server sends but the checks don't know shows up here.
            QVERIFY2(CDisplayRecord::read(capture.records.at(i), &checked) ==
                         CDisplayRecord::Result::Ok,
                     qPrintable(send.first));
            types << checked.type;
            // Tracks are counted from 0 in the records, so lane 1 has to arrive as 0 and lane 8 as
            // 7.
            if (checked.type == CNetworkRecord::TrackPower)
                QCOMPARE(checked.value, send.first == "lane 1 power" ? 0 : 7);
            if (checked.type == CNetworkRecord::Settings) {
                QCOMPARE(checked.settings.colorTrack(0), QString("#FFC80A"));
                QCOMPARE(checked.settings.colorTrack(1), QString("red"));
                QCOMPARE(checked.settings.colorTrack(7), QString("#80112233"));
                QCOMPARE(checked.settings.colorBestLapAndStatus(), QString("#FF3214"));
            }
        }
    }
    // Relies on the types being numbered without gaps. A type added between these two fails here
    // until the list above has a call that sends it.
    for (int type = CNetworkRecord::AdditionalInfo; type <= CNetworkRecord::AppTermination; ++type)
        QVERIFY2(types.contains(type), qPrintable(QString::number(type)));
}

void TestNetworkLink::clientKeepsItsOwnColourForOneItCannotUse()
{
    // Three colours the client must refuse: a text far too long, one that is no colour, and one
    // with five digits. Track 2 carries a good one in the same record, to show that the rest is
    // still applied.
    m_serverSettings.setColorTrack(0, QString(2000, 'a'));
    m_serverSettings.setColorTrack(1, "url(bild.png)");
    m_serverSettings.setColorTrack(2, "#123456");
    m_serverSettings.setColorBestLapAndStatus("#12345");
    m_clientSettings.setColorTrack(0, "#010101");
    m_clientSettings.setColorTrack(1, "#020202");
    m_clientSettings.setColorBestLapAndStatus("#030303");
    auto server = startServer();
    auto client = startClient();
    ClientLog log(client.get());
    QTRY_VERIFY(log.lines.contains("settings"));
    QCOMPARE(m_clientSettings.colorTrack(0), QString("#010101"));
    QCOMPARE(m_clientSettings.colorTrack(1), QString("#020202"));
    QCOMPARE(m_clientSettings.colorTrack(2), QString("#123456"));
    QCOMPARE(m_clientSettings.colorBestLapAndStatus(), QString("#030303"));
}

void TestNetworkLink::droppedRecordNamesItsType()
{
    QTcpServer fakeServer;
    QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
    auto client = startClient();
    ClientLog log(client.get());
    QTRY_VERIFY(fakeServer.hasPendingConnections());
    QTcpSocket* peer = fakeServer.nextPendingConnection();
    QByteArray r;
    // Tracks run from 0 to 7, so 8 is the first one past the end. The writer doesn't object, which
    // makes it the reader's task to refuse the record.
    CNetworkRecord::writeTrackPower(8, true, &r);
    QTest::ignoreMessage(
        QtWarningMsg, "CKovexNetworkClient: dropped a malformed record of type 104 with 7 bytes");
    peer->write(CNetworkRecord::frame(r));
    r.clear();
    CNetworkRecord::writeTrackPower(0, true, &r);
    peer->write(CNetworkRecord::frame(r));
    // The valid record right behind the refused one arrives, and nothing was shown for track 8.
    QTRY_COMPARE(log.lines, QStringList({"power 0 1"}));
}

// Gives the tests an event loop, which the sockets need, without requiring a screen.
QTEST_GUILESS_MAIN(TestNetworkLink)
#include "tst_networklink.moc"
