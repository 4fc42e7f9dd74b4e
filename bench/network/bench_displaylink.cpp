/*
 * Measures the delay of race events between a server and a client that talk over loopback TCP
 * within one process. A timer hands numbered events to the server, and the client's signal looks
 * up the sending time by that number. Both ends live on the Qt event loop, so every wait here has
 * to keep processing events. The sorted delays become the counters, and a run with missing events
 * ends in an error instead.
 */
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "network/CKovexNetworkClient.h"
#include "network/CKovexNetworkServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Eight lanes, each with 20 race events a second, for a few seconds of a race: every event's
// delay from the server's slot to the client's signal.
void BM_RaceEventsOverLoopback(benchmark::State& state)
{
    constexpr int lanes = 8;
    constexpr int eventsPerLanePerSecond = 20;
    const int seconds = int(state.range(0));

    for (auto _ : state) {
        // Port 0 lets the system pick a free port; the probe is closed again so that the server
        // can listen on that number.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();

        CSettingsData serverSettings;
        CRaceSettings serverRaceSettings;
        CSettingsData clientSettings;
        CRaceSettings clientRaceSettings;
        CKovexNetworkServer server(&serverSettings, &serverRaceSettings, port);
        CKovexNetworkClient client(QStringLiteral("127.0.0.1:%1").arg(port), &clientSettings,
                                   &clientRaceSettings);
        QElapsedTimer clock;
        clock.start();
        while (server.clientCount() == 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

        std::vector<qint64> sentAt;
        std::vector<double> delaysMs;
        QObject::connect(&client, &CKovexNetworkClient::RaceEventHappened,
                         [&](const CRaceEvent& event) {
                             // The lap count carries the event's running number, so event 12 is
                             // measured against sentAt[12].
                             const qint64 now = clock.nsecsElapsed();
                             delaysMs.push_back(double(now - sentAt.at(event.laps())) / 1e6);
                         });

        const int total = lanes * eventsPerLanePerSecond * seconds;
        QTimer pace;
        // Integer division turns 6.25 into 6 ms between events.
        pace.setInterval(1000 / (lanes * eventsPerLanePerSecond));
        int sent = 0;
        QObject::connect(&pace, &QTimer::timeout, [&]() {
            CRaceEvent event(CRaceEvent::TypeMemberUpdate);
            event.setTrack(sent % lanes); // the link numbers the tracks from 0
            event.setLaps(sent);
            // The remainder keeps the milliseconds valid: 5.000 to 5.999 s.
            event.setLapTime(QTime(0, 0, 5, sent % 1000));
            // Stored before the event is handed over, so that the client's slot finds its entry
            // however soon it runs.
            sentAt.push_back(clock.nsecsElapsed());
            server.HandleEventRace(event);
            if (++sent == total)
                pace.stop();
        });
        const qint64 start = clock.elapsed();
        pace.start();
        // Five seconds of sending get five more for late arrivals, so this wait ends after about
        // 10 s at the latest.
        while (int(delaysMs.size()) < total && clock.elapsed() - start < seconds * 1000 + 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double elapsedS = double(clock.elapsed() - start) / 1000.0;

        std::sort(delaysMs.begin(), delaysMs.end());
        if (int(delaysMs.size()) != total) {
            // The figures would leave out the lost events' lanes.
            const QByteArray lost =
                QStringLiteral("%1 of %2 events arrived").arg(delaysMs.size()).arg(total).toUtf8();
            state.SkipWithError(lost.constData());
            return;
        }
        state.counters["events"] = double(delaysMs.size());
        state.counters["median_ms"] = delaysMs[delaysMs.size() / 2];
        // With 800 sorted delays this is index 792.
        state.counters["p99_ms"] =
            delaysMs[std::min(delaysMs.size() - 1, delaysMs.size() * 99 / 100)];
        state.counters["max_ms"] = delaysMs.back();
        // Each race event travels as a frame of 2 + 79 bytes.
        state.counters["bytes_per_s"] = double(delaysMs.size()) * 81.0 / elapsedS;
    }
}
BENCHMARK(BM_RaceEventsOverLoopback)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Sockets, timers and processEvents need the application object first.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
