// The main window with the real race logic: a race from start to stop, and storing it.

#include "MainWindowFixture.h"

#include "app/CClickableLabel.h"
#include "app/CInfoFrame.h"
#include "app/CKovexPortSimulator.h"
#include "app/CRaceManagementDialog.h"
#include "app/CRichComboBox.h"
#include "common/CFakeDialogs.h"
#include "model/CRaceMember.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Runs the main window together with the real CRaceLogic and checks window state, race members,
// the question after a training and the CSV file a race is stored to. The tests that need logic
// share one order: install the raceway, create the fixture and its window, build the logic on the
// fixture's settings and race, give it the fake interface, then connect both. The csvStore rows
// leave the logic out and watch the window's signal, and the file name rules are tested on the
// static csvFileName alone. State that may change only after a turn of the event loop is awaited
// with the QTRY macros.
class TestMainWindowRace : public MainWindowTestCase
{
    Q_OBJECT

private slots:
    void raceStateRoundTrip();
    void finishedRaceKeepsItsMembersOnANewRaceway();
    void phaseQuestionAfterTraining();
    void csvStore_data();
    void csvStore();
    void csvFileNameFitsAFileSystem_data();
    void csvFileNameFitsAFileSystem();
    void failedCsvWriteIsShown();
};

// The window with the real race logic and the simulator, connected as the program connects them.
void TestMainWindowRace::raceStateRoundTrip()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    useFakeInterface(logic);
    connectWindowAndLogic(&w, &logic);
    w.simulator()->setReceiver(&logic);
    f.raceSettings.setStartType(0);
    w.action(CKovexMainDialog::SimulatorAction)->setChecked(true);
    w.show();
    // Qt delivers shortcuts only to the active window, so the key clicks below would do nothing
    // before this wait has succeeded.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // Returns one digit per action in the order of the list, "1" for enabled, so that a single
    // comparison covers all seven and a failure shows the whole state.
    auto enabled = [&w]() {
        QString flags;
        for (auto which : {CKovexMainDialog::StartStopAction, CKovexMainDialog::PauseAction,
                           CKovexMainDialog::StoreAction, CKovexMainDialog::SummaryAction,
                           CKovexMainDialog::RaceSettingsAction, CKovexMainDialog::SettingsAction,
                           CKovexMainDialog::SimulatorAction})
            flags += w.action(which)->isEnabled() ? '1' : '0';
        return flags;
    };
    // With no race, only the second digit is 0: pausing is the one action that is off.
    QCOMPARE(enabled(), QString("1011111"));

    // Return triggers the start action. The checks that follow do not wait, so logic and window
    // must both have switched before the key click returns.
    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY(logic.isRunning());
    QVERIFY(w.isRaceRunning());
    QCOMPARE(w.action(CKovexMainDialog::StartStopAction)->text(), QString("Rennen beenden"));
    // While a race runs, only stopping and pausing are left; storing, the summary, the settings
    // and the simulator choice are locked until it ends.
    QCOMPARE(enabled(), QString("1100000"));
    QVERIFY(w.simulator()->isVisible());

    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(logic.isPaused());
    QCOMPARE(w.action(CKovexMainDialog::PauseAction)->text(),
             QString("&Pausiertes Rennen fortsetzen"));
    // The same key resumes. Unlike the pause, the end of the pause is awaited, because it need not
    // be complete when the key click returns.
    QTest::keyClick(&w, Qt::Key_Space);
    QTRY_VERIFY(!logic.isPaused());
    QTRY_COMPARE(w.action(CKovexMainDialog::PauseAction)->text(), QString("Rennen &pausieren"));

    QTest::keyClick(&w, Qt::Key_Return);
    QTRY_VERIFY(!logic.isRunning());
    QTRY_VERIFY(!w.isRaceRunning());
    QCOMPARE(w.action(CKovexMainDialog::StartStopAction)->text(), QString("Rennen &starten"));
    QCOMPARE(enabled(), QString("1011111"));
    // The checked simulator action ties the simulator to the race: it appeared with the start and
    // must be gone after the stop.
    QVERIFY(!w.simulator()->isVisible());

    // Pausing is disabled again, so Space must neither pause nor start anything.
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(!logic.isRunning());
    w.close();
}

