/*
 * Gives the wizard pages their link to the wizard, a way to pass the interface handle along and a
 * common header.
 */
#include "wizard/CRacewayWizardPage.h"

#include "wizard/CRacewayWizard.h"

#include <QLabel>
#include <QVBoxLayout>

CRacewayWizardPage::CRacewayWizardPage(CRacewayWizard* wizard)
    : WizardPage(wizard), m_wizard(wizard)
{}

WizardPage* CRacewayWizardPage::handOn(CRacewayWizardPage* next) const
{
    // The handle is passed, not the object, so next also sees an object that is replaced later.
    next->setRacewayIo(m_io);
    return next;
}

void CRacewayWizardPage::addHeader(QVBoxLayout* layout, const QString& title,
                                   const QString& description)
{
    // Created without a parent: the layout hands both labels to the widget it is installed on.
    auto* titleLabel = new QLabel(title);
    auto* descriptionLabel = new QLabel(description);
    descriptionLabel->setTextFormat(Qt::RichText);
    descriptionLabel->setWordWrap(true);
    layout->addWidget(titleLabel);
    layout->addWidget(descriptionLabel);
}
