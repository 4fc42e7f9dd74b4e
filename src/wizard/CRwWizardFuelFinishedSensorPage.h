#pragma once

#include "wizard/CRwWizardSensorPage.h"

// Learns the sensor at the end of a track's fuel zone.
class CRwWizardFuelFinishedSensorPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    CRwWizardFuelFinishedSensorPage(CRacewayWizard* wizard, int track);

protected:
    QString learnDescription() const override;
    QString learnCaption() const override;
    QString pinDescription() const override;
    QString pinCaption() const override;
};
