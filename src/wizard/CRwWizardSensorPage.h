#pragma once

#include "wizard/CRacewayWizard.h"
#include "wizard/CRacewayWizardPage.h"

class CPortStatusWidgetBase;
class QLabel;
class QVBoxLayout;

// A page that teaches the wizard one sensor input: a learned raw word ("Ermitteln") on most
// interfaces, a board pin on the AT2560. The learned word is stored in the interface object at
// once; a pin on Next. The per-track pages and the chaos-button page differ only in their texts,
// their input and their successor.
class CRwWizardSensorPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    // track -1: the page belongs to no track (the chaos button).
    CRwWizardSensorPage(CRacewayWizard* wizard, int track, CRacewayWizard::SensorStep step,
                        int input, const QString& title);

    int track() const { return m_track; }
    int learnedInput() const override { return m_input; }
    uint learnedValue() const override { return closedState(); }

    uint closedState() const;
    void setClosedState(uint state);
    CPortStatusWidgetBase* statusWidget() const { return m_status; }

    void resetPage() override;
    WizardPage* nextPage() override;
    void setRacewayIo(CRacewayIo** io) override;

public slots:
    void vScanPort();

protected:
    virtual QString learnDescription() const = 0;
    virtual QString learnCaption() const = 0;
    virtual QString pinDescription() const = 0;
    virtual QString pinCaption() const = 0;
    // Per-track pages take the interface's sensor events while they learn.
    virtual bool takesSensorEvents() const { return true; }
    virtual WizardPage* successor();
    QVBoxLayout* pageLayout() const { return m_layout; }
    QString trackNumber() const { return QString::number(m_track + 1); }

private:
    bool isPinInterface() const;
    void showStoredPattern();

    CPortStatusWidgetBase* m_status;
    QLabel* m_title;
    QLabel* m_description;
    QVBoxLayout* m_layout;
    int m_track;
    CRacewayWizard::SensorStep m_step;
    int m_input;
};
