/*
 * Builds one window per data row, in German or English, checks that one of its buttons carries the
 * expected text, and grabs it into an image that must have a plausible size. The window name of
 * the row picks the branch that creates the widget, and sampleRace() supplies three drivers with
 * laps and results to the dialogs that show a race. An English row installs its translator before
 * the widget is built and removes it after the widget is gone, so the next row starts with the
 * German source texts. After each row, cleanup() demands that no top-level widget is left.
 */
#include "app/CKovexPortSimulator.h"
#include "app/CRaceManagementDialog.h"
#include "app/CRaceNameDialog.h"
#include "app/CRaceStoreDialog.h"
#include "app/CRaceSummaryDialog.h"

#include "KurvomatTranslations.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "model/CSettingsData.h"
#include "race/CRaceManagementProgress.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// Renders the simulator and the dialogs around a race in German and English, so that each can be
// looked at; the images go to KURVOMAT_RENDER_DIR when it is set.
class TestSimWindowsRender : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void render_data();
    void render();

private:
    static std::unique_ptr<CRace> sampleRace();
};

void TestSimWindowsRender::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The lap times come from fixed formulas, so each run gives the same pictures. For the first
// driver, lap 0 runs from 1000 through 3100 and 4900 to 6400 ms, and lap 1 starts at 6400.
std::unique_ptr<CRace> TestSimWindowsRender::sampleRace()
{
    CRaceSettings settings;
    // This is a copy, so the sector count takes effect only once the raceway is put back into the
    // settings, before the race is built from them.
    CRaceway raceway = settings.raceway();
    raceway.setNumberOfSectors(3);
    settings.setRaceway(raceway);
    auto race = std::make_unique<CRace>(settings);
    const QStringList names = {"Anna Schmidt", "Bert Müller", "Cem Yilmaz"};
    for (int m = 0; m < names.size(); ++m) {
        CDriver driver;
        driver.setName(names.at(m));
        CCar car;
        car.setName(QStringLiteral("Porsche 917 K #%1").arg(m + 1));
        race->addRaceMember(driver, car);
        // Members are addressed in the order they were added. The pointer is used only until the
        // next member is added.
        CRaceMember* member = race->raceMemberRef(m);
        int t = 1000;
        for (int lap = 0; lap < 12; ++lap) {
            CLap entry;
            entry.setStart(t);
            // The addition happens inside the argument, so t moves on with each sector and carries
            // into the next lap.
            entry.setSector1End(t += 2100 + 37 * ((lap * 7 + m) % 5));
            entry.setSector2End(t += 1800 + 53 * ((lap * 3 + m) % 4));
            entry.setEnd(t += 1500 + 41 * ((lap + m) % 6));
            // The last driver's second lap took over an hour: its hours are shown.
            if (m == names.size() - 1 && lap == 1)
                entry.setEnd(t += 3600000);
            member->addLap(entry, t);
        }
        // Set by hand as index 2, 3 or 4, not searched for in the lap times.
        member->setBestLapIndex(m + 2);
        CRacePosition position;
        // The drivers get 2, -1 and 1 in turn: the last one added wins, and the middle one has no
        // regular place.
        position.setPosition(m == 1 ? -1 : m == 0 ? 2 : 1);
        member->setResult(position);
    }
    return race;
}

// Five windows in two languages make ten rows. A row name such as simulator_de is also the name of
// its image file.
void TestSimWindowsRender::render_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("probe"); // a text the window must show in that language
    for (const QString language : {"de", "en"}) {
        const bool en = language == "en";
        const auto row = [&](const char* window, const char* de, const char* english) {
            QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(window, language)))
                << window << language << (en ? english : de);
        };
        row("simulator", "Alle Slots", "All slots");
        row("question", "Fortfahren", "Continue");
        row("racename", "Rennen &Starten", "&Start race");
        row("racestore", "Rennen &speichern", "&Save race");
        row("summary", "&Schliessen", "&Close");
    }
}

void TestSimWindowsRender::render()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    QFETCH(QString, probe);

    QTranslator translator;
    if (language == "en") {
        QVERIFY(KurvomatTranslations::load(translator, "en"));
        QCoreApplication::installTranslator(&translator);
    }
    const bool en = language == "en";
    // The settings and the race are declared before the widget and so destroyed after it, even
    // when a check leaves the function early; the dialogs receive plain pointers to them.
    CSettingsData settings;
    const std::unique_ptr<CRace> race = sampleRace();
    std::unique_ptr<QWidget> widget;
    if (window == "simulator") {
        auto simulator = std::make_unique<CKovexPortSimulator>();
        CRaceway raceway;
        // Leaves exactly the four tracks added below, whatever a default raceway holds.
        raceway.clearTracks();
        for (int i = 0; i < 4; ++i)
            raceway.addTrack(CRacewayTrack());
        raceway.setNumberOfSectors(3);
        raceway.setFuelSensorSetup(4);
        raceway.setStartAndEndSensorSeparate(true);
        raceway.setChaosButtonAvailable(true);
        simulator->adaptToRaceway(raceway);
        widget = std::move(simulator);
    } else if (window == "question") {
        // The main window's texts of the qualifying question.
        auto dialog = std::make_unique<CRaceManagementDialog>(
            en ? "Qualifying finished" : "Qualifying beendet", en ? "Continue" : "Fortfahren",
            en ? "Repeat" : "Wiederholen", en ? "abort race" : "Rennen abbrechen",
            en ? "The qualifying is finished. Do you want to repeat the qualifying or do you "
                 "want to continue with the race?"
               : "Das Qualifying ist beendet. Möchtest Du es wiederholen oder mit dem Rennen "
                 "fortfahren?",
            &settings, nullptr, true);
        dialog->showResults(race.get());
        widget = std::move(dialog);
    } else if (window == "racename") {
        widget = std::make_unique<CRaceStartDlg>();
    } else if (window == "racestore") {
        widget = std::make_unique<CRaceStoreDlg>();
    } else {
        auto dialog = std::make_unique<CRaceSummaryDialog>();
        dialog->setRace(race.get());
        widget = std::move(dialog);
    }

    // The text is compared whole, so the probes contain the & of the keyboard shortcut.
    bool found = false;
    for (const QPushButton* button : widget->findChildren<QPushButton*>())
        found = found || button->text() == probe;
    QVERIFY2(found, qPrintable(probe));

    widget->show();
    // The size the layout asks for; the small offscreen screen would limit adjustSize().
    widget->resize(widget->sizeHint().expandedTo(widget->minimumSizeHint()));
    // Lets the pending layout and resize events run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage image = widget->grab().toImage();
    QVERIFY(!image.isNull() && image.width() > 100 && image.height() > 50);
    const QString dir = qEnvironmentVariable("KURVOMAT_RENDER_DIR");
    if (!dir.isEmpty())
        QVERIFY(image.save(QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(window, language))));
    widget->close();
    // Destroyed before the translator goes, so the widget gets no language change, and cleanup()
    // finds no window left.
    widget.reset();
    // Does nothing in a German row, where the translator was never installed.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSimWindowsRender)
#include "tst_simwindowsrender.moc"
