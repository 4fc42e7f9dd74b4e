#pragma once

#include "wizard/CRwWizardOutputPage.h"

// The pins that switch each track's power (outputs 1 to 8); one row per slot is shown.
class CRwWizardPowerOffFeaturePage : public CRwWizardOutputPage
{
    Q_OBJECT

public:
    explicit CRwWizardPowerOffFeaturePage(CRacewayWizard* wizard);

    void resetPage() override;
    WizardPage* nextPage() override;
};
