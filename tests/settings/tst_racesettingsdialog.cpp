/*
 * Runs the race settings dialog through simulated button presses and checks which values end up in
 * the record behind it. A typical test builds a CRaceSettings, passes its address to the dialog,
 * arranges the closing press with onNextModalPress() and then calls execDialog(), which returns
 * once the dialog is closed. Records are compared as lists of "name=value" text, one list for what
 * the dialog edits and one for what it has to leave alone. The settings store, a temporary folder
 * and the current dialog are shared by the tests, so the store is emptied before and the dialog
 * destroyed after each data row. File pickers and warnings are answered and counted by
 * CFakeDialogs, which has to exist before the press that triggers them.
 */
#include "DialogHelpers.h"
#include "common/CFakeDialogs.h"

#include "model/CRaceSettings.h"
#include "model/SettingsStore.h"
#include "settings/CKovexRaceSettings.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

// Lets a QVariant hold a CRaceSettings, which QTest::addColumn and QFETCH need in order to pass
// whole records through the data tables.
Q_DECLARE_METATYPE(CRaceSettings)

namespace {

// Raceway abilities that decide which dialog rows can be used. The tables fill it by position, so
// {true, false, false} means a Control Unit only; reordering the members would silently change
// what those rows test.
struct RacewayFeatures
{
    // Without it the qualifying group is disabled and the qualifying type is written as 0.
    bool controlUnit = false;
    // Governs the track power group. On a raceway with no abilities the empty-fuel reactions 1 and
    // 3 are disabled too.
    bool trackPower = false;
    // Governs raceEndSignalAlsoOnChaos alone among the signal boxes.
    bool raceEndOutput = false;
};

// Builds a raceway with a fixed name and id, so that untouchedFields() can recognise it after the
// dialog has written the record.
CRaceway raceway(const RacewayFeatures& features)
{
    CRaceway raceway;
    raceway.setName("Testbahn");
    raceway.setId(3);
    // The explicit length is needed because the data starts with a null byte: taken as a plain C
    // string it would give an empty array. Without the feature the io settings stay as the
    // constructor left them.
    if (features.controlUnit)
        raceway.setIoSettings(QByteArray("\0\0\0\5", 4));
    raceway.setPwrOffFeatureAvailable(features.trackPower);
    raceway.setRaceEndOutputAvailable(features.raceEndOutput);
    return raceway;
}

// A record with drivers, cars and the key flag set, which the dialog must never touch.
CRaceSettings withParticipants(CRaceSettings settings, const RacewayFeatures& features)
{
    // The same features have to be given for a record and its expected counterpart, otherwise the
    // two describe different raceways.
    settings.setRaceway(raceway(features));
    // Ids differ by slot and by kind: slot 3 gets driver 13 and car 23. A swapped slot, or a car
    // stored as a driver, therefore shows up in the comparison.
    for (int i = 0; i < CRaceSettings::numberOfSlots; ++i) {
        CDriver driver;
        driver.setId(10 + i);
        driver.setName(QString("Fahrer %1").arg(i));
        settings.setDriver(driver, i);
        CCar car;
        car.setId(20 + i);
        car.setName(QString("Auto %1").arg(i));
        settings.setCar(car, i);
    }
    // Set to true because a freshly loaded record has it false, so a dialog that resets the flag
    // is noticed.
    settings.setCuKeyPressesOnPauseAndResume(true);
    return settings;
}

// Keeps the milliseconds, since several fields use them: a refuel interval of 1.25 s becomes
// "00:00:01.250". An invalid time gives an empty text and so differs from midnight.
QString timeText(const QTime& time)
{
    return time.toString("hh:mm:ss.zzz");
}

// Every field the dialog edits, named, so that a difference names its field.
QStringList dialogFields(const CRaceSettings& s)
{
    // Flags turn into 0 or 1, and fractional amounts into at most six significant digits, so
    // 999.99 stays exact while tiny binary rounding is ignored. A field added to the dialog has to
    // be added to this list too, or its loss goes unnoticed.
    const CFuelSettings f = s.fuelSettings();
    return {
        "startType=" + QString::number(s.startType()),
        "startDelay=" + timeText(s.startDelay()),
        "startLightsMinDelay=" + QString::number(s.startLightsMinDelay()),
        "startLightsMaxDelay=" + QString::number(s.startLightsMaxDelay()),
        "endType=" + QString::number(s.endType()),
        "endTime=" + timeText(s.endTime()),
        "numberOfLaps=" + QString::number(s.numberOfLaps()),
        "allMaxRounds=" + QString::number(s.allMaxRounds()),
        "maxRoundsStopCounting=" + QString::number(s.maxRoundsStopCounting()),
        "lapsCountDown=" + QString::number(s.lapsCountDown()),
        "winningCondition=" + QString::number(s.winningCondition()),
        "winningTargetTime=" + timeText(s.winningTargetTime()),
        "useTargetTime=" + QString::number(s.useTargetTime()),
        "numOfWorstLapsToIgnore=" + QString::number(s.numOfWorstLapsToIgnore()),
        "redLightsOnRaceStopped=" + QString::number(s.redLightsOnRaceStopped()),
        "raceEndSignalAlsoOnChaos=" + QString::number(s.raceEndSignalAlsoOnChaos()),
        "useStartConditionToResume=" + QString::number(s.useStartConditionToResume()),
        "leavePowerOnWhenRaceStopped=" + QString::number(s.leavePowerOnWhenRaceStopped()),
        "trainingType=" + QString::number(s.trainingType()),
        "trainingTime=" + timeText(s.trainingTime()),
        "trainingNumberOfLaps=" + QString::number(s.trainingNumberOfLaps()),
        "qualifyingType=" + QString::number(s.qualifyingType()),
        "qualifyingTime=" + timeText(s.qualifyingTime()),
        "qualifyingNumberOfLaps=" + QString::number(s.qualifyingNumberOfLaps()),
        "fuelFunction=" + QString::number(f.fuelFunction()),
        "refuelInterval=" + timeText(f.refuelInterval()),
        "refuelAmount=" + QString::number(f.refuelAmount()),
        "minFuelUsageAmount=" + QString::number(f.minFuelUsageAmount()),
        "minFuelUsageTime=" + timeText(f.minFuelUsageTime()),
        "maxFuelUsageAmount=" + QString::number(f.maxFuelUsageAmount()),
        "maxFuelUsageTime=" + timeText(f.maxFuelUsageTime()),
        "tankSize=" + QString::number(f.tankSize()),
        "reserveLevel=" + QString::number(f.reserveLevel()),
        "emptyFuelReaction=" + QString::number(f.emptyFuelReaction()),
        "emptyFuelPenaltyTime=" + timeText(f.emptyFuelPenaltyTime()),
        "emptyFuelStutterFrequency=" + QString::number(f.emptyFuelStutterFrequency()),
        "monitorDistanceDriven=" + QString::number(s.monitorDistanceDriven()),
        "monitorFastestLap=" + QString::number(s.monitorFastestLap()),
    };
}

// Drivers, cars, raceway and the key flag: what the dialog never touches.
QStringList untouchedFields(const CRaceSettings& s)
{
    // The counterpart of dialogFields(): compared before and after a run, it proves that writing
    // the dialog's values did not replace the whole record.
    QStringList fields;
    // Walks through every slot, so one lost participant is enough to fail the comparison, and the
    // text names its slot.
    for (int i = 0; i < CRaceSettings::numberOfSlots; ++i)
        fields << QString("driver%1=%2 %3").arg(i).arg(s.driver(i).id()).arg(s.driver(i).name())
               << QString("car%1=%2 %3").arg(i).arg(s.car(i).id()).arg(s.car(i).name());
    // The abilities are read back from the raceway as well as its id and name, so a raceway
    // rebuilt with only its identity would also be caught.
    fields << "raceway=" + QString::number(s.raceway().id()) + " " + s.raceway().name()
           << "racewayCu=" + QString::number(s.raceway().isCarreraCu())
           << "racewayPower=" + QString::number(s.raceway().pwrOffFeatureAvailable())
           << "cuKeys=" + QString::number(s.cuKeyPressesOnPauseAndResume());
    return fields;
}

// Builds a record whose values differ from the defaults yet lie within what the editors accept, so
// that on a raceway with all features the dialog has to return it unchanged. A new value here must
// keep both properties: one equal to the default would hide a field that is never copied, one out
// of range would be clamped. Participants and raceway are left to withParticipants().
CRaceSettings everyFieldChanged()
{
    CRaceSettings s;
    s.setStartType(1);
    s.setStartDelay(QTime(0, 2, 30));
    // The minimum has to stay at or below the maximum, here 1200 and 4300, because the dialog
    // lowers a minimum that exceeds it.
    s.setStartLightsMinDelay(1200);
    s.setStartLightsMaxDelay(4300);
    s.setEndType(2);
    s.setEndTime(QTime(1, 2, 3));
    // Other tests use 77 as the sign that this record is on show, as opposed to the default of 25.
    s.setNumberOfLaps(77);
    s.setAllMaxRounds(true);
    s.setMaxRoundsStopCounting(true);
    s.setLapsCountDown(true);
    s.setWinningCondition(6);
    s.setWinningTargetTime(QTime(0, 1, 2, 345));
    s.setUseTargetTime(true);
    s.setNumOfWorstLapsToIgnore(3);
    s.setRedLightsOnRaceStopped(true);
    s.setRaceEndSignalAlsoOnChaos(true);
    s.setUseStartConditionToResume(true);
    s.setLeavePowerOnWhenRaceStopped(true);
    s.setTrainingType(1);
    s.setTrainingTime(QTime(0, 12, 34));
    s.setTrainingNumberOfLaps(9);
    // Survives only on a raceway with a Control Unit; expected records for other raceways set it
    // back to 0.
    s.setQualifyingType(2);
    s.setQualifyingTime(QTime(0, 3, 4));
    s.setQualifyingNumberOfLaps(11);
    CFuelSettings f;
    f.setFuelFunction(2);
    // The fuel times carry fractions of a second, so an editor that drops milliseconds would fail
    // the comparison.
    f.setRefuelInterval(QTime(0, 0, 1, 250));
    f.setRefuelAmount(12.5);
    f.setMinFuelUsageAmount(0.75);
    f.setMinFuelUsageTime(QTime(0, 0, 9, 100));
    f.setMaxFuelUsageAmount(3.25);
    f.setMaxFuelUsageTime(QTime(0, 0, 5, 900));
    f.setTankSize(80.0);
    f.setReserveLevel(10.0);
    f.setEmptyFuelReaction(3);
    f.setEmptyFuelPenaltyTime(QTime(0, 0, 7, 500));
    f.setEmptyFuelStutterFrequency(8);
    s.setFuelSettings(f);
    s.setMonitorDistanceDriven(true);
    s.setMonitorFastestLap(true);
    return s;
}

// Returns the enabled widgets in the order of the names given, so an expected list has to follow
// the order of the watched one. A widget inside a disabled group counts as disabled, whatever its
// own setting, and the dialog need not be visible.
QStringList enabledOf(QWidget* dialog, const QStringList& names)
{
    QStringList enabled;
    for (const QString& name : names) {
        QWidget* widget = dialog->findChild<QWidget*>(name);
        // An unknown object name replaces the whole result, so the failing comparison prints the
        // missing name instead of the test crashing on a null pointer.
        if (!widget)
            return {"missing " + name};
        if (widget->isEnabled())
            enabled << name;
    }
    return enabled;
}

} // namespace

