// The lane voice over Qt: the words it speaks, which clip files it takes, and that it never
// blocks, with or without a sound device and a speech engine. Under ctest no speech server is
// started (it would outlive the test); run the test by hand in a session with a running
// speech-dispatcher to hear the real voice.

#include "platform/sound/CQtVoiceOutput.h"
#include "platform/sound/CSpeechThread.h"
#include "platform/sound/SoundLog.h"
#include "platform/sound/SpeechText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {
// The threads of this process, as the system counts them.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Takes speech-dispatcher's connections and leaves them unanswered until told to answer; then
// it says yes to every command and offers one output module without voices.
class FakeSpeechServer : public QLocalServer
{
public:
    FakeSpeechServer()
    {
        connect(this, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = nextPendingConnection()) {
                m_clients.append(client);
                connect(client, &QLocalSocket::readyRead, this, [this, client] {
                    if (m_answerMs > 0)
                        QTimer::singleShot(m_answerMs, client, [this, client] { answer(client); });
                    else
                        answer(client);
                });
            }
        });
    }

    // Listens in a folder of its own; the value for SPEECHD_ADDRESS.
    QByteArray listenForEngines()
    {
        const QString socket = m_dir.filePath(QStringLiteral("speechd.sock"));
        return m_dir.isValid() && listen(socket) ? ("unix_socket:" + socket).toUtf8()
                                                 : QByteArray();
    }

    // The engines that have connected so far.
    int connections() const { return m_clients.size(); }

    bool hasWaitingClient() const
    {
        for (QLocalSocket* client : m_clients)
            if (client->bytesAvailable() > 0)
                return true;
        return false;
    }

    // Each answer after answerMs.
    void startAnswering(int answerMs = 0)
    {
        m_answering = true;
        m_answerMs = answerMs;
        for (QLocalSocket* client : m_clients)
            answer(client);
    }

    void stopAnswering() { m_answering = false; }

private:
    void answer(QLocalSocket* client)
    {
        while (m_answering && client->canReadLine()) {
            const QByteArray command = client->readLine().trimmed().toUpper();
            if (command.startsWith("LIST OUTPUT_MODULES"))
                client->write("250-fake\r\n250 OK MODULE LIST SENT\r\n");
            else if (command.startsWith("LIST"))
                client->write("249 OK VOICE LIST SENT\r\n");
            else if (command.startsWith("GET OUTPUT_MODULE"))
                client->write("251-fake\r\n251 OK GET RETURNED\r\n");
            else if (command.startsWith("GET"))
                client->write("251-0\r\n251 OK GET RETURNED\r\n");
            else if (command.startsWith("QUIT"))
                client->write("231 HAPPY HACKING\r\n");
            else
                client->write("200 OK\r\n");
        }
    }

    QTemporaryDir m_dir;
    QList<QLocalSocket*> m_clients;
    bool m_answering = false;
    int m_answerMs = 0;
};

// The threads that run speech code: ours and those the speech library starts from it.
int speechThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "speech")
            ++count;
    }
    return count;
}

constexpr int lanes = 8;

// Run in a process of its own: makes the lanes' voices, deletes them after quitAfterMs and
// destroys the application, as the program does when it quits. Writes how long destroying the
// application took and how many speech threads were left afterwards.
int quitWithVoices(int argc, char* argv[], int quitAfterMs)
{
    auto application = std::make_unique<QCoreApplication>(argc, argv);
    {
        std::vector<std::unique_ptr<CQtVoiceOutput>> voices;
        for (int lane = 0; lane < lanes; ++lane) {
            voices.push_back(
                std::make_unique<CQtVoiceOutput>(QStringList{QStringLiteral("speechd")}));
            voices.back()->setLocale("de");
        }
        QTimer::singleShot(quitAfterMs, application.get(), &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    QElapsedTimer timer;
    timer.start();
    application.reset();
    const qint64 quitMs = timer.elapsed();
    // An ended thread may still be on its way out of the system.
    while (speechThreads() > 0 && timer.elapsed() < quitMs + 1000)
        std::this_thread::yield();
    std::printf("%lld %d\n", quitMs, speechThreads());
    return 0;
}

// Run in a process of its own: threads log while the sound filter goes in. Each message must
// reach the handler the filter was put in front of.
int logWhileTheFilterGoesIn(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    static std::atomic<int> reached{0};
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++reached; });
    constexpr int threads = 4;
    constexpr int messages = 2000;
    std::atomic<int> started{0};
    std::vector<std::thread> loggers;
    for (int thread = 0; thread < threads; ++thread)
        loggers.emplace_back([&started] {
            for (int message = 0; message < messages; ++message) {
                qWarning("a message from a thread");
                if (message == 0)
                    ++started;
            }
        });
    while (started < threads)
        std::this_thread::yield();
    SoundLog::install();
    for (std::thread& logger : loggers)
        logger.join();
    std::printf("%d of %d\n", reached.load(), threads * messages);
    return reached == threads * messages ? 0 : 1;
}
} // namespace

