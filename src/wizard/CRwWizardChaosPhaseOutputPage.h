#pragma once

#include "wizard/CRwWizardOutputPage.h"

// The pin that signals an active chaos phase (output 15).
class CRwWizardChaosPhaseOutputPage : public CRwWizardOutputPage
{
    Q_OBJECT

public:
    explicit CRwWizardChaosPhaseOutputPage(CRacewayWizard* wizard);

    void resetPage() override {}
    WizardPage* nextPage() override;
};