// Qt Test finds the private slots by name: one ending in _data fills the table for its namesake,
// while init() and cleanup() run around every row of every test.
class TestRaceSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okWritesTheShownRecord_data();
    void okWritesTheShownRecord();
    void cancelAfterImportOrDefaultsLeavesTheRecord_data();
    void cancelAfterImportOrDefaultsLeavesTheRecord();
    void exportThenImportGivesTheSameRecord();
    void importOfAHostileFileChangesNothing();
    void unreadableImportedValuesTakeTheDefaults();
    void exportCancelledWritesNothing();
    void exportFailureIsReported();
    void storeAsDefaults_data();
    void storeAsDefaults();
    void storingDefaultsFailureIsReported();
    void enableRules_data();
    void enableRules();
    void startLightDelaysStayOrdered();
    void frequencyLabelFollowsTheSlider();

private:
    // Keeps a pointer to a record that is a local variable of the test. That record is gone when
    // cleanup() destroys the dialog, so the dialog's destructor must not use it.
    std::unique_ptr<CKovexRaceSettings> m_dialog;
    // Lives for the whole run, so files of earlier tests remain in it; each test therefore uses
    // file names of its own.
    QTemporaryDir m_dir;
};

// Empties the store so that defaults saved by one row cannot turn up as the starting values of the
// next.
void TestRaceSettingsDialog::init()
{
    // The caller owns the created object. Destroying it at the end of the statement also writes
    // the cleared state out before the test opens the store again.
    std::unique_ptr<QSettings>(SettingsStore::create())->clear();
}

