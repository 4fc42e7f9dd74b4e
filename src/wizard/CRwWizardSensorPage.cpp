/*
 * Runs a wizard page that assigns one sensor input, either by learning a raw word or by picking a
 * board pin. setRacewayIo fits the status widget and the texts to the interface; a click on the
 * widget then leads to vScanPort, while nextPage has the input confirmed, stores a pin and asks
 * for the successor. There may be no interface, and then no pattern is read, scanned or stored.
 */
#include "wizard/CRwWizardSensorPage.h"

#include "io/CRacewayIo.h"
#include "wizard/CInputPinWidget.h"
#include "wizard/CPortStatusWidget.h"

#include <QLabel>
#include <QVBoxLayout>

// The description and caption stay empty until setRacewayIo, because the virtual text methods
// cannot reach a subclass from this constructor.
CRwWizardSensorPage::CRwWizardSensorPage(CRacewayWizard* wizard, int track,
                                         CRacewayWizard::SensorStep step, int input,
                                         const QString& title)
    : CRacewayWizardPage(wizard), m_track(track), m_step(step), m_input(input)
{
    m_status = new CPortStatusWidget(this);
    m_title = new QLabel(title, this);
    m_description = new QLabel(this);
    m_description->setTextFormat(Qt::RichText);
    m_description->setWordWrap(true);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_title);
    m_layout->addWidget(m_description);
    m_layout->addWidget(m_status);
    connect(m_status, &CPortStatusWidgetBase::clicked, this, &CRwWizardSensorPage::vScanPort);
}

bool CRwWizardSensorPage::isPinInterface() const
{
    const CRacewayIo* io = racewayIo();
    return io && io->ioType() == CRacewayIo::LtAt2560;
}

uint CRwWizardSensorPage::closedState() const
{
    return m_status->value();
}

void CRwWizardSensorPage::setClosedState(uint state)
{
    m_status->setValue(state);
}

void CRwWizardSensorPage::setRacewayIo(CRacewayIo** io)
{
    CRacewayWizardPage::setRacewayIo(io);
    disconnect(m_status, &CPortStatusWidgetBase::clicked, this, &CRwWizardSensorPage::vScanPort);

    const bool pins = isPinInterface();
    CPortStatusWidgetBase* widget = nullptr;
    if (pins)
        widget = new CInputPinWidget(this);
    else
        widget = new CPortStatusWidget(this);
    // replaceWidget hands back the old layout item, which the caller must delete; the old widget
    // survives that and is deleted separately. The layout position is kept, so rows added by a
    // subclass stay below it.
    delete m_layout->replaceWidget(m_status, widget);
    delete m_status;
    m_status = widget;

    m_description->setText(pins ? pinDescription() : learnDescription());
    m_status->setText(pins ? pinCaption() : learnCaption());
    connect(m_status, &CPortStatusWidgetBase::clicked, this, &CRwWizardSensorPage::vScanPort);
    showStoredPattern();
}

// What the interface holds is shown, never a made-up value, so an input that was not learned
// does not look learned.
void CRwWizardSensorPage::showStoredPattern()
{
    if (const CRacewayIo* io = racewayIo())
        m_status->setValue(io->inputPattern(m_input));
}

void CRwWizardSensorPage::resetPage()
{
    showStoredPattern();
}

void CRwWizardSensorPage::vScanPort()
{
    CRacewayIo* io = racewayIo();
    if (!io)
        return;
    if (takesSensorEvents())
        io->setReceiver(this);
    uint value = 0;
    // When learnInput returns false, the widget keeps its former value.
    if (wizard()->learnInput(io, m_input, &value))
        m_status->setValue(value);
}

WizardPage* CRwWizardSensorPage::nextPage()
{
    if (!wizard()->confirmLearnedInput(this))
        return nullptr;
    // The pin is written even when it is noPin, which replaces an earlier pin, but only a real pin
    // marks the input as learned.
    if (isPinInterface()) {
        const uint pin = m_status->value();
        racewayIo()->setInputPattern(m_input, pin);
        if (pin != CInputPinWidget::noPin)
            wizard()->markLearned(m_input);
    }
    return successor();
}

WizardPage* CRwWizardSensorPage::successor()
{
    return wizard()->sensorPageAfter(m_step, m_track, racewayIoHandle());
}
