// Renders the race display's widgets to PNG files in German and English for a look by eye:
// KURVOMAT_RENDER_DIR=<folder> tst_renderdisplay. Without the variable the test is skipped.

#include "KurvomatTranslations.h"
#include "RecordingVoice.h"
#include "app/CInfoFrame.h"
#include "app/CLights.h"
#include "app/CTrackDisplayClassic.h"
#include "app/CTrackDisplayTableRow.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace {

// Ids count up from 1 in list order and sit under Qt::UserRole, so the first name gets 1 and the
// second 2. The parent owns the model and the model owns its items; the caller deletes nothing.
QStandardItemModel* names(const QStringList& list, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    int id = 1;
    for (const QString& name : list) {
        auto* item = new QStandardItem(name);
        item->setData(id++, Qt::UserRole);
        model->appendRow(item);
    }
    return model;
}

void fillLane(CTrackDisplay& lane, int laps, int lap, QObject* owner)
{
    lane.fillDriverComboBox(names({"Anna Schmidt", "<b>Ben</b>"}, owner));
    lane.fillCarComboBox(names({"Porsche 911 GT3 RSR", "Audi R8"}, owner));
    // The index counts the model's rows, not the default entry the box puts in front, so 0 chooses
    // Anna Schmidt.
    lane.setDriverIndex(0);
    lane.setCarIndex(0);
    lane.setLaps(laps);
    // The endurance lane's last lap held an hour in the pits: its hours are shown.
    lane.setLapTime(laps > 100 ? QTime(1, 2, 3, lap) : QTime(0, 0, 5, lap));
    lane.setBestLapTime(QTime(0, 0, 5, 421));
    lane.setAverageLapTime(QTime(0, 0, 6, 12));
    lane.setSector1Time(QTime(0, 0, 2, 100));
    lane.setSector2Time(QTime(0, 0, 1, 900));
    lane.setSector3Time(QTime(0, 0, 1, 734));
    lane.setStatus(4);
    lane.setPosition(1);
    // Goes in before the speed, because km/h is worked out at the model's scale: 2.5 m/s * 3.6 *
    // 24 is 216.0 km/h.
    lane.setScale(24);
    lane.setSpeed(2.5);
    lane.setFuelLevelPercent(laps > 100 ? 15 : 70);
}

} // namespace

// Each language has its own slot, and both go through renderAll(), which builds all widgets anew.
// Nothing is compared with a stored picture; a run fails only when the translation cannot be
// loaded or a file cannot be written.
class TestRenderDisplay : public QObject
{
    Q_OBJECT

    QStringList m_log;
    QString m_dir;

    // The width is a lower bound: 0 keeps the adjusted size, and a widget that is already wider is
    // not made smaller. A failed QVERIFY leaves only this helper, so the test is marked as failed
    // while renderAll() goes on to the next picture.
    void save(QWidget& widget, const QString& name, const QString& language, int width = 0)
    {
        widget.adjustSize();
        // The offscreen screen is small: give what the main window would.
        if (width > widget.width())
            widget.resize(width, widget.height());
        // Size 1 of the classic display in German becomes classic_size1_de.png in m_dir.
        const QString file =
            m_dir + QLatin1Char('/') + name + QLatin1Char('_') + language + QStringLiteral(".png");
        QVERIFY(widget.grab().save(file));
    }

    // The language goes into the file names only. The texts depend on the translator that is
    // installed while the widgets are built, so the caller has to install it first.
    void renderAll(const QString& language)
    {
        // Owns the name models of all lanes. Being declared outside the loop, it and the settings
        // outlive the displays that were given pointers to them.
        QObject owner;
        CSettingsData settings;
        settings.setDisplayShowPosition(true);
        settings.setDisplayShowAverageLapTime(true);
        settings.setDisplayShowSectorTimes(true);
        settings.setDisplayFuel(true);
        settings.setDisplaySpeed(true);
        settings.setQrCodeHandlingEnabled(true);
        settings.setColorBestLapAndStatus(QStringLiteral("#FF3214"));
        QPalette dark;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);

