#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "network/CKovexNetworkClient.h"
#include "network/CKovexNetworkServer.h"
#include "network/CNetworkRecord.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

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
    explicit RawPeer(quint16 port, int receiveBuffer = 0) : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawPeer() { close(); }
    bool connected() const { return m_connected; }
    void send(const QByteArray& bytes) { (void)::write(m_fd, bytes.constData(), bytes.size()); }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    bool m_connected = false;
};

// Records every client signal as one line, in order.
class ClientLog : public QObject
{
public:
    explicit ClientLog(CKovexNetworkClient* client)
    {
        connect(client, &CKovexNetworkClient::raceInfoText, this,
                [this](const QString& text) { lines << "info " + text.left(20); });
        connect(client, &CKovexNetworkClient::RaceEventHappened, this, [this](const CRaceEvent& e) {
            lines << QString("event %1 %2").arg(e.track()).arg(e.laps());
        });
        connect(client, &CKovexNetworkClient::UpdateLights, this,
                [this](int action) { lines << QString("lights %1").arg(action); });
        connect(client, &CKovexNetworkClient::UpdateRaceTime, this,
                [this](const QTime& t) { lines << "time " + t.toString("hh:mm:ss.zzz"); });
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

private:
    std::unique_ptr<CKovexNetworkServer> startServer();
    std::unique_ptr<CKovexNetworkClient> startClient(CSettingsData* settings = nullptr,
                                                     CRaceSettings* raceSettings = nullptr);

    quint16 m_port = 0;
    CSettingsData m_serverSettings;
    CRaceSettings m_serverRaceSettings;
    CSettingsData m_clientSettings;
    CRaceSettings m_clientRaceSettings;
};

void TestNetworkLink::init()
{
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

std::unique_ptr<CKovexNetworkServer> TestNetworkLink::startServer()
{
    auto server =
        std::make_unique<CKovexNetworkServer>(&m_serverSettings, &m_serverRaceSettings, m_port);
    return server;
}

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

    QTest::newRow("host alone") << "192.168.1.20" << true << "192.168.1.20" << 47624;
    QTest::newRow("host and port") << "192.168.1.20:47000" << true << "192.168.1.20" << 47000;
    QTest::newRow("name and port") << "rennbahn:5000" << true << "rennbahn" << 5000;
    QTest::newRow("several colons") << "a:1:2" << true << "a" << 1;
    QTest::newRow("colon without port") << "host:" << false << "" << 0;
    QTest::newRow("port not a number") << "host:abc" << false << "" << 0;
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

    const QStringList expected = {
        "settings",          "race settings", "event 3 12", "drivers and cars", "started",
        "recorded",          "paused",        "resumed",    "lights 8",         "time 00:02:03.045",
        "info Rennen läuft", "power 2 0",     "settings",   "race settings",    "stopped",
        "shutdown 15"};
    QTRY_COMPARE(log.lines, expected);

    QSignalSpy disconnected(server.get(), &CKovexNetworkServer::clientDisconnected);
    QVERIFY(disconnected.isValid());
    client.reset();
    QTRY_COMPARE(disconnected.count(), 1);
    QCOMPARE(server->clientCount(), 0);
    // Nobody listening: every slot returns without a word.
    server->setAdditionalInfo("niemand da");
}

void TestNetworkLink::clientKeepsItsOwnFilesPortAndCamera()
{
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
    QVERIFY(whole.size() > CNetworkRecord::maximumRecordSize);

    auto server = startServer();
    auto client = startClient();
    QSignalSpy drivers(client.get(), &CKovexNetworkClient::updateDriversAndCars);
    QVERIFY(drivers.isValid());
    QSignalSpy raceSettings(client.get(), &CKovexNetworkClient::raceSettingsChanged);
    QTRY_COMPARE(raceSettings.count(), 1);
    server->vSetUiRaceStarted();
    QTRY_COMPARE(drivers.count(), 1);
    for (int i = 0; i < CRaceSettings::numberOfSlots; ++i) {
        QCOMPARE(m_clientRaceSettings.car(i).name(), m_serverRaceSettings.car(i).name());
        QCOMPARE(m_clientRaceSettings.driver(i).name(), m_serverRaceSettings.driver(i).name());
    }
}

void TestNetworkLink::portComesFromOptionThenSettings()
{
    m_serverSettings.setPort(m_port);
    CKovexNetworkServer fromSettings(&m_serverSettings, &m_serverRaceSettings, 0);
    QCOMPARE(fromSettings.listeningPort(), m_port);

    const quint16 other = freePort();
    CKovexNetworkServer fromOption(&m_serverSettings, &m_serverRaceSettings, other);
    QCOMPARE(fromOption.listeningPort(), other);
}

void TestNetworkLink::failureToListenIsSaid()
{
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::AnyIPv4, m_port));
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
    RawPeer sleeper(m_port, 4096);
    QVERIFY(sleeper.connected());
    QTRY_COMPARE(server->clientCount(), 2);

    // Records of 60 kB each until the sleeper has fallen a megabyte behind.
    const QString chunk(30000, 'x');
    QElapsedTimer clock;
    clock.start();
    while (server->clientCount() == 2 && clock.elapsed() < 20000) {
        server->setAdditionalInfo(chunk);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCOMPARE(server->clientCount(), 1);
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
        QTest::qWait(10);
        server->setAdditionalInfo(QString("runde %1").arg(round));
        peers.clear();
        QTest::qWait(10);
    }
    QTRY_COMPARE(server->clientCount(), 1);
    server->setAdditionalInfo("danach");
    QTRY_VERIFY(!log.lines.isEmpty() && log.lines.last() == "info danach");
    for (int round = 0; round < 10; ++round)
        QVERIFY2(log.lines.contains(QString("info runde %1").arg(round)),
                 qPrintable(log.lines.join(", ")));
}

