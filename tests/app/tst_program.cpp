/*
 * Starts the built program as a child process and judges it from outside, by its exit code, its
 * output and the files it leaves. The command-line rows run twice, with and without a display in
 * the environment. The termination test waits until the program reports that it is listening, then
 * ends it and expects an orderly exit. The tests share run(), which starts the process but doesn't
 * wait for it.
 */
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

// The program binary itself: its command line and its start-up.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void terminationSignalEndsCleanly();
    void readmeBesideTheProgram();

private:
    static QProcess* run(const QStringList& arguments, bool withDisplay = true);
};

void TestProgram::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("help in German")
        << QStringList{"--help"} << 0 << "startet direkt ein schnelles Rennen"
        << "";
    QTest::newRow("help in English")
        << QStringList{"--language", "en", "--help"} << 0 << "immediately starts a quick race"
        << "";
    // An unknown language is no error: the exit code stays 0, with a warning beside the German
    // help.
    QTest::newRow("unknown language keeps German")
        << QStringList{"--language", "fr", "--help"} << 0 << "startet direkt ein schnelles Rennen"
        << "Couldn't load a language translation for";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << ""
                                    << "bogus";
    // 70000 lies above 65535, the highest TCP port.
    QTest::newRow("bad port") << QStringList{"--port", "70000"} << 1 << ""
                              << "Ungültiger Port \"70000\"";
    QTest::newRow("missing value") << QStringList{"--connect"} << 1 << ""
                                   << "connect";
    // Qt's own lines of the help speak the interface language, as in the full help.
    QTest::newRow("help's Qt lines in German") << QStringList{"--help"} << 0 << "Zeigt Hilfe zu den"
                                               << "";
    QTest::newRow("help's Qt lines in English")
        << QStringList{"--language", "en", "--help"} << 0 << "Displays help on commandline options"
        << "";
    // Qt's own options as well: the help of the widget application.
    QTest::newRow("help with Qt's options") << QStringList{"--help-all"} << 0 << "-platform"
                                            << "";
    QTest::newRow("no version option") << QStringList{"--version"} << 1 << ""
                                       << "version";
}

void TestProgram::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // The command line is answered on a machine without any display, too.
    for (const bool withDisplay : {true, false}) {
        std::unique_ptr<QProcess> program(run(arguments, withDisplay));
        QVERIFY(program->waitForFinished(30000));
        // Decoding as UTF-8 matters for the "ü" in the message about the bad port, which must
        // arrive intact although the child runs with LANG=C.
        const QString out = QString::fromUtf8(program->readAllStandardOutput());
        const QString err = QString::fromUtf8(program->readAllStandardError());
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QVERIFY2(program->exitCode() == exitCode, qPrintable(err));
        QVERIFY2(out.contains(output), qPrintable(output));
        QVERIFY2(err.contains(errors), qPrintable(errors));
    }
}

void TestProgram::readmeBesideTheProgram()
{
    // The About box links it.
    QVERIFY(QFileInfo::exists(QFileInfo(QStringLiteral(KURVOMAT_PROGRAM)).absolutePath() +
                              QStringLiteral("/README.md")));
}

void TestProgram::terminationSignalEndsCleanly()
{
    // Listening on port 0 makes the system pick a free port. The probe is closed again so that the
    // program can take that port itself.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(probe.serverPort());
    probe.close();

    std::unique_ptr<QProcess> program(run({"--port", port}));
    QVERIFY(program->waitForStarted());
    QByteArray errors;
    // Each read empties the pipe, so the output is collected over the polls; the word may arrive
    // in pieces.
    QTRY_VERIFY_WITH_TIMEOUT((errors += program->readAllStandardError()).contains("listening"),
                             20000);
    program->terminate();
    QVERIFY(program->waitForFinished(20000));
    // On Unix terminate() sends SIGTERM, and a process killed by it would count as crashed. A
    // normal exit with code 0 shows that the program handled the signal itself.
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    // The relative path works because the child inherits the working directory of the test.
    QVERIFY(QFile::exists(QStringLiteral("kurvomat.db")));
}

// The caller owns the returned process, which has no parent. Without a display the variables that
// lead Qt to one are removed; LANG and LC_ALL are fixed so that the machine's locale can't change
// the output.
QProcess* TestProgram::run(const QStringList& arguments, bool withDisplay)
{
    auto* program = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!withDisplay) {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(KURVOMAT_PROGRAM), arguments);
    return program;
}

// The test itself needs no display, as the widgets live in the child process.
QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
