/*
 * Builds the form for the display settings and moves values between its widgets and a
 * CSettingsData record. fill() loads a record into the form and store() writes the form back; in
 * between, edits live only in the widgets and the colour members. A button shows its colour just
 * through a style sheet, so the colour itself is kept as a string beside it and both have to
 * change together. The intermediate times box and the speed units can be used only while the box
 * they depend on is checked, which two slots take care of.
 */
#include "settings/CSettingsDisplayTab.h"

#include "platform/dialogs/CDialogs.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

CSettingsDisplayTab::CSettingsDisplayTab(QWidget* parent)
    : QWidget(parent), m_showPosition(new QCheckBox(tr("aktuelle Position anzeigen"), this)),
      m_showLaps(new QCheckBox(tr("Rundenanzahl anzeigen"), this)),
      m_showLapTime(new QCheckBox(tr("Rundenzeit anzeigen"), this)),
      m_showBestLapTime(new QCheckBox(tr("Beste Rundenzeit anzeigen"), this)),
      m_showStatus(new QCheckBox(tr("Rennstatus"), this)),
      m_showAverageLapTime(new QCheckBox(tr("Durchschnittliche Rundenzeit anzeigen"), this)),
      m_showSectorTimes(new QCheckBox(tr("Sektorenzeiten anzeigen"), this)),
      m_showIntermediateTimes(
          new QCheckBox(tr("Zwischenzeiten anstelle von Sektorenzeiten anzeigen"), this)),
      m_showSpeed(new QCheckBox(tr("Geschwindigkeit anzeigen"), this)),
      m_kmh(new QRadioButton(QStringLiteral("in km/h"), this)),
      m_ms(new QRadioButton(QStringLiteral("in m/s"), this)),
      m_mph(new QRadioButton(QStringLiteral("in mph"), this)),
      m_showFuel(new QCheckBox(tr("Tankanzeige anzeigen"), this)),
      m_displayType(new QComboBox(this)), m_displaySize(new QComboBox(this)),
      m_bestLapColorButton(new QPushButton(tr("Farbe Bestzeit, Status, Tankreserve"), this))
{
    auto* layout = new QGridLayout(this);
    // The order here is the order of the rows: m_showPosition lands in row 0 and m_showSectorTimes
    // in row 6. The rows below are fixed numbers, so a box inserted here means renumbering them,
    // starting with m_showIntermediateTimes, which sits beside the sector times.
    QCheckBox* const column0[] = {m_showPosition,    m_showLaps,   m_showLapTime,
                                  m_showBestLapTime, m_showStatus, m_showAverageLapTime,
                                  m_showSectorTimes};
    int row = 0;
    for (QCheckBox* box : column0)
        layout->addWidget(box, row++, 0);
    layout->addWidget(m_showIntermediateTimes, 6, 1, 1, 3);
    layout->addWidget(m_showSpeed, 7, 0);
    layout->addWidget(m_kmh, 7, 1);
    layout->addWidget(m_ms, 7, 2);
    layout->addWidget(m_mph, 7, 3);
    // Radio buttons with the same parent exclude each other, so checking one here means that a
    // unit is selected from the start.
    m_kmh->setChecked(true);
    layout->addWidget(m_showFuel, 8, 0);

    // The index is the stored value, 0 for side by side and 1 for the table, so the order of the
    // entries must not change.
    m_displayType->addItems(
        {tr("Standard (Spuren nebeneinander)"), tr("Tabellarisch (Spuren untereinander)")});
    layout->addWidget(new QLabel(tr("Spuranzeige: "), this), 9, 0);
    layout->addWidget(m_displayType, 9, 1, 1, 2);
    // The stored size is the index plus one: 1 for the first entry, 4 for the last.
    m_displaySize->addItems({tr("sehr groß"), tr("groß"), tr("medium"), tr("klein")});
    layout->addWidget(new QLabel(tr("Anzeigegröße: "), this), 10, 0);
    layout->addWidget(m_displaySize, 10, 1, 1, 2);

    const CSettingsData defaults;
    // Lanes count from 0 but are labelled from 1: lane 0 is "Farbe Slot 1" in row 11. The eighth
    // lane takes row 18, which leaves row 19 for the best lap button.
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane) {
        auto* button = new QPushButton(tr("Farbe Slot ") + QString::number(lane + 1), this);
        m_laneColorButtons[lane] = button;
        m_laneColors.append(defaults.colorTrack(lane));
        styleColorButton(button, m_laneColors.at(lane));
        layout->addWidget(button, 11 + lane, 0);
        // lane is captured by value because the loop variable is gone by the time the button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, lane] { vSelectColorSlotX(lane); });
    }
    m_bestLapColor = defaults.colorBestLapAndStatus();
    styleColorButton(m_bestLapColorButton, m_bestLapColor);
    layout->addWidget(m_bestLapColorButton, 19, 0);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(6, 1);

    connect(m_showSectorTimes, &QCheckBox::stateChanged, this,
            &CSettingsDisplayTab::vUpdateDisplayShowIntermediateTimes);
    connect(m_showSpeed, &QCheckBox::stateChanged, this,
            &CSettingsDisplayTab::vUpdateDisplaySpeedType);
    connect(m_bestLapColorButton, &QPushButton::clicked, this,
            &CSettingsDisplayTab::vSelectColorBestLapAndStatus);
}

