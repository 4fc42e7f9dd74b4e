/*
 * Edits how a race starts, ends and is won. The constructor builds three groups, connects their
 * buttons and then sets the enabled state of the dependent rows by hand; from there on the slots
 * keep those rows in step with the choices. fill() loads a CRaceSettings record and copyBack()
 * writes the screen back. The button ids carry the data: start and end types are stored as the id
 * itself, winning conditions as the id plus one. The two start-light delays are coupled so that
 * the minimum does not exceed the maximum.
 */
#include "settings/CRaceStartEndTab.h"

#include "model/CRaceSettings.h"
#include "settings/RaceSettingsLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

using RaceSettingsLayout::addChoice;
using RaceSettingsLayout::checkChoice;
using RaceSettingsLayout::groupGrid;
using RaceSettingsLayout::timeEdit;

namespace {

// The winning choices 0 to 5 stand for the winning conditions 1 to 6.
constexpr int numberOfWinningChoices = 6;
// These are button ids and at the same time positions in the text array of createWinningGroup().
// Reordering the texts means changing these values too.
constexpr int closestLapChoice = 3;
constexpr int closestAverageChoice = 4;
constexpr int consistentTimesChoice = 5;

// The range set here also clamps later setValue() calls: a stored lap count of 0 shows as 1 in a
// box that starts at 1. The parent owns the box.
QSpinBox* spinBox(const QString& name, int min, int max, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(min, max);
    box->setSingleStep(1);
    return box;
}

} // namespace

// The three create functions assign the member pointers, so they must run before the connect()
// calls and the slots below use them.
CRaceStartEndTab::CRaceStartEndTab(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createStartGroup());
    layout->addWidget(createEndGroup());
    layout->addWidget(createWinningGroup());
    layout->addStretch(1);

    connect(m_startTimer, &QRadioButton::toggled, this,
            &CRaceStartEndTab::actOnToggleOfStartCondition);
    connect(m_endTime, &QRadioButton::toggled, this,
            &CRaceStartEndTab::actOnToggleOfEndConditionTimelimit);
    connect(m_endLaps, &QRadioButton::toggled, this,
            &CRaceStartEndTab::actOnToggleOfEndConditionLaplimit);
    // A change of choice toggles two buttons, the one losing the check and the one gaining it. The
    // slot therefore runs twice and reads the group's state instead of a signal argument.
    for (QAbstractButton* choice : m_winningChoices->buttons())
        connect(choice, &QAbstractButton::toggled, this, &CRaceStartEndTab::updateWinningRows);
    connect(m_useTargetTime, &QCheckBox::toggled, this, &CRaceStartEndTab::updateWinningRows);
    // In Qt 5 valueChanged has a second overload with a string, so the int version has to be
    // picked explicitly.
    connect(m_minDelay, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CRaceStartEndTab::actOnStartLightsMinDelayBox);
    connect(m_maxDelay, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CRaceStartEndTab::actOnStartLightsMaxDelayBox);

    // toggled() fires only on a change, so the rows are first set to match unchecked buttons. If
    // fill() then picks "Keine", the timer button never toggles and this state has to be right
    // already.
    actOnToggleOfStartCondition(false);
    actOnToggleOfEndConditionTimelimit(false);
    actOnToggleOfEndConditionLaplimit(false);
    updateWinningRows();
}