// The dialog has to go first, as it is a top-level widget itself. What is left after that is a
// window the dialog opened and failed to delete.
void TestRaceSettingsDialog::cleanup()
{
    m_dialog.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Pairs a record with what pressing Ok should make of it. Rows whose two columns are equal check
// plain copying, the others check substitution and clamping.
void TestRaceSettingsDialog::okWritesTheShownRecord_data()
{
    QTest::addColumn<CRaceSettings>("record");
    QTest::addColumn<CRaceSettings>("expected");

    const RacewayFeatures plain;
    const RacewayFeatures everything{true, true, true};
    QTest::newRow("defaults") << withParticipants(CRaceSettings(), plain)
                              << withParticipants(CRaceSettings(), plain);
    QTest::newRow("every field off its default, full raceway")
        << withParticipants(everyFieldChanged(), everything)
        << withParticipants(everyFieldChanged(), everything);

    // Disabled rows still show and write the record's values.
    CRaceSettings plainExpected = everyFieldChanged();
    // Only the type falls back to 0, from 2. The qualifying time and lap count are still expected
    // as recorded.
    plainExpected.setQualifyingType(0);
    QTest::newRow("every field off its default, plain raceway")
        << withParticipants(everyFieldChanged(), plain) << withParticipants(plainExpected, plain);

    // Repeats the check with type 1, so that the fallback is not tied to one particular type.
    CRaceSettings qualifying = everyFieldChanged();
    qualifying.setQualifyingType(1);
    CRaceSettings noQualifying = qualifying;
    noQualifying.setQualifyingType(0);
    QTest::newRow("qualifying kept with a Control Unit")
        << withParticipants(qualifying, {true, false, false})
        << withParticipants(qualifying, {true, false, false});
    // The other two features are on here, which shows that the Control Unit alone decides.
    QTest::newRow("qualifying written as none without a Control Unit")
        << withParticipants(qualifying, {false, true, true})
        << withParticipants(noQualifying, {false, true, true});

    // Covers ids above and below the valid choices. The raceway has every feature, so the
    // qualifying type 3 turns into 0 because it is unknown and not because a Control Unit is
    // absent.
    CRaceSettings unknown;
    unknown.setStartType(7);
    unknown.setEndType(-1);
    unknown.setTrainingType(-1);
    unknown.setQualifyingType(3);
    unknown.setWinningCondition(9);
    CRaceSettings unknownExpected;
    // The winning conditions start at 1, so the first choice of that group is written as 1 instead
    // of 0.
    unknownExpected.setWinningCondition(1);
    QTest::newRow("unknown type ids shown and written as choice 0")
        << withParticipants(unknown, everything) << withParticipants(unknownExpected, everything);

    CRaceSettings noWinner;
    noWinner.setWinningCondition(0);
    CRaceSettings mostLaps;
    mostLaps.setWinningCondition(1);
    QTest::newRow("no winning condition becomes most laps")
        << withParticipants(noWinner, plain) << withParticipants(mostLaps, plain);

    // Each value lies outside its editor's range, some below and some above, and has to come back
    // as the nearest limit: 0 laps become 1, while 5000 ignored laps become 999.
    CRaceSettings outOfRange;
    outOfRange.setStartDelay(QTime(0, 0, 2));
    // Both delays are acceptable by themselves but in the wrong order. The maximum of 3000 wins
    // and the minimum is lowered from 4000 to meet it.
    outOfRange.setStartLightsMinDelay(4000);
    outOfRange.setStartLightsMaxDelay(3000);
    outOfRange.setEndTime(QTime(0, 0, 0));
    outOfRange.setNumberOfLaps(0);
    outOfRange.setNumOfWorstLapsToIgnore(5000);
    // One hour and ten minutes exceeds the editor's 59 minutes and has to end at 0:59:00; it must
    // not wrap round to ten minutes.
    outOfRange.setTrainingTime(QTime(1, 10, 0));
    outOfRange.setTrainingNumberOfLaps(0);
    outOfRange.setQualifyingTime(QTime(0, 0, 0));
    CFuelSettings fuel;
    fuel.setTankSize(0.0);
    fuel.setRefuelInterval(QTime(0, 0, 12));
    fuel.setEmptyFuelStutterFrequency(20);
    fuel.setRefuelAmount(5000.0);
    outOfRange.setFuelSettings(fuel);
    CRaceSettings clamped;
    clamped.setStartDelay(QTime(0, 0, 5));
    clamped.setStartLightsMinDelay(3000);
    clamped.setStartLightsMaxDelay(3000);
    clamped.setEndTime(QTime(0, 0, 1));
    clamped.setNumberOfLaps(1);
    clamped.setNumOfWorstLapsToIgnore(999);
    clamped.setTrainingTime(QTime(0, 59, 0));
    clamped.setTrainingNumberOfLaps(1);
    clamped.setQualifyingTime(QTime(0, 0, 1));
    CFuelSettings clampedFuel;
    // The fuel limits follow the same rule: a tank of 0.0 rises to 0.1, an interval of 12 s drops
    // to 9.999 s, a frequency of 20 to 10 and an amount of 5000 to 999.99.
    clampedFuel.setTankSize(0.1);
    clampedFuel.setRefuelInterval(QTime(0, 0, 9, 999));
    clampedFuel.setEmptyFuelStutterFrequency(10);
    clampedFuel.setRefuelAmount(999.99);
    clamped.setFuelSettings(clampedFuel);
    QTest::newRow("out-of-range values clamped to the editors")
        << withParticipants(outOfRange, everything) << withParticipants(clamped, everything);

    // These choices are disabled on a plain raceway, but being disabled must not erase them: the
    // record may be used on another raceway later.
    CRaceSettings powerReaction;
    CFuelSettings powerFuel;
    powerFuel.setFuelFunction(1);
    powerFuel.setEmptyFuelReaction(1);
    powerFuel.setEmptyFuelStutterFrequency(0);
    powerReaction.setFuelSettings(powerFuel);
    powerReaction.setLeavePowerOnWhenRaceStopped(true);
    powerReaction.setRaceEndSignalAlsoOnChaos(true);
    CRaceSettings powerExpected = powerReaction;
    // The frequency is the one value that changes, because its slider starts at 1 and cannot show
    // 0.
    powerFuel.setEmptyFuelStutterFrequency(1);
    powerExpected.setFuelSettings(powerFuel);
    QTest::newRow("power choices kept on a raceway without power switching")
        << withParticipants(powerReaction, plain) << withParticipants(powerExpected, plain);
}

void TestRaceSettingsDialog::okWritesTheShownRecord()
{
    QFETCH(CRaceSettings, record);
    QFETCH(CRaceSettings, expected);
    // The dialog writes into this copy, leaving the fetched record as the reference for the
    // untouched fields.
    CRaceSettings edited = record;
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    // Has to come before execDialog(), which does not return until something closes the dialog.
    // Button texts include the "&" of their keyboard shortcut.
    onNextModalPress("&Ok");
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogFields(edited), dialogFields(expected));
    QCOMPARE(untouchedFields(edited), untouchedFields(record));

    // Shown again and confirmed unchanged, the written record stays as it is.
    const CRaceSettings once = edited;
    // Corrections have to settle in one pass: a tank size raised from 0.0 to 0.1 must still be 0.1
    // after the second Ok.
    onNextModalPress("&Ok");
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogFields(edited), dialogFields(once));
}