        for (int size : {1, 2, 4}) {
            settings.setDisplaySize(size);
            settings.setDisplayType(0);
            QWidget classic;
            classic.setAutoFillBackground(true);
            classic.setPalette(dark);
            auto* row = new QHBoxLayout(&classic);
            auto* caption =
                new CTrackDisplayClassic(CTrackDisplay::CaptionMode, &settings, &classic, 1, 3);
            // The parent deletes the display. The final 3 is the number of sectors, so all three
            // sector times get a label.
            auto* lane1 =
                new CTrackDisplayClassic(CTrackDisplay::LaneMode, &settings, &classic, 1, 3);
            auto* lane2 =
                new CTrackDisplayClassic(CTrackDisplay::LaneMode, &settings, &classic, 1, 3);
            for (CTrackDisplay* display :
                 {static_cast<CTrackDisplay*>(caption), static_cast<CTrackDisplay*>(lane1),
                  static_cast<CTrackDisplay*>(lane2)}) {
                // Resetting comes before fillLane(), since it would put the laps and the other
                // values back to those before a race.
                display->resetDisplay();
                display->setSettings(&settings);
                row->addWidget(display);
            }
            lane1->setTrackColor(QStringLiteral("#FFC80A"));
            lane2->setTrackColor(QStringLiteral("#3C8CFF"));
            fillLane(*lane1, 42, 734, &owner);
            // Five digits make the laps font shrink, while the 42 of the first lane is padded to
            // 042 at full size.
            fillLane(*lane2, 12345, 999, &owner);
            save(classic, QStringLiteral("classic_size%1").arg(size), language);

            // Changed only after the classic picture is saved, because the classic displays were
            // given the same settings object and live until the end of the loop body.
            settings.setDisplayType(1);
            QWidget table;
            table.setAutoFillBackground(true);
            table.setPalette(dark);
            auto* rows = new QVBoxLayout(&table);
            rows->setSpacing(0);
            rows->setContentsMargins(0, 0, 0, 0);
            // The last argument is the lane number shown in the row; the header takes 0.
            auto* header =
                new CTrackDisplayTableRow(CTrackDisplay::CaptionMode, &settings, &table, 1, 3, 0);
            auto* row1 =
                new CTrackDisplayTableRow(CTrackDisplay::LaneMode, &settings, &table, 1, 3, 1);
            auto* row2 =
                new CTrackDisplayTableRow(CTrackDisplay::LaneMode, &settings, &table, 1, 3, 2);
            for (CTrackDisplay* display :
                 {static_cast<CTrackDisplay*>(header), static_cast<CTrackDisplay*>(row1),
                  static_cast<CTrackDisplay*>(row2)}) {
                display->resetDisplay();
                display->setSettings(&settings);
                rows->addWidget(display);
            }
            row1->setTrackColor(QStringLiteral("#FFC80A"));
            row2->setTrackColor(QStringLiteral("#3CFF8C"));
            fillLane(*row1, 7, 734, &owner);
            fillLane(*row2, 1234, 999, &owner);
            save(table, QStringLiteral("table_size%1").arg(size), language);
        }

        CLights lights(5);
        lights.setNextRed();
        lights.setNextRed();
        save(lights, QStringLiteral("lights_countdown"), language);
        lights.setAllGreen();
        save(lights, QStringLiteral("lights_green"), language);

        CRaceSettings race;
        race.setStartType(1);
        race.setStartDelay(QTime(0, 2, 30));
        race.setEndType(2);
        race.setNumberOfLaps(25);
        race.setWinningCondition(5);
        CInfoFrame info;
        // With tags in the name, the picture tells whether the frame prints them or takes them as
        // markup.
        info.setRacewayName(QStringLiteral("<b>Clubbahn</b> Süd"));
        info.updateRaceInfo(&race);
        info.setRaceTime(QStringLiteral("00:12:34"));
        info.setAdditionalInfo(QStringLiteral("Fahrer Anna Schmidt hat gewonnen"));
        save(info, QStringLiteral("infoframe"), language, 700);
    }

private slots:
    void initTestCase()
    {
        m_dir = qEnvironmentVariable("KURVOMAT_RENDER_DIR");
        // Skipping in initTestCase() keeps QTest from running the render slots, so they can rely
        // on a folder being set.
        if (m_dir.isEmpty())
            QSKIP("set KURVOMAT_RENDER_DIR to render the race display");
        QDir().mkpath(m_dir);
        RecordingVoice::install(m_log);
    }
    void cleanupTestCase() { RecordingVoice::uninstall(); }

    void renderGerman() { renderAll(QStringLiteral("de")); }

    void renderEnglish()
    {
        QTranslator translator;
        QVERIFY(KurvomatTranslations::load(translator, QStringLiteral("en")));
        QCoreApplication::installTranslator(&translator);
        renderAll(QStringLiteral("en"));
        // Reached even when a picture could not be saved, as such a failure returns from save()
        // only.
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestRenderDisplay)
#include "tst_renderdisplay.moc"
