// Eight lanes on the screens the program meets, in both arrangements and at every display size:
// the lanes, the names in their boxes and the information frame's notes stay in view.

#include "InfoLine.h"
#include "KurvomatTranslations.h"
#include "MainWindowFixture.h"
#include "RecordingVoice.h"
#include "common/ScreenSize.h"
#include "race/RaceLogicHarness.h"

#include "app/CRichComboBox.h"
#include "app/CTrackDisplay.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTranslator>

class TestLanesFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RecordingVoice::install(m_voiceLog); }
    void cleanupTestCase() { RecordingVoice::uninstall(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void eightLanesNamesAndNotesInView_data();
    void eightLanesNamesAndNotesInView();

private:
    QStringList m_voiceLog;
};

void TestLanesFit::eightLanesNamesAndNotesInView_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("allValues");
    QTest::addColumn<QString>("language");
    for (const QSize& screen : screenSizes())
        for (int type : {0, 1})
            for (int size = 1; size <= 4; ++size)
                for (bool all : {false, true})
                    QTest::addRow("%dx%d type %d size %d%s", screen.width(), screen.height(), type,
                                  size, all ? ", all values" : "")
                        << screen << type << size << all << "de";
    // The combos kept the height of the chosen size at every smaller one: the rows scrolled at
    // the smallest size where a larger one fits.
    QTest::newRow("en 1920x1080 type 1 size 1") << QSize(1920, 1080) << 1 << 1 << false << "en";
    QTest::newRow("en 1366x768 type 1 size 4") << QSize(1366, 768) << 1 << 4 << false << "en";
    QTest::newRow("en 1366x768 type 0 size 2, all values")
        << QSize(1366, 768) << 0 << 2 << true << "en";
}

// Eight lanes at every display size in both arrangements, with a hardware warning in the
// information line: every lane is in view, or the lanes scroll at the smallest size and the note
// says so; a note for a size made smaller is seen beside the warning; the name boxes of the table
// rows show the default name whole.
void TestLanesFit::eightLanesNamesAndNotesInView()
{
    QFETCH(QSize, screen);
    QFETCH(int, displayType);
    QFETCH(int, size);
    QFETCH(bool, allValues);
    QFETCH(QString, language);
    setScreenSize(screen);
    QTranslator translator;
    QVERIFY(KurvomatTranslations::load(translator, language));
    QCoreApplication::installTranslator(&translator);

    RaceLogicHarness::RacewayOptions options;
    options.lanes = 8;
    options.sectors = 3;
    RaceLogicHarness::installRaceway(options);
    CSettingsData settings;
    settings.setDisplayType(displayType);
    settings.setDisplaySize(size);
    settings.setDisplayShowPosition(allValues);
    settings.setDisplayShowAverageLapTime(allValues);
    settings.setDisplayShowSectorTimes(allValues);
    settings.setDisplaySpeed(allValues);
    settings.setDisplayFuel(allValues);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    w.resize(screen);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The race logic tells of a missing interface once the window stands.
    const QString warning = language == "de"
                                ? QStringLiteral("Keine Parallelschnittstelle an der eingestellten "
                                                 "Adresse")
                                : QStringLiteral("No parallel port at the configured address");
    w.setAdditionalInfo(warning);
    QApplication::processEvents();
    const QString dir = qEnvironmentVariable("KURVOMAT_RENDER_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        QVERIFY(w.grab().save(QStringLiteral("%1/eightlanes_%2_type%3_size%4%5_%6x%7.png")
                                  .arg(dir, language)
                                  .arg(displayType)
                                  .arg(size)
                                  .arg(allValues ? "_all" : "")
                                  .arg(screen.width())
                                  .arg(screen.height())));
    }

    auto* area = w.findChild<QScrollArea*>();
    QVERIFY(area);
    const QList<CTrackDisplay*> lanes = f.lanes();
    QCOMPARE(lanes.size(), 8);
    const int shown = lanes.first()->displaySize();
    const bool scrolls = area->widget()->height() > area->viewport()->height() ||
                         area->widget()->width() > area->viewport()->width();
    const QString reduced = language == "de" ? "Die gewählte Anzeigegröße passt nicht"
                                             : "The chosen display size does not fit";
    const QString noFit = language == "de" ? "Die Spuren passen auch in der kleinsten"
                                           : "The lanes do not fit the screen even";
    const QString state = QStringLiteral("shown at %1, lanes %2x%3 in %4x%5")
                              .arg(shown)
                              .arg(area->widget()->width())
                              .arg(area->widget()->height())
                              .arg(area->viewport()->width())
                              .arg(area->viewport()->height());
    QVERIFY2(infoLineShows(w, warning), qPrintable(state));
    if (scrolls) {
        QVERIFY2(shown == 4, qPrintable(state));
        QVERIFY2(infoLineShows(w, noFit), qPrintable(state));
    } else {
        for (CTrackDisplay* lane : lanes)
            QVERIFY2(wholeIn(lane, area->viewport()), qPrintable(state));
        QCOMPARE(infoLineShows(w, reduced), shown != size);
        QVERIFY(!infoLineShows(w, noFit));
    }

    if (displayType == 1 && !scrolls) {
        for (CTrackDisplay* lane : lanes) {
            for (CRichComboBox* box : {lane->driverCombo(), lane->carCombo()}) {
                QStyleOptionComboBox option;
                option.initFrom(box);
                const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                 QStyle::SC_ComboBoxEditField, box);
                const int name = box->fontMetrics().horizontalAdvance(box->itemText(0));
                QVERIFY2(field.width() >= name, qPrintable(QStringLiteral("%1: %2 px for %3 px")
                                                               .arg(box->itemText(0))
                                                               .arg(field.width())
                                                               .arg(name)));
            }
        }
    }
    w.close();
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestLanesFit)
#include "tst_lanesfit.moc"
