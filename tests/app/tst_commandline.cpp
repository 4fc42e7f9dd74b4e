/*
 * Gives argument lists to CCommandLineOptions and compares what its getters return. Each row of
 * options_data() holds the arguments after the program name and the expected values, which
 * options() looks up by column name. For a row that is not valid only the error text is checked,
 * so its remaining columns have no effect.
 */
#include "app/CCommandLineOptions.h"

#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
};

void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("quickRace");
    QTest::addColumn<bool>("client");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("windowed");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("language");

    QTest::newRow("none") << QStringList() << true << false << false << "" << false << 0 << "";
    QTest::newRow("quick race") << QStringList{"--quickRace"} << true << true << false << ""
                                << false << 0 << "";
    // Quick race is given but expected false: connecting as a display client overrides it.
    QTest::newRow("connect clears quick race")
        << QStringList{"--quickRace", "--connect", "rennbahn"} << true << false << true
        << "rennbahn" << false << 0 << "";
    // The port stays part of the address; the port column belongs to --port alone and remains 0.
    QTest::newRow("connect with port kept whole")
        << QStringList{"--connect", "192.168.1.5:47000"} << true << false << true
        << "192.168.1.5:47000" << false << 0 << "";
    QTest::newRow("windowed and port") << QStringList{"--windowed", "--port", "47000"} << true
                                       << false << false << "" << true << 47000 << "";
    // An empty value counts as no port and reads as 0, whereas a typed 0 is refused two rows
    // further on.
    QTest::newRow("empty port") << QStringList{"--port", ""} << true << false << false << ""
                                << false << 0 << "";
    QTest::newRow("port not a number")
        << QStringList{"--port", "abc"} << false << false << false << "" << false << 0 << "";
    QTest::newRow("port 0") << QStringList{"--port", "0"} << false << false << false << "" << false
                            << 0 << "";
    // Above 65535, the highest port; cut to 16 bits, 70000 would turn into 4464.
    QTest::newRow("port too large")
        << QStringList{"--port", "70000"} << false << false << false << "" << false << 0 << "";
    QTest::newRow("language") << QStringList{"--language", "en"} << true << false << false << ""
                              << false << 0 << "en";
    QTest::newRow("unknown option")
        << QStringList{"--turbo"} << false << false << false << "" << false << 0 << "";
    QTest::newRow("missing value")
        << QStringList{"--connect"} << false << false << false << "" << false << 0 << "";
}

void TestCommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    // The first argument is the program name, as in QCoreApplication::arguments(); the rows leave
    // it out.
    arguments.prepend("kurvomat");
    const CCommandLineOptions options(arguments);
    QCOMPARE(options.isValid(), valid);
    if (!valid) {
        QVERIFY(!options.errorText().isEmpty());
        return;
    }
    QTEST(options.isQuickRace(), "quickRace");
    QTEST(options.isDisplayClient(), "client");
    QTEST(options.serverAddress(), "address");
    QTEST(options.isWindowed(), "windowed");
    // The cast matches the column's type, as QTEST compares values of the same type only.
    QTEST(int(options.listenPort()), "port");
    QTEST(options.language(), "language");
    QVERIFY(!options.helpRequested());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
