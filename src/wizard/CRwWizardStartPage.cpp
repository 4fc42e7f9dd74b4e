/*
 * Collects the basic data of a raceway and leads on to the interface page. The widgets themselves
 * hold the values: getters read their text, setters write to them, and no copy is kept. A change
 * of the name is passed on as completeStateChanged, on which the wizard asks isComplete again and
 * enables or blocks Next.
 */
#include "wizard/CRwWizardStartPage.h"

#include "wizard/CRacewayWizard.h"
#include "wizard/CRwWizardIoInterfacePage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CRwWizardStartPage::CRwWizardStartPage(CRacewayWizard* wizard) : CRacewayWizardPage(wizard)
{
    auto* layout = new QVBoxLayout(this);
    addHeader(layout, tr("<b>Name und Anzahl der Slots</b>"),
              tr("<p>Bitte den Namen der Rennstrecke (maximal 32 Zeichen), die Anzahl der Slots "
                 "(1-8) und den Maßstab (optional, 0 = kein Maßstab) eingeben.</p>"));

    m_name = new QLineEdit(this);
    m_name->setMaxLength(32);
    m_name->setMaximumWidth(400);
    m_slots = new QComboBox(this);
    for (int n = 1; n <= 8; ++n)
        m_slots->addItem(QString::number(n));
    m_slots->setMaximumWidth(50);
    m_scale = new QLineEdit(this);
    m_scale->setMaxLength(3);
    m_scale->setMaximumWidth(30);
    m_scale->setValidator(new QIntValidator(0, 100, m_scale));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Name der Rennstrecke: ")), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(new QLabel(tr("Anzahl der Slots: ")), 1, 0);
    grid->addWidget(m_slots, 1, 1);
    grid->addWidget(new QLabel(tr("Maßstab (optional): <b>1/</b>")), 2, 0);
    grid->addWidget(m_scale, 2, 1);
    grid->setColumnMinimumWidth(2, 55);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(8, 1);
    layout->addLayout(grid);
    layout->addSpacing(40);
    layout->addStretch(1);

    connect(m_name, &QLineEdit::textChanged, this, &WizardPage::completeStateChanged);
}

QString CRwWizardStartPage::racewayName() const
{
    return m_name->text();
}

void CRwWizardStartPage::setRacewayName(const QString& name)
{
    m_name->setText(name);
}

int CRwWizardStartPage::numberOfSlots() const
{
    return m_slots->currentText().toInt();
}

void CRwWizardStartPage::setNumberOfSlots(int slotCount)
{
    if (slotCount <= 0)
        return;
    // The entries start at 1, so the index is one less than the count: 3 selects index 2, while 12
    // is cut to 8 and selects index 7.
    m_slots->setCurrentIndex(qMin(slotCount, m_slots->count()) - 1);
}

// An empty field gives 0, which stands for no scale.
int CRwWizardStartPage::scale() const
{
    return m_scale->text().toInt();
}

void CRwWizardStartPage::setScale(int scale)
{
    m_scale->setText(QString::number(scale));
}

void CRwWizardStartPage::resetPage()
{
    // When editing, the values already filled in must survive a reset.
    if (wizard()->isEditing())
        return;
    m_name->clear();
    // Index 1 is the entry for two slots.
    m_slots->setCurrentIndex(1);
    m_scale->setText(QStringLiteral("24"));
}

bool CRwWizardStartPage::isComplete()
{
    return !m_name->text().isEmpty();
}

WizardPage* CRwWizardStartPage::nextPage()
{
    // Runs before the wizard resets and shows the interface page, which happens once this method
    // has returned it.
    wizard()->interfacePage()->updateWidgets();
    return wizard()->interfacePage();
}
