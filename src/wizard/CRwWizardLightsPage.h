#pragma once

#include "wizard/CRwWizardOutputPage.h"

// The pins of an external start light: five red lights (outputs 9 to 13) and the green one (14).
class CRwWizardLightsPage : public CRwWizardOutputPage
{
    Q_OBJECT

public:
    static constexpr int redLightCount = 5;
    static constexpr int greenLightOutput = 14;

    explicit CRwWizardLightsPage(CRacewayWizard* wizard);

    void resetPage() override;
    WizardPage* nextPage() override;
};
