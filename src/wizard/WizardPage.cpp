/*
 * Creates a page hidden, until ComplexWizard::switchPage shows it.
 */
#include "wizard/WizardPage.h"

WizardPage::WizardPage(QWidget* parent) : QWidget(parent)
{
    hide();
}