void TestMainWindowRace::finishedRaceKeepsItsMembersOnANewRaceway()
{
    installRaceway(2);
    const CDriver anna = RaceLogicHarness::storedDriver("Anna");
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    // useFakeInterface gets the address of this pointer so that the test can send sensor input
    // itself; the pointer is used only once the race is running.
    FakeRacewayIo* io = nullptr;
    useFakeInterface(logic, &io);
    connectWindowAndLogic(&w, &logic);
    f.raceSettings.setStartType(0);
    f.raceSettings.setDriver(anna, 0);
    // The driver was put into the race settings after the window had been created, so the lanes
    // are told of it before the race takes its members.
    w.vPublishDriversAndCarsToTrackDisplays();
    // With the logic connected this trigger is a toggle: it starts a race when none is running and
    // stops the running one, as the second call below does.
    w.quickRaceTrigger();
    QVERIFY(logic.isRunning());
    // Two crossings make one lap, since the first only begins the timing. Each crossing is an
    // input with the sensor of lane 0 set and, 20 later, one with no sensor set: 1000 and 1020,
    // then 4000 and 4020.
    for (int stamp : {1000, 4000}) {
        io->sendDriveThrough(FakeRacewayIo::inputs({CRacewayIo::trackSensorIndex(0)}), stamp);
        io->sendDriveThrough(FakeRacewayIo::inputs(), stamp + 20);
    }
    QTRY_COMPARE(f.race->raceMember(0).numberOfLaps(), 1);
    w.quickRaceTrigger();
    QTRY_VERIFY(!w.isRaceRunning());
    // The proposed CSV name after its date and time: the drivers who raced.
    const QString csvDrivers = w.makeCsvFileName().mid(15);

    // A raceway with four lanes made current, as the settings dialog does.
    installRaceway(4);
    // The lanes follow the new raceway at once, while the finished race keeps its two members and
    // their laps. Until the next start there are therefore more lanes than members, and code that
    // walks both must not assume equal counts.
    w.newRacewaySelected();
    QCOMPARE(f.lanes().size(), 4);
    QCOMPARE(f.race->numberOfRaceMembers(), 2);
    QCOMPARE(f.race->raceMember(0).numberOfLaps(), 1);
    // Only the part behind the 15 characters of the time stamp (8 for the date, "_", 6 for the
    // time) is compared, because the clock may have moved on between the two calls.
    QCOMPARE(w.makeCsvFileName().mid(15), csvDrivers);

    // The next start is what takes the members anew: four of them, with the lap count back at 0.
    w.quickRaceTrigger();
    QCOMPARE(f.race->numberOfRaceMembers(), 4);
    QCOMPARE(f.race->raceMember(0).numberOfLaps(), 0);
    w.quickRaceTrigger();
    QTRY_VERIFY(!w.isRaceRunning());
    w.close();
}

