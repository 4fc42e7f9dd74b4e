#pragma once

#include "wizard/CRacewayWizardPage.h"

#include <QList>

class CPortOutputWidget;

// Common part of the pages that assign logical outputs to pins: the assignments shown follow the
// interface object of the moment, and reach it only on Next.
class CRwWizardOutputPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardOutputPage(CRacewayWizard* wizard);

    void setRacewayIo(CRacewayIo** io) override;
    QList<CPortOutputWidget*> outputWidgets() const { return m_outputs; }

protected:
    void addOutputWidget(CPortOutputWidget* widget) { m_outputs.append(widget); }
    void storeAssignments() const;

private:
    QList<CPortOutputWidget*> m_outputs;
};