void TestRaceSettingsDialog::cancelAfterImportOrDefaultsLeavesTheRecord_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("import") << "&Importieren";
    QTest::newRow("load defaults") << "&Standard laden";
}

// Loads foreign values into the open dialog, cancels, and then reopens it to make sure that
// neither the record nor the editors kept them.
void TestRaceSettingsDialog::cancelAfterImportOrDefaultsLeavesTheRecord()
{
    QFETCH(QString, button);
    const QString file = m_dir.filePath("other.rsf");
    // File and store get the same record, so both rows can look for the same 77 laps, whichever
    // button they press.
    QVERIFY(everyFieldChanged().saveToFile(file));
    QVERIFY(everyFieldChanged().saveToRegistry());

    CFakeDialogs dialogs;
    dialogs.fileNames << file;
    const CRaceSettings record = withParticipants(CRaceSettings(), {true, true, true});
    CRaceSettings edited = record;
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    // The callback runs inside execDialog(), before the closing press. A failed check in it leaves
    // only the callback, though the failure is still recorded for the test.
    onNextModalPress("&Abbrechen", [button](QWidget* dlg) {
        QVERIFY(clickButton(dlg, button));
        QCOMPARE(child<QSpinBox>(dlg, "numberOfLaps")->value(), 77);
        // The loaded record has no raceway: the edited record's one still decides.
        QVERIFY(child<QWidget>(dlg, "qualifyingGroup")->isEnabled());
        QVERIFY(child<QWidget>(dlg, "trackPowerGroup")->isEnabled());
    });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Rejected));
    QCOMPARE(dialogFields(edited), dialogFields(record));
    QCOMPARE(untouchedFields(edited), untouchedFields(record));

    // The same dialog object is shown again and has to read the record afresh: 25 laps, not the 77
    // left in the editor by the cancelled run.
    onNextModalPress(
        "&Ok", [](QWidget* dlg) { QCOMPARE(child<QSpinBox>(dlg, "numberOfLaps")->value(), 25); });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogFields(edited), dialogFields(record));
}

