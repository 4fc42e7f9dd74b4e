// The settings dialog frame and its display, sound, storage, network and QR code tabs.

#include "DialogHelpers.h"
#include "common/CFakeDialogs.h"

#include "model/CSettingsData.h"
#include "model/SettingsStore.h"
#include "settings/CKovexSettings.h"
#include "settings/CRacewayTab.h"
#include "settings/CSettingsDisplayTab.h"
#include "settings/CSettingsNetworkTab.h"
#include "settings/CSettingsQrCodeTab.h"
#include "settings/CSettingsSoundTab.h"
#include "settings/CSettingsStorageTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// A record in which every field differs from its default and each value is one its widget
// can show; the voice options are off while their boxes are on, so disabled boxes are stored.
CSettingsData unusualSettings()
{
    CSettingsData s;
    s.setGuestCarsVisible(true);
    s.setNewBestLapSound("a.wav");
    s.setDriveThroughSound("b.wav");
    s.setFuelReserveSound("c.wav");
    s.setFuelEmptySound("d.wav");
    s.setRedLightSound("e.wav");
    s.setGreenLightSound("f.wav");
    s.setRaceEndSound("g.wav");
    s.setDisplayShowPosition(true);
    s.setDisplayShowLaps(false);
    s.setDisplayShowLapTime(false);
    s.setDisplayShowBestLapTime(false);
    s.setDisplayShowStatus(false);
    s.setDisplayShowAverageLapTime(true);
    s.setDisplayShowSectorTimes(false);
    // On while sector times are off, so the box is disabled but checked; the same goes for the
    // speed unit below, whose radio buttons are disabled while speed is off. Both values must
    // survive a store.
    s.setDisplayShowIntermediateTimes(true);
    s.setDisplaySpeed(false);
    s.setSpeedDisplayType(2);
    s.setDisplayFuel(true);
    s.setDisplaySize(4);
    s.setDisplayType(1);
    s.setSoundEnhanced(false);
    s.setSoundVoiceOutputLaps(true);
    s.setSoundVoiceOutputLapTime(true);
    s.setSoundVoiceOutputBestLapTime(true);
    s.setSoundVoiceOutputSectorTimes(true);
    // The number is written in decimal: lane 0 gives #000010, lane 1 gives #000011. Starting at 10
    // keeps it at two digits, so the colour has its six digits and no two lanes share one.
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane)
        s.setColorTrack(lane, QStringLiteral("#0000%1").arg(lane + 10));
    s.setColorBestLapAndStatus("#123456");
    s.setStorageApproach(1);
    // Approach 1 needs a folder, otherwise Ok would be refused as in emptyFolderRefusesOk.
    s.setStorageDefaultPath("/tmp/rennen");
    s.setStorageCsvTimeFormat(1);
    s.setPort(5000);
    s.setClientsMuted(false);
    s.setSendShutdownToClients(true);
    // Within the 5 to 600 seconds that the time field can show; a value outside would come back
    // changed.
    s.setShutdownWaitTime(150);
    s.setQrCodeHandlingEnabled(true);
    return s;
}

// Loads a new record from the store, so a comparison with it proves what was saved and not just
// what is in memory.
CSettingsData stored()
{
    CSettingsData s;
    s.load();
    return s;
}

} // namespace

// Tests either run the whole dialog through execDialog, with a handler queued beforehand that
// works the open dialog, or build a single tab and call its fill and store directly. In the first
// kind the record passed in and the store are checked separately, since they can differ after a
// cancel or a failed save.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabsInOrder();
    void okWritesEveryKeyBack();
    void okStoresChangedWidgets();
    void cancelLeavesStoreAndRecord_data();
    void cancelLeavesStoreAndRecord();
    void openingReloadsTheStore();
    void emptyFolderRefusesOk();
    void unwritableStoreIsReported();
    void reopeningAfterAFailedSaveKeepsTheRecord();
    void racewayTabReportsChangedRaceway();

    void displayNormalises_data();
    void displayNormalises();
    void displayEnableRules();
    void storageAndNetworkNormalise_data();
    void storageAndNetworkNormalise();
    void shutdownWaitTime_data();
    void shutdownWaitTime();
    void voiceEnableRules();
    void soundChooser();
    void longPathsStayWhole();
    void cameraChoice_data();
    void cameraChoice();
};

void TestSettingsDialog::init()
{
    // Each test starts from a store holding the defaults, whatever the previous one saved. The
    // save must succeed, so a test that blocks the store has to clear the way again before it
    // ends.
    CSettingsData().save();
}

