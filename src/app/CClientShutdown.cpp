/*
 * Runs a countdown that ends in one attempt to switch the PC off. request() starts the timer,
 * tick() counts, and either the last tick or the button for shutting down at once leads to
 * powerOff(); cancelling stops the timer, which alone tells whether a countdown is running.
 */
#include "CClientShutdown.h"

#include "platform/session/CPowerOff.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

CClientShutdown::CClientShutdown(QWidget* window, QObject* parent) : QObject(parent)
{
    // The window owns the box and may delete it first; the QPointer then turns null, hence the
    // checks below.
    m_box = new QMessageBox(window);
    m_box->setWindowTitle(tr("System herunterfahren"));
    m_cancelButton = m_box->addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    m_nowButton = m_box->addButton(tr("Sofort herunterfahren"), QMessageBox::AcceptRole);
    m_box->setInformativeText(tr("Vorgang fortsetzen?"));
    m_box->setDefaultButton(static_cast<QPushButton*>(m_cancelButton));
    m_box->setModal(true);

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CClientShutdown::tick);
    connect(m_box, &QMessageBox::buttonClicked, this, &CClientShutdown::buttonClicked);
}

CClientShutdown::~CClientShutdown()
{
    delete m_box;
}

void CClientShutdown::request(int seconds)
{
    // A request for 2 seconds becomes 5, one for 1000 becomes 600.
    m_totalSeconds = std::clamp(seconds, minimumSeconds, maximumSeconds);
    m_elapsedSeconds = 0;
    showRemaining();
    if (m_box)
        m_box->open();
    m_timer.start();
}

void CClientShutdown::tick()
{
    // A tick after cancelling or switching off must not count on.
    if (!m_timer.isActive())
        return;
    ++m_elapsedSeconds;
    showRemaining();
    if (m_elapsedSeconds >= m_totalSeconds)
        powerOff();
}

void CClientShutdown::buttonClicked(QAbstractButton* button)
{
    if (button == m_cancelButton) {
        m_timer.stop();
        m_elapsedSeconds = 0;
    } else if (button == m_nowButton) {
        powerOff();
    }
}

void CClientShutdown::showRemaining()
{
    if (m_box)
        m_box->setText(
            tr("Das System wird in %1 Sekunden heruntergefahren").arg(remainingSeconds()));
}

void CClientShutdown::powerOff()
{
    // One call per countdown: a PC that does not go down says why instead of being asked again.
    m_timer.stop();
    QString error;
    if (CPowerOff::instance().powerOff(&error))
        return;
    if (m_box) {
        m_box->setText(tr("Das System konnte nicht heruntergefahren werden: %1").arg(error));
        // A button click has closed the box, so it is opened again to show the error.
        m_box->open();
    }
}
