#include "FakeDeviceLibraries.h"
#include "WizardDriver.h"

#include "KurvomatTranslations.h"
#include "wizard/CRwWizardAvailableFeaturesPage.h"
#include "wizard/CRwWizardIoInterfacePage.h"
#include "wizard/CRwWizardStartPage.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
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
    void init()
    {
        m_port.reset();
        m_port.setRegister(0x379, 0x7F);
        m_iow.reset(0x1500);
    }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void pages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("interfaceIndex");
        QTest::newRow("de, parallel port") << "de" << 0;
        QTest::newRow("en, parallel port") << "en" << 0;
        QTest::newRow("de, AT2560") << "de" << 7;
        QTest::newRow("en, AT2560") << "en" << 7;
        QTest::newRow("de, RaceControl") << "de" << 8;
        QTest::newRow("en, RaceControl") << "en" << 8;
        QTest::newRow("de, Control Unit") << "de" << 3;
        QTest::newRow("en, Control Unit") << "en" << 3;
    }
    void pages()
    {
        QFETCH(QString, language);
        QFETCH(int, interfaceIndex);
        QTranslator translator;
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
            CRacewayWizard wizard;
            wizard.resize(640, 520);
            wizard.show();
            wizard.resetAllPages();
            WizardDriver driver(wizard);
            wizard.startPage()->setRacewayName(QStringLiteral("Clubbahn"));
            shoot(wizard, driver, language, interfaceIndex);
            driver.next();
            wizard.interfacePage()->setInterfaceIndex(interfaceIndex);
            if (interfaceIndex == CRwWizardIoInterfacePage::RaceControlIndex)
                wizard.interfacePage()->raceControlPortChoice(0)->setCurrentIndex(1);
            shoot(wizard, driver, language, interfaceIndex);
            driver.next();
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
                if (!name.contains(QRegularExpression("[2-8]$")) || name == "Sector3_1")
                    shoot(wizard, driver, language, interfaceIndex);
                WizardPage* before = driver.page();
                driver.next();
                QVERIFY2(driver.page() != before, qPrintable(name));
            }
            shoot(wizard, driver, language, interfaceIndex);
        }
        QCoreApplication::removeTranslator(&translator);
    }

private:
    void shoot(CRacewayWizard& wizard, WizardDriver& driver, const QString& language,
               int interfaceIndex)
    {
        QApplication::processEvents();
        // No label text wider than the wizard: it would be clipped.
        for (QLabel* label : driver.page()->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->wordWrap())
                QVERIFY2(label->sizeHint().width() <= wizard.width(), qPrintable(label->text()));
        }
        const QString dir = qEnvironmentVariable("KURVOMAT_PICTURE_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                 .arg(dir, language)
                                 .arg(interfaceIndex)
                                 .arg(driver.pageName());
        QVERIFY(wizard.grab().save(file));
    }

    FakeInpOut m_port;
    FakeIowKit m_iow;
};

QTEST_MAIN(TestWizardPictures)
#include "tst_wizardpictures.moc"