void TestMainWindowRace::phaseQuestionAfterTraining()
{
    installRaceway(1);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    FakeRacewayIo* io = nullptr;
    useFakeInterface(logic, &io);
    connectWindowAndLogic(&w, &logic);
    f.raceSettings.setStartType(0);
    f.raceSettings.setTrainingType(2);
    // With a training of one lap, two crossings per round are enough to finish it and bring up the
    // question.
    f.raceSettings.setTrainingNumberOfLaps(1);
    QSignalSpy commands(&w, &CKovexMainDialog::emitRaceManagementCommand);
    QVERIFY(commands.isValid());
    w.show();

    // The first round answers the question with No, the second leaves it open and stops the race
    // instead.
    for (int repeat = 0; repeat < 2; ++repeat) {
        w.quickRaceTrigger();
        QVERIFY(logic.isRunning());
        QVERIFY(io);
        // The stamps keep rising across the rounds: 11500, 11520, 13020 and 13040 in the first,
        // 21500, 21520, 23020 and 23040 in the second.
        int stamp = 10000 * (repeat + 1);
        for (int crossing = 0; crossing < 2; ++crossing) {
            io->sendDriveThrough(FakeRacewayIo::inputs({CRacewayIo::trackSensorIndex(0)}),
                                 stamp += 1500);
            io->sendDriveThrough(FakeRacewayIo::inputs(), stamp += 20);
        }
        QTRY_VERIFY(w.trainingQuestion()->isVisible());
        if (repeat == 0) {
            // The No button is the answer that asks for another run: it sends one Repeat command,
            // after which the training is running again and has to be stopped before the next
            // round.
            w.trainingQuestion()->noButton()->click();
            QCOMPARE(commands.count(), 1);
            QCOMPARE(commands.last().at(0).value<CRaceManagementCommand>().type(),
                     int(CRaceManagementCommand::Repeat));
            QVERIFY(!w.trainingQuestion()->isVisible());
            w.quickRaceTrigger(); // stops the repeated training
            QTRY_VERIFY(!logic.isRunning());
        }
    }
    // Stopping the race closes the open question without an answer.
    w.quickRaceTrigger();
    QTRY_VERIFY(!logic.isRunning());
    QVERIFY(!w.trainingQuestion()->isVisible());
    // The count still stands at the one Repeat from the first round, so closing the question sent
    // no command.
    QCOMPARE(commands.count(), 1);
    w.close();
}

// Approach 0 asks for the file; approach 1 writes to the default folder but falls back to asking
// when that folder is empty. The expected paths leave out the date and time, which csvStore() cuts
// from the real name before comparing.
void TestMainWindowRace::csvStore_data()
{
    QTest::addColumn<int>("approach");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("drivers"); // per lane; empty: the lane's default driver
    QTest::addColumn<QString>("path");        // "ask:" and the proposed name when the dialog asks
    const QStringList anna{"Anna", ""};
    // "/x" and "/x/" must lead to the same path, so the separator is added only where it is
    // lacking.
    for (const QString& folder : {QString(), QString("/x"), QString("/x/")}) {
        const QString shown = folder.isEmpty() ? QString("empty") : folder;
        QTest::addRow("ask, folder %s", qPrintable(shown))
            << 0 << folder << anna << "ask:_Anna_Unbekannt.csv";
        QTest::addRow("default folder %s", qPrintable(shown))
            << 1 << folder << anna
            << (folder.isEmpty() ? "ask:_Anna_Unbekannt.csv" : "/x/_Anna_Unbekannt.csv");
    }
    // A slash would split the file name into a folder and a file, so it becomes "_".
    QTest::newRow("slash in a name")
        << 1 << "/x" << QStringList{"AC/DC", ""} << "/x/_AC_DC_Unbekannt.csv";
    // Colon, full stop and space are kept as they are in the proposed name.
    QTest::newRow("colon and space in a name")
        << 0 << "" << QStringList{"Dr. No: 007", ""} << "ask:_Dr. No: 007_Unbekannt.csv";
    QTest::newRow("umlauts and Cyrillic stay")
        << 1 << "/x" << QStringList{"Müller", "Антон"} << "/x/_Müller_Антон.csv";
    // The tab becomes "_" like the slash, while the ordinary space in the same name stays.
    QTest::newRow("slash and control character replaced")
        << 1 << "/x" << QStringList{"A/B", "Anna\tMaria Berg"} << "/x/_A_B_Anna_Maria Berg.csv";
    // Eight names of 30 characters would make a name of 267 bytes, more than a file system
    // takes (255): each name keeps its first 28 characters.
    QStringList longNames;
    QString shortened;
    for (const char* first :
         {"Anna", "Bert", "Carla", "Dieter", "Emma", "Fritz", "Greta", "Hans"}) {
        // The suffix has 29 characters, so even the four-letter first names reach 33 and every
        // entry is cut to exactly 30. The expected part then takes 28: 15 for the stamp, 8 * 29
        // for the names with their "_" and 4 for ".csv" make 251 bytes.
        longNames << (QString(first) + " von Hohenzollern-Sigmaringen").left(30);
        shortened += "_" + longNames.last().left(28);
    }
    QTest::newRow("eight long names, ask") << 0 << "" << longNames << "ask:" + shortened + ".csv";
    QTest::newRow("eight long names, default folder")
        << 1 << "/x" << longNames << "/x/" + shortened + ".csv";
    QStringList oneLong{"Anna", "Bert", "Carla", "Dieter", "Emma", "Fritz", "Greta"};
    oneLong << longNames.last();
    // The last name has 30 characters, more than the 28 above, yet it is kept: names are cut only
    // when the whole file name would be too long, and this one has 90 bytes.
    QTest::newRow("eight names that fit stay whole")
        << 1 << "/x" << oneLong << "/x/_" + oneLong.join('_') + ".csv";
}

