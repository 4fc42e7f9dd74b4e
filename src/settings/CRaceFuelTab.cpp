/*
 * Builds the fuel page from three groups of controls and moves values between them and a
 * CFuelSettings. The chosen fuel function decides which tank rows can be edited and whether a
 * reaction to an empty tank can be chosen; the reaction in turn decides whether the penalty time
 * or the stutter slider is usable. The handlers of the function choice pass through
 * updateFuelWidgets(), which also considers whether the raceway's track power can be switched.
 * fill() remembers that fact and loads the controls, and fuelSettings() reads them back, the
 * disabled ones too.
 */
#include "settings/CRaceFuelTab.h"

#include "model/CFuelSettings.h"
#include "settings/RaceSettingsLayout.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>
#include <QVBoxLayout>

using RaceSettingsLayout::addChoice;
using RaceSettingsLayout::timeEdit;

namespace {

// Values are clamped to the range and rounded to two decimals as they are set: 0 becomes 0.10 and
// 5.678 becomes 5.68, and fuelSettings() then returns those.
QDoubleSpinBox* amountBox(const QString& name, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0.1, 999.99);
    box->setSingleStep(0.1);
    box->setDecimals(2);
    return box;
}

} // namespace

CRaceFuelTab::CRaceFuelTab(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // The three create functions set the widget pointers that the connections and the start state
    // below use, so they have to run first.
    layout->addWidget(createFunctionGroup());
    layout->addWidget(createTankGroup());
    layout->addWidget(createReactionGroup());
    const QString explanations[] = {
        tr("Beim Nachtanken wird jeweils im oben angegebenen Zeitinterval die ebenfalls oben "
           "angegebene Menge nachgefüllt. Z.B. bei einem Zeitinterval von 100ms und einer "
           "Füllmenge von 10 würde es 1s dauern bis ein komplett leerer Tank der Größe 100 "
           "wieder voll wäre."),
        tr("Der Verbrauch pro Runde wird zwischen dem minimalen Verbrauch bei Rundenzeiten "
           "größer oder gleich der oben angegebenen min. Verbrauchszeit und dem maximalen "
           "Verbrauch bei oben angegebener max. Verbrauchszeit anhand der tatsächlich gefahrenen "
           "Rundenzeit linear interpoliert. Z.B. würde bei den Einstellungen eines Verbrauchs von "
           "1,0 bei 8s Rundenzeit (min. Verbrauch) und 2,0 bei 6s Rundenzeit (max. Verbrauch) bei "
           "einer tatsächlich gefahrenene Rundenzeit von 7s ein Verbrauch von 1,5 vom Tankinhalt "
           "abgezogen werden.")};
    for (const QString& text : explanations) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch(1);

    connect(m_noFunction, &QRadioButton::toggled, this, &CRaceFuelTab::actOnToggleNoFuelFunction);
    connect(m_carSpecific, &QRadioButton::toggled, this,
            &CRaceFuelTab::actOnToggleCarSpecificFuelFunction);
    connect(m_common, &QRadioButton::toggled, this, &CRaceFuelTab::actOnToggleCommonFuelFunction);
    connect(m_penalty, &QRadioButton::toggled, this,
            &CRaceFuelTab::actOnToggleEmptyFuelPenaltyFunction);
    connect(m_stutter, &QRadioButton::toggled, this,
            &CRaceFuelTab::actOnToggleStutterTrackPowerWhenFuelEmpty);
    connect(m_stutterSlider, &QSlider::valueChanged, this,
            &CRaceFuelTab::actOnStutterFrequencySlider);

    // toggled is emitted on a change only, so buttons that start unchecked would not run their
    // handlers; these are called by hand to grey out their controls.
    actOnToggleCarSpecificFuelFunction(false);
    actOnToggleCommonFuelFunction(false);
    // This check does emit toggled, and actOnToggleNoFuelFunction() then disables the reaction
    // group's controls as well.
    m_noFunction->setChecked(true);
    actOnToggleEmptyFuelPenaltyFunction(false);
    actOnToggleStutterTrackPowerWhenFuelEmpty(false);
    m_dontCount->setChecked(true);
}

