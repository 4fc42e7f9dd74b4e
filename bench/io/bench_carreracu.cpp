// The Carrera Control Unit path against the unit emulator on a pseudo-terminal: the real poll
// thread, QSerialPort with its blocking waits, the interface and the GUI thread's event queue.
//   LapRecordsPerPoll:  the unit answers every poll with one new lap record; lap records per
//                       second that reach the receiver as sensor events.
//   FourRecordsPerPoll: the unit answers every poll with four lap records in one write.
//   WriteToEventLatency: from the emulator's write of a record to its sensor event at the
//                       receiver.
//   LapToEventLatency:  the unit answers every poll with its latest record, as a real one does;
//                       from a new lap record becoming available at the unit to its sensor event
//                       at the receiver, the wait for the next poll included (median, p99, max),
//                       and the polls a second meanwhile.
// The poll loop polls again as soon as an answer is complete, so the unit's pace sets the pace;
// an unanswered poll waits out the read time-out (100 ms).

#include "CarreraCuEmulator.h"
#include "PtyDevice.h"

#include "io/CCarreraCuIo.h"
#include "io/CDriveThroughEvent.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Counts sensor events, keeps their arrival times by time stamp and ends a waiting loop.
class Receiver : public QObject
{
public:
    int events = 0;
    int quitAt = 1;
    QEventLoop* loop = nullptr;
    std::map<int, Clock::time_point> arrivals;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != CDriveThroughEvent::eventType)
            return;
        arrivals[static_cast<const CDriveThroughEvent*>(event)->timeStamp] = Clock::now();
        if (++events >= quitAt && loop)
            loop->quit();
    }
};

// The emulated unit with its link running; every poll gets recordsPerPoll new lap records.
struct Rig
{
    explicit Rig(int recordsPerPoll) : emulator(pty)
    {
        emulator.setResponder([this, recordsPerPoll] {
            QByteArray answer;
            for (int i = 0; i < recordsPerPoll; ++i) {
                ++timer;
                answer += CarreraCuEmulator::lapRecord(1 + timer % 8, timer, 1);
            }
            return CarreraCuEmulator::Answer{{answer}, 0};
        });
        emulator.setWrittenHook([this](const QByteArray&) {
            std::lock_guard<std::mutex> lock(mutex);
            written[static_cast<int>(timer)] = Clock::now();
        });
        CCarreraCuIo configurator;
        configurator.setPortName(pty.slavePath());
        io = std::make_unique<CCarreraCuIo>(configurator.getConfiguration());
        io->setReceiver(&receiver);
        io->start();
    }

    ~Rig()
    {
        io->stop();
        while (io->isRunning())
            QThread::msleep(1);
    }

    // Runs the event loop until count more sensor events have come (or 30 s have passed).
    void waitForEvents(int count)
    {
        QEventLoop loop;
        receiver.loop = &loop;
        receiver.quitAt = receiver.events + count;
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        receiver.loop = nullptr;
    }

    PtyDevice pty;
    CarreraCuEmulator emulator;
    Receiver receiver;
    std::unique_ptr<CCarreraCuIo> io;
    quint32 timer = 0; // emulator thread only
    std::mutex mutex;
    std::map<int, Clock::time_point> written;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void recordsThroughTheLink(benchmark::State& state, int recordsPerPoll)
{
    Rig rig(recordsPerPoll);
    rig.waitForEvents(recordsPerPoll);
    const int batch = 10 * recordsPerPoll;
    int records = 0;
    const int pollsBefore = rig.emulator.pollCount();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        rig.waitForEvents(batch);
        records += batch;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["records_per_s"] = records / seconds;
    state.counters["polls_per_s"] = (rig.emulator.pollCount() - pollsBefore) / seconds;
}

void LapRecordsPerPoll(benchmark::State& state)
{
    recordsThroughTheLink(state, 1);
}

void FourRecordsPerPoll(benchmark::State& state)
{
    recordsThroughTheLink(state, 4);
}

void WriteToEventLatency(benchmark::State& state)
{
    Rig rig(1);
    rig.waitForEvents(1);
    for (auto _ : state)
        rig.waitForEvents(1);
    std::vector<double> latenciesUs;
    std::lock_guard<std::mutex> lock(rig.mutex);
    for (const auto& [stamp, arrival] : rig.receiver.arrivals) {
        const auto write = rig.written.find(stamp);
        if (write != rig.written.end())
            latenciesUs.push_back(
                std::chrono::duration<double, std::micro>(arrival - write->second).count());
    }
    state.counters["median_us"] = percentile(latenciesUs, 0.5);
    state.counters["p99_us"] = percentile(latenciesUs, 0.99);
    state.counters["max_us"] = percentile(latenciesUs, 1.0);
}

void LapToEventLatency(benchmark::State& state)
{
    PtyDevice pty;
    CarreraCuEmulator emulator(pty);
    std::mutex mutex;
    QByteArray latest = CarreraCuEmulator::statusRecord({15, 15, 15, 15, 15, 15}, 0);
    std::map<int, Clock::time_point> available;
    emulator.setResponder([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return CarreraCuEmulator::Answer{{latest}, 0};
    });
    Receiver receiver;
    CCarreraCuIo configurator;
    configurator.setPortName(pty.slavePath());
    CCarreraCuIo io(configurator.getConfiguration());
    io.setReceiver(&receiver);
    io.start();

    auto waitForEvent = [&receiver] {
        QEventLoop loop;
        receiver.loop = &loop;
        receiver.quitAt = receiver.events + 1;
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        receiver.loop = nullptr;
    };
    quint32 timer = 0;
    const int pollsBefore = emulator.pollCount();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // Laps come at no fixed phase to the polls.
        QThread::usleep(2000 + (timer % 13) * 700);
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++timer;
            latest = CarreraCuEmulator::lapRecord(1 + timer % 8, timer, 1);
            available[static_cast<int>(timer)] = Clock::now();
        }
        waitForEvent();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const int polls = emulator.pollCount() - pollsBefore;
    io.stop();
    while (io.isRunning())
        QThread::msleep(1);

    std::vector<double> latenciesUs;
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [stamp, arrival] : receiver.arrivals) {
        const auto made = available.find(stamp);
        if (made != available.end())
            latenciesUs.push_back(
                std::chrono::duration<double, std::micro>(arrival - made->second).count());
    }
    state.counters["median_us"] = percentile(latenciesUs, 0.5);
    state.counters["p99_us"] = percentile(latenciesUs, 0.99);
    state.counters["max_us"] = percentile(latenciesUs, 1.0);
    state.counters["polls_per_s"] = polls / seconds;
}

} // namespace

BENCHMARK(LapRecordsPerPoll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(FourRecordsPerPoll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(WriteToEventLatency)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK(LapToEventLatency)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(500);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
