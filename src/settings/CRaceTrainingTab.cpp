/*
 * Edits the two phases that can precede a race, each of them off, limited by time or limited by
 * laps. createPhaseGroup() builds both from the same pattern and returns their widgets as
 * PhaseRows, on which the slots, fillPhase() and copyBack() work. The qualifying can also be
 * unavailable as a whole, and copyBack() then stores it as switched off.
 */
#include "settings/CRaceTrainingTab.h"

#include "model/CRaceSettings.h"
#include "settings/RaceSettingsLayout.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

CRaceTrainingTab::CRaceTrainingTab(QWidget* parent) : QWidget(parent)
{
    auto* trainingGroup = new QGroupBox(tr("Training"), this);
    m_training = createPhaseGroup(trainingGroup, "training", tr("Kein Training"),
                                  tr("Training Dauer "), tr("Training endet nach "));

    m_qualifyingGroup = new QGroupBox(tr("Qualifying"), this);
    m_qualifyingGroup->setObjectName("qualifyingGroup");
    m_qualifying = createPhaseGroup(m_qualifyingGroup, "qualifying", tr("Kein Qualifying"),
                                    tr("Qualifying Dauer "), tr("Qualifying endet nach "));
    // createPhaseGroup() has given the group its grid, so this must come after it. The cast is
    // unchecked and relies on that layout being a QGridLayout. Rows 0 to 2 are taken, which puts
    // the spacer in row 3 and the text in row 4.
    auto* grid = static_cast<QGridLayout*>(m_qualifyingGroup->layout());
    grid->addItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Fixed), 3, 0);
    auto* explanation = new QLabel(
        tr("Beim Qualifying darf jeder Fahrer die vorgegebene Anzahl Runden oder die vorgegebene "
           "Zeit nutzen um eine möglichst schnelle Rundenzeit zu erreichen. Die Startaufstellung "
           "für das Rennen wird dann gemäß der im Qualifying erreichten schnellsten Rundenzeiten "
           "festgelegt."),
        m_qualifyingGroup);
    explanation->setWordWrap(true);
    grid->addWidget(explanation, 4, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(trainingGroup);
    layout->addWidget(m_qualifyingGroup);
    layout->addStretch(1);

    // The slots read m_training and m_qualifying, so both must be filled before the first
    // connection and the direct calls below.
    connect(m_training.duration, &QRadioButton::toggled, this,
            &CRaceTrainingTab::actOnToggleOfTrainingDurationLimit);
    connect(m_training.laps, &QRadioButton::toggled, this,
            &CRaceTrainingTab::actOnToggleOfTrainingLaplimit);
    connect(m_qualifying.duration, &QRadioButton::toggled, this,
            &CRaceTrainingTab::actOnToggleOfQualifyingDurationLimit);
    connect(m_qualifying.laps, &QRadioButton::toggled, this,
            &CRaceTrainingTab::actOnToggleOfQualifyingLaplimit);
    // No toggled() arrives for a button that stays unchecked, so the limits are disabled by hand
    // to begin with.
    actOnToggleOfTrainingDurationLimit(false);
    actOnToggleOfTrainingLaplimit(false);
    actOnToggleOfQualifyingDurationLimit(false);
    actOnToggleOfQualifyingLaplimit(false);
}