void CSettingsDisplayTab::fill(CSettingsData& settings)
{
    m_showPosition->setChecked(settings.displayShowPosition());
    m_showLaps->setChecked(settings.displayShowLaps());
    m_showLapTime->setChecked(settings.displayShowLapTime());
    m_showBestLapTime->setChecked(settings.displayShowBestLapTime());
    m_showStatus->setChecked(settings.displayShowStatus());
    m_showAverageLapTime->setChecked(settings.displayShowAverageLapTime());
    m_showSectorTimes->setChecked(settings.displayShowSectorTimes());
    // Called directly because stateChanged is emitted only on a real change. If the box is
    // unchecked and the record says false, setChecked() emits nothing and the dependent box would
    // stay enabled. The same holds for the speed units below.
    vUpdateDisplayShowIntermediateTimes(m_showSectorTimes->checkState());
    m_showIntermediateTimes->setChecked(settings.displayShowIntermediateTimes());
    m_showSpeed->setChecked(settings.displaySpeed());
    vUpdateDisplaySpeedType(m_showSpeed->checkState());
    // Values other than 1 and 2 select km/h, so an unknown unit in the record becomes 0 at the
    // next store().
    switch (settings.speedDisplayType()) {
    case 1:
        m_ms->setChecked(true);
        break;
    case 2:
        m_mph->setChecked(true);
        break;
    default:
        m_kmh->setChecked(true);
    }
    m_showFuel->setChecked(settings.displayFuel());

    const int size = settings.displaySize();
    // Size 3 gives index 2 and is written back as 3; size 7 is out of range, gives index 0 and is
    // written back as 1.
    m_displaySize->setCurrentIndex(size >= 1 && size <= 4 ? size - 1 : 0);
    settings.setDisplaySize(m_displaySize->currentIndex() + 1);
    const int type = settings.displayType();
    m_displayType->setCurrentIndex(type == 0 || type == 1 ? type : 0);
    settings.setDisplayType(m_displayType->currentIndex());

    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane) {
        m_laneColors[lane] = settings.colorTrack(lane);
        styleColorButton(m_laneColorButtons.at(lane), m_laneColors.at(lane));
    }
    m_bestLapColor = settings.colorBestLapAndStatus();
    styleColorButton(m_bestLapColorButton, m_bestLapColor);
}

void CSettingsDisplayTab::store(CSettingsData& settings) const
{
    settings.setDisplayShowPosition(m_showPosition->isChecked());
    settings.setDisplayShowLaps(m_showLaps->isChecked());
    settings.setDisplayShowLapTime(m_showLapTime->isChecked());
    settings.setDisplayShowBestLapTime(m_showBestLapTime->isChecked());
    settings.setDisplayShowStatus(m_showStatus->isChecked());
    settings.setDisplayShowAverageLapTime(m_showAverageLapTime->isChecked());
    settings.setDisplayShowSectorTimes(m_showSectorTimes->isChecked());
    // isChecked() does not depend on whether the box is enabled, so the tick is stored even while
    // sector times are off. The speed unit is likewise kept while the speed is hidden.
    settings.setDisplayShowIntermediateTimes(m_showIntermediateTimes->isChecked());
    settings.setDisplaySpeed(m_showSpeed->isChecked());
    // Mirrors the switch in fill(): 0 is km/h, 1 is m/s and 2 is mph. Both places have to change
    // together.
    settings.setSpeedDisplayType(m_ms->isChecked() ? 1 : m_mph->isChecked() ? 2 : 0);
    settings.setDisplayFuel(m_showFuel->isChecked());
    settings.setDisplaySize(m_displaySize->currentIndex() + 1);
    settings.setDisplayType(m_displayType->currentIndex());
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane)
        settings.setColorTrack(lane, m_laneColors.at(lane));
    settings.setColorBestLapAndStatus(m_bestLapColor);
}

void CSettingsDisplayTab::vUpdateDisplayShowIntermediateTimes(int state)
{
    // Disabling leaves the tick alone, so the earlier choice is back once sector times are
    // switched on again.
    m_showIntermediateTimes->setEnabled(state == Qt::Checked);
}

void CSettingsDisplayTab::vUpdateDisplaySpeedType(int state)
{
    for (QRadioButton* unit : {m_kmh, m_ms, m_mph})
        unit->setEnabled(state == Qt::Checked);
}

void CSettingsDisplayTab::vSelectColorSlotX(int lane)
{
    // The slot is public and can get any number, so the range is checked before at() is used,
    // which must not be given an index outside the list.
    if (lane < 0 || lane >= CSettingsData::numberOfTrackColors)
        return;
    const QString color = chooseColor(m_laneColors.at(lane));
    if (color.isEmpty())
        return;
    m_laneColors[lane] = color;
    styleColorButton(m_laneColorButtons.at(lane), color);
}

void CSettingsDisplayTab::vSelectColorBestLapAndStatus()
{
    const QString color = chooseColor(m_bestLapColor);
    if (color.isEmpty())
        return;
    m_bestLapColor = color;
    styleColorButton(m_bestLapColorButton, color);
}

QString CSettingsDisplayTab::chooseColor(const QString& current)
{
    const QColor chosen = CDialogs::instance().color(window(), QColor(current), QString());
    // name() gives the form #rrggbb, so pure red becomes #ff0000 and any transparency is dropped.
    // An invalid colour becomes the empty text on which both callers leave their colour unchanged.
    return chosen.isValid() ? chosen.name() : QString();
}

void CSettingsDisplayTab::styleColorButton(QPushButton* button, const QString& color)
{
    // The colour goes into the sheet as it stands: #ff0000 ends it with "color: #ff0000;". It
    // therefore has to be in a notation that Qt style sheets understand.
    button->setStyleSheet(QStringLiteral("font-weight: bold; background: #000000; color: ") +
                          color + QLatin1Char(';'));
}
