#pragma once

#include "wizard/CRacewayWizardPage.h"

// The last page: Finish stores the raceway.
class CRwWizardFinishPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardFinishPage(CRacewayWizard* wizard);

    bool isLastPage() override { return true; }
    void resetPage() override {}
};
