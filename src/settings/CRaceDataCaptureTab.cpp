/*
 * Builds two independent check boxes and moves their states between the widgets and a race
 * settings record. fill() reads both flags and copyBack() writes both, so a record that passes
 * through the two without a click in between keeps its values. The tab holds no reference to the
 * record.
 */
#include "settings/CRaceDataCaptureTab.h"

#include "model/CRaceSettings.h"
#include "settings/RaceSettingsLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

CRaceDataCaptureTab::CRaceDataCaptureTab(QWidget* parent) : QWidget(parent)
{
    auto* group = new QGroupBox(tr("Fahrzeugbezogene Datenerfassung"), this);
    auto* grid = RaceSettingsLayout::groupGrid(group);
    m_distance = new QCheckBox(tr("gefahrene Strecke je Fahrzeug erfassen"), group);
    m_distance->setObjectName("monitorDistanceDriven");
    m_fastestLap = new QCheckBox(tr("schnellste Rundenzeit erfassen"), group);
    m_fastestLap->setObjectName("monitorFastestLap");
    grid->addWidget(m_distance, 0, 0);
    grid->addWidget(m_fastestLap, 1, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}

void CRaceDataCaptureTab::fill(const CRaceSettings& settings)
{
    m_distance->setChecked(settings.monitorDistanceDriven());
    m_fastestLap->setChecked(settings.monitorFastestLap());
}

void CRaceDataCaptureTab::copyBack(CRaceSettings& settings) const
{
    // Sets just these two flags; the caller's other settings are left as they are.
    settings.setMonitorDistanceDriven(m_distance->isChecked());
    settings.setMonitorFastestLap(m_fastestLap->isChecked());
}
