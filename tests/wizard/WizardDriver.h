#pragma once

#include "common/CFakeDialogs.h"
#include "common/ModalDialogs.h"
#include "wizard/CPortStatusWidget.h"
#include "wizard/CRacewayWizard.h"
#include "wizard/CRwWizardChaosButtonPage.h"
#include "wizard/CRwWizardOpenPage.h"
#include "wizard/CRwWizardSensorPage.h"
#include "wizard/CWizardPortLists.h"

#include <QPushButton>
#include <QStringList>

#include <functional>

// Clicks through a raceway wizard the way an operator does, and names the pages it shows.
struct WizardDriver
{
    explicit WizardDriver(CRacewayWizard& wizard) : wizard(wizard) {}

    void next() { wizard.nextButton()->click(); }
    void back() { wizard.backButton()->click(); }
    void finish() { wizard.finishButton()->click(); }
    void cancel() { wizard.cancelButton()->click(); }
    WizardPage* page() const { return wizard.currentPage(); }

    // Short names: "Start", "Interface", "Features", "Open", "Chaos", "ChaosOut", "RaceEndOut",
    // "Power", "Lights", "Lap1", "Fuel1", "FuelEnd1", "Sector2_1", "Sector3_1", "End1",
    // "MinLap", "Finish".
    QString pageName(const WizardPage* shown = nullptr) const
    {
        const WizardPage* p = shown ? shown : page();
        const QString cls = QString::fromLatin1(p->metaObject()->className());
        const auto* sensor = qobject_cast<const CRwWizardSensorPage*>(p);
        const QString track = sensor ? QString::number(sensor->track() + 1) : QString();
        static const QList<QPair<QString, QString>> names = {
            {"CRwWizardStartPage", "Start"},
            {"CRwWizardIoInterfacePage", "Interface"},
            {"CRwWizardAvailableFeaturesPage", "Features"},
            {"CRwWizardOpenPage", "Open"},
            {"CRwWizardChaosButtonPage", "Chaos"},
            {"CRwWizardChaosPhaseOutputPage", "ChaosOut"},
            {"CRwWizardRaceEndOutputPage", "RaceEndOut"},
            {"CRwWizardPowerOffFeaturePage", "Power"},
            {"CRwWizardLightsPage", "Lights"},
            {"CRwWizardSlotPage", "Lap"},
            {"CRwWizardFuelSensorPage", "Fuel"},
            {"CRwWizardFuelFinishedSensorPage", "FuelEnd"},
            {"CRwWizardSector2SensorPage", "Sector2_"},
            {"CRwWizardSector3SensorPage", "Sector3_"},
            {"CRwWizardEndSensorPage", "End"},
            {"CRwWizardDebounceTimePage", "MinLap"},
            {"CRwWizardFinishPage", "Finish"}};
        for (const auto& name : names)
            if (name.first == cls)
                return name.second + (cls == "CRwWizardChaosButtonPage" ? QString() : track);
        return cls;
    }

    // The logical input the shown page learns, -1 on other pages.
    int learnedInput() const
    {
        const auto* learning = qobject_cast<const CRacewayWizardPage*>(page());
        return learning ? learning->learnedInput() : -1;
    }

    // Presses "Ermitteln" on the shown page.
    bool learn()
    {
        auto* status = page()->findChild<CPortStatusWidget*>();
        auto* button = status ? status->findChild<QPushButton*>() : nullptr;
        if (!button)
            return false;
        button->click();
        return true;
    }

    // Next until the finish page, calling visit on every page shown; false when a page kept
    // the wizard where it was.
    bool nextToFinish(const std::function<void()>& visit = {}, int limit = 80)
    {
        while (pageName() != QStringLiteral("Finish") && limit-- > 0) {
            if (visit)
                visit();
            WizardPage* before = page();
            next();
            if (page() == before)
                return false;
        }
        return pageName() == QStringLiteral("Finish");
    }

    CRacewayWizard& wizard;
};

// Runs call (a run of the wizard) with script acting on the shown wizard; the wizard is
// cancelled if the script leaves it open, so a failed step never hangs the test.
inline int runWizard(CRacewayWizard& wizard, const std::function<int()>& call,
                     const std::function<void(WizardDriver&)>& script)
{
    onNextModal([&wizard, script](QWidget*) {
        WizardDriver driver(wizard);
        script(driver);
        if (wizard.isVisible())
            wizard.reject();
    });
    return call();
}

// Replaces the port lists of the interface page while it lives.
struct PortListsForTest
{
    PortListsForTest()
    {
        CWizardPortLists::setSerialPortProvider([this] { return serial; });
        CWizardPortLists::setRaceControlPortProvider([this] { return raceControl; });
    }
    ~PortListsForTest()
    {
        CWizardPortLists::setSerialPortProvider({});
        CWizardPortLists::setRaceControlPortProvider({});
    }
    PortListsForTest(const PortListsForTest&) = delete;
    PortListsForTest& operator=(const PortListsForTest&) = delete;

    QStringList serial;
    QStringList raceControl;
};