void TestSettingsDialog::cleanup()
{
    // Runs after the test function has returned and its local dialogs are destroyed, so anything
    // still here was left open or leaked.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSettingsDialog::tabsInOrder()
{
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Einstellungen"));
    QStringList titles;
    for (int i = 0; i < dialog.tabs()->count(); ++i)
        titles << dialog.tabs()->tabText(i);
    QCOMPARE(titles, (QStringList{"Rennstrecken", "Fahrzeuge", "Fahrer", "Anzeige", "Töne",
                                  "Speichern", "Netzwerk", "QR Code"}));
}

// A round trip without touching a widget. Because every expected value differs from its default, a
// field that a tab forgets to fill or to store shows up as a difference.
void TestSettingsDialog::okWritesEveryKeyBack()
{
    const CSettingsData expected = unusualSettings();
    expected.save();
    // Starts with the defaults and not with the expected values, so these can only arrive by way
    // of the store.
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    onNextModalPress("&Ok");
    // execDialog returns 1 when Ok closed the dialog and 0 when it was cancelled.
    QCOMPARE(dialog.execDialog(), 1);
    QCOMPARE(settings, expected);
    QCOMPARE(stored(), expected);
}

void TestSettingsDialog::okStoresChangedWidgets()
{
    CFakeDialogs dialogs;
    // Handed out in the order of the clicks below: red for the lane, green for the best lap.
    dialogs.colors = {QColor(Qt::red), QColor(Qt::green)};
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    // The handler makes its changes first; the Ok button is pressed after it.
    onNextModalPress("&Ok", [&dialog](QWidget*) {
        dialog.displayTab()->laneColorButton(2)->click();
        dialog.displayTab()->bestLapColorButton()->click();
        dialog.findChild<QCheckBox*>("showGuestCars")->click();
        dialog.networkTab()->findChild<QLineEdit*>()->setText("4711");
    });
    QCOMPARE(dialog.execDialog(), 1);
    const CSettingsData after = stored();
    QCOMPARE(after.colorTrack(2), QStringLiteral("#ff0000"));
    // The neighbouring lane keeps its default, so the colour went to the clicked lane alone.
    QCOMPARE(after.colorTrack(1), CSettingsData().colorTrack(1));
    QCOMPARE(after.colorBestLapAndStatus(), QStringLiteral("#00ff00"));
    QVERIFY(after.guestCarsVisible());
    QCOMPARE(after.port(), quint16(4711));
    // After Ok the record in memory and the store must agree in every field.
    QCOMPARE(settings, after);
    // The widgets outlive execDialog, so the button can still be asked for the colour it shows.
    QVERIFY(dialog.displayTab()->laneColorButton(2)->styleSheet().contains("#ff0000"));
}

void TestSettingsDialog::cancelLeavesStoreAndRecord_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Abbrechen") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("closed window") << "close";
}

void TestSettingsDialog::cancelLeavesStoreAndRecord()
{
    QFETCH(QString, how);
    CFakeDialogs dialogs;
    dialogs.colors = {QColor(Qt::red)};
    // The store gets unusual values so that a cancel which fell back to the defaults would be
    // caught as well.
    const CSettingsData before = unusualSettings();
    before.save();
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    // All three ways first make real changes; only the manner of closing differs.
    onNextModal([&dialog, how](QWidget* modal) {
        dialog.displayTab()->laneColorButton(2)->click();
        dialog.findChild<QCheckBox*>("showGuestCars")->click();
        if (how == "cancel")
            QVERIFY(clickButton(modal, "&Abbrechen"));
        else if (how == "escape")
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->close();
    });
    QCOMPARE(dialog.execDialog(), 0);
    // Shows that the colour was really chosen, so the unchanged record below means the change was
    // discarded and not that it never took place.
    QCOMPARE(dialogs.count("color"), 1);
    QCOMPARE(settings, before);
    QCOMPARE(stored(), before);
}

void TestSettingsDialog::openingReloadsTheStore()
{
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    // Changed in memory only; the store still holds the defaults from init. Opening the dialog
    // must drop these two values, so the port field shows 47624 and not 1234.
    settings.setPort(1234);
    settings.setDisplayShowPosition(true);
    onNextModalPress("&Ok", [&dialog](QWidget*) {
        QCOMPARE(dialog.networkTab()->findChild<QLineEdit*>()->text(), QStringLiteral("47624"));
    });
    QCOMPARE(dialog.execDialog(), 1);
    // Ok then writes back what was reloaded, which leaves the record equal to the defaults.
    QCOMPARE(settings, CSettingsData());
}

