// The lane displays: value texts, visibility per settings, sizes, the driver and car choice and
// the QR buttons.

#include "RecordingVoice.h"
#include "app/CRichComboBox.h"
#include "app/CRichLabel.h"
#include "app/CRichProgressBar.h"
#include "app/CTrackDisplayClassic.h"
#include "app/CTrackDisplayTableRow.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "model/CCar.h"
#include "model/CDriver.h"
#include "model/CSettingsData.h"
#include "qr/CQrReaderButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <QAbstractItemView>

#include <memory>

// Lets the pointer travel in a QVariant, which the signal spy on triggerQrReader needs to hand the
// argument back.
Q_DECLARE_METATYPE(CTrackDisplay*)

namespace {

enum Layout
{
    Classic,
    TableRow
};

// The display has no parent, so the returned pointer is its only owner. It is given the settings
// by pointer, so the caller declares them before the display. The lane number matters only for a
// table row in lane mode; a header gets 0 and the classic layout ignores it.
std::unique_ptr<CTrackDisplay> makeDisplay(Layout layout, int mode, CSettingsData* settings,
                                           int sectors = 3, int lane = 1)
{
    if (layout == Classic)
        return std::make_unique<CTrackDisplayClassic>(mode, settings, nullptr, 1, sectors);
    return std::make_unique<CTrackDisplayTableRow>(mode, settings, nullptr, 1, sectors,
                                                   mode == CTrackDisplay::LaneMode ? lane : 0);
}

// Settings with exactly the named display options on (DisplayType follows the layout).
CSettingsData settingsWith(const QString& options, Layout layout)
{
    // Options are compared as whole words. An empty string gives an empty list and so switches off
    // everything named here; since each setter is called either way, the defaults of CSettingsData
    // play no part.
    const QStringList on = options.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    CSettingsData s;
    s.setDisplayType(layout == TableRow ? 1 : 0);
    s.setDisplayShowPosition(on.contains(QLatin1String("pos")));
    s.setDisplayShowLaps(on.contains(QLatin1String("laps")));
    s.setDisplayShowLapTime(on.contains(QLatin1String("last")));
    s.setDisplayShowBestLapTime(on.contains(QLatin1String("best")));
    s.setDisplayShowStatus(on.contains(QLatin1String("status")));
    s.setDisplayShowAverageLapTime(on.contains(QLatin1String("avg")));
    s.setDisplayShowSectorTimes(on.contains(QLatin1String("sectors")));
    s.setDisplayShowIntermediateTimes(on.contains(QLatin1String("int")));
    s.setDisplaySpeed(on.contains(QLatin1String("speed")));
    s.setDisplayFuel(on.contains(QLatin1String("fuel")));
    s.setQrCodeHandlingEnabled(on.contains(QLatin1String("qr")));
    return s;
}

// The display's widgets that are not hidden, by short name in a fixed order.
QString shownWidgets(const CTrackDisplay& d)
{
    // The order of this table is the order of the result, so the expected strings in the data rows
    // have to follow it, not the order of the options.
    const std::pair<const char*, QWidget*> widgets[] = {
        {"number", d.numberLabel()},      {"pos", d.positionLabel()},
        {"laps", d.lapsLabel()},          {"last", d.lastLapLabel()},
        {"best", d.bestLapLabel()},       {"status", d.statusLabel()},
        {"avg", d.averageLabel()},        {"s1", d.sectorLabel(1)},
        {"s2", d.sectorLabel(2)},         {"s3", d.sectorLabel(3)},
        {"speed", d.speedLabel()},        {"fuelBar", d.fuelBar()},
        {"fuelCaption", d.fuelCaption()}, {"driverCaption", d.driverCaption()},
        {"carCaption", d.carCaption()},   {"driverCombo", d.driverCombo()},
        {"driverQr", d.driverQrButton()}, {"carCombo", d.carCombo()},
        {"carQr", d.carQrButton()}};
    QStringList shown;
    // Asks isHidden(), not isVisible(): the displays are mostly never shown on screen, and a child
    // of an unshown window counts as not visible even when nobody has hidden it.
    for (const auto& widget : widgets)
        if (!widget.second->isHidden())
            shown << QLatin1String(widget.first);
    return shown.join(QLatin1Char(' '));
}

// Takes the ids from the caller, so a test can use equal names with different ids or ids out of
// order. The parent owns the model.
QStandardItemModel* nameIdModel(const QList<QPair<QString, int>>& rows, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (const auto& row : rows) {
        auto* item = new QStandardItem(row.first);
        item->setData(row.second, Qt::UserRole);
        model->appendRow(item);
    }
    return model;
}

} // namespace