QWidget* CRaceFuelTab::createFunctionGroup()
{
    auto* group = new QGroupBox(tr("Tankfunktion"), this);
    auto* grid = RaceSettingsLayout::groupGrid(group);
    m_functionChoices = new QButtonGroup(this);
    m_functionChoices->setObjectName("fuelFunction");
    // The numbers 0 to 2 are the ids that fill() and fuelSettings() exchange with CFuelSettings,
    // so they must keep their meaning; fill() takes an id above 0 as a function being on.
    m_noFunction = addChoice(
        m_functionChoices, tr("Keine Tankfunktion oder Tankfunktion durch Control Unit gesteuert"),
        0, group);
    m_carSpecific = addChoice(m_functionChoices,
                              tr("Fahrzeugspezifische Tankeinstellungen verwenden"), 1, group);
    m_common = addChoice(m_functionChoices, tr("Tankeinstellungen für alle gleich"), 2, group);
    grid->addWidget(m_noFunction, 0, 0);
    grid->addWidget(m_carSpecific, 1, 0);
    grid->addWidget(m_common, 2, 0);
    return group;
}

QWidget* CRaceFuelTab::createTankGroup()
{
    auto* group = new QGroupBox(tr("Tankeinstellungen"), this);
    auto* grid = RaceSettingsLayout::groupGrid(group);
    // 59:59.999 is the longest time the format mm:ss:zzz can show, as it has no place for hours.
    const QTime longestLap(0, 59, 59, 999);
    m_refuelInterval = timeEdit("refuelInterval", "s:zzz", QTime(0, 0), QTime(0, 0, 9, 999), group);
    m_refuelAmount = amountBox("refuelAmount", group);
    m_minUsageTime = timeEdit("minFuelUsageTime", "mm:ss:zzz", QTime(0, 0), longestLap, group);
    m_maxUsageTime = timeEdit("maxFuelUsageTime", "mm:ss:zzz", QTime(0, 0), longestLap, group);
    m_minUsageAmount = amountBox("minFuelUsageAmount", group);
    m_maxUsageAmount = amountBox("maxFuelUsageAmount", group);
    m_tankSize = amountBox("tankSize", group);
    m_reserveLevel = amountBox("reserveLevel", group);

    // One table entry makes one grid row. The rows pointer names the list the row's widgets are
    // added to, so that setRefuelRowsEnabled() and its siblings grey out label, editor and unit
    // together. The editors must exist before the table is filled, because it copies their
    // pointers.
    const struct
    {
        QString label;
        QWidget* editor;
        QString unit;
        QList<QWidget*>* rows;
    } rows[] = {
        {tr("Zeitintervall beim Tanken (im Format s:zzz): "), m_refuelInterval, tr("Sekunden"),
         &m_refuelRows},
        {tr("Füllmenge pro Zeitintervall beim Tanken: "), m_refuelAmount, QString(), &m_refuelRows},
        {tr("Rundenzeit für minimalen Verbrauch (im Format mm:ss:zzz): "), m_minUsageTime,
         tr("Minuten"), &m_lapTimeRows},
        {tr("Rundenzeit für maximalen Verbrauch (im Format mm:ss:zzz): "), m_maxUsageTime,
         tr("Minuten"), &m_lapTimeRows},
        {tr("Minimaler Verbrauch pro Runde: "), m_minUsageAmount, QString(), &m_amountRows},
        {tr("Maximaler Verbrauch pro Runde: "), m_maxUsageAmount, QString(), &m_amountRows},
        {tr("Größe des Tanks: "), m_tankSize, QString(), &m_amountRows},
        {tr("Warnschwelle Tankreserve: "), m_reserveLevel, QString(), &m_amountRows},
    };
    int row = 0;
    for (const auto& entry : rows) {
        auto* label = new QLabel(entry.label, group);
        grid->addWidget(label, row, 0);
        grid->addWidget(entry.editor, row, 1);
        *entry.rows << label << entry.editor;
        // A row with a unit adds three widgets to its list, one without adds two: the refuel list
        // ends up with 3 + 2 = 5.
        if (!entry.unit.isEmpty()) {
            auto* unit = new QLabel(entry.unit, group);
            grid->addWidget(unit, row, 2);
            *entry.rows << unit;
        }
        ++row;
    }
    return group;
}