// No CRaceLogic is connected here. The spy on raceStoreToCsv catches the path the window has
// chosen, so the folders "/x" and "/chosen" need not exist.
void TestMainWindowRace::csvStore()
{
    QFETCH(int, approach);
    QFETCH(QString, folder);
    QFETCH(QStringList, drivers);
    QFETCH(QString, path);
    installRaceway(drivers.size());
    // The drivers are stored before the window is created, so that the lanes' combo boxes can
    // offer them by name.
    for (const QString& driver : drivers)
        if (!driver.isEmpty())
            RaceLogicHarness::storedDriver(driver);
    CSettingsData settings;
    settings.setStorageApproach(approach);
    settings.setStorageDefaultPath(folder);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    for (int i = 0; i < drivers.size(); ++i) {
        if (drivers.at(i).isEmpty())
            continue;
        CTrackDisplay* lane = w.laneDisplay(i);
        lane->driverCombo()->setCurrentIndex(lane->driverCombo()->findText(drivers.at(i)));
        // findText() gives -1 for a name the combo box lacks; this comparison stops the row there
        // instead of letting it race with the wrong driver.
        QCOMPARE(lane->driverCombo()->currentText(), drivers.at(i));
    }
    w.quickRaceTrigger(); // the members are taken from the lanes
    // A choice changed after the race does not rename the stored race's file.
    w.laneDisplay(0)->driverCombo()->setCurrentIndex(0);

    CFakeDialogs dialogs;
    // The faked answer differs from any proposed name, so the written path shows that the choice
    // in the dialog counts and not the proposal.
    dialogs.fileNames = QStringList{QStringLiteral("/chosen/race.csv")};
    QSignalSpy stored(&w, &CKovexMainDialog::raceStoreToCsv);
    QVERIFY(stored.isValid());
    // The second may change while the action runs, so the time is taken on both sides of it and
    // the name may begin with either stamp.
    const QString before = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    w.action(CKovexMainDialog::StoreAction)->trigger();
    const QString after = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    QCOMPARE(stored.count(), 1);
    const QString written = stored.at(0).at(0).toString();
    QString folderPart;
    QString name;
    if (path.startsWith("ask:")) {
        QCOMPARE(dialogs.count("save"), 1);
        QCOMPARE(written, QString("/chosen/race.csv"));
        // The dialog proposes the name alone, so that it starts in the working directory.
        name = dialogs.lastText("save");
        path = path.mid(4);
    } else {
        QCOMPARE(dialogs.count("save"), 0);
        name = QFileInfo(written).fileName();
        QVERIFY(written.startsWith("/x/") && !written.startsWith("/x//"));
        folderPart = written.left(3);
        // A slash left in the name would show here: for "/x/..._AC/DC_Unbekannt.csv" the file name
        // is only "DC_Unbekannt.csv", and "/x/" plus that no longer equals the written path.
        QCOMPARE(written, folderPart + name);
    }
    QVERIFY2(name.startsWith(before) || name.startsWith(after), qPrintable(name));
    QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
    // Without its stamp "20260315_142530_Anna_Unbekannt.csv" becomes "_Anna_Unbekannt.csv", with
    // "/x/" in front for the default folder. For a row that asks, folderPart is still empty.
    QCOMPARE(folderPart + name.mid(before.size()), path);
}

