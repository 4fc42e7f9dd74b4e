#pragma once

#include "wizard/WizardPage.h"

class CRacewayIo;
class CRacewayWizard;
class QVBoxLayout;

// Base of every raceway wizard page. The interface handle is the address of the interface
// page's own pointer to the current interface object: that page may replace the object, so the
// pages look it up through the handle each time.
class CRacewayWizardPage : public WizardPage
{
    Q_OBJECT

public:
    explicit CRacewayWizardPage(CRacewayWizard* wizard);

    virtual void setRacewayIo(CRacewayIo** io) { m_io = io; }
    CRacewayIo** racewayIoHandle() const { return m_io; }
    CRacewayIo* racewayIo() const { return m_io ? *m_io : nullptr; }

    // The logical input this page learns, -1 for none; and the value it shows for it.
    virtual int learnedInput() const { return -1; }
    virtual uint learnedValue() const { return 0; }

protected:
    CRacewayWizard* wizard() const { return m_wizard; }
    // Hands this page's interface handle to the page that follows and returns it.
    WizardPage* handOn(CRacewayWizardPage* next) const;
    // The bold title and the rich-text description on top of a page.
    static void addHeader(QVBoxLayout* layout, const QString& title, const QString& description);

private:
    CRacewayWizard* m_wizard;
    CRacewayIo** m_io = nullptr;
};