QWidget* CRaceFuelTab::createReactionGroup()
{
    auto* group = new QGroupBox(tr("Reaktion bei leerem Tank"), this);
    auto* grid = RaceSettingsLayout::groupGrid(group);
    // A button group of its own keeps this choice independent of the fuel function; ids 0 to 3 are
    // what CFuelSettings holds as the reaction.
    m_reactionChoices = new QButtonGroup(this);
    m_reactionChoices->setObjectName("emptyFuelReaction");
    m_dontCount = addChoice(m_reactionChoices, tr("Runden nicht zählen"), 0, group);
    m_powerOff = addChoice(m_reactionChoices, tr("Spurabschaltung"), 1, group);
    m_penalty = addChoice(m_reactionChoices, tr("Zeitstrafe pro Runde: "), 2, group);
    m_stutter = addChoice(m_reactionChoices, tr("Stottern mit Frequenz: "), 3, group);
    m_penaltyTime =
        timeEdit("emptyFuelPenaltyTime", "mm:ss:zzz", QTime(0, 0), QTime(0, 59, 59, 999), group);
    m_penaltyUnit = new QLabel(tr("Minuten"), group);
    m_stutterSlider = new QSlider(Qt::Horizontal, group);
    m_stutterSlider->setObjectName("emptyFuelStutterFrequency");
    m_stutterSlider->setRange(CFuelSettings::minStutterFrequency,
                              CFuelSettings::maxStutterFrequency);
    m_stutterSlider->setTickPosition(QSlider::NoTicks);
    // With tracking the value changes while the handle is dragged, so the label follows at once.
    m_stutterSlider->setTracking(true);
    m_frequencyLabel = new QLabel(tr("Hz"), group);
    m_frequencyLabel->setObjectName("frequencyLabel");

    grid->addWidget(m_dontCount, 0, 0);
    grid->addWidget(m_powerOff, 1, 0);
    grid->addWidget(m_penalty, 2, 0);
    grid->addWidget(m_penaltyTime, 2, 1);
    grid->addWidget(m_penaltyUnit, 2, 2);
    grid->addWidget(m_stutter, 3, 0);
    grid->addWidget(m_stutterSlider, 3, 1);
    grid->addWidget(m_frequencyLabel, 3, 2);
    // The empty fifth column takes the spare width, which keeps the controls close to their
    // choices.
    grid->setColumnStretch(4, 1);
    return group;
}

void CRaceFuelTab::setRefuelRowsEnabled(bool enabled)
{
    for (QWidget* widget : qAsConst(m_refuelRows))
        widget->setEnabled(enabled);
}

void CRaceFuelTab::setLapTimeRowsEnabled(bool enabled)
{
    for (QWidget* widget : qAsConst(m_lapTimeRows))
        widget->setEnabled(enabled);
}

void CRaceFuelTab::setAmountRowsEnabled(bool enabled)
{
    for (QWidget* widget : qAsConst(m_amountRows))
        widget->setEnabled(enabled);
}

void CRaceFuelTab::actOnToggleNoFuelFunction(bool checked)
{
    // Switching away needs no work here, since the button chosen instead sets the rows itself.
    if (!checked)
        return;
    setRefuelRowsEnabled(false);
    setLapTimeRowsEnabled(false);
    setAmountRowsEnabled(false);
    updateFuelWidgets(false);
}

void CRaceFuelTab::actOnToggleCarSpecificFuelFunction(bool checked)
{
    // The race logic takes the lap times of each car's own tank, so only refuelling applies.
    setRefuelRowsEnabled(checked);
    // Off in both cases: when the common function is picked instead, its own handler turns these
    // rows on afterwards, because the old button reports toggled(false) before the new one reports
    // toggled(true).
    setLapTimeRowsEnabled(false);
    setAmountRowsEnabled(false);
    updateFuelWidgets(checked);
}

void CRaceFuelTab::actOnToggleCommonFuelFunction(bool checked)
{
    setRefuelRowsEnabled(checked);
    setLapTimeRowsEnabled(checked);
    setAmountRowsEnabled(checked);
    updateFuelWidgets(checked);
}

void CRaceFuelTab::actOnToggleEmptyFuelPenaltyFunction(bool checked)
{
    RaceSettingsLayout::setEnabled({m_penaltyTime, m_penaltyUnit}, checked);
}