// The ids 0 and 1 given to the buttons are the values copyBack() stores as start type, so they
// must not be renumbered.
QWidget* CRaceStartEndTab::createStartGroup()
{
    auto* group = new QGroupBox(tr("Startbedingung"), this);
    auto* grid = groupGrid(group);
    m_startChoices = new QButtonGroup(this);
    m_startChoices->setObjectName("startType");
    m_startNone = addChoice(m_startChoices, tr("Keine"), 0, group);
    m_startTimer = addChoice(m_startChoices, tr("Start in "), 1, group);
    m_startDelay = timeEdit("startDelay", "mm:ss", QTime(0, 0, 5), QTime(0, 10, 0), group);
    m_startDelayUnit = new QLabel(tr("Minuten"), group);
    m_minimumLabel = new QLabel(tr("Minimum"), group);
    // Both delay boxes share the range 500 to 5000. Each can therefore take over the other's value
    // without being clamped to something else.
    m_minDelay = spinBox("startLightsMinDelay", 500, 5000, group);
    m_minDelayUnit = new QLabel(tr("ms warten bevor die Ampel von Rot auf Grün umschaltet"), group);
    m_maximumLabel = new QLabel(tr("Maximum"), group);
    m_maxDelay = spinBox("startLightsMaxDelay", 500, 5000, group);
    // Copies the text of the label above, which must exist by now.
    m_maxDelayUnit = new QLabel(m_minDelayUnit->text(), group);

    grid->addWidget(m_startNone, 0, 0);
    grid->addWidget(m_startTimer, 1, 0);
    grid->addWidget(m_startDelay, 1, 1);
    grid->addWidget(m_startDelayUnit, 1, 2);
    grid->addWidget(m_minimumLabel, 2, 1);
    grid->addWidget(m_minDelay, 2, 2);
    grid->addWidget(m_minDelayUnit, 2, 3);
    grid->addWidget(m_maximumLabel, 3, 1);
    grid->addWidget(m_maxDelay, 3, 2);
    grid->addWidget(m_maxDelayUnit, 3, 3);
    grid->setColumnStretch(3, 1);
    return group;
}