// Exports unconfirmed edits, checks the file by itself, then imports it into the unchanged record
// and expects the edits there, with the record's own participants.
void TestRaceSettingsDialog::exportThenImportGivesTheSameRecord()
{
    // Typed without an extension: the file gets exactly that name.
    const QString file = m_dir.filePath("rennen");
    CFakeDialogs dialogs;
    // One name is used up per picker, the first by the export and the second by the import.
    dialogs.fileNames << file << file;
    const RacewayFeatures everything{true, true, true};
    const CRaceSettings record = withParticipants(CRaceSettings(), everything);
    CRaceSettings edited = record;
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);

    // Exported before it is confirmed, then abandoned.
    CRaceSettings changed = withParticipants(everyFieldChanged(), everything);
    // Fills the editors directly, so the new values exist only on screen when the export is
    // clicked. The captured reference is valid because the callback runs before execDialog()
    // returns.
    onNextModalPress("&Abbrechen", [this, &changed](QWidget* dlg) {
        m_dialog->copyRaceSettingsToUi(changed);
        QVERIFY(clickButton(dlg, "&Exportiern"));
    });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Rejected));
    QVERIFY(QFile::exists(file));
    QCOMPARE(dialogFields(edited), dialogFields(record));

    // Loading into a fresh record keeps the dialog out of the check, so an error made alike by its
    // export and import cannot cancel itself out.
    CRaceSettings fromFile;
    fromFile.loadFromFile(file);
    QCOMPARE(dialogFields(fromFile), dialogFields(changed));
    // The file carries no participants of this race.
    QCOMPARE(fromFile.driver(0).id(), 0);
    QCOMPARE(fromFile.car(0).id(), 0);
    QVERIFY(!fromFile.cuKeyPressesOnPauseAndResume());

    // The imported values reach the record only through Ok, and they must not take the drivers,
    // cars or raceway with them.
    onNextModalPress("&Ok", [](QWidget* dlg) { QVERIFY(clickButton(dlg, "&Importieren")); });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogFields(edited), dialogFields(changed));
    QCOMPARE(untouchedFields(edited), untouchedFields(record));
    // No picker or message may have appeared beyond those the test provided for.
    QCOMPARE(dialogs.unexpected, 0);
    QCOMPARE(dialogs.count("warning"), 0);
}

// The file also holds a readable lap count of 77. Seeing 25 after the import shows that the file
// is refused as a whole, not merely stripped of the bad entry.
void TestRaceSettingsDialog::importOfAHostileFileChangesNothing()
{
    // A value that would make Qt reserve memory for billions of list elements.
    const QString file = m_dir.filePath("club.rsf");
    QFile hostile(file);
    QVERIFY(hostile.open(QIODevice::WriteOnly));
    hostile.write("[DefaultRaceSettings]\nme=@Variant(\\0\\0\\0\\x92n0\\a)\nnumberOfLaps=77\n");
    hostile.close();

    CFakeDialogs dialogs;
    dialogs.fileNames << file;
    const CRaceSettings record = withParticipants(CRaceSettings(), {true, true, true});
    CRaceSettings edited = record;
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    // Has to be announced before the import. Qt Test then hides the message, and also fails the
    // test if it never arrives, so this checks that the refusal is logged.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("club.rsf refused"));
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QVERIFY(clickButton(dlg, "&Importieren"));
        QCOMPARE(child<QSpinBox>(dlg, "numberOfLaps")->value(), 25);
    });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogs.count("warning"), 1);
    QVERIFY(!dialogs.lastText("warning").isEmpty());
    QCOMPARE(dialogFields(edited), dialogFields(record));
}

// Each value the file holds but cannot be read gives its default, not what was shown before;
// one message names them all.
void TestRaceSettingsDialog::unreadableImportedValuesTakeTheDefaults()
{
    const QString file = m_dir.filePath("broken.rsf");
    QFile broken(file);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Only the lap count is readable. The other entries mix plain words, an impossible clock time,
    // a negative delay that parses as a number but is not accepted, and keys in nested groups.
    broken.write("[DefaultRaceSettings]\nstartDelay=garbage\nendTime=25:99:99\nnumberOfLaps=42\n"
                 "startLightsMaxDelay=-1\nallMaxRounds=vielleicht\n"
                 "DefaultFuelSettings\\refuelAmount=viel\nTraining\\trainingTime=1 Minute\n");
    broken.close();
    const QString readable = m_dir.filePath("readable.rsf");
    QFile onlyLaps(readable);
    QVERIFY(onlyLaps.open(QIODevice::WriteOnly));
    onlyLaps.write("[DefaultRaceSettings]\nnumberOfLaps=42\n");
    onlyLaps.close();
    // The expectation comes from a file with the lap count alone, so a broken entry has to act
    // exactly like an absent one.
    CRaceSettings expected;
    QVERIFY(expected.loadFromFile(readable));
    expected = withParticipants(expected, {true, true, true});

    CFakeDialogs dialogs;
    dialogs.fileNames << file;
    // Starts from a record with everything changed. An entry that was merely skipped would leave,
    // for example, the start delay at 2:30 instead of the default 5 s.
    const CRaceSettings record = withParticipants(everyFieldChanged(), {true, true, true});
    CRaceSettings edited = record;
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QVERIFY(clickButton(dlg, "&Importieren"));
        QCOMPARE(child<QTimeEdit>(dlg, "startDelay")->time(), QTime(0, 0, 5));
        QCOMPARE(child<QTimeEdit>(dlg, "endTime")->time(), QTime(0, 5, 0));
    });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogFields(edited), dialogFields(expected));
    QCOMPARE(untouchedFields(edited), untouchedFields(record));
    QCOMPARE(dialogs.count("warning"), 1);
    // Keys are looked up with their group path, so the single message has to tell nested entries
    // apart as well. The lap count was readable and must not be listed.
    const QString text = dialogs.lastText("warning");
    for (const char* key : {"startDelay", "endTime", "startLightsMaxDelay", "allMaxRounds",
                            "DefaultFuelSettings\\refuelAmount", "Training\\trainingTime"})
        QVERIFY2(text.contains(QLatin1String(key)), qPrintable(text));
    QVERIFY2(!text.contains("numberOfLaps"), qPrintable(text));
}