void TestNetworkLink::cutRecordsAreDroppedAndTheConnectionKept()
{
    QTcpServer fakeServer;
    QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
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
    QTest::ignoreMessage(QtDebugMsg, "Unknown data package received"); // the empty record
    for (const QByteArray& whole : records) {
        for (int length = 0; length < whole.size(); ++length) {
            if (length >= 2)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("dropped a malformed record"));
            else if (length == 1)
                QTest::ignoreMessage(QtDebugMsg, "Unknown data package received");
            peer->write(CNetworkRecord::frame(whole.left(length)));
            ++cut;
        }
    }
    r.clear();
    CNetworkRecord::writeAdditionalInfo("heil angekommen", &r);
    peer->write(CNetworkRecord::frame(r));
    QTRY_COMPARE(log.lines, QStringList({"info heil angekommen"}));
    QCOMPARE(m_clientSettings.displaySize(), 3);
    QCOMPARE(peer->state(), QAbstractSocket::ConnectedState);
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
    QTest::qWait(50);
    first->disconnectFromHost();

    QTRY_VERIFY_WITH_TIMEOUT(fakeServer.hasPendingConnections(), 5000);
    QTcpSocket* second = fakeServer.nextPendingConnection();
    QByteArray r;
    CNetworkRecord::writeAdditionalInfo("neu", &r);
    second->write(CNetworkRecord::frame(r));
    QTRY_COMPARE(log.lines, QStringList({"info neu"}));
}

void TestNetworkLink::aRecordThatNeverCompletesEndsTheConnection()
{
    QTcpServer fakeServer;
    QVERIFY(fakeServer.listen(QHostAddress::LocalHost, m_port));
    auto client = startClient();
    client->setPartialRecordTimeout(200);
    QTRY_VERIFY(fakeServer.hasPendingConnections());
    QTcpSocket* first = fakeServer.nextPendingConnection();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not complete in time"));
    first->write(QByteArray::fromHex("0100") + "abc");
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
    QVERIFY2(attempts <= elapsed / 100 + 2,
             qPrintable(QString("%1 attempts in %2 ms").arg(attempts).arg(elapsed)));
    client.reset();
}

QTEST_GUILESS_MAIN(TestNetworkLink)
#include "tst_networklink.moc"
