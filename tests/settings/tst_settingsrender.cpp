/*
 * Builds one dialog per data row, fills it with sample values, compares its title and then walks
 * through its tabs, saving a picture and looking for clipped captions on each. The data function
 * crosses four windows with two languages, which gives eight rows. The configuration and race
 * settings are prepared before the window is chosen, so each row starts from the same values. The
 * translator has to be installed before the dialog is built and stays until the dialog is gone.
 */
#include "KurvomatTranslations.h"
#include "common/RenderChecks.h"

#include "model/CCar.h"
#include "model/CCarEditorConfig.h"
#include "model/CRaceSettings.h"
#include "settings/CCarEditorConfigDlg.h"
#include "settings/CCarEditorDlg.h"
#include "settings/CDriverEditorDlg.h"
#include "settings/CKovexRaceSettings.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// Renders every editor, the race settings dialog and each of its tabs in German and English,
// and checks that no caption is cut off. The images go to KURVOMAT_RENDER_DIR for a look.
class TestSettingsRender : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowsShowTheirTextsWhole_data();
    void windowsShowTheirTextsWhole();
};

void TestSettingsRender::cleanup()
{
    // Runs after each data row, so a window left behind is reported with the row that leaked it.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSettingsRender::windowsShowTheirTextsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    // Each entry holds the key that selects the branch in the test, then the German and the
    // English title. "careditor" thus becomes the rows "careditor de" and "careditor en".
    const QList<QStringList> windows{
        {"careditorconfig", "Konfiguration des Fahrzeug Editor", "Car editor configuration"},
        {"careditor", "Fahrzeug Editor", "Car editor"},
        {"drivereditor", "Fahrer Editor", "Driver editor"},
        {"racesettings", "Renneinstellungen", "Race settings"}};
    for (const QStringList& window : windows) {
        QTest::newRow(qPrintable(window.at(0) + " de")) << "de" << window.at(0) << window.at(1);
        QTest::newRow(qPrintable(window.at(0) + " en")) << "en" << window.at(0) << window.at(2);
    }
}

void TestSettingsRender::windowsShowTheirTextsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QTranslator translator;
    if (language == "en") {
        QVERIFY(KurvomatTranslations::load(translator, "en"));
        QCoreApplication::installTranslator(&translator);
    }

    CCarEditorConfig config;
    config.load();
    config.setShowFreeField3(true);
    config.setTitleFreeField3("Motor");
    // Saved because the car editor below is not handed this object.
    config.save();
    CRaceSettings settings;
    CRaceway raceway;
    raceway.setPwrOffFeatureAvailable(true);
    settings.setRaceway(raceway);
    CFuelSettings fuel;
    fuel.setFuelFunction(2);
    settings.setFuelSettings(fuel);
    settings.setStartType(1);
    settings.setEndType(2);

    std::unique_ptr<QDialog> dialog;
    if (window == "careditorconfig") {
        auto* configDialog = new CCarEditorConfigDlg(nullptr);
        dialog.reset(configDialog);
        // Queued before editConfig, so that the dialog is rejected as soon as events are processed
        // and nobody has to close it by hand. The filled dialog is shown again below for
        // rendering.
        QTimer::singleShot(0, configDialog, &QDialog::reject);
        configDialog->editConfig(&config);
    } else if (window == "careditor") {
        auto* editor = new CCarEditorDlg(nullptr);
        dialog.reset(editor);
        CCar car;
        car.setName("Porsche 917k #12");
        car.setStartNumber("999");
        car.setScale(100);
        car.setCarClass(5);
        car.setDistanceDriven(999999999);
        QTimer::singleShot(0, editor, &QDialog::reject);
        editor->editCar(&car);
    } else if (window == "drivereditor") {
        dialog = std::make_unique<CDriverEditorDlg>(nullptr);
    } else {
        dialog = std::make_unique<CKovexRaceSettings>(&settings);
    }
    QCOMPARE(dialog->windowTitle(), title);
    dialog->show();
    dialog->resize(dialog->sizeHint());
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    auto* tabs = dialog->findChild<QTabWidget*>();
    // A dialog without tabs counts as one page. Its picture is named like "careditor_de", while
    // the first tab of a tabbed one gives "racesettings0_de".
    const int pages = tabs ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QString name =
            QString("%1%2_%3").arg(window).arg(tabs ? QString::number(page) : "").arg(language);
        saveRender(dialog.get(), name);
        QCOMPARE(clippedTexts(dialog.get()), QStringList());
    }
    // Destroyed before the translator is removed, since removing one sends language change events
    // to the windows still open.
    dialog.reset();
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSettingsRender)
#include "tst_settingsrender.moc"