void TestSettingsDialog::emptyFolderRefusesOk()
{
    CFakeDialogs dialogs;
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    // Everything is checked inside the handler because the dialog has to stay open after the
    // refused Ok. The final press of Abbrechen is what lets execDialog return.
    onNextModal([&dialog, &dialogs](QWidget* modal) {
        dialog.storageTab()->findChildren<QRadioButton*>().at(1)->click(); // always this folder
        QVERIFY(clickButton(modal, "&Ok"));
        QCOMPARE(dialogs.count("warning"), 1);
        QVERIFY(modal->isVisible());
        // Ok also brings the storage tab to the front, where the folder is missing; the dialog
        // opens on another tab.
        QCOMPARE(dialog.tabs()->currentWidget(), dialog.storageTab());
        QVERIFY(clickButton(modal, "&Abbrechen"));
    });
    QCOMPARE(dialog.execDialog(), 0);
    // The radio button had already been switched, but the refused Ok stored nothing.
    QCOMPARE(stored().storageApproach(), 0);
}

void TestSettingsDialog::unwritableStoreIsReported()
{
    QString file;
    {
        // Needed only for the file name. The inner block ends the settings object before its file
        // is removed, since QSettings may still write when it is destroyed.
        const std::unique_ptr<QSettings> store(SettingsStore::create());
        file = store->fileName();
    }
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file)); // a folder where the file belongs
    CFakeDialogs dialogs;
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    onNextModalPress("&Ok");
    // The dialog closes as accepted even though the save failed; the warning alone tells of the
    // failure.
    QCOMPARE(dialog.execDialog(), 1);
    QCOMPARE(dialogs.count("warning"), 1);
    QCOMPARE(dialogs.calls.last().title, QStringLiteral("Einstellungen nicht gespeichert"));
    // Clears the way again, otherwise the save in the next init would fail too.
    QVERIFY(QDir(file).removeRecursively());
}

// The message says the settings hold until the program ends: until a save succeeds, opening
// the dialog again shows the record in memory, and Abbrechen keeps it.
void TestSettingsDialog::reopeningAfterAFailedSaveKeepsTheRecord()
{
    // A file where the store's folder belongs: no one, root included, can write the store, and
    // there is no file to read either.
    const QString folder = QFileInfo(SettingsStore::userFiles().first()).absolutePath();
    // The folder has to go completely before a file can take its name.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CFakeDialogs dialogs;
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    // Looks the field up on each call, so the later handlers share one way to reach it.
    auto portEdit = [&dialog]() { return dialog.networkTab()->findChild<QLineEdit*>(); };
    onNextModalPress("&Ok", [&portEdit](QWidget*) { portEdit()->setText("4711"); });
    QCOMPARE(dialog.execDialog(), 1);
    QCOMPARE(dialogs.count("warning"), 1);
    // The save failed, but the new port stays in the record in memory.
    QCOMPARE(settings.port(), quint16(4711));

    // The second opening must not reload: the store has nothing to read, and falling back to the
    // default would show 47624 and lose the 4711.
    onNextModalPress("&Abbrechen", [&portEdit](QWidget*) {
        QCOMPARE(portEdit()->text(), QStringLiteral("4711"));
    });
    QCOMPARE(dialog.execDialog(), 0);
    QCOMPARE(settings.port(), quint16(4711));

    // Once the store can be written again, Ok saves the record, and the store counts again.
    QVERIFY(QFile::remove(folder));
    // Nothing is typed this time. The 4711 comes from memory and reaches the store for the first
    // time.
    onNextModalPress(
        "&Ok", [&portEdit](QWidget*) { QCOMPARE(portEdit()->text(), QStringLiteral("4711")); });
    QCOMPARE(dialog.execDialog(), 1);
    // Still the single warning from the first attempt, so this save went through quietly.
    QCOMPARE(dialogs.count("warning"), 1);
    QCOMPARE(stored().port(), quint16(4711));
    // Changes the store behind the dialog's back. After a successful save the next opening has to
    // reload, so 5000 replaces the 4711 in memory.
    CSettingsData other = stored();
    other.setPort(5000);
    QVERIFY(other.save());
    onNextModalPress("&Abbrechen", [&portEdit](QWidget*) {
        QCOMPARE(portEdit()->text(), QStringLiteral("5000"));
    });
    QCOMPARE(dialog.execDialog(), 0);
    // Abbrechen discards edits but not the reload, so the record keeps the value read at opening.
    QCOMPARE(settings.port(), quint16(5000));
}