void TestRaceSettingsDialog::exportCancelledWritesNothing()
{
    const QTemporaryDir dir;
    // Makes an empty folder the working directory, so a file written under an empty or relative
    // name would land there and be noticed.
    QVERIFY(QDir::setCurrent(dir.path()));
    CFakeDialogs dialogs;
    // An empty name is what a file picker returns when it is cancelled: one for the export, one
    // for the import.
    dialogs.fileNames << QString() << QString();
    CRaceSettings edited = withParticipants(everyFieldChanged(), {});
    const CRaceSettings record = edited;
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QVERIFY(clickButton(dlg, "&Exportiern"));
        QVERIFY(clickButton(dlg, "&Importieren"));
    });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogs.count("save"), 1);
    QCOMPARE(dialogs.count("open"), 1);
    QCOMPARE(dialogs.count("warning"), 0);
    QVERIFY(QDir(dir.path()).isEmpty());
    CRaceSettings expected = record;
    // The raceway has no features, so Ok still sets the qualifying type to 0. Nothing else may
    // differ from the record.
    expected.setQualifyingType(0);
    QCOMPARE(dialogFields(edited), dialogFields(expected));
}

void TestRaceSettingsDialog::exportFailureIsReported()
{
    // A regular file where a folder should be: no one, root included, can write below it.
    const QString blocker = m_dir.filePath("blocker");
    QFile file(blocker);
    // Opening for writing creates the file. A path that continues below it can then not be
    // created.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    CFakeDialogs dialogs;
    dialogs.fileNames << blocker + "/settings.rsf";
    CRaceSettings edited;
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    onNextModalPress("&Abbrechen", [](QWidget* dlg) { clickButton(dlg, "&Exportiern"); });
    m_dialog->execDialog();
    // Exactly one warning is expected, and it has to name the target file so that the user knows
    // which export failed.
    QCOMPARE(dialogs.count("warning"), 1);
    QVERIFY(dialogs.lastText("warning").contains("settings.rsf"));
}

void TestRaceSettingsDialog::storeAsDefaults_data()
{
    QTest::addColumn<bool>("tick");
    QTest::newRow("ticked stores the record") << true;
    QTest::newRow("unticked leaves the defaults") << false;
}

// Checks both directions of the tick box: ticked, Ok writes the record to the store as well;
// unticked, the store stays as it was.
void TestRaceSettingsDialog::storeAsDefaults()
{
    QFETCH(bool, tick);
    // Taken from the emptied store, this is what loading the defaults gives when nothing has been
    // saved.
    CRaceSettings untouched;
    untouched.loadFromRegistry();
    CRaceSettings edited = withParticipants(everyFieldChanged(), {true, true, true});
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    onNextModalPress("&Ok", [tick](QWidget* dlg) {
        child<QAbstractButton>(dlg, "storeAsDefaults")->setChecked(tick);
    });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));

    CRaceSettings stored;
    stored.loadFromRegistry();
    QCOMPARE(dialogFields(stored), dialogFields(tick ? edited : untouched));
    // Stored defaults include the participants, unlike an exported file: the driver in slot 3 has
    // id 13.
    QCOMPARE(stored.driver(3).id(), tick ? 13 : untouched.driver(3).id());

    // A new opening starts unticked; loading the defaults there shows what was stored.
    CRaceSettings other = withParticipants(CRaceSettings(), {true, true, true});
    // Points the existing dialog at a second record, so a tick left over from the first run would
    // be visible. This raceway has every feature too, otherwise the loaded qualifying type would
    // be written as 0.
    m_dialog->setRaceSettings(&other);
    onNextModalPress("&Ok", [](QWidget* dlg) {
        QVERIFY(!child<QAbstractButton>(dlg, "storeAsDefaults")->isChecked());
        QVERIFY(clickButton(dlg, "&Standard laden"));
    });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogFields(other), dialogFields(stored));
}

void TestRaceSettingsDialog::storingDefaultsFailureIsReported()
{
    // A folder where the store's file should be makes every write of the store fail.
    std::unique_ptr<QSettings> store(SettingsStore::create());
    const QString storeFile = store->fileName();
    store.reset();
    // The result is ignored because the file need not exist yet. The folder can only be created
    // once nothing else occupies the path.
    QFile::remove(storeFile);
    QVERIFY(QDir().mkpath(storeFile));

    CFakeDialogs dialogs;
    CRaceSettings edited = everyFieldChanged();
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    onNextModalPress("&Ok", [](QWidget* dlg) {
        child<QAbstractButton>(dlg, "storeAsDefaults")->setChecked(true);
    });
    QCOMPARE(m_dialog->execDialog(), int(QDialog::Accepted));
    QCOMPARE(dialogs.count("warning"), 1);
    // Failing to store the defaults must not cost the user the edits: the record is still written
    // and the dialog still accepted.
    QCOMPARE(edited.numberOfLaps(), 77);
    // Frees the path for the tests that follow. It succeeds only on an empty folder, so it also
    // shows that nothing was written inside.
    QVERIFY(QDir().rmdir(storeFile));
}