void CRaceFuelTab::actOnToggleStutterTrackPowerWhenFuelEmpty(bool checked)
{
    RaceSettingsLayout::setEnabled({m_stutterSlider, m_frequencyLabel}, checked);
}

void CRaceFuelTab::actOnStutterFrequencySlider(int newFrequency)
{
    m_frequencyLabel->setText(tr("%1Hz").arg(newFrequency));
}

void CRaceFuelTab::updateFuelWidgets(bool fuelFunctionChosen)
{
    if (!fuelFunctionChosen) {
        // Disabling leaves the check marks alone, so the reaction chosen earlier is there again
        // once a fuel function is picked.
        RaceSettingsLayout::setEnabled({m_dontCount, m_powerOff, m_penalty, m_stutter,
                                        m_penaltyTime, m_penaltyUnit, m_stutterSlider,
                                        m_frequencyLabel},
                                       false);
        return;
    }
    RaceSettingsLayout::setEnabled({m_dontCount, m_penalty}, true);
    // The penalty time is usable only if its own choice is checked, so it isn't enabled along with
    // the buttons.
    actOnToggleEmptyFuelPenaltyFunction(m_penalty->isChecked());
    RaceSettingsLayout::setEnabled({m_powerOff, m_stutter}, m_trackPowerSwitchable);
    // The slider needs both: with stutter checked on a raceway whose power can't be switched it
    // stays disabled.
    actOnToggleStutterTrackPowerWhenFuelEmpty(m_trackPowerSwitchable && m_stutter->isChecked());
}

void CRaceFuelTab::fill(const CFuelSettings& settings, bool trackPowerSwitchable)
{
    // Set before the choice is checked, because that can emit toggled, whose handler reads this
    // flag in updateFuelWidgets().
    m_trackPowerSwitchable = trackPowerSwitchable;
    RaceSettingsLayout::checkChoice(m_functionChoices, settings.fuelFunction());
    m_refuelInterval->setTime(settings.refuelInterval());
    m_refuelAmount->setValue(settings.refuelAmount());
    m_minUsageAmount->setValue(settings.minFuelUsageAmount());
    m_minUsageTime->setTime(settings.minFuelUsageTime());
    m_maxUsageAmount->setValue(settings.maxFuelUsageAmount());
    m_maxUsageTime->setTime(settings.maxFuelUsageTime());
    m_tankSize->setValue(settings.tankSize());
    m_reserveLevel->setValue(settings.reserveLevel());
    RaceSettingsLayout::checkChoice(m_reactionChoices, settings.emptyFuelReaction());
    m_penaltyTime->setTime(settings.emptyFuelPenaltyTime());
    m_stutterSlider->setValue(settings.emptyFuelStutterFrequency());
    // setValue() emits nothing when the value stays the same, and the label could then still read
    // plain "Hz" after the first fill.
    actOnStutterFrequencySlider(m_stutterSlider->value());
    // Needed even when the function is unchanged: no toggled is emitted then, yet the raceway's
    // power switching may differ from the last fill. Ids 1 and 2 count as on, 0 and the -1 of a
    // group with nothing checked as off.
    updateFuelWidgets(m_functionChoices->checkedId() > 0);
}

CFuelSettings CRaceFuelTab::fuelSettings() const
{
    // Disabled controls are read as well, so the amounts and times survive a change to no fuel
    // function.
    CFuelSettings settings;
    settings.setFuelFunction(m_functionChoices->checkedId());
    settings.setRefuelInterval(m_refuelInterval->time());
    settings.setRefuelAmount(m_refuelAmount->value());
    settings.setMinFuelUsageAmount(m_minUsageAmount->value());
    settings.setMinFuelUsageTime(m_minUsageTime->time());
    settings.setMaxFuelUsageAmount(m_maxUsageAmount->value());
    settings.setMaxFuelUsageTime(m_maxUsageTime->time());
    settings.setTankSize(m_tankSize->value());
    settings.setReserveLevel(m_reserveLevel->value());
    settings.setEmptyFuelReaction(m_reactionChoices->checkedId());
    settings.setEmptyFuelPenaltyTime(m_penaltyTime->time());
    settings.setEmptyFuelStutterFrequency(m_stutterSlider->value());
    return settings;
}