void TestSettingsDialog::racewayTabReportsChangedRaceway()
{
    CFakeDialogs dialogs;
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    QCOMPARE(dialog.tabs()->widget(0), dialog.racewayTab());
    // Listens to the dialog and not to the tab, which proves that the dialog passes the tab's
    // signal on.
    QSignalSpy changed(&dialog, &CKovexSettings::raceTrackChanged);
    QVERIFY(changed.isValid());
    // A row has to be current first, because the tab does nothing without one.
    dialog.racewayTab()->racewayView()->setCurrentIndex(
        dialog.racewayTab()->racewayView()->model()->index(0, 0));
    // Called directly, without running the dialog; the signal does not depend on Ok.
    dialog.racewayTab()->vSetCurrent();
    QCOMPARE(changed.count(), 1);
}

void TestSettingsDialog::displayNormalises_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("shownSize");
    QTest::addColumn<int>("shownType");
    QTest::addColumn<int>("storedUnit");
    // Sizes 0 and 5 lie outside 1 to 4 and both become 1. A type other than 0 or 1 becomes 0, and
    // unit 3 becomes 0 while unit 2 is kept.
    QTest::newRow("size 0 as very big") << 0 << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("size 5 as very big") << 5 << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("type 2 as side by side") << 3 << 2 << 2 << 3 << 0 << 2;
    QTest::newRow("unit 3 as km/h") << 4 << 1 << 3 << 4 << 1 << 0;
}

void TestSettingsDialog::displayNormalises()
{
    QFETCH(int, size);
    QFETCH(int, type);
    QFETCH(int, unit);
    QFETCH(int, shownSize);
    QFETCH(int, shownType);
    QFETCH(int, storedUnit);
    CSettingsData settings;
    settings.setDisplaySize(size);
    settings.setDisplayType(type);
    settings.setSpeedDisplayType(unit);
    CSettingsDisplayTab tab;
    tab.fill(settings);
    // Corrected in the record at once, as the dialog opens.
    QCOMPARE(settings.displaySize(), shownSize);
    QCOMPARE(settings.displayType(), shownType);
    // Unlike size and type, the unit is not corrected by fill: a 3 is still 3 here and turns into
    // 0 only in store.
    QCOMPARE(settings.speedDisplayType(), unit);
    tab.store(settings);
    QCOMPARE(settings.displaySize(), shownSize);
    QCOMPARE(settings.displayType(), shownType);
    QCOMPARE(settings.speedDisplayType(), storedUnit);
}

void TestSettingsDialog::displayEnableRules()
{
    CSettingsData settings;
    settings.setDisplayShowSectorTimes(false);
    settings.setDisplayShowIntermediateTimes(true);
    settings.setDisplaySpeed(false);
    settings.setSpeedDisplayType(1);
    CSettingsDisplayTab tab;
    tab.fill(settings);
    // The boxes are picked by position, so the text is compared next to make sure it is the
    // intended one. Adding a box to the tab can shift the indexes used here.
    auto* intermediate = tab.findChildren<QCheckBox*>().at(7);
    QCOMPARE(intermediate->text(),
             QStringLiteral("Zwischenzeiten anstelle von Sektorenzeiten anzeigen"));
    QVERIFY(!intermediate->isEnabled());
    // Disabling must not clear the tick, otherwise switching sector times off would lose the
    // operator's choice.
    QVERIFY(intermediate->isChecked());
    const QList<QRadioButton*> units = tab.findChildren<QRadioButton*>();
    for (QRadioButton* unit : units)
        QVERIFY(!unit->isEnabled());
    tab.findChildren<QCheckBox*>().at(6)->click(); // sector times on
    QVERIFY(intermediate->isEnabled());
    tab.findChildren<QCheckBox*>().at(8)->click(); // speed on
    // Unit 1 from the record was selected all along; switching speed on only makes it available.
    QVERIFY(units.at(1)->isEnabled() && units.at(1)->isChecked());
    // Lanes count from 0 in the code and from 1 on the buttons, so lane 0 reads "Farbe Slot 1".
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane)
        QCOMPARE(tab.laneColorButton(lane)->text(), QStringLiteral("Farbe Slot %1").arg(lane + 1));
}