void TestMainWindowRace::csvFileNameFitsAFileSystem_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    const QString stamp = "20260315_142530";
    // Without members no "_" is left hanging behind the stamp.
    QTest::newRow("no members") << QStringList() << stamp + ".csv";
    QTest::newRow("short names stay whole")
        << QStringList{"Red", "Blue"} << stamp + "_Red_Blue.csv";
    // 236 bytes are left for the names: eight of at most 28 bytes and their "_".
    QTest::newRow("one long name among short ones stays whole")
        << QStringList{QString(200, 'a'), "b", "c"} << stamp + "_" + QString(200, 'a') + "_b_c.csv";
    // Each of the two gets 236 / 2 = 118 bytes including its "_", so 117 letters remain, and the
    // file name has exactly 15 + 2 * 118 + 4 = 255 bytes.
    QTest::newRow("two long names are cut alike")
        << QStringList{QString(200, 'a'), QString(200, 'b')}
        << stamp + "_" + QString(117, 'a') + "_" + QString(117, 'b') + ".csv";
    // "ä" takes two bytes, "😀" four: a cut at 117 bytes keeps 58 of the one and 29 of the other.
    QTest::newRow("two-byte characters are not cut in half")
        << QStringList{QString(200, QChar(0xe4)), QString(200, QChar(0xe4))}
        << stamp + "_" + QString(58, QChar(0xe4)) + "_" + QString(58, QChar(0xe4)) + ".csv";
    // This character needs two QChars, so it is built with repeated() rather than from a count and
    // a single QChar. A cut between the two would leave half a character.
    QTest::newRow("four-byte characters are not cut in half")
        << QStringList{QString::fromUtf8("😀").repeated(60), QString(200, 'b')}
        << stamp + "_" + QString::fromUtf8("😀").repeated(29) + "_" + QString(117, 'b') + ".csv";
}

// The file name of eight long names would be longer than a file system takes.
void TestMainWindowRace::csvFileNameFitsAFileSystem()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    // The function is static and gets the stamp as text, so neither a window nor the clock is
    // involved.
    const QString name = CKovexMainDialog::csvFileName("20260315_142530", names);
    QCOMPARE(name, expected);
    QVERIFY(name.toUtf8().size() <= 255);
    // Half of a surrogate pair cannot be encoded in UTF-8 and would come back as a replacement
    // character, making the two strings differ.
    QVERIFY(QString::fromUtf8(name.toUtf8()) == name); // no character cut in half
}

void TestMainWindowRace::failedCsvWriteIsShown()
{
    installRaceway(1);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    useFakeInterface(logic);
    connectWindowAndLogic(&w, &logic);
    f.raceSettings.setStartType(0);
    // Starting and stopping at once is enough to have a finished race that can be stored.
    w.quickRaceTrigger();
    w.quickRaceTrigger();
    QTRY_VERIFY(!w.isRaceRunning());

    QSignalSpy finished(&logic, &CRaceLogic::storeFinished);
    QVERIFY(finished.isValid());
    CFakeDialogs dialogs;
    // The folder does not exist, so the logic cannot create the file and has to report the failure
    // through storeFinished.
    dialogs.fileNames = QStringList{QStringLiteral("/no/such/folder/race.csv")};
    w.raceStoreTrigger();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    const QString message = finished.at(0).at(1).toString();
    QVERIFY(!message.isEmpty());
    // The message from the logic must reach the user word for word in the info frame, not just be
    // emitted.
    QCOMPARE(w.infoFrame()->findChild<CClickableLabel*>()->text(), message);
}

// The class with Q_OBJECT is defined in this .cpp file, so the output of moc is included after it;
// without that include the program does not link.
QTEST_MAIN(TestMainWindowRace)
#include "tst_mainwindowrace.moc"