// Each test function, and each of its data rows, gets a new lane display from init(), while the
// settings object stays the same for the whole run. Tests that need another layout, mode or sector
// count build their own display with makeDisplay().
class TestTrackDisplay : public QObject
{
    Q_OBJECT

    QStringList m_voiceLog;
    // Shared by all tests, and init() sets back only the display size. A speed unit, colour or QR
    // option set by one test is still there in the next, so a test that depends on one has to set
    // it itself. Declared before m_lane and therefore destroyed after it.
    CSettingsData m_settings = settingsWith(QStringLiteral("laps last best status speed"), Classic);
    std::unique_ptr<CTrackDisplay> m_lane;

private slots:
    void initTestCase()
    {
        // The log is a member because the recording voice stays installed until cleanupTestCase().
        RecordingVoice::install(m_voiceLog);
        qRegisterMetaType<CTrackDisplay*>();
    }
    void cleanupTestCase() { RecordingVoice::uninstall(); }
    void init()
    {
        m_settings.setDisplaySize(2);
        m_lane = makeDisplay(Classic, CTrackDisplay::LaneMode, &m_settings);
        m_lane->setSettings(&m_settings);
    }
    void cleanup()
    {
        // A display without a parent is itself a top-level widget, so it has to go before the
        // check. What the check then finds was left behind by the test.
        m_lane.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Up to three characters keep the normal size. Each further digit takes a fifth off: four
    // digits give 80 * 0.8 = 64 points, five give 64 * 0.8 = 51.2, cut to 51.
    void lapsShowEveryDigit_data()
    {
        QTest::addColumn<int>("laps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points"); // of the laps font, normal size 80
        QTest::newRow("zero") << 0 << "000" << 80;
        QTest::newRow("one digit") << 7 << "007" << 80;
        QTest::newRow("two digits") << 42 << "042" << 80;
        // Negative laps are filled up to three characters with a blank, not with zeros.
        QTest::newRow("minus five") << -5 << " -5" << 80;
        QTest::newRow("minus fifty") << -50 << "-50" << 80;
        QTest::newRow("three digits") << 999 << "999" << 80;
        QTest::newRow("four digits, smaller") << 1000 << "1000" << 64;
        QTest::newRow("24-hour race, smaller still") << 12345 << "12345" << 51;
    }
    void lapsShowEveryDigit()
    {
        QFETCH(int, laps);
        QFETCH(QString, text);
        QFETCH(int, points);
        m_lane->setLaps(laps);
        QCOMPARE(m_lane->lapsLabel()->text(), text);
        QCOMPARE(m_lane->lapsLabel()->font().pointSize(), points);
    }

    // A reset writes the text 000 without choosing the font again. The 64 points of the four-digit
    // 1234 therefore stay until setLaps() runs with a shorter number.
    void resetKeepsTheSmallerLapsFontUntilTheNextLaps()
    {
        m_lane->setLaps(1234);
        m_lane->resetDisplay();
        QCOMPARE(m_lane->lapsLabel()->text(), QStringLiteral("000"));
        QCOMPARE(m_lane->lapsLabel()->font().pointSize(), 64);
        m_lane->setLaps(3);
        QCOMPARE(m_lane->lapsLabel()->font().pointSize(), 80);
    }

    // Minutes and seconds have two digits and milliseconds three. The hour appears only from
    // 1:00:00 on and has no leading zero, so 59:59:999 is followed by 1:00:00:000.
    void timesShowMinutesSecondsAndMilliseconds_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("sample") << QTime(0, 0, 5, 734) << "00:05:734";
        QTest::newRow("just under an hour") << QTime(0, 59, 59, 999) << "59:59:999";
        QTest::newRow("exactly an hour") << QTime(1, 0) << "1:00:00:000";
        QTest::newRow("over an hour shows the hours") << QTime(1, 2, 3, 4) << "1:02:03:004";
        QTest::newRow("many hours") << QTime(23, 59, 59, 999) << "23:59:59:999";
        QTest::newRow("zero") << QTime(0, 0) << "00:00:000";
    }
    // One time goes through all six setters, as the last, best, average and sector times must
    // share one format.
    void timesShowMinutesSecondsAndMilliseconds()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        m_lane->setLapTime(time);
        m_lane->setBestLapTime(time);
        m_lane->setAverageLapTime(time);
        m_lane->setSector1Time(time);
        m_lane->setSector2Time(time);
        m_lane->setSector3Time(time);
        for (CRichLabel* label :
             {m_lane->lastLapLabel(), m_lane->bestLapLabel(), m_lane->averageLabel(),
              m_lane->sectorLabel(1), m_lane->sectorLabel(2), m_lane->sectorLabel(3)})
            QCOMPARE(label->text(), text);
    }

    // One value feeds both setters. Only the states 2 to 8 have a word, and anything else shows
    // three dashes; the position shows each number from 1 on and a single dash below that. The
    // words are the German source texts, as no translator is installed here.
    void statusAndPositionTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("position");
        QTest::newRow("negative") << -1 << "---"
                                  << "-";
        QTest::newRow("zero") << 0 << "---"
                              << "-";
        QTest::newRow("not in a race") << 1 << "---"
                                       << "1";
        QTest::newRow("waiting") << 2 << "warten"
                                 << "2";
        QTest::newRow("start given") << 3 << "starten"
                                     << "3";
        QTest::newRow("running") << 4 << "läuft"
                                 << "4";
        QTest::newRow("false start") << 5 << "frühstart"
                                     << "5";
        QTest::newRow("finished") << 6 << "beendet"
                                  << "6";
        QTest::newRow("winner") << 7 << "sieger"
                                << "7";
        QTest::newRow("paused") << 8 << "pause"
                                << "8";
        QTest::newRow("above") << 9 << "---"
                               << "9";
    }
    void statusAndPositionTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, status);
        QFETCH(QString, position);
        m_lane->setStatus(value);
        m_lane->setPosition(value);
        QCOMPARE(m_lane->statusLabel()->text(), status);
        QCOMPARE(m_lane->positionLabel()->text(), position);
    }

    // The values come from 2.5 m/s. In km/h that is 2.5 * 3.6 * 24 = 216.0, and divided by 1.609
    // it is 134.2 mph. The m/s value is not scaled and has two decimals. Without a scale the two
    // scaled units show zero, and an unknown unit prints the plain number with km/h.
    void speedInEachUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("km/h at 1:24") << 0 << 24 << "216.0 km/h";
        QTest::newRow("m/s at 1:24") << 1 << 24 << "2.50 m/s";
        QTest::newRow("mph at 1:24") << 2 << 24 << "134.2 mph";
        QTest::newRow("km/h before a scale") << 0 << 0 << "0.0 km/h";
        QTest::newRow("m/s before a scale") << 1 << 0 << "2.50 m/s";
        QTest::newRow("mph before a scale") << 2 << 0 << "0.0 mph";
        QTest::newRow("unknown unit") << 7 << 24 << "2.5 km/h";
    }
    void speedInEachUnit()
    {
        QFETCH(int, unit);
        QFETCH(int, scale);
        QFETCH(QString, text);
        // Nothing is applied between this and setSpeed(), so the display has to read the unit from
        // the settings object at the time of the call.
        m_settings.setSpeedDisplayType(unit);
        // A scale of 0 in the table means that setScale() is not called at all, which is the state
        // before a race has set one.
        if (scale)
            m_lane->setScale(scale);
        m_lane->setSpeed(2.5);
        QCOMPARE(m_lane->speedLabel()->text(), text);
        m_lane->applySettings(); // back to zero until the next event
        // Only the start is compared, which fits both "0.0 km/h" and "0.00 m/s".
        QVERIFY(m_lane->speedLabel()->text().startsWith(QLatin1String("0.0")));
    }

    // The driver and car widgets are there with any options: boxes in a lane, captions in a
    // caption display. The number belongs to the table layout alone. In caption mode the fuel
    // option shows a caption in place of the bar, and the QR option shows nothing.
    void visibilityFollowsTheSettings_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("sectors");
        QTest::addColumn<QString>("shown");
        const int lane = CTrackDisplay::LaneMode, caption = CTrackDisplay::CaptionMode;
        // The option "int" is left out; captionsNameSectorOrIntermediateTimes() deals with it.
        const QString all = QStringLiteral("pos laps last best status avg sectors speed fuel qr");
        QTest::newRow("classic lane, nothing on")
            << int(Classic) << lane << "" << 3 << "driverCombo carCombo";
        QTest::newRow("classic caption, nothing on")
            << int(Classic) << caption << "" << 3 << "driverCaption carCaption";
        QTest::newRow("classic lane, everything on")
            << int(Classic) << lane << all << 3
            << "pos laps last best status avg s1 s2 s3 speed fuelBar driverCombo driverQr carCombo "
               "carQr";
        QTest::newRow("classic caption, everything on: no choice, no bar")
            << int(Classic) << caption << all << 3
            << "pos laps last best status avg s1 s2 s3 speed fuelCaption driverCaption carCaption";
        // The raceway's sector count limits the option: with one sector only s1 appears, although
        // all three labels exist.
        QTest::newRow("classic lane, one sector")
            << int(Classic) << lane << "sectors" << 1 << "s1 driverCombo carCombo";
        QTest::newRow("classic caption, two sectors")
            << int(Classic) << caption << "sectors" << 2 << "s1 s2 driverCaption carCaption";
        QTest::newRow("classic lane, fuel bar")
            << int(Classic) << lane << "fuel" << 3 << "fuelBar driverCombo carCombo";
        QTest::newRow("classic lane, QR buttons")
            << int(Classic) << lane << "qr" << 3 << "driverCombo driverQr carCombo carQr";
        QTest::newRow("table lane, nothing on")
            << int(TableRow) << lane << "" << 3 << "number driverCombo carCombo";
        QTest::newRow("table header, nothing on")
            << int(TableRow) << caption << "" << 3 << "number driverCaption carCaption";
        QTest::newRow("table lane, everything on")
            << int(TableRow) << lane << all << 3
            << "number pos laps last best status avg s1 s2 s3 speed fuelBar driverCombo driverQr "
               "carCombo carQr";
        QTest::newRow("table header, everything on")
            << int(TableRow) << caption << all << 3
            << "number pos laps last best status avg s1 s2 s3 speed fuelCaption driverCaption "
               "carCaption";
        QTest::newRow("table lane, three sectors of one")
            << int(TableRow) << lane << "sectors" << 1 << "number s1 driverCombo carCombo";
        QTest::newRow("table header, fuel") << int(TableRow) << caption << "fuel" << 3
                                            << "number fuelCaption driverCaption carCaption";
    }
    // Goes through three states of one display: built but without applied settings, with the
    // settings of the row, and with everything off. The settings are passed to the constructor
    // too, but setSettings() is what makes the values appear.
    void visibilityFollowsTheSettings()
    {
        QFETCH(int, layout);
        QFETCH(int, mode);
        QFETCH(QString, options);
        QFETCH(int, sectors);
        QFETCH(QString, shown);
        CSettingsData settings = settingsWith(options, Layout(layout));
        auto display = makeDisplay(Layout(layout), mode, &settings, sectors);
        // Construction alone shows no value.
        const QStringList before = shownWidgets(*display).split(QLatin1Char(' '));
        // Boxes, QR buttons, the fuel bar and the driver and car captions are not in this list, so
        // the test says nothing about their state before setSettings().
        for (const char* value : {"number", "pos", "laps", "last", "best", "status", "avg", "s1",
                                  "s2", "s3", "speed", "fuelCaption"})
            QVERIFY2(!before.contains(QLatin1String(value)), value);
        display->setSettings(&settings);
        QCOMPARE(shownWidgets(*display), shown);
        // Switching everything off again hides what was shown.
        CSettingsData none = settingsWith(QString(), Layout(layout));
        display->setSettings(&none);
        // Searches the joined text for the laps label alone; no other short name contains that
        // word.
        QVERIFY(!shownWidgets(*display).contains(QLatin1String("laps")));
    }

    // The settings only reach labels up to the raceway's sector count. With two sectors, the third
    // label is not switched at all and stays hidden as it was built.
    void sectorLabelsBeyondTheRacewaysSectorsKeepTheirVisibility()
    {
        CSettingsData settings = settingsWith(QStringLiteral("sectors"), Classic);
        auto display = makeDisplay(Classic, CTrackDisplay::LaneMode, &settings, 2);
        display->setSettings(&settings);
        QVERIFY(!display->sectorLabel(2)->isHidden());
        QVERIFY(display->sectorLabel(3)->isHidden());
    }

    void captionsNameSectorOrIntermediateTimes()
    {
        CSettingsData settings = settingsWith(QStringLiteral("sectors"), Classic);
        auto caption = makeDisplay(Classic, CTrackDisplay::CaptionMode, &settings);
        caption->setSettings(&settings);
        QCOMPARE(caption->sectorLabel(1)->text(), QStringLiteral("<SEC1>"));
        // Both options are on now, and the intermediate names win over the sector names. The
        // captions change only with applySettings().
        settings.setDisplayShowIntermediateTimes(true);
        caption->applySettings();
        QCOMPARE(caption->sectorLabel(3)->text(), QStringLiteral("<INT3>"));
    }

    // Sizes outside 1 to 4, such as 0, 5 and -1, fall back to size 2. Sizes 3 and 4 are three
    // quarters and half of size 2, with fractions cut off.
    void sizesFollowTheDisplaySize_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("displaySize");
        QTest::addColumn<QSize>("laps");
        QTest::addColumn<int>("lapsPoints");
        QTest::addColumn<QSize>("status");
        const int lane = CTrackDisplay::LaneMode, caption = CTrackDisplay::CaptionMode;
        QTest::newRow("classic lane size 1")
            << int(Classic) << lane << 1 << QSize(320, 180) << 140 << QSize(320, 150);
        QTest::newRow("classic lane size 0 is 2")
            << int(Classic) << lane << 0 << QSize(182, 85) << 80 << QSize(182, 55);
        QTest::newRow("classic lane size 5 is 2")
            << int(Classic) << lane << 5 << QSize(182, 85) << 80 << QSize(182, 55);
        QTest::newRow("classic caption size -1 is 2")
            << int(Classic) << caption << -1 << QSize(180, 85) << 75 << QSize(180, 55);
        // Half of the size 2 caption: 85 becomes 42.5 and is cut to 42, 75 points become 37, and
        // 55 becomes 27.
        QTest::newRow("classic caption size 4")
            << int(Classic) << caption << 4 << QSize(90, 42) << 37 << QSize(90, 27);
        QTest::newRow("table lane size 1")
            << int(TableRow) << lane << 1 << QSize(320, 180) << 150 << QSize(320, 150);
        QTest::newRow("table lane size 5 is 2")
            << int(TableRow) << lane << 5 << QSize(182, 85) << 80 << QSize(182, 55);
        QTest::newRow("table header size 0 is 2")
            << int(TableRow) << caption << 0 << QSize(180, 85) << 25 << QSize(180, 55);
        // Three quarters of the size 2 header: 180 gives 135, 85 gives 63.75 and so 63, 25 points
        // give 18, and 55 gives 41.
        QTest::newRow("table header size 3")
            << int(TableRow) << caption << 3 << QSize(135, 63) << 18 << QSize(135, 41);
    }
    void sizesFollowTheDisplaySize()
    {
        QFETCH(int, layout);
        QFETCH(int, mode);
        QFETCH(int, displaySize);
        QFETCH(QSize, laps);
        QFETCH(int, lapsPoints);
        QFETCH(QSize, status);
        CSettingsData settings = settingsWith(QStringLiteral("laps status"), Layout(layout));
        settings.setDisplaySize(displaySize);
        auto display = makeDisplay(Layout(layout), mode, &settings);
        display->setSettings(&settings);
        // Size hints are compared because the display is never shown, so its layout has not given
        // the labels their real sizes.
        QCOMPARE(display->lapsLabel()->sizeHint(), laps);
        QCOMPARE(display->lapsLabel()->font().pointSize(), lapsPoints);
        QCOMPARE(display->statusLabel()->sizeHint(), status);
        QVERIFY(display->sizeHint().width() >= laps.width());
        // The labels may stand one above the other or side by side, so only the larger of the two
        // heights is a sure lower bound for the whole display.
        QVERIFY(display->sizeHint().height() >= qMax(laps.height(), status.height()));
    }

    // The settings' colour is applied first and the lane colour second, so the test fails if
    // setTrackColor() paints over the best lap or the status.
    void laneColourReachesValuesButNotBestLapAndStatus()
    {
        m_settings.setColorBestLapAndStatus(QStringLiteral("#FF3214"));
        m_lane->applySettings();
        m_lane->setTrackColor(QStringLiteral("#00FF00"));
        QCOMPARE(m_lane->lapsLabel()->color(), QColor(0, 255, 0));
        QCOMPARE(m_lane->sectorLabel(3)->color(), QColor(0, 255, 0));
        QCOMPARE(m_lane->bestLapLabel()->color(), QColor(0xFF, 0x32, 0x14));
        QCOMPARE(m_lane->statusLabel()->color(), QColor(0xFF, 0x32, 0x14));
        QCOMPARE(m_lane->driverCombo()->color(), QColor(0, 255, 0));
        QVERIFY(m_lane->carQrButton()->styleSheet().contains(QLatin1String("#00FF00")));
        // A low level borrows the colour of best lap and status, and a higher one returns to the
        // lane colour. The test fixes only 10 % and 50 %, not the level where the colour changes.
        m_lane->setFuelLevelPercent(10);
        QVERIFY(m_lane->fuelBar()->styleSheet().contains(QLatin1String("#FF3214")));
        m_lane->setFuelLevelPercent(50);
        QVERIFY(m_lane->fuelBar()->styleSheet().contains(QLatin1String("#00FF00")));
    }

    // The lane number is no race value and survives the reset. The fuel goes to a full 100, not to
    // zero, and laps, position and status return to their placeholders.
    void resetShowsTheValuesBeforeARace()
    {
        auto row = makeDisplay(TableRow, CTrackDisplay::LaneMode, &m_settings, 3, 4);
        row->setLaps(17);
        row->setStatus(4);
        row->setPosition(2);
        row->setFuelLevelPercent(30);
        row->resetDisplay();
        QCOMPARE(row->numberLabel()->text(), QStringLiteral("4"));
        QCOMPARE(row->positionLabel()->text(), QStringLiteral("-"));
        QCOMPARE(row->lapsLabel()->text(), QStringLiteral("000"));
        QCOMPARE(row->bestLapLabel()->text(), QStringLiteral("00:00:000"));
        QCOMPARE(row->statusLabel()->text(), QStringLiteral("---"));
        QCOMPARE(row->fuelBar()->value(), 100);
    }

    void longNamesAreCutAtTheirEnd_data()
    {
        QTest::addColumn<bool>("client");
        QTest::newRow("server") << false;
        QTest::newRow("display client") << true;
    }

    // A name wider than its box is cut at its end, the whole name as tooltip; the display
    // client's boxes showed a name's end instead.
    void longNamesAreCutAtTheirEnd()
    {
        QFETCH(bool, client);
        // Makes 120 characters, 5 for "Anna " and 115 times the wide W, so the name cannot fit
        // into the box.
        const QString name = QStringLiteral("Anna ") + QString(115, QLatin1Char('W'));
        QObject owner;
        m_lane->fillDriverComboBox(nameIdModel({{name, 5}}, &owner));
        // A display client gets the name as plain text, while the server chooses the record by its
        // id. Both ways have to end in the same cut text and tooltip.
        if (client) {
            m_lane->setClientMode(true);
            m_lane->setDriverText(name);
        } else {
            m_lane->setDriverId(5);
        }
        // Really shown, unlike in most tests, because the box gets its final width only from the
        // layout of an exposed window.
        m_lane->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_lane.get()));
        CRichComboBox* box = m_lane->driverCombo();
        QVERIFY(box->width() < box->fontMetrics().horizontalAdvance(name));
        // Forces the box to paint before the tooltip is read.
        box->grab();
        QCOMPARE(box->toolTip(), name);
        QCOMPARE(m_lane->driverText(), name);
        // In client mode the box is editable, and a visible line edit would draw the name over the
        // box's own cut text.
        if (client)
            QVERIFY(box->lineEdit()->isHidden());
        m_lane->hide();
    }

    // Rows can move whenever a name is added, so the display has to find the chosen driver again
    // by id. Equal names make sure that the text alone is not enough.
    void choiceIsKeptByIdWhenRowsMove()
    {
        QObject owner;
        auto* drivers = nameIdModel({{"Anna", 5}, {"Anna", 9}, {"Ben", 3}}, &owner);
        m_lane->fillDriverComboBox(drivers);
        m_lane->fillDriverComboBox(drivers); // twice: default entry and names once each
        // Three names plus the default entry, which has row 0 and id 0. Appending on the second
        // fill would give more.
        QCOMPARE(m_lane->driverCombo()->count(), 4);
        QCOMPARE(m_lane->driverCombo()->itemText(0), QStringLiteral("Unbekannt"));
        QCOMPARE(m_lane->driverId(), 0);

        m_lane->setDriverId(9); // the second of two equal names
        // Row 0 is the default entry, so the drivers 5 and 9 stand in rows 1 and 2.
        QCOMPARE(m_lane->driverIndex(), 2);
        QCOMPARE(m_lane->driverText(), QStringLiteral("Anna"));

        // A new name sorts in before: the same driver stays chosen.
        m_lane->fillDriverComboBox(
            nameIdModel({{"Aaron", 11}, {"Anna", 5}, {"Anna", 9}, {"Ben", 3}}, &owner));
        QCOMPARE(m_lane->driverId(), 9);
        // Aaron has taken row 1, which moves driver 9 from row 2 to row 3.
        QCOMPARE(m_lane->driverIndex(), 3);

        // An id that is not in the list falls back to the default entry.
        m_lane->setDriverId(404);
        QCOMPARE(m_lane->driverIndex(), 0);
        m_lane->setDriverIndex(-1);
        QCOMPARE(m_lane->driverIndex(), 0);
        // setDriverIndex() counts the model's rows without the default entry, while driverIndex()
        // counts the rows of the box. So -1 led to row 0 of the box, and 0 now chooses Aaron with
        // id 11.
        m_lane->setDriverIndex(0);
        QCOMPARE(m_lane->driverId(), 11);
    }

    // Without the guest car in the middle, Porsche moves up by one row. The id 3 keeps it chosen,
    // where a stored row would point past the end of the list.
    void carChoiceSurvivesHidingGuestCars()
    {
        QObject owner;
        m_lane->fillCarComboBox(nameIdModel({{"Audi", 1}, {"Gast", 2}, {"Porsche", 3}}, &owner));
        m_lane->setCarId(3);
        m_lane->fillCarComboBox(nameIdModel({{"Audi", 1}, {"Porsche", 3}}, &owner));
        QCOMPARE(m_lane->carId(), 3);
        QCOMPARE(m_lane->carText(), QStringLiteral("Porsche"));
        m_lane->fillCarComboBox(nameIdModel({{"Audi", 1}}, &owner));
        QCOMPARE(m_lane->carId(), 0); // gone: the default entry
        QCOMPARE(m_lane->carIndex(), 0);
    }

    // Repeats the two cases above with models from the driver and car lists, to show that these
    // carry the ids the display looks for.
    void choiceFromTheStoredLists()
    {
        CDriverList drivers;
        CCarList cars;
        CDriver driver;
        driver.setName(QStringLiteral("Anna"));
        const int firstAnna = drivers.addDriver(driver);
        // The same name is added a second time, so the two records can be told apart only by the
        // id returned here.
        const int secondAnna = drivers.addDriver(driver);
        CCar guest;
        guest.setName(QStringLiteral("Audi"));
        guest.setGuest(true);
        QVERIFY(cars.addCar(guest) > 0);
        CCar porsche;
        porsche.setName(QStringLiteral("Porsche"));
        const int porscheId = cars.addCar(porsche);
        // Without three valid ids the comparisons below would say nothing, because 0 is also the
        // id of the default entry.
        QVERIFY(firstAnna > 0 && secondAnna > 0 && porscheId > 0);

        QObject owner;
        m_lane->fillDriverComboBox(drivers.driverNameIdModel(&owner));
        m_lane->setDriverId(secondAnna);
        QCOMPARE(m_lane->driverId(), secondAnna);
        QCOMPARE(m_lane->driverText(), QStringLiteral("Anna"));

        m_lane->fillCarComboBox(cars.carNameIdModel(true, &owner));
        m_lane->setCarId(porscheId);
        m_lane->fillCarComboBox(cars.carNameIdModel(false, &owner)); // guest cars hidden
        QCOMPARE(m_lane->carId(), porscheId);
        QCOMPARE(m_lane->carText(), QStringLiteral("Porsche"));
    }

    // The prefix decides between driver and car, and the rest has to be the name of a record. A
    // code that fits nothing returns false and leaves both choices at id 0.
    void qrCodeSelectsTheNamedRecord_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("driverId");
        QTest::addColumn<int>("carId");
        QTest::newRow("driver") << "<drv>Ben" << true << 3 << 0;
        QTest::newRow("car") << "<car>Porsche" << true << 0 << 7;
        QTest::newRow("unknown name") << "<drv>Zoe" << false << 0 << 0;
        QTest::newRow("prefix is case-sensitive") << "<DRV>Ben" << false << 0 << 0;
        // The name does stand in the box, as its default entry, so a plain search of the box's
        // texts would wrongly find it.
        QTest::newRow("the default entry is no record") << "<drv>Unbekannt" << false << 0 << 0;
    }
    void qrCodeSelectsTheNamedRecord()
    {
        QFETCH(QString, code);
        QFETCH(bool, selected);
        QFETCH(int, driverId);
        QFETCH(int, carId);
        QObject owner;
        m_lane->fillDriverComboBox(nameIdModel({{"Anna", 5}, {"Ben", 3}}, &owner));
        m_lane->fillCarComboBox(nameIdModel({{"Porsche", 7}}, &owner));
        QCOMPARE(m_lane->selectFromQrCode(code), selected);
        QCOMPARE(m_lane->driverId(), driverId);
        QCOMPARE(m_lane->carId(), carId);
    }

    // The choice is open only when the display is no client and no race is running; one of the two
    // is enough to lock it.
    void raceLocksTheChoiceAndTheQrButtons_data()
    {
        QTest::addColumn<bool>("clientMode");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("before a race") << false << false << true;
        QTest::newRow("during a race") << false << true << false;
        QTest::newRow("client, no race") << true << false << false;
        QTest::newRow("client, race") << true << true << false;
    }
    void raceLocksTheChoiceAndTheQrButtons()
    {
        QFETCH(bool, clientMode);
        QFETCH(bool, active);
        QFETCH(bool, enabled);
        m_lane->setClientMode(clientMode);
        // Locks first in each row, so that a row without a race also checks that ending a race
        // opens the choice again.
        m_lane->setRaceActive(true);
        m_lane->setRaceActive(active);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{m_lane->driverCombo(), m_lane->carCombo(),
                                             m_lane->driverQrButton(), m_lane->carQrButton()})
            QCOMPARE(widget->isEnabled(), enabled);
        // Editable follows the client mode alone. A client's box takes free text from the program
        // although the user cannot operate it.
        QCOMPARE(m_lane->driverCombo()->isEditable(), clientMode);
    }

    void bothQrButtonsAskForTheReaderOfTheirLane()
    {
        // The settings in use may have the option off, and then the buttons to be clicked would be
        // hidden.
        m_settings.setQrCodeHandlingEnabled(true);
        m_lane->applySettings();
        QSignalSpy trigger(m_lane.get(), &CTrackDisplay::triggerQrReader);
        QVERIFY(trigger.isValid());
        QTest::mouseClick(m_lane->driverQrButton(), Qt::LeftButton);
        QTest::mouseClick(m_lane->carQrButton(), Qt::LeftButton);
        QCOMPARE(trigger.count(), 2);
        // Looks at the second signal, the one from the car button. The argument names the display,
        // so that a receiver serving several lanes knows which one asked.
        QCOMPARE(trigger.at(1).at(0).value<CTrackDisplay*>(), m_lane.get());
    }

    // The open list may be wider than the box itself. It has to leave at least 25 pixels beyond
    // the text of the longest name, measured in the box's own font.
    void popupIsAsWideAsTheLongestName()
    {
        QObject owner;
        const QString longName = QStringLiteral("Bartholomäus von Hinterstoisser-Ochsenknecht");
        m_lane->fillDriverComboBox(nameIdModel({{longName, 1}}, &owner));
        const QFontMetrics metrics(m_lane->driverCombo()->font());
        QVERIFY(m_lane->driverCombo()->view()->minimumWidth() >=
                metrics.horizontalAdvance(longName) + 25);
    }
};

QTEST_MAIN(TestTrackDisplay)
#include "tst_trackdisplay.moc"
