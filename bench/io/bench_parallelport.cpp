// The parallel-port path against the fake port driver: the real polling thread, the interface
// and the event queue of the GUI thread.
//   SensorEventLatency: a change of the raw value until its sensor event reaches the receiver.
//   PollingThreadCpu:   CPU time of the process (the polling thread, the GUI thread sleeping)
//                       per second of wall time.
//   TwoMillisecondPulses: pulses of 2 ms from another thread; each must give its two events.
//                       Pulses during which the polling thread got no processor time at all
//                       (a stall of the machine, not of the loop) are counted apart.
//   PulsesBesideCpuHog: 2 ms pulses with (argument 1) and without (0) a CPU hog that keeps
//                       every core busy at normal priority: pulses caught, and the delay from
//                       each port change to the polling thread's next read (median, p99, max).
//                       The polling thread says on the debug channel which priority it got.

#include "FakeDeviceLibraries.h"

#include "io/CDriveThroughEvent.h"
#include "io/CParallelPortIo.h"
#include "io/PlatformLibrary.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned short statusRegister = 0x379;

FakeInpOut& fakePort()
{
    static FakeInpOut port;
    return port;
}

// Counts sensor events and ends a waiting event loop on each.
class Receiver : public QObject
{
public:
    std::atomic<int> events{0};
    int quitAt = 1;
    QEventLoop* loop = nullptr;
    Clock::time_point lastArrival;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != CDriveThroughEvent::eventType)
            return;
        lastArrival = Clock::now();
        if (++events >= quitAt && loop)
            loop->quit();
    }
};

std::unique_ptr<CParallelPortIo> startedPort(Receiver& receiver)
{
    fakePort().setRegister(statusRegister, 0x7F);
    auto io = std::make_unique<CParallelPortIo>();
    io->setInputPattern(1, 0x7E);
    io->setReceiver(&receiver);
    io->start();
    return io;
}

void stopPort(CParallelPortIo& io)
{
    io.stop();
    while (io.isRunning())
        std::this_thread::yield();
}

// Keeps every core busy at normal priority while it exists.
class CpuHog
{
public:
    explicit CpuHog(bool on)
    {
        if (!on)
            return;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i)
            m_threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~CpuHog()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void SensorEventLatency(benchmark::State& state)
{
    Receiver receiver;
    QEventLoop loop;
    receiver.loop = &loop;
    auto io = startedPort(receiver);
    std::vector<double> latenciesUs;
    bool closed = false;
    for (auto _ : state) {
        closed = !closed;
        const Clock::time_point changed = Clock::now();
        fakePort().setRegister(statusRegister, closed ? 0x7E : 0x7F);
        loop.exec();
        const double us =
            std::chrono::duration<double, std::micro>(receiver.lastArrival - changed).count();
        latenciesUs.push_back(us);
        state.SetIterationTime(us * 1e-6);
    }
    stopPort(*io);
    state.counters["median_us"] = percentile(latenciesUs, 0.5);
    state.counters["p99_us"] = percentile(latenciesUs, 0.99);
    state.counters["max_us"] = percentile(latenciesUs, 1.0);
}

void PollingThreadCpu(benchmark::State& state)
{
    Receiver receiver;
    auto io = startedPort(receiver);
    fakePort().takeMaxReadGapUs();
    double cpuMsPerSecond = 0;
    for (auto _ : state) {
        QEventLoop loop;
        const double cpuBefore = processCpuSeconds();
        const Clock::time_point before = Clock::now();
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double wall = std::chrono::duration<double>(Clock::now() - before).count();
        cpuMsPerSecond = (processCpuSeconds() - cpuBefore) * 1000.0 / wall;
    }
    state.counters["max_poll_gap_us"] = static_cast<double>(fakePort().takeMaxReadGapUs());
    stopPort(*io);
    state.counters["cpu_ms_per_s"] = cpuMsPerSecond;
    state.counters["core_percent"] = cpuMsPerSecond / 10.0;
}

void TwoMillisecondPulses(benchmark::State& state)
{
    const int pulses = static_cast<int>(state.range(0));
    Receiver receiver;
    auto io = startedPort(receiver);
    int missed = 0;
    int unpolled = 0;
    long maxGapUs = 0;
    for (auto _ : state) {
        QEventLoop loop;
        receiver.loop = &loop;
        receiver.quitAt = 2 * pulses;
        receiver.events = 0;
        fakePort().takeMaxReadGapUs();
        std::thread sensor([pulses, &unpolled] {
            for (int i = 0; i < pulses; ++i) {
                fakePort().setRegister(statusRegister, 0x7E);
                const long readsBefore = fakePort().readCount();
                std::this_thread::sleep_until(Clock::now() + std::chrono::milliseconds(2));
                // The polling thread did not get the processor once during the pulse.
                if (fakePort().readCount() == readsBefore)
                    ++unpolled;
                fakePort().setRegister(statusRegister, 0x7F);
                std::this_thread::sleep_for(std::chrono::microseconds(3000 + (i % 7) * 500));
            }
        });
        sensor.join();
        // Every event is posted by now or never; give the queue a moment to deliver.
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        if (receiver.events < 2 * pulses)
            loop.exec();
        missed += 2 * pulses - receiver.events;
        maxGapUs = std::max(maxGapUs, fakePort().takeMaxReadGapUs());
    }
    stopPort(*io);
    state.counters["pulses"] = pulses;
    state.counters["missed_events"] = missed;
    state.counters["pulses_without_any_poll"] = unpolled;
    state.counters["max_poll_gap_us"] = static_cast<double>(maxGapUs);
}

void PulsesBesideCpuHog(benchmark::State& state)
{
    constexpr int pulses = 300;
    Receiver receiver;
    auto io = startedPort(receiver);
    int caught = 0;
    std::vector<double> delaysUs;
    for (auto _ : state) {
        CpuHog hog(state.range(0) != 0);
        QEventLoop loop;
        receiver.loop = &loop;
        receiver.quitAt = 2 * pulses;
        receiver.events = 0;
        fakePort().takeReadDelaysUs();
        std::thread sensor([] {
            for (int i = 0; i < pulses; ++i) {
                fakePort().setRegister(statusRegister, 0x7E);
                std::this_thread::sleep_until(Clock::now() + std::chrono::milliseconds(2));
                fakePort().setRegister(statusRegister, 0x7F);
                std::this_thread::sleep_for(std::chrono::microseconds(3000 + (i % 7) * 500));
            }
        });
        sensor.join();
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        if (receiver.events < 2 * pulses)
            loop.exec();
        // A pulse gives an event as it starts and one as it ends.
        caught += receiver.events / 2;
        for (long delay : fakePort().takeReadDelaysUs())
            delaysUs.push_back(static_cast<double>(delay));
    }
    stopPort(*io);
    state.counters["hog"] = static_cast<double>(state.range(0));
    state.counters["pulses"] = pulses * static_cast<double>(state.iterations());
    state.counters["pulses_caught"] = caught;
    state.counters["read_delay_median_us"] = percentile(delaysUs, 0.5);
    state.counters["read_delay_p99_us"] = percentile(delaysUs, 0.99);
    state.counters["read_delay_max_us"] = percentile(delaysUs, 1.0);
}

} // namespace

BENCHMARK(SensorEventLatency)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PollingThreadCpu)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoMillisecondPulses)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PulsesBesideCpuHog)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv(PlatformLibrary::searchPathVariable, FAKE_LIBRARY_DIR);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
