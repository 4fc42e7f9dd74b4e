/*
 * Overrides the four texts only and leaves the choice of the following page to the base class.
 */
#pragma once

#include "wizard/CRwWizardSensorPage.h"

// Learns the fuel sensor of a track.
class CRwWizardFuelSensorPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    CRwWizardFuelSensorPage(CRacewayWizard* wizard, int track);

protected:
    QString learnDescription() const override;
    QString learnCaption() const override;
    QString pinDescription() const override;
    QString pinCaption() const override;
};
