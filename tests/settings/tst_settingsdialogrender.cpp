// Renders every tab of the settings dialog and the fastest-lap viewer in German and English,
// and checks that no caption is cut off. The images go to KURVOMAT_RENDER_DIR for a look.

#include "KurvomatTranslations.h"
#include "common/ModalDialogs.h"
#include "common/RenderChecks.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "database/CFastestLapList.h"
#include "database/CRacewayList.h"
#include "database/FreshDatabaseDir.h"

#include "model/CSettingsData.h"
#include "settings/CKovexRaceAnalyzer.h"
#include "settings/CKovexSettings.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

// Runs one test function twice, once per language row. Each pass opens a new database, stores a
// few settings and shows the dialog modally, walking through its tabs from inside that modal loop.
// Once the dialog has been rejected, two laps are stored and the viewer is filled, sized and
// measured in the same way. The language has to be installed before either window is built, and
// both windows are gone before it is removed.
class TestSettingsDialogRender : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void textsShownWhole_data();
    void textsShownWhole();
};

void TestSettingsDialogRender::cleanup()
{
    // Counts hidden windows too, so a dialog that was closed but never destroyed fails here
    // instead of disturbing the next row.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSettingsDialogRender::textsShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("viewerTitle");
    QTest::newRow("de") << "de"
                        << "Einstellungen"
                        << "Schnellsten Runden";
    QTest::newRow("en") << "en"
                        << "Settings"
                        << "Fastest laps";
}

void TestSettingsDialogRender::textsShownWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, viewerTitle);
    // Declared first and therefore destroyed last, after every local that may still use the
    // database.
    FreshDatabaseDir dir;
    QTranslator translator;
    // The source texts are German, so the "de" row runs without a translator.
    if (language == "en") {
        QVERIFY(KurvomatTranslations::load(translator, "en"));
        QCoreApplication::installTranslator(&translator);
    }
    {
        CSettingsData settings;
        settings.setSoundEnhanced(true);
        settings.setDisplaySpeed(true);
        settings.setColorTrack(2, "#ff0000");
        settings.save();
        CKovexSettings dialog(&settings);
        QCOMPARE(dialog.windowTitle(), title);
        // Rendered while it runs, filled from the store as the operator sees it.
        onNextModal([&dialog, language](QWidget*) {
            for (int tab = 0; tab < dialog.tabs()->count(); ++tab) {
                dialog.tabs()->setCurrentIndex(tab);
                // The dialog takes the size the current tab asks for, so captions are measured at
                // that size and not at one left over from the tab before.
                dialog.adjustSize();
                QCOMPARE(clippedTexts(&dialog), QStringList());
                saveRender(&dialog, QStringLiteral("settings-%1-%2").arg(tab).arg(language));
            }
            dialog.reject();
        });
        // 0 is QDialog::Rejected, the result of the reject() at the end of the handler.
        QCOMPARE(dialog.execDialog(), 0);

        // Two laps to show, one of them over an hour.
        const CRaceway raceway = CRacewayList().currentRaceway();
        CDriver driver;
        driver.setName(QStringLiteral("Anna Schmidt"));
        CCar car;
        car.setName(QStringLiteral("Porsche 911 GT3 RSR"));
        CFastestLapList laps;
        // In milliseconds: 5421 is 5.421 s, and 3723004 is 1 h 2 min 3.004 s, which gives the time
        // column its longer form.
        for (int time : {5421, 3723004}) {
            CFastestLap lap;
            lap.setRacewayId(raceway.id());
            lap.setTrackId(raceway.track(0).id());
            lap.setDriverId(CDriverList().addDriver(driver));
            lap.setCarId(CCarList().addCar(car));
            lap.setTime(time);
            QVERIFY(laps.addFastestLap(lap));
        }
        CKovexRaceAnalyzer viewer;
        QCOMPARE(viewer.windowTitle(), viewerTitle);
        viewer.refill();
        // expandedTo takes the larger value of each dimension separately: a hint of 700x200
        // becomes 700x320.
        viewer.resize(viewer.sizeHint().expandedTo(QSize(560, 320)));
        viewer.show();
        // The layout is settled only once the window is on screen; measuring earlier could use
        // widget sizes that are not final.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(clippedTexts(&viewer), QStringList());
        saveRender(&viewer, "fastestlaps-" + language);
        viewer.close();
    }
    // Reached after the inner block has destroyed both windows, so neither has to react to the
    // change of language.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSettingsDialogRender)
#include "tst_settingsdialogrender.moc"
