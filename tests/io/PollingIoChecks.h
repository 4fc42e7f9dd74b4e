#pragma once

#include "EventRecorder.h"

#include "io/CRacewayIo.h"
#include "model/CStopWatch.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>

// Checks shared by the tests of the polling interfaces (parallel port, IO-Warrior).

// Runs io until the fake's input script is used up (stepsLeft() answers 0) and the expected
// sensor events have come, then stops it and compares: 50 inputs in every event, the active
// ones as expected, the stamps within the run and in order.
template <typename StepsLeft>
void runScriptAndCompareEvents(CRacewayIo& io, const EventRecorder& recorder, StepsLeft stepsLeft,
                               const QList<QList<int>>& expected)
{
    const int before = CStopWatch::sharedClockMs();
    io.start();
    QVERIFY(io.isRunning());
    QTRY_COMPARE(stepsLeft(), 0);
    QTRY_COMPARE(recorder.inputs.size(), expected.size());
    io.stop();
    QTRY_VERIFY(!io.isRunning());
    QCoreApplication::processEvents();

    QCOMPARE(recorder.inputs.size(), expected.size());
    for (int n = 0; n < expected.size(); ++n) {
        QCOMPARE(recorder.inputs.at(n).size(), CRacewayIo::inputCount);
        QCOMPARE(recorder.activeInputs(n), expected.at(n));
    }
    QVERIFY(recorder.stamps.first() >= before);
    QVERIFY(recorder.stamps.last() <= CStopWatch::sharedClockMs());
    for (int n = 1; n < recorder.stamps.size(); ++n)
        QVERIFY(recorder.stamps.at(n) >= recorder.stamps.at(n - 1));
}

// A stop right after the start always ends the thread, asked again and again as the race engine
// does until it has ended.
inline void checkStopRightAfterStartAlwaysEnds(CRacewayIo& io)
{
    for (int round = 0; round < 300; ++round) {
        io.start();
        io.stop();
        QDeadlineTimer deadline(2000);
        while (io.isRunning() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QVERIFY2(!io.isRunning(), qPrintable(QString("round %1").arg(round)));
    }
}

// A start that follows a stop at once (a race stopped and started again straight away) polls
// again: the old stop never swallows the new start.
inline void checkStartRightAfterStopPolls(CRacewayIo& io)
{
    for (int round = 0; round < 100; ++round) {
        io.start();
        io.stop();
        io.start();
        QVERIFY2(io.isRunning(), qPrintable(QString("round %1").arg(round)));
        QThread::usleep(1000);
        QVERIFY2(io.isRunning(), qPrintable(QString("round %1").arg(round)));
    }
    io.stop();
    QTRY_VERIFY(!io.isRunning());
}