// Each row gives a record, buttons to click in order, the widgets to watch and those expected to
// be enabled. The expected names keep the order of the watched list, because the two lists are
// compared as they stand.
void TestRaceSettingsDialog::enableRules_data()
{
    QTest::addColumn<CRaceSettings>("record");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("watched");
    QTest::addColumn<QStringList>("enabled");

    // One representative per dependent row is enough here; the lists group widgets that react to
    // the same choices.
    const QStringList startEnd{"startDelay",    "startLightsMinDelay", "endTime",
                               "numberOfLaps",  "allMaxRounds",        "numOfWorstLapsToIgnore",
                               "useTargetTime", "winningTargetTime"};
    const QStringList phases{"trainingTime", "trainingNumberOfLaps", "qualifyingGroup",
                             "qualifyingTime", "qualifyingNumberOfLaps"};
    const QStringList fuel{"refuelInterval",       "refuelAmount",
                           "minFuelUsageTime",     "tankSize",
                           "emptyFuelReaction0",   "emptyFuelReaction1",
                           "emptyFuelReaction2",   "emptyFuelReaction3",
                           "emptyFuelPenaltyTime", "emptyFuelStutterFrequency"};
    const QStringList signalBoxes{"redLightsOnRaceStopped", "raceEndSignalAlsoOnChaos",
                                  "trackPowerGroup", "leavePowerOnWhenRaceStopped"};
    const RacewayFeatures plain;
    const RacewayFeatures everything{true, true, true};

    // Changed step by step between rows. Each row receives its own copy through
    // withParticipants(), so later changes do not reach back.
    CRaceSettings s;
    QTest::newRow("defaults: every dependent row off")
        << withParticipants(s, plain) << QStringList() << startEnd << QStringList();
    s.setStartType(1);
    s.setEndType(2);
    QTest::newRow("start timer and lap limit")
        << withParticipants(s, plain) << QStringList() << startEnd
        << QStringList{"startDelay", "startLightsMinDelay", "numberOfLaps", "allMaxRounds"};
    // With condition 4 the target time is available at once, without the separate tick that
    // condition 6 asks for.
    s.setEndType(1);
    s.setWinningCondition(4);
    QTest::newRow("time limit, lap closest to target")
        << withParticipants(s, plain) << QStringList() << startEnd
        << QStringList{"startDelay", "startLightsMinDelay", "endTime", "winningTargetTime"};
    // Starts again from the defaults so that the start and end choices above do not enable rows
    // here.
    s = CRaceSettings();
    s.setWinningCondition(6);
    QTest::newRow("consistent times without target")
        << withParticipants(s, plain) << QStringList() << startEnd
        << QStringList{"numOfWorstLapsToIgnore", "useTargetTime"};
    // Same record as before, but ticked by hand, which checks that the rule follows clicks as well
    // as loading.
    QTest::newRow("consistent times, target ticked")
        << withParticipants(s, plain) << QStringList{"useTargetTime"} << startEnd
        << QStringList{"numOfWorstLapsToIgnore", "useTargetTime", "winningTargetTime"};
    // The tick alone is not enough: under condition 1 both the box and the target time stay
    // disabled although the record has it set.
    s.setUseTargetTime(true);
    s.setWinningCondition(1);
    QTest::newRow("target ticked but most laps")
        << withParticipants(s, plain) << QStringList() << startEnd << QStringList();
    // Goes the opposite way, from everything enabled to nothing, to catch a rule that only ever
    // switches rows on.
    QTest::newRow("switching start and end off by hand")
        << withParticipants(everyFieldChanged(), plain)
        << QStringList{"startType0", "endType0", "winningChoice1"} << startEnd << QStringList();

    s = CRaceSettings();
    s.setTrainingType(1);
    s.setQualifyingType(2);
    QTest::newRow("training time, qualifying laps, Control Unit")
        << withParticipants(s, {true, false, false}) << QStringList() << phases
        << QStringList{"trainingTime", "qualifyingGroup", "qualifyingNumberOfLaps"};
    // Training does not depend on the Control Unit. The qualifying lap count is off because its
    // group is, even though type 2 would otherwise enable it.
    QTest::newRow("qualifying group off without Control Unit")
        << withParticipants(s, {false, true, true}) << QStringList() << phases
        << QStringList{"trainingTime"};
    QTest::newRow("training laps chosen by hand")
        << withParticipants(s, plain) << QStringList{"trainingType2"} << phases
        << QStringList{"trainingNumberOfLaps"};

    CFuelSettings f;
    // Penalty is already chosen, yet without a fuel function neither the reactions nor the penalty
    // time may be usable.
    f.setFuelFunction(0);
    f.setEmptyFuelReaction(2);
    s = CRaceSettings();
    s.setFuelSettings(f);
    QTest::newRow("no fuel function")
        << withParticipants(s, everything) << QStringList() << fuel << QStringList();
    // The usage times and the tank size stay off, as they belong to the common function 2;
    // refuelling and the reactions are shared by both.
    f.setFuelFunction(1);
    s.setFuelSettings(f);
    QTest::newRow("car-specific: refuelling and reactions only")
        << withParticipants(s, everything) << QStringList() << fuel
        << QStringList{"refuelInterval",      "refuelAmount",       "emptyFuelReaction0",
                       "emptyFuelReaction1",  "emptyFuelReaction2", "emptyFuelReaction3",
                       "emptyFuelPenaltyTime"};
    // Reaction 3 swaps the dependent editor: the stutter frequency is enabled and the penalty time
    // is not.
    f.setFuelFunction(2);
    f.setEmptyFuelReaction(3);
    s.setFuelSettings(f);
    QTest::newRow("common with stutter")
        << withParticipants(s, everything) << QStringList() << fuel
        << QStringList{"refuelInterval",     "refuelAmount",       "minFuelUsageTime",
                       "tankSize",           "emptyFuelReaction0", "emptyFuelReaction1",
                       "emptyFuelReaction2", "emptyFuelReaction3", "emptyFuelStutterFrequency"};
    // Reaction 3 is still selected, but as it is disabled on this raceway, its frequency is
    // disabled with it.
    QTest::newRow("common with stutter, no power switching")
        << withParticipants(s, plain) << QStringList() << fuel
        << QStringList{"refuelInterval", "refuelAmount",       "minFuelUsageTime",
                       "tankSize",       "emptyFuelReaction0", "emptyFuelReaction2"};
    QTest::newRow("common switched to car-specific by hand")
        << withParticipants(s, everything) << QStringList{"fuelFunction1"} << fuel
        << QStringList{"refuelInterval",           "refuelAmount",       "emptyFuelReaction0",
                       "emptyFuelReaction1",       "emptyFuelReaction2", "emptyFuelReaction3",
                       "emptyFuelStutterFrequency"};
    QTest::newRow("common switched off by hand")
        << withParticipants(s, everything) << QStringList{"fuelFunction0"} << fuel << QStringList();
    // Choosing reaction 2 has to enable the penalty time and disable the frequency in the same
    // step.
    QTest::newRow("penalty chosen by hand")
        << withParticipants(s, everything) << QStringList{"emptyFuelReaction2"} << fuel
        << QStringList{"refuelInterval",     "refuelAmount",       "minFuelUsageTime",
                       "tankSize",           "emptyFuelReaction0", "emptyFuelReaction1",
                       "emptyFuelReaction2", "emptyFuelReaction3", "emptyFuelPenaltyTime"};

    // Red lights depend on no feature. The next two rows add one feature each to show that
    // race-end output and power switching work independently.
    QTest::newRow("signals on a plain raceway")
        << withParticipants(CRaceSettings(), plain) << QStringList() << signalBoxes
        << QStringList{"redLightsOnRaceStopped"};
    QTest::newRow("signals with race-end output only")
        << withParticipants(CRaceSettings(), {false, false, true}) << QStringList() << signalBoxes
        << QStringList{"redLightsOnRaceStopped", "raceEndSignalAlsoOnChaos"};
    QTest::newRow("signals with power switching only")
        << withParticipants(CRaceSettings(), {false, true, false}) << QStringList() << signalBoxes
        << QStringList{"redLightsOnRaceStopped", "trackPowerGroup", "leavePowerOnWhenRaceStopped"};
}