// The name prefixes the object names, giving for instance "trainingType0" and "trainingTime". The
// ids 0, 1 and 2 are what copyBack() stores as the phase type. The button for "no phase" is not
// returned, since nothing depends on it directly; it is reached through the group by id 0.
CRaceTrainingTab::PhaseRows
CRaceTrainingTab::createPhaseGroup(QGroupBox* group, const QString& name, const QString& noneText,
                                   const QString& durationText, const QString& lapsText)
{
    PhaseRows rows;
    rows.choices = new QButtonGroup(this);
    auto* none = new QRadioButton(noneText, group);
    none->setObjectName(name + "Type0");
    rows.duration = new QRadioButton(durationText, group);
    rows.duration->setObjectName(name + "Type1");
    rows.laps = new QRadioButton(lapsText, group);
    rows.laps->setObjectName(name + "Type2");
    rows.choices->addButton(none, 0);
    rows.choices->addButton(rows.duration, 1);
    rows.choices->addButton(rows.laps, 2);

    // A limit of 00:00 would end the phase at its start signal.
    rows.time = RaceSettingsLayout::timeEdit(name + "Time", "mm:ss", QTime(0, 0, 1),
                                             QTime(0, 59, 0), group);
    rows.timeUnit = new QLabel(tr("Minuten"), group);
    rows.lapsBox = new QSpinBox(group);
    rows.lapsBox->setObjectName(name + "NumberOfLaps");
    // At least one lap, so a stored 0 shows as 1 and is written back as 1.
    rows.lapsBox->setRange(1, 9999);
    rows.lapsUnit = new QLabel(tr("Runden"), group);

    auto* grid = RaceSettingsLayout::groupGrid(group);
    grid->addWidget(none, 0, 0);
    grid->addWidget(rows.duration, 1, 0);
    grid->addWidget(rows.time, 1, 1);
    grid->addWidget(rows.timeUnit, 1, 2);
    grid->addWidget(rows.laps, 2, 0);
    grid->addWidget(rows.lapsBox, 2, 1);
    grid->addWidget(rows.lapsUnit, 2, 2);
    grid->setColumnStretch(3, 1);
    return rows;
}

// The two limits have a slot each. When the choice moves from time to laps, one slot disables its
// row and the other enables its own.
void CRaceTrainingTab::actOnToggleOfTrainingDurationLimit(bool checked)
{
    RaceSettingsLayout::setEnabled({m_training.time, m_training.timeUnit}, checked);
}

void CRaceTrainingTab::actOnToggleOfTrainingLaplimit(bool checked)
{
    RaceSettingsLayout::setEnabled({m_training.lapsBox, m_training.lapsUnit}, checked);
}

void CRaceTrainingTab::actOnToggleOfQualifyingDurationLimit(bool checked)
{
    RaceSettingsLayout::setEnabled({m_qualifying.time, m_qualifying.timeUnit}, checked);
}

void CRaceTrainingTab::actOnToggleOfQualifyingLaplimit(bool checked)
{
    RaceSettingsLayout::setEnabled({m_qualifying.lapsBox, m_qualifying.lapsUnit}, checked);
}

// The flag is kept apart from the widget state because isEnabled() is also false while a parent is
// disabled, which says nothing about the raceway.
void CRaceTrainingTab::setQualifyingAvailability(bool available)
{
    m_qualifyingAvailable = available;
    // Enabling the group again does not enable rows that were disabled on their own, so the state
    // set by the limit slots survives.
    m_qualifyingGroup->setEnabled(available);
}

// Works on the rows it is given, so both phases share it. Checking the choice triggers the slots
// that enable the matching limit.
void CRaceTrainingTab::fillPhase(const PhaseRows& rows, int type, const QTime& time, int laps)
{
    RaceSettingsLayout::checkChoice(rows.choices, type);
    rows.time->setTime(time);
    rows.lapsBox->setValue(laps);
}

// The stored qualifying is shown even when it is unavailable; the group is then merely greyed out.
void CRaceTrainingTab::fill(const CRaceSettings& settings, bool qualifyingAvailable)
{
    fillPhase(m_training, settings.trainingType(), settings.trainingTime(),
              settings.trainingNumberOfLaps());
    fillPhase(m_qualifying, settings.qualifyingType(), settings.qualifyingTime(),
              settings.qualifyingNumberOfLaps());
    setQualifyingAvailability(qualifyingAvailable);
}

// If the record holds qualifying type 2 with 10 laps and qualifying is unavailable, type 0 is
// stored but the 10 laps are kept.
void CRaceTrainingTab::copyBack(CRaceSettings& settings) const
{
    // checkedId() is -1 without a checked button and is stored as 0, no training.
    settings.setTrainingType(qMax(m_training.choices->checkedId(), 0));
    settings.setTrainingTime(m_training.time->time());
    settings.setTrainingNumberOfLaps(m_training.lapsBox->value());
    // A qualifying the operator cannot switch off here must not run.
    settings.setQualifyingType(m_qualifyingAvailable ? qMax(m_qualifying.choices->checkedId(), 0)
                                                     : 0);
    settings.setQualifyingTime(m_qualifying.time->time());
    settings.setQualifyingNumberOfLaps(m_qualifying.lapsBox->value());
}
