#pragma once

#include "wizard/CRwWizardOutputPage.h"

// The pin that signals the end of a race (output 16).
class CRwWizardRaceEndOutputPage : public CRwWizardOutputPage
{
    Q_OBJECT

public:
    explicit CRwWizardRaceEndOutputPage(CRacewayWizard* wizard);

    void resetPage() override {}
    WizardPage* nextPage() override;
};
