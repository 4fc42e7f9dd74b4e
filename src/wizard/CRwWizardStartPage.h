/*
 * Declares the wizard page for a raceway's basic data, whose values live in its three input
 * fields.
 */
#pragma once

#include "wizard/CRacewayWizardPage.h"

class QComboBox;
class QLineEdit;

// Name, number of slots and scale of the raceway.
class CRwWizardStartPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardStartPage(CRacewayWizard* wizard);

    QString racewayName() const;
    void setRacewayName(const QString& name);
    int numberOfSlots() const;
    // 1 to 8; 0 changes nothing, more than 8 selects 8.
    void setNumberOfSlots(int slotCount);
    // The denominator of the scale: 24 means 1/24, and 0 means none.
    int scale() const;
    void setScale(int scale);

    void resetPage() override;
    // True once the name holds at least one character; the other fields do not matter.
    bool isComplete() override;
    WizardPage* nextPage() override;

    QLineEdit* nameField() const { return m_name; }
    QComboBox* slotChoice() const { return m_slots; }
    QLineEdit* scaleField() const { return m_scale; }

private:
    QLineEdit* m_name;
    QComboBox* m_slots;
    QLineEdit* m_scale;
};
