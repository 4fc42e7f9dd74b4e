/*
 * Tests a serial port scanner with injected probes that return fixed name lists, then once with
 * the default probe on the machine itself. A scanner starts empty, and each scan() runs the probe
 * and adds its names to the list that portNames() returns. The ordering is tested on its own
 * through the static sortedPortNames(), fed from a data table.
 */
#include "io/CComPortScanner.h"

#include <QFileInfo>
#include <QtTest>

class TestComPortScanner : public QObject
{
    Q_OBJECT

private slots:
    void listsWhatTheProbeFinds();
    void scanningTwiceListsTwice();
    void naturalOrder_data();
    void naturalOrder();
    void systemPortsExistAndAreSorted();
};

void TestComPortScanner::listsWhatTheProbeFinds()
{
    int probes = 0;
    CComPortScanner scanner([&probes] {
        ++probes;
        return QStringList{"COM1", "COM3", "COM12"};
    });
    QVERIFY(scanner.portNames().isEmpty());
    scanner.scan();
    // Counted from construction on, so a constructor that already probed would give 2 here.
    QCOMPARE(probes, 1);
    QCOMPARE(scanner.portNames(), (QStringList{"COM1", "COM3", "COM12"}));
}

void TestComPortScanner::scanningTwiceListsTwice()
{
    CComPortScanner scanner([] { return QStringList{"/dev/ttyUSB0"}; });
    scanner.scan();
    scanner.scan();
    // A second scan neither clears the list nor drops duplicates.
    QCOMPARE(scanner.portNames(), (QStringList{"/dev/ttyUSB0", "/dev/ttyUSB0"}));
}

void TestComPortScanner::naturalOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    // Plain string order would put ttyS10 before ttyS2, because '1' sorts before '2'.
    QTest::newRow("numbers by value") << QStringList{"/dev/ttyS10", "/dev/ttyS2", "/dev/ttyS1"}
                                      << QStringList{"/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS10"};
    QTest::newRow("device kinds apart")
        << QStringList{"/dev/ttyUSB1", "/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyS0"}
        << QStringList{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
    QTest::newRow("Windows names")
        << QStringList{"COM12", "COM3", "COM1"} << QStringList{"COM1", "COM3", "COM12"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TestComPortScanner::naturalOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    QCOMPARE(CComPortScanner::sortedPortNames(names), sorted);
}

void TestComPortScanner::systemPortsExistAndAreSorted()
{
    CComPortScanner scanner;
    scanner.scan();
    const QStringList names = scanner.portNames();
    // Sorting a sorted list changes nothing, so equality shows that scan() delivered the names in
    // order; with no ports, both lists are empty.
    QCOMPARE(CComPortScanner::sortedPortNames(names), names);
    for (const QString& name : names)
        QVERIFY2(QFileInfo::exists(name), qPrintable(name));
}

QTEST_GUILESS_MAIN(TestComPortScanner)
#include "tst_comportscanner.moc"