void TestSettingsDialog::storageAndNetworkNormalise_data()
{
    QTest::addColumn<int>("approach");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("portText");
    QTest::addColumn<int>("storedApproach");
    QTest::addColumn<int>("storedFormat");
    QTest::addColumn<int>("storedPort");
    QTest::newRow("format 7 as mm:ss,zzz") << 0 << 7 << "47624" << 0 << 2 << 47624;
    QTest::newRow("approach 5 as ask") << 5 << 1 << "47624" << 0 << 1 << 47624;
    // The record starts with port 3000. Text that gives no usable port, empty or 0, leaves that
    // value as it was.
    QTest::newRow("empty port keeps the port") << 1 << 0 << "" << 1 << 0 << 3000;
    QTest::newRow("port 0 keeps the port") << 0 << 0 << "0" << 0 << 0 << 3000;
    // The largest value a 16-bit port can hold must pass unchanged.
    QTest::newRow("highest port") << 0 << 0 << "65535" << 0 << 0 << 65535;
}

void TestSettingsDialog::storageAndNetworkNormalise()
{
    QFETCH(int, approach);
    QFETCH(int, format);
    QFETCH(QString, portText);
    QFETCH(int, storedApproach);
    QFETCH(int, storedFormat);
    QFETCH(int, storedPort);
    CSettingsData settings;
    settings.setStorageApproach(approach);
    settings.setStorageDefaultPath("/tmp");
    settings.setStorageCsvTimeFormat(format);
    settings.setPort(3000);
    CSettingsStorageTab storage;
    CSettingsNetworkTab network;
    storage.fill(settings);
    network.fill(settings);
    // setText does not consult a validator, so the tab's store has to cope with text that could
    // not be typed.
    network.findChild<QLineEdit*>()->setText(portText);
    storage.store(settings);
    network.store(settings);
    QCOMPARE(settings.storageApproach(), storedApproach);
    QCOMPARE(settings.storageCsvTimeFormat(), storedFormat);
    QCOMPARE(int(settings.port()), storedPort);
}

void TestSettingsDialog::shutdownWaitTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedSeconds");
    QTest::newRow("15 s") << 15 << "00:15" << 15;
    QTest::newRow("0 s raised to 5") << 0 << "00:05" << 5;
    // 900 seconds would be 15:00; the field stops at 10:00, so 600 is stored.
    QTest::newRow("above 10 min kept to 10 min") << 900 << "10:00" << 600;
}

void TestSettingsDialog::shutdownWaitTime()
{
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    QFETCH(int, storedSeconds);
    CSettingsData settings;
    settings.setShutdownWaitTime(seconds);
    // Switches the time field off. Its value is shown, limited and stored all the same.
    settings.setSendShutdownToClients(false);
    CSettingsNetworkTab tab;
    tab.fill(settings);
    auto* edit = tab.findChild<QTimeEdit*>();
    QCOMPARE(edit->text(), shown);
    QVERIFY(!edit->isEnabled());
    tab.store(settings);
    QCOMPARE(settings.shutdownWaitTime(), storedSeconds);
    // 2 minutes 30 seconds are stored as 2 * 60 + 30 = 150. Setting the time from code works
    // although the field is disabled.
    edit->setTime(QTime(0, 2, 30));
    tab.store(settings);
    QCOMPARE(settings.shutdownWaitTime(), 150);
}

void TestSettingsDialog::voiceEnableRules()
{
    CSettingsData settings;
    // Voice output as a whole is off, so boxes 1 to 4 are disabled whatever their own values say.
    // Box 3, the best lap, is ticked while box 2, the lap time, is not.
    settings.setSoundEnhanced(false);
    settings.setSoundVoiceOutputLapTime(false);
    settings.setSoundVoiceOutputBestLapTime(true);
    CSettingsSoundTab tab;
    tab.fill(settings);
    const QList<QCheckBox*> boxes = tab.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 5);
    for (int i = 1; i < 5; ++i)
        QVERIFY(!boxes.at(i)->isEnabled());
    QVERIFY(boxes.at(3)->isChecked());
    boxes.at(0)->click(); // voice output on: all four, the best-lap box too
    for (int i = 1; i < 5; ++i)
        QVERIFY(boxes.at(i)->isEnabled());

    // With voice output already on when the tab is filled, box 3 depends on box 2. The record
    // still has lap time off because nothing was stored after the click above.
    settings.setSoundEnhanced(true);
    tab.fill(settings);
    QVERIFY(!boxes.at(3)->isEnabled()); // lap time off
    boxes.at(2)->click();
    QVERIFY(boxes.at(3)->isEnabled());
}

