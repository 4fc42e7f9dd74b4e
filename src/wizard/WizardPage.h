#pragma once

#include <QWidget>

// One page of a ComplexWizard. The page itself chooses its successor when the operator presses
// Next, so the order of the pages can follow the entries made on earlier pages.
class WizardPage : public QWidget
{
    Q_OBJECT

public:
    explicit WizardPage(QWidget* parent = nullptr);

    virtual void resetPage() {}
    // The page that follows; no page keeps the wizard on this one (for instance when the operator
    // declined to go on after a warning).
    virtual WizardPage* nextPage() { return nullptr; }
    virtual bool isLastPage() { return false; }
    virtual bool isComplete() { return true; }

signals:
    void completeStateChanged();
};