void TestRaceSettingsDialog::enableRules()
{
    QFETCH(CRaceSettings, record);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, watched);
    QFETCH(QStringList, enabled);
    m_dialog = std::make_unique<CKovexRaceSettings>(&record);
    // The dialog is never shown in this test, so the editors are filled explicitly before anything
    // is clicked.
    m_dialog->copyRaceSettingsToUi(record);
    for (const QString& name : clicks) {
        auto* button = child<QAbstractButton>(m_dialog.get(), name);
        QVERIFY(button);
        // A click on a disabled button does nothing, so a row with clicks also relies on its
        // buttons being usable at that point.
        button->click();
    }
    QCOMPARE(enabledOf(m_dialog.get(), watched), enabled);
}

// Each box limits the other: the one being changed stops at its partner's value and the partner
// does not move.
void TestRaceSettingsDialog::startLightDelaysStayOrdered()
{
    CRaceSettings edited;
    edited.setStartType(1);
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    auto* minBox = child<QSpinBox>(m_dialog.get(), "startLightsMinDelay");
    auto* maxBox = child<QSpinBox>(m_dialog.get(), "startLightsMaxDelay");
    QCOMPARE(minBox->value(), 500);
    QCOMPARE(maxBox->value(), 2500);
    // 3000 is above the maximum of 2500, so the minimum stops at 2500.
    minBox->setValue(3000);
    QCOMPARE(minBox->value(), 2500);
    minBox->setValue(1000);
    // The opposite direction: with the minimum at 1000, a maximum of 800 is held at 1000.
    maxBox->setValue(800);
    QCOMPARE(maxBox->value(), 1000);

    // A record's delays are shown as recorded, whatever the boxes showed.
    CRaceSettings later;
    // Both boxes stand at 1000 now. Setting the minimum to 3000 against that old maximum would cut
    // it to 1000, so loading a record must not be held back by the previous limits.
    later.setStartLightsMinDelay(3000);
    later.setStartLightsMaxDelay(4000);
    m_dialog->copyRaceSettingsToUi(later);
    QCOMPARE(minBox->value(), 3000);
    QCOMPARE(maxBox->value(), 4000);
}

// Checks the label twice: after construction, when it has to match the record, and after the
// slider moves. 9 lies within the slider's range of 1 to 10, so it is not clamped.
void TestRaceSettingsDialog::frequencyLabelFollowsTheSlider()
{
    CRaceSettings edited;
    CFuelSettings fuel;
    fuel.setEmptyFuelStutterFrequency(5);
    edited.setFuelSettings(fuel);
    m_dialog = std::make_unique<CKovexRaceSettings>(&edited);
    auto* label = child<QLabel>(m_dialog.get(), "frequencyLabel");
    QCOMPARE(label->text(), QString("5Hz"));
    child<QAbstractSlider>(m_dialog.get(), "emptyFuelStutterFrequency")->setValue(9);
    QCOMPARE(label->text(), QString("9Hz"));
}

// Supplies main() with the application object that widgets require. The moc output is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestRaceSettingsDialog)
#include "tst_racesettingsdialog.moc"