void TestSettingsDialog::soundChooser()
{
    CFakeDialogs dialogs;
    // One answer per chooser call, in order: the empty name stands for a cancelled chooser, the
    // path for a chosen file.
    dialogs.fileNames = QStringList{QString(), QStringLiteral("/sounds/neu.wav")};
    CSettingsData settings;
    CSettingsSoundTab tab;
    tab.fill(settings);
    tab.vSelectNewBestLapSound(); // cancelled
    tab.store(settings);
    // Cancelling keeps the default path and does not replace it with the empty answer.
    QCOMPARE(settings.newBestLapSound(), QStringLiteral("./Sounds/newBestLap.wav"));
    tab.vSelectRaceEndSound();
    tab.store(settings);
    QCOMPARE(settings.raceEndSound(), QStringLiteral("/sounds/neu.wav"));
    // Index 1 is the second call, as the cancelled chooser was recorded too.
    QCOMPARE(dialogs.calls.at(1).title, QStringLiteral("Sound für Rennende wählen"));
}

void TestSettingsDialog::longPathsStayWhole()
{
    // Longer than the fields let the operator type: OK must not shorten what nobody touched,
    // nor what a file chooser returned.
    const QString folder = QStringLiteral("/tmp/") + QString(300, QLatin1Char('r'));
    // The folder has 5 + 300 = 305 characters and this path 9 more, so both are far longer than
    // usual entries.
    const QString sound = folder + QStringLiteral("/ende.wav");
    CSettingsData before;
    // The fixed folder is in use, so Ok has to accept the long path and not merely pass over it.
    before.setStorageApproach(1);
    before.setStorageDefaultPath(folder);
    before.setNewBestLapSound(sound);
    before.save();
    CFakeDialogs dialogs;
    dialogs.fileNames = QStringList{sound + QStringLiteral(".neu")};
    CSettingsData settings;
    CKovexSettings dialog(&settings);
    // The race end sound is chosen while the dialog is open, after the tabs are filled, so the
    // test covers both untouched and newly chosen paths.
    onNextModalPress("&Ok", [&dialog](QWidget*) { dialog.soundTab()->vSelectRaceEndSound(); });
    QCOMPARE(dialog.execDialog(), 1);
    QCOMPARE(stored().storageDefaultPath(), folder);
    QCOMPARE(stored().newBestLapSound(), sound);
    QCOMPARE(stored().raceEndSound(), sound + QStringLiteral(".neu"));
}

void TestSettingsDialog::cameraChoice_data()
{
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<QString>("storedCamera");
    QTest::addColumn<int>("pick"); // -1: the operator leaves the choice
    QTest::addColumn<QString>("result");
    const QStringList two{"Webcam A", "Webcam B"};
    QTest::newRow("listed camera kept") << two << "Webcam B" << -1 << "Webcam B";
    // A stored camera that is not connected stays selected, so opening the dialog and pressing Ok
    // does not lose it. It gives way only when another one is picked, as in the next row.
    QTest::newRow("unplugged camera kept") << two << "Webcam C" << -1 << "Webcam C";
    QTest::newRow("unplugged camera replaced by choice") << two << "Webcam C" << 0 << "Webcam A";
    QTest::newRow("none stored: the first shown") << two << "" << -1 << "Webcam A";
    // With nothing to choose from, the stored name is kept, even if that name is empty.
    QTest::newRow("no camera: stored kept") << QStringList() << "Webcam C" << -1 << "Webcam C";
    QTest::newRow("no camera, none stored") << QStringList() << "" << -1 << "";
}

void TestSettingsDialog::cameraChoice()
{
    QFETCH(QStringList, cameras);
    QFETCH(QString, storedCamera);
    QFETCH(int, pick);
    QFETCH(QString, result);
    CSettingsData settings;
    settings.setQrCodeHandlingCamera(storedCamera);
    // The camera names are passed in, so the outcome does not depend on the devices of the
    // machine.
    CSettingsQrCodeTab tab(cameras);
    // Twice, as at two openings: the unplugged camera is offered once.
    tab.fill(settings);
    tab.fill(settings);
    auto* box = tab.findChild<QComboBox*>();
    // With two cameras and Webcam C stored, at most three entries may appear; adding it on each
    // fill would make four.
    QVERIFY(box->count() <= cameras.size() + 1);
    // QR code handling is off in a default record, which disables the box, yet its choice is still
    // stored below.
    QVERIFY(!box->isEnabled());
    if (pick >= 0)
        box->setCurrentIndex(pick);
    tab.store(settings);
    QCOMPARE(settings.qrCodeHandlingCamera(), result);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