// Every message that reaches the log, recorded behind the sound filter and passed on.
QStringList logged;
QtMessageHandler testHandler = nullptr;
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    logged << text;
    testHandler(type, context, text);
}

class TestVoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the first voice, so its sound filter stands in front of the recorder.
        testHandler = qInstallMessageHandler(recordMessage);
    }

    void cleanupTestCase() { qInstallMessageHandler(testHandler); }
    void cleanup() { qunsetenv("SPEECHD_ADDRESS"); }

    void textsBecomeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("words");
        QTest::newRow("laps without leading zeros") << "012"
                                                    << "de"
                                                    << "12";
        QTest::newRow("many laps") << "12345"
                                   << "en"
                                   << "12345";
        QTest::newRow("negative laps") << " -5"
                                       << "de"
                                       << "minus 5";
        QTest::newRow("lap time, German") << "00:05:734"
                                          << "de"
                                          << "5,734 Sekunden";
        QTest::newRow("lap time, English") << "00:05:734"
                                           << "en"
                                           << "5.734 seconds";
        QTest::newRow("whole seconds") << "00:07:000"
                                       << "de"
                                       << "7 Sekunden";
        QTest::newRow("one second") << "00:01:000"
                                    << "en"
                                    << "1 second";
        QTest::newRow("trailing zeros unsaid") << "00:05:700"
                                               << "de"
                                               << "5,7 Sekunden";
        QTest::newRow("with minutes") << "01:05:034"
                                      << "de"
                                      << "1 Minute 5,034 Sekunden";
        QTest::newRow("minutes, English") << "02:00:500"
                                          << "en"
                                          << "2 minutes 0.5 seconds";
        QTest::newRow("with hours") << "1:02:03:004"
                                    << "de"
                                    << "1 Stunde 2 Minuten 3,004 Sekunden";
        QTest::newRow("hours, English") << "12:00:07:000"
                                        << "en"
                                        << "12 hours 7 seconds";
        QTest::newRow("exactly one hour") << "1:00:00:000"
                                          << "en"
                                          << "1 hour 0 seconds";
        QTest::newRow("many hours, German") << "25:01:01:500"
                                            << "de"
                                            << "25 Stunden 1 Minute 1,5 Sekunden";
        QTest::newRow("best lap over an hour") << "B1:00:05:734"
                                               << "de"
                                               << "Bestzeit 1 Stunde 5,734 Sekunden";
        QTest::newRow("best lap") << "B00:05:734"
                                  << "de"
                                  << "Bestzeit 5,734 Sekunden";
        QTest::newRow("best lap, English") << "B00:05:734"
                                           << "en"
                                           << "Best lap 5.734 seconds";
        QTest::newRow("sector 1") << "S100:02:100"
                                  << "de"
                                  << "Sektor 1 2,1 Sekunden";
        QTest::newRow("sector 2, English") << "S200:01:900"
                                           << "en"
                                           << "Sector 2 1.9 seconds";
        QTest::newRow("empty says nothing") << ""
                                            << "de"
                                            << "";
        QTest::newRow("other language, English words") << "00:05:734"
                                                       << "fr"
                                                       << "5.734 seconds";
        QTest::newRow("anything else as it stands") << "Boxenstopp"
                                                    << "de"
                                                    << "Boxenstopp";
    }
    void textsBecomeWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(QString, words);
        QCOMPARE(SpeechText::toWords(text, language), words);
    }

    void onlyPlayableWavFilesLoad_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("playable");
        const auto wav = [](quint16 format, const QByteArray& before = QByteArray()) {
            QByteArray fmt("fmt ");
            fmt.append("\x10\0\0\0", 4);
            fmt.append(char(format & 0xff)).append(char(format >> 8));
            fmt.append("\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 14);
            return QByteArray("RIFF\x24\0\0\0WAVE", 12) + before + fmt +
                   QByteArray("data\0\0\0\0", 8);
        };
        QTest::newRow("PCM") << wav(1) << true;
        QTest::newRow("data before its format")
            << QByteArray("RIFF\x24\0\0\0WAVEdata\0\0\0\0", 20) << false;
        QTest::newRow("PCM after another chunk")
            << wav(1, QByteArray("LIST\x02\0\0\0ab", 10)) << true;
        QTest::newRow("compressed") << wav(0x55) << false;
        QTest::newRow("not RIFF") << QByteArray("ID3\x03 an mp3 file, not a wave") << false;
        QTest::newRow("truncated") << wav(1).left(20) << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void onlyPlayableWavFilesLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, playable);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("clip.wav"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(CQtVoiceOutput::isPlayableWav(name), playable);
        CQtVoiceOutput voice;
        QCOMPARE(voice.load(name.toUtf8().constData()) >= 0, playable);
    }

    void theProgramsOwnSoundsLoad()
    {
        CQtVoiceOutput voice;
        int index = 0;
        for (const char* name : {"newBestLap", "driveThrough", "redLight", "greenLight",
                                 "fuelReserve", "fuelEmpty", "raceEnd"}) {
            const QByteArray file = QByteArray(KURVOMAT_SOUNDS_DIR "/") + name + ".wav";
            QCOMPARE(voice.load(file.constData()), index++);
        }
        QCOMPARE(CQtVoiceOutput::wavDurationMs(QStringLiteral(KURVOMAT_SOUNDS_DIR "/raceEnd.wav")),
                 800);
        QCOMPARE(voice.load(""), -1);
        QCOMPARE(voice.load("/no/such/file.wav"), -1);
        voice.unloadAll();
        QCOMPARE(voice.load(KURVOMAT_SOUNDS_DIR "/raceEnd.wav"), 0);
    }

    void callsReturnAtOnceAndTheQueueEmpties()
    {
        CQtVoiceOutput voice(QStringList{}); // no speech engine
        voice.setLocale("de");
        const int clip = voice.load(KURVOMAT_SOUNDS_DIR "/driveThrough.wav");
        QElapsedTimer timer;
        timer.start();
        voice.stop();
        voice.enqueue(clip);
        voice.enqueue("012");
        voice.enqueue(17); // an index never loaded is ignored
        voice.play();
        QVERIFY2(timer.elapsed() < 200, "an announcement waited for the sound");
        // Silence without a device or an engine, sound with them: either way the queue runs out.
        QTRY_VERIFY_WITH_TIMEOUT(voice.isIdle(), 15000);
        voice.play(); // an empty queue
        QTRY_VERIFY(voice.isIdle());
    }

    void stopEndsOnlyItsOwnLane()
    {
        CQtVoiceOutput first(QStringList{});
        CQtVoiceOutput second(QStringList{});
        for (CQtVoiceOutput* voice : {&first, &second}) {
            voice->setLocale("en");
            voice->enqueue(voice->load(KURVOMAT_SOUNDS_DIR "/greenLight.wav"));
            voice->enqueue(voice->load(KURVOMAT_SOUNDS_DIR "/raceEnd.wav"));
            voice->play();
        }
        first.stop();
        QVERIFY(first.isIdle());
        QVERIFY(!second.isIdle());
        QTRY_VERIFY_WITH_TIMEOUT(second.isIdle(), 5000);
    }

    void speaksWhereAnEngineIsInstalled()
    {
        CQtVoiceOutput voice;
        QSignalSpy checked(&voice, &CQtVoiceOutput::speechEngineChecked);
        QVERIFY(checked.isValid());
        QElapsedTimer timer;
        timer.start();
        voice.setLocale("de");
        voice.enqueue("B00:05:734");
        voice.play();
        QVERIFY2(timer.elapsed() < 200, "starting the engine held up the caller");
        QTRY_VERIFY_WITH_TIMEOUT(checked.count() == 1 || timer.elapsed() > 20000, 25000);
        if (checked.isEmpty())
            QSKIP("the speech engine did not start within 20 s (a speech-dispatcher that hangs)");
        if (!checked.at(0).at(0).toBool())
            QSKIP("no speech engine could be started here");
        if (QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            QCOMPARE(checked.at(0).at(1).toString(), QStringLiteral("speechd"));
        QTRY_VERIFY_WITH_TIMEOUT(voice.isIdle(), 60000);
    }

    // Without a sound server every sound object and every play made the audio back end write
    // errors: the log says once that sound is not available and is quiet until a sound played
    // through.
    void aMissingSoundServerIsToldOnce()
    {
        for (int round = 0; round < 2; ++round) {
            SoundLog::notePlayedSince(SoundLog::failureCount()); // as if sound had worked
            logged.clear();
            CQtVoiceOutput voice(QStringList{});
            for (const char* name : {"newBestLap", "driveThrough", "fuelReserve", "raceEnd"})
                voice.enqueue(voice.load(QByteArray(KURVOMAT_SOUNDS_DIR "/") + name + ".wav"));
            voice.play();
            QTRY_VERIFY_WITH_TIMEOUT(voice.isIdle(), 15000);
            const QStringList backEnd =
                logged.filter(QRegularExpression(QStringLiteral("^(PulseAudio|QSoundEffect)")));
            QVERIFY2(backEnd.isEmpty(), qPrintable(backEnd.join('\n')));
            const int told = logged.filter(QStringLiteral("Sound is not available")).size();
            QVERIFY2(told <= 1, qPrintable(logged.join('\n')));
            if (CQtVoiceOutput::hasAudioOutput() && told == 0 && round == 0)
                qInfo("a sound server answered: nothing to keep out of the log");
        }
    }

    // A speech-dispatcher that takes the connection and does not answer holds the engine's
    // start. Lanes are deleted after every accepted settings dialog: that must neither wait for
    // the engine nor leave a thread behind each time.
    void aSpeechServerThatDoesNotAnswerHoldsNothingUp()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            QSKIP("the speech-dispatcher engine is not installed");
        FakeSpeechServer server;
        QVERIFY(serveEngines(server));
        const int threadsBefore = threadCount();

        for (int round = 0; round < 2; ++round) {
            std::vector<std::unique_ptr<CQtVoiceOutput>> voices;
            for (int lane = 0; lane < lanes; ++lane) {
                voices.push_back(
                    std::make_unique<CQtVoiceOutput>(QStringList{QStringLiteral("speechd")}));
                voices.back()->setLocale("de");
            }
            QTRY_VERIFY(server.hasWaitingClient()); // an engine is waiting for its answer
            QElapsedTimer timer;
            timer.start();
            voices.clear();
            // Waiting 200 ms for each lane's engine took 1.6 s here.
            QVERIFY2(timer.elapsed() < 1000, "deleting the lanes waited for the speech engine");
        }
        // One engine waits at a time, however often the lanes are made again (a thread of ours
        // and the speech library's own).
        QVERIFY2(threadCount() - threadsBefore <= 2,
                 qPrintable(QString::number(threadCount() - threadsBefore) + " threads left"));

        // The server answers at last: the engine that had begun starts, is deleted and its
        // thread ends. The lanes deleted before their engine's turn start none.
        server.startAnswering();
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, 30000);
        QCOMPARE(server.connections(), 1);
    }

    // Lanes made again while the old lanes' last engine is still ending take their engines to
    // the same thread: no two speech threads run at once.
    void lanesMadeAgainWhileAnEngineEndsShareItsThread()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            QSKIP("the speech-dispatcher engine is not installed");
        FakeSpeechServer server;
        QVERIFY(serveEngines(server));
        server.startAnswering();
        const int threadsBefore = threadCount();
        const QStringList engine{QStringLiteral("speechd")};

        auto old = std::make_unique<CQtVoiceOutput>(engine);
        QSignalSpy oldChecked(old.get(), &CQtVoiceOutput::speechEngineChecked);
        QVERIFY(oldChecked.isValid());
        old->setLocale("de");
        QTRY_COMPARE(oldChecked.count(), 1);
        QVERIFY(oldChecked.at(0).at(0).toBool());
        server.stopAnswering();
        old.reset();
        QTRY_VERIFY(server.hasWaitingClient()); // the ending engine waits for the server

        const int threadsWhileEnding = threadCount();
        auto made = std::make_unique<CQtVoiceOutput>(engine);
        QSignalSpy madeChecked(made.get(), &CQtVoiceOutput::speechEngineChecked);
        QVERIFY(madeChecked.isValid());
        made->setLocale("de");
        QCOMPARE(threadCount(), threadsWhileEnding);

        server.startAnswering();
        QTRY_COMPARE(madeChecked.count(), 1);
        QVERIFY(madeChecked.at(0).at(0).toBool());
        QCOMPARE(server.connections(), 2);
        made.reset();
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, 10000);
    }

    // The program quits while its lanes' engines start or end: destroying the application ends
    // the speech thread, waiting for a slow server but never longer than the bound, and no
    // speech code runs after it.
    void quittingEndsTheSpeechThread_data()
    {
        QTest::addColumn<int>("answerMs"); // -1: never
        QTest::addColumn<int>("quitAfterMs");
        QTest::newRow("lanes deleted at once") << 20 << 0;
        QTest::newRow("while the first engine starts") << 20 << 200;
        QTest::newRow("after engines started") << 5 << 500;
        QTest::newRow("a server that never answers") << -1 << 200;
    }
    void quittingEndsTheSpeechThread()
    {
        QFETCH(int, answerMs);
        QFETCH(int, quitAfterMs);
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            QSKIP("the speech-dispatcher engine is not installed");
        FakeSpeechServer server;
        QVERIFY(serveEngines(server));
        if (answerMs >= 0)
            server.startAnswering(answerMs);
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--quit-with-voices"), QString::number(quitAfterMs)});
        QVERIFY(program.waitForStarted());
        // Our server answers from this event loop.
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 30000);
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, errors.constData());
        QVERIFY2(program.exitCode() == 0, errors.constData());
        const QByteArray output = program.readAllStandardOutput().trimmed();
        const QList<QByteArray> report = output.split(' ');
        QVERIFY2(report.size() == 2, output.constData());
        QVERIFY2(report.at(0).toInt() < CSpeechThread::endWaitMs + 1000,
                 qPrintable("the application took " + report.at(0) + " ms to go"));
        if (answerMs >= 0)
            QVERIFY2(report.at(1).toInt() == 0,
                     qPrintable(report.at(1) + " speech threads outlived the application"));
    }

    // Threads log while the sound filter goes in, so a message may come before it knows the
    // handler it stands in front of: that message must reach it all the same.
    void messagesLoggedWhileTheFilterGoesInAreKept()
    {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--log-while-the-filter-goes-in")});
        QVERIFY(program.waitForFinished(30000));
        const QByteArray report = program.readAllStandardOutput() + program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, report.constData());
        QVERIFY2(program.exitCode() == 0, report.constData());
    }

private:
    // The speech engines of this process and of the processes it starts reach the server.
    static bool serveEngines(FakeSpeechServer& server)
    {
        const QByteArray address = server.listenForEngines();
        if (address.isEmpty())
            return false;
        qputenv("SPEECHD_ADDRESS", address);
        return true;
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--quit-with-voices") == 0)
        return quitWithVoices(argc, argv, std::atoi(argv[2]));
    if (argc == 2 && qstrcmp(argv[1], "--log-while-the-filter-goes-in") == 0)
        return logWhileTheFilterGoesIn(argc, argv);
    QTEST_MAIN_IMPL(TestVoice)
}

#include "tst_voice.moc"
