/*
 * Walks the whole raceway wizard once for each combination of screen size, interface and language,
 * against fake port and device libraries. The data function supplies the rows; pages() sets up
 * language, dialog answers and port lists before it builds the wizard, then steps from the start
 * page to the page named Finish. On the way it calls shoot(), which saves a picture if a folder is
 * set and measures the visible texts.
 */
#include "FakeDeviceLibraries.h"
#include "WizardDriver.h"

#include "KurvomatTranslations.h"
#include "common/RenderChecks.h"
#include "wizard/CRwWizardAvailableFeaturesPage.h"
#include "wizard/CRwWizardIoInterfacePage.h"
#include "wizard/CRwWizardStartPage.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Renders every wizard page in German and in English, so a developer can look at them: the
// pictures go to the folder named by KURVOMAT_PICTURE_DIR. Without it the pages are still built
// and checked for texts that do not fit their labels.
class TestWizardPictures : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so what one row did to the fakes does not carry over into the
    // next.
    void init()
    {
        m_port.reset();
        m_port.setRegister(0x379, 0x7F);
        m_iow.reset(0x1500);
    }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void pages_data()
    {
        // The column types must match the QFETCH types in pages(), which is why the language is
        // streamed as a QString below and not as a char pointer.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("interfaceIndex");
        QTest::addColumn<QSize>("screen");
        // The screen's area without a task bar.
        for (const QSize screen : {QSize(1366, 728), QSize(1920, 1040)}) {
            const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
            const QList<QPair<QString, int>> interfaces = {
                {"parallel port", 0}, {"AT2560", 7}, {"RaceControl", 8}, {"Control Unit", 3}};
            for (const auto& interface : interfaces) {
                for (const char* language : {"de", "en"}) {
                    // Two screens, four interfaces and two languages give 16 rows, named like "de,
                    // AT2560, 1366x728".
                    const QString row = QStringLiteral("%1, %2, %3")
                                            .arg(QLatin1String(language), interface.first, size);
                    QTest::newRow(qPrintable(row))
                        << QString::fromLatin1(language) << interface.second << screen;
                }
            }
        }
    }
    void pages()
    {
        QFETCH(QString, language);
        QFETCH(int, interfaceIndex);
        QFETCH(QSize, screen);
        // Set before the wizard is built and shown, so that its size is worked out for this row's
        // screen.
        ComplexWizard::setScreenAreaForTest(screen);
        QTranslator translator;
        // Rows for "de" install no translator and show the texts as the source has them. For "en"
        // it must be installed before the wizard is constructed, since texts are looked up as they
        // are set.
        if (language == "en") {
            QVERIFY(KurvomatTranslations::load(translator, language));
            QCoreApplication::installTranslator(&translator);
        }
        CFakeDialogs dialogs;
        for (int i = 0; i < 80; ++i)
            dialogs.answers.append(QMessageBox::Yes);
        PortListsForTest ports;
        ports.serial = QStringList{QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM0")};
        ports.raceControl = QStringList{QStringLiteral("ttyS0"), QStringLiteral("ttyS1")};
        {
            // At the size the wizard takes when a run shows it, on the test's screen.
            CRacewayWizard wizard;
            wizard.show();
            wizard.resetAllPages();
            WizardDriver driver(wizard);
            wizard.startPage()->setRacewayName(QStringLiteral("Clubbahn"));
            shoot(wizard, driver, language, interfaceIndex);
            driver.next();
            wizard.interfacePage()->setInterfaceIndex(interfaceIndex);
            // Only the RaceControl rows pick a port here; index 1 is the second entry of the
            // choice.
            if (interfaceIndex == CRwWizardIoInterfacePage::RaceControlIndex)
                wizard.interfacePage()->raceControlPortChoice(0)->setCurrentIndex(1);
            shoot(wizard, driver, language, interfaceIndex);
            driver.next();
            // Not every interface need lead to this page. Where it appears, the options are set
            // before the loop below moves on from it.
            if (driver.pageName() == "Features") {
                auto* features = wizard.featuresPage();
                features->setChaosButtonAvailable(true);
                features->setChaosPhaseOutputAvailable(true);
                features->setRaceEndOutputAvailable(true);
                features->setPwrOffFeatureAvailable(true);
                features->setExternalLightsAvailable(true);
                features->setStartAndEndSensorSeparate(true);
                features->setNumberOfSectors(3);
                features->setFuelSensorSetup(4);
            }
            QStringList shot;
            while (driver.pageName() != "Finish") {
                const QString name = driver.pageName();
                // Looks at the last character only: a page ending in 2 to 8 is walked through but
                // not shot, while "Sector3_1", ending in 1, is shot.
                if (!name.contains(QRegularExpression("[2-8]$")) || name == "Sector3_1")
                    shoot(wizard, driver, language, interfaceIndex);
                WizardPage* before = driver.page();
                driver.next();
                // A page that refuses to advance would keep this loop running for ever, so the
                // test stops here and names the page.
                QVERIFY2(driver.page() != before, qPrintable(name));
            }
            // The loop ends on reaching this page without having shot it.
            shoot(wizard, driver, language, interfaceIndex);
        }
        // The wizard's scope has closed, so the language change sent by this call no longer
        // reaches it. For "de" there is nothing to remove and the call merely returns false.
        QCoreApplication::removeTranslator(&translator);
        ComplexWizard::setScreenAreaForTest(QSize());
    }

private:
    void shoot(CRacewayWizard& wizard, WizardDriver& driver, const QString& language,
               int interfaceIndex)
    {
        // Lets pending layout and paint events run, so the sizes measured and the picture show the
        // settled page.
        QApplication::processEvents();
        QFETCH(QSize, screen);
        const QString dir = qEnvironmentVariable("KURVOMAT_PICTURE_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            // Gives names like "de-0-1366x728-Finish.png"; a later run into the same folder
            // replaces them.
            const QString file = QStringLiteral("%1/%2-%3-%4x%5-%6.png")
                                     .arg(dir, language)
                                     .arg(interfaceIndex)
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(driver.pageName());
            QVERIFY(wizard.grab().save(file));
        }

        const QString where = driver.pageName() + QStringLiteral(": ");
        // expandedTo() takes the larger value in each direction, so the result equals the screen
        // only if the frame exceeds it in neither. A frame of 1400x700 on 1366x728 gives 1400x728
        // and fails.
        QVERIFY2(screen.expandedTo(wizard.frameSize()) == screen,
                 qPrintable(where + QStringLiteral("the wizard does not fit the screen")));
        // No label text cut off: wider than the wizard, narrower than its text, a wrapped text
        // lower than its lines, or reaching out of the wizard.
        for (QLabel* label : driver.page()->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QString text = where + label->text();
            // A wrapped label may be narrower than its text but then needs the height for its
            // lines; an unwrapped one needs its full width.
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(text));
            else
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(text));
            // A label's position is relative to its direct parent, so it is mapped to the wizard
            // before the two areas are compared.
            const QRect inWizard(label->mapTo(&wizard, QPoint(0, 0)), label->size());
            QVERIFY2(wizard.rect().contains(inWizard), qPrintable(text));
        }
        // Covers the whole wizard, where the loop above looks only at the labels of the current
        // page.
        const QStringList clipped = clippedTexts(&wizard);
        QVERIFY2(clipped.isEmpty(), qPrintable(where + clipped.join(QStringLiteral(" | "))));
    }

    FakeInpOut m_port;
    FakeIowKit m_iow;
};

QTEST_MAIN(TestWizardPictures)
#include "tst_wizardpictures.moc"
