/*
 * Shows four yes/no settings of a race as check boxes and moves them between the screen and a
 * CRaceSettings record. fill() loads the boxes and copyBack() writes the same four flags back.
 * enableForRaceway() greys out what the raceway cannot do without touching a check mark, so it may
 * run before or after fill(), and copyBack() stores the state of greyed boxes as well.
 */
#include "settings/CRaceSignalsTab.h"

#include "model/CRaceSettings.h"
#include "settings/RaceSettingsLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

CRaceSignalsTab::CRaceSignalsTab(QWidget* parent) : QWidget(parent)
{
    auto* signalGroup = new QGroupBox(tr("Signalsteuerung"), this);
    auto* signalGrid = RaceSettingsLayout::groupGrid(signalGroup);
    m_redLights = new QCheckBox(tr("Ampel auf rot schalten bei Rennende"), signalGroup);
    m_redLights->setObjectName("redLightsOnRaceStopped");
    m_raceEndOnChaos =
        new QCheckBox(tr("Rennende Signal auch während Chaosphase schalten"), signalGroup);
    m_raceEndOnChaos->setObjectName("raceEndSignalAlsoOnChaos");
    m_restartWithStartCondition =
        new QCheckBox(tr("Nach Chaos mit Startbedingung starten"), signalGroup);
    m_restartWithStartCondition->setObjectName("useStartConditionToResume");
    signalGrid->addWidget(m_redLights, 0, 0);
    signalGrid->addWidget(m_raceEndOnChaos, 1, 0);
    signalGrid->addWidget(m_restartWithStartCondition, 2, 0);
    signalGrid->setColumnStretch(1, 1);

    // Kept as a member because enableForRaceway() disables this group as a whole; in the signal
    // group it disables a single box, so that group stays local.
    m_trackPowerGroup = new QGroupBox(tr("Bahnstromabschaltung"), this);
    m_trackPowerGroup->setObjectName("trackPowerGroup");
    auto* powerGrid = RaceSettingsLayout::groupGrid(m_trackPowerGroup);
    m_leavePowerOn =
        new QCheckBox(tr("Bahnstrom angeschaltet lassen bei Rennende"), m_trackPowerGroup);
    m_leavePowerOn->setObjectName("leavePowerOnWhenRaceStopped");
    powerGrid->addWidget(m_leavePowerOn, 0, 0);
    powerGrid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(signalGroup);
    layout->addWidget(m_trackPowerGroup);
    layout->addStretch(1);
}

void CRaceSignalsTab::fill(const CRaceSettings& settings)
{
    m_redLights->setChecked(settings.redLightsOnRaceStopped());
    m_raceEndOnChaos->setChecked(settings.raceEndSignalAlsoOnChaos());
    m_restartWithStartCondition->setChecked(settings.useStartConditionToResume());
    m_leavePowerOn->setChecked(settings.leavePowerOnWhenRaceStopped());
}

// Overwrites just these four flags and leaves the rest of the record as the caller passed it.
void CRaceSignalsTab::copyBack(CRaceSettings& settings) const
{
    settings.setRedLightsOnRaceStopped(m_redLights->isChecked());
    settings.setRaceEndSignalAlsoOnChaos(m_raceEndOnChaos->isChecked());
    settings.setUseStartConditionToResume(m_restartWithStartCondition->isChecked());
    settings.setLeavePowerOnWhenRaceStopped(m_leavePowerOn->isChecked());
}

// Disabling a QGroupBox disables its children too, so m_leavePowerOn needs no call of its own.
void CRaceSignalsTab::enableForRaceway(const CRaceway& raceway)
{
    m_trackPowerGroup->setEnabled(raceway.pwrOffFeatureAvailable());
    m_raceEndOnChaos->setEnabled(raceway.raceEndOutputAvailable());
}