// The ids 0, 1 and 2 are stored as end type. The time and the lap choice carry the same text and
// differ on screen only by the fields beside them.
QWidget* CRaceStartEndTab::createEndGroup()
{
    auto* group = new QGroupBox(tr("Endebedingung"), this);
    auto* grid = groupGrid(group);
    m_endChoices = new QButtonGroup(this);
    m_endChoices->setObjectName("endType");
    m_endNone = addChoice(m_endChoices, tr("Keine"), 0, group);
    m_endTime = addChoice(m_endChoices, tr("Ende nach "), 1, group);
    // A limit of 00:00:00 would end the race at its start signal.
    m_endTimeEdit = timeEdit("endTime", "hh:mm:ss", QTime(0, 0, 1), QTime(23, 59, 59), group);
    m_endTimeUnit = new QLabel(tr("Stunden"), group);
    m_endLaps = addChoice(m_endChoices, tr("Ende nach "), 2, group);
    m_endLapsBox = spinBox("numberOfLaps", 1, 9999, group);
    m_endLapsUnit = new QLabel(tr("Runden"), group);
    m_allMaxRounds = new QCheckBox(tr("auf allen Spuren"), group);
    m_allMaxRounds->setObjectName("allMaxRounds");
    m_maxRoundsStopCounting =
        new QCheckBox(tr("bei erreichen der max. Runden Spurzähler anhalten"), group);
    m_maxRoundsStopCounting->setObjectName("maxRoundsStopCounting");
    m_lapsCountDown = new QCheckBox(tr("Runden abwärts zählen"), group);
    m_lapsCountDown->setObjectName("lapsCountDown");

    grid->addWidget(m_endNone, 0, 0);
    grid->addWidget(m_endTime, 1, 0);
    grid->addWidget(m_endTimeEdit, 1, 1);
    grid->addWidget(m_endTimeUnit, 1, 2);
    grid->addWidget(m_endLaps, 2, 0);
    grid->addWidget(m_endLapsBox, 2, 1);
    grid->addWidget(m_endLapsUnit, 2, 2);
    // The three lap options span columns 1 and 2 below the lap box, as they are enabled together
    // with it.
    grid->addWidget(m_allMaxRounds, 3, 1, 1, 2);
    grid->addWidget(m_maxRoundsStopCounting, 4, 1, 1, 2);
    grid->addWidget(m_lapsCountDown, 5, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    return group;
}

// Builds the six winning choices and the rows that depend on them; updateWinningRows() decides
// which of these rows can be edited.
QWidget* CRaceStartEndTab::createWinningGroup()
{
    auto* group = new QGroupBox(tr("Siegbedingung"), this);
    auto* grid = groupGrid(group);
    m_winningChoices = new QButtonGroup(this);
    m_winningChoices->setObjectName("winningChoice");
    // The order is fixed by the ids: entries 3 and 4 need a target time, and entry 5 needs the
    // number of laps to ignore.
    const QString texts[numberOfWinningChoices] = {
        tr("die meisten gefahrenen Runden"),
        tr("die schnellste Runde"),
        tr("die beste Durchschnittszeit"),
        tr("eine Rundenzeit möglichst nahe der Zielzeit"),
        tr("die Durchschnittszeit möglichst nahe der Zielzeit"),
        tr("die konsistentesten Rundenzeiten, ignoriere die schlechtesten ")};
    // id serves as button id, text index and grid row at once. That is why the worst-laps box,
    // placed in row 5 further down, lands beside choice 5, whose sentence it completes.
    for (int id = 0; id < numberOfWinningChoices; ++id)
        grid->addWidget(addChoice(m_winningChoices, texts[id], id, group), id, 0);
    m_worstLapsBox = spinBox("numOfWorstLapsToIgnore", 0, 999, group);
    m_worstLapsUnit = new QLabel(tr("Runden"), group);
    m_useTargetTime = new QCheckBox(tr("Zielzeit verwenden"), group);
    m_useTargetTime->setObjectName("useTargetTime");
    m_targetTimeLabel = new QLabel(tr("verwendete Zielzeit (im Format mm:ss:zzz): "), group);
    m_targetTime =
        timeEdit("winningTargetTime", "mm:ss:zzz", QTime(0, 0), QTime(0, 59, 59, 999), group);
    m_targetTimeUnit = new QLabel(tr("Minuten"), group);

    grid->addWidget(m_worstLapsBox, 5, 1);
    grid->addWidget(m_worstLapsUnit, 5, 2);
    grid->addWidget(m_useTargetTime, 6, 1, 1, 2);
    // Row 7 holds no widget; its minimum height of 15 pixels separates the target time from the
    // choices.
    grid->setRowMinimumHeight(7, 15);
    grid->addWidget(m_targetTimeLabel, 8, 0);
    grid->addWidget(m_targetTime, 8, 1);
    grid->addWidget(m_targetTimeUnit, 8, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

// Also called directly by the constructor, so it relies on its argument and not on the button's
// state.
void CRaceStartEndTab::actOnToggleOfStartCondition(bool checked)
{
    RaceSettingsLayout::setEnabled({m_startDelay, m_startDelayUnit, m_minimumLabel, m_minDelay,
                                    m_minDelayUnit, m_maximumLabel, m_maxDelay, m_maxDelayUnit},
                                   checked);
}

void CRaceStartEndTab::actOnToggleOfEndConditionTimelimit(bool checked)
{
    RaceSettingsLayout::setEnabled({m_endTimeEdit, m_endTimeUnit}, checked);
}

void CRaceStartEndTab::actOnToggleOfEndConditionLaplimit(bool checked)
{
    RaceSettingsLayout::setEnabled(
        {m_endLapsBox, m_endLapsUnit, m_allMaxRounds, m_maxRoundsStopCounting, m_lapsCountDown},
        checked);
}

// Derives both groups of rows from the current state, so it can be called at any time and
// repeatedly. Choice 3 enables the target time whatever the check box says. Choice 5 enables the
// worst-laps box and the check box, and the target time only if that box is checked. Choice 0
// disables everything.
void CRaceStartEndTab::updateWinningRows()
{
    // checkedId() is -1 while no button is checked, as may be the case before the first fill();
    // that matches no constant and leaves all dependent rows disabled.
    const int choice = m_winningChoices->checkedId();
    const bool consistent = choice == consistentTimesChoice;
    RaceSettingsLayout::setEnabled({m_worstLapsBox, m_worstLapsUnit, m_useTargetTime}, consistent);
    const bool target = choice == closestLapChoice || choice == closestAverageChoice ||
                        (consistent && m_useTargetTime->isChecked());
    RaceSettingsLayout::setEnabled({m_targetTimeLabel, m_targetTime, m_targetTimeUnit}, target);
}

// Pulls a minimum above the maximum back to it: with a maximum of 2000, entering 2500 gives 2000.
// The inner setValue() calls this slot once more, now with equal values, and the recursion ends
// there.
void CRaceStartEndTab::actOnStartLightsMinDelayBox(int value)
{
    if (value > m_maxDelay->value())
        m_minDelay->setValue(m_maxDelay->value());
}

// Mirror of the slot above: with a minimum of 2000, a maximum of 1500 is raised to 2000.
void CRaceStartEndTab::actOnStartLightsMaxDelayBox(int value)
{
    if (value < m_minDelay->value())
        m_maxDelay->setValue(m_minDelay->value());
}

// Checking a button emits toggled(), which brings the start and end rows in line, so these signals
// must not be blocked here. Only the delay boxes are blocked, and only inside the inner braces.
void CRaceStartEndTab::fill(const CRaceSettings& settings)
{
    checkChoice(m_startChoices, settings.startType());
    m_startDelay->setTime(settings.startDelay());
    {
        // The coupling would bend the recorded delays to the values shown before.
        const QSignalBlocker blockMin(m_minDelay);
        const QSignalBlocker blockMax(m_maxDelay);
        // The delays are unsigned, so they are capped at 5000 before the cast; a huge value could
        // otherwise turn negative and end up at 500. Values below 500 are raised by the range of
        // the box.
        m_maxDelay->setValue(static_cast<int>(qMin(settings.startLightsMaxDelay(), 5000u)));
        m_minDelay->setValue(static_cast<int>(qMin(settings.startLightsMinDelay(), 5000u)));
        // With the coupling blocked, a record whose delays are reversed has to be corrected here:
        // a minimum of 3000 and a maximum of 1000 show as 1000 and 1000.
        if (m_minDelay->value() > m_maxDelay->value())
            m_minDelay->setValue(m_maxDelay->value());
    }
    checkChoice(m_endChoices, settings.endType());
    m_endTimeEdit->setTime(settings.endTime());
    m_endLapsBox->setValue(settings.numberOfLaps());
    m_allMaxRounds->setChecked(settings.allMaxRounds());
    m_maxRoundsStopCounting->setChecked(settings.maxRoundsStopCounting());
    m_lapsCountDown->setChecked(settings.lapsCountDown());
    m_targetTime->setTime(settings.winningTargetTime());
    m_worstLapsBox->setValue(settings.numOfWorstLapsToIgnore());
    m_useTargetTime->setChecked(settings.useTargetTime());
    // Conditions 0 (none) and 1 both show "most laps"; 2 to 6 the choices 1 to 5.
    const int condition = settings.winningCondition();
    // Condition 4 becomes choice 3 and condition 6 choice 5. Anything outside 2 to 6, such as 7 or
    // a negative number, falls back to choice 0.
    checkChoice(m_winningChoices, condition >= 2 && condition <= 6 ? condition - 1 : 0);
    // If neither the choice nor the check box changed, no signal was sent, so the rows are brought
    // up to date explicitly.
    updateWinningRows();
}

// Stores the values of disabled rows too. A lap limit survives while the race ends by time and is
// there again when the operator switches back.
void CRaceStartEndTab::copyBack(CRaceSettings& settings) const
{
    // With no button checked, checkedId() is -1, which qMax turns into type 0, "Keine".
    settings.setStartType(qMax(m_startChoices->checkedId(), 0));
    settings.setStartDelay(m_startDelay->time());
    settings.setStartLightsMinDelay(static_cast<unsigned int>(m_minDelay->value()));
    settings.setStartLightsMaxDelay(static_cast<unsigned int>(m_maxDelay->value()));
    settings.setEndType(qMax(m_endChoices->checkedId(), 0));
    settings.setEndTime(m_endTimeEdit->time());
    settings.setNumberOfLaps(m_endLapsBox->value());
    settings.setLapsCountDown(m_lapsCountDown->isChecked());
    settings.setAllMaxRounds(m_allMaxRounds->isChecked());
    settings.setMaxRoundsStopCounting(m_maxRoundsStopCounting->isChecked());
    settings.setWinningTargetTime(m_targetTime->time());
    settings.setNumOfWorstLapsToIgnore(m_worstLapsBox->value());
    settings.setUseTargetTime(m_useTargetTime->isChecked());
    const int choice = m_winningChoices->checkedId();
    // Reverses the mapping in fill(): choice 5 is stored as condition 6, no choice as 0. A record
    // that came with condition 0 leaves as 1, because both show the first choice.
    settings.setWinningCondition(choice >= 0 ? choice + 1 : 0);
}
