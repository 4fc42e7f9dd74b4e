/*
 * Asks for the shortest valid lap time and leads to the finish page. The text field is the only
 * store, and each change of its text emits completeStateChanged, so isComplete() can be asked
 * again.
 */
#include "wizard/CRwWizardDebounceTimePage.h"

#include "wizard/CRacewayWizard.h"
#include "wizard/CRwWizardFinishPage.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CRwWizardDebounceTimePage::CRwWizardDebounceTimePage(CRacewayWizard* wizard)
    : CRacewayWizardPage(wizard)
{
    auto* layout = new QVBoxLayout(this);
    addHeader(layout, tr("<b>Minimale Rundenzeit angeben</b>"),
              tr("<p>Bitte geben Sie die minimal mögliche Rundenzeit in ms an. Rundenzeiten die "
                 "kleiner sind werden als Fehlmessung interpretiert und verworfen.</p><p>Der Wert "
                 "sollte deutlich unter der bisherigen schnellsten Runde mit dem schnellsten "
                 "Fahrzeug gewählt werden. Sind z.B. bisher bestenfalls Zeiten knapp über 6s "
                 "gefahren worden, wären 5000ms ein guter Wert.</p>"));
    m_time = new QLineEdit(this);
    // Five digits are just enough for the upper limit of 60000.
    m_time->setMaxLength(5);
    m_time->setMaximumWidth(50);
    // The validator still lets unfinished input such as "50" stand in the field, so isComplete()
    // checks the range once more.
    m_time->setValidator(new QIntValidator(minimumTime, maximumTime, m_time));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Minimale gültige Rundenzeit:")));
    row->addWidget(m_time);
    row->addWidget(new QLabel(tr("ms")));
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    connect(m_time, &QLineEdit::textChanged, this, &WizardPage::completeStateChanged);
}

// Empty or unreadable text gives 0, which lies outside the valid range; ask isComplete() before
// relying on the value.
int CRwWizardDebounceTimePage::minLapTime() const
{
    return m_time->text().toInt();
}

void CRwWizardDebounceTimePage::setMinLapTime(const int& ms)
{
    m_time->setText(QString::number(qBound(minimumTime, ms, maximumTime)));
}

// A new raceway starts with 200 ms, while an edited one keeps the value set through
// setMinLapTime().
void CRwWizardDebounceTimePage::resetPage()
{
    if (!wizard()->isEditing())
        m_time->setText(QString::number(minimumTime));
}

bool CRwWizardDebounceTimePage::isComplete()
{
    bool ok = false;
    const int ms = m_time->text().toInt(&ok);
    return ok && ms >= minimumTime && ms <= maximumTime;
}

WizardPage* CRwWizardDebounceTimePage::nextPage()
{
    if (!isComplete())
        return nullptr;
    return wizard()->finishPage();
}
