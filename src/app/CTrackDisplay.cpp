/*
 * Shows either the live values of one lane or the captions for such values, using the same set of
 * child widgets for both modes. The constructor only stores the mode and limits; createWidgets
 * must run before the setters, which use the widgets unchecked. applySettings then brings
 * visibility, colours, sounds and sizes in line with the settings, and runs again whenever the
 * settings or the largest size are set. Race data arrives through the setters, and announce speaks
 * what the labels show at that moment, so the labels must be updated first.
 */
#include "CTrackDisplay.h"

#include "AppResources.h"
#include "CRichComboBox.h"
#include "CRichLabel.h"
#include "CRichProgressBar.h"
#include "CSoundOutput.h"
#include "model/CCar.h"
#include "model/CDriver.h"
#include "model/CSettingsData.h"
#include "model/TimeText.h"
#include "qr/CQrReaderButton.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>

// Bad arguments are corrected in different ways: a size of 7 falls back to 1, while 7 sectors are
// cut to 3 and 0 raised to 1. A mode other than LaneMode becomes CaptionMode.
CTrackDisplay::CTrackDisplay(int mode, CSettingsData* settings, QWidget* parent, int size,
                             int sectors)
    : QWidget(parent), m_displayMode(mode == LaneMode ? LaneMode : CaptionMode),
      m_size(size >= 1 && size <= 3 ? size : 1), m_numberOfSectors(qBound(1, sectors, 3)),
      m_settings(settings)
{
    AppResources::init();
    // Only a lane gets a sound output; m_soundOutput stays null for captions, so its users check
    // the mode first.
    if (m_displayMode == LaneMode)
        m_soundOutput = std::make_unique<CSoundOutput>();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Defaulted here, where CSoundOutput is a complete type that unique_ptr can delete.
CTrackDisplay::~CTrackDisplay() = default;

CRichLabel* CTrackDisplay::makeLabel(const QString& colorName, const QString& text)
{
    // The display is the parent and deletes the label with itself.
    auto* label = new CRichLabel(this);
    label->setColorName(colorName);
    label->setText(text);
    return label;
}

void CTrackDisplay::createWidgets(const QString& valueColor, const QString& bestColor,
                                  const QString& captionColor)
{
    const QString sample = QStringLiteral("00:05:734");
    m_numberLabel = makeLabel(valueColor, QString::number(m_number));
    m_positionLabel = makeLabel(valueColor, QStringLiteral("-"));
    m_lapsLabel = makeLabel(valueColor, QStringLiteral("123"));
    m_lastLapLabel = makeLabel(valueColor, sample);
    m_bestLapLabel = makeLabel(bestColor, QStringLiteral("00:05:421"));
    m_statusLabel = makeLabel(bestColor, tr("---"));
    m_averageLabel = makeLabel(valueColor, sample);
    m_sector1Label = makeLabel(valueColor, sample);
    m_sector2Label = makeLabel(valueColor, sample);
    m_sector3Label = makeLabel(valueColor, sample);
    m_speedLabel = makeLabel(valueColor, QString());
    m_fuelCaption = makeLabel(captionColor, QString());
    m_driverCaption = makeLabel(captionColor, QStringLiteral("<DRIVER>"));
    m_carCaption = makeLabel(captionColor, QStringLiteral("<CAR>"));
    m_driverCombo = new CRichComboBox(this);
    m_driverCombo->setColor(valueColor);
    m_driverQrButton = new CQrReaderButton(this);
    m_carCombo = new CRichComboBox(this);
    m_carCombo->setColor(valueColor);
    m_carQrButton = new CQrReaderButton(this);
    m_fuelBar = new CRichProgressBar(this);
    // The range matches setFuelLevelPercent, which passes its percentage on unchanged.
    m_fuelBar->setRange(0, 100);
}

void CTrackDisplay::connectQrButtons()
{
    // Both buttons share one slot, and its signal carries only this display. Whether a driver or a
    // car was meant follows later from the prefix of the code, in selectFromQrCode.
    connect(m_driverQrButton, &CQrReaderButton::clicked, this,
            &CTrackDisplay::qrReaderButtonPressed);
    connect(m_carQrButton, &CQrReaderButton::clicked, this, &CTrackDisplay::qrReaderButtonPressed);
}

int CTrackDisplay::displaySize() const
{
    // Any chosen value other than 1 to 4 is size 2.
    int size = m_settings ? m_settings->displaySize() : 2;
    if (size < 1 || size > 4)
        size = 2;
    // m_largestSize acts as a lower bound: at 3, a chosen size of 2 becomes 3 and a chosen 4 stays
    // 4.
    return std::max(size, m_largestSize);
}

void CTrackDisplay::setLargestSize(int size)
{
    m_largestSize = qBound(1, size, 4);
    applySettings();
}

// Pads to three characters: 7 gives "007", 42 gives "042" and -5 gives " -5" with a space, as a
// zero before the minus sign would be unreadable. Longer texts stay as they are.
QString CTrackDisplay::lapsText(int laps)
{
    QString text = QString::number(laps);
    if (text.size() == 1)
        text.prepend(QStringLiteral("00"));
    else if (text.size() == 2)
        text.prepend(laps < 0 ? QStringLiteral(" ") : QStringLiteral("0"));
    return text;
}

// Trimming keeps the padding space of a negative count out of the length. 1234 gives 80 percent,
// 12345 and longer 64.
int CTrackDisplay::lapsFontPercent(const QString& text)
{
    // Every digit is shown: a 24-hour race passes 9,999 laps.
    const int length = text.trimmed().size();
    if (length <= 3)
        return 100;
    return length == 4 ? 80 : 64;
}

void CTrackDisplay::setLaps(int laps)
{
    const QString text = lapsText(laps);
    m_lapsLabel->setText(text);
    // Both calls start from the label's remembered size, so repeated updates do not shrink the
    // text step by step: a remembered 40 gives 32 points for four digits, however often it is set.
    const int percent = lapsFontPercent(QString::number(laps));
    if (percent == 100)
        m_lapsLabel->resetFontSize();
    else
        m_lapsLabel->scaleFontSize(percent);
}

QString CTrackDisplay::timeText(const QTime& time)
{
    return TimeText::fromTime(time);
}

void CTrackDisplay::setLapTime(const QTime& time)
{
    m_lastLapLabel->setText(timeText(time));
}

void CTrackDisplay::setBestLapTime(const QTime& time)
{
    m_bestLapLabel->setText(timeText(time));
}

void CTrackDisplay::setAverageLapTime(const QTime& time)
{
    m_averageLabel->setText(timeText(time));
}

void CTrackDisplay::setSector1Time(const QTime& time)
{
    m_sector1Label->setText(timeText(time));
}

void CTrackDisplay::setSector2Time(const QTime& time)
{
    m_sector2Label->setText(timeText(time));
}

void CTrackDisplay::setSector3Time(const QTime& time)
{
    m_sector3Label->setText(timeText(time));
}

QString CTrackDisplay::statusText(int status)
{
    switch (status) {
    case 2:
        return tr("warten");
    case 3:
        return tr("starten");
    case 4:
        return tr("läuft");
    case 5:
        return tr("frühstart");
    case 6:
        return tr("beendet");
    case 7:
        return tr("sieger");
    case 8:
        return tr("pause");
    // Covers 0, 1 and unknown values with the same placeholder that resetDisplay shows.
    default:
        return tr("---");
    }
}

void CTrackDisplay::setStatus(int status)
{
    m_statusLabel->setText(statusText(status));
}

void CTrackDisplay::setPosition(int position)
{
    m_position = position;
    // Values below 1 mean no position yet and show a dash; m_position still keeps the number as
    // given.
    m_positionLabel->setText(position < 1 ? QStringLiteral("-") : QString::number(position));
}

QString CTrackDisplay::speedText(double metresPerSecond, int speedDisplayType, int scale)
{
    // The scale enlarges km/h and mph to the speed of a full-size car, while m/s stays the speed
    // on the track. At scale 24, 1 m/s reads "86.4 km/h", "1.00 m/s" or "53.7 mph".
    switch (speedDisplayType) {
    case 0:
        return QString::number(metresPerSecond * 3.6 * scale, 'f', 1) + QStringLiteral(" km/h");
    case 1:
        return QString::number(metresPerSecond, 'f', 2) + QStringLiteral(" m/s");
    case 2:
        return QString::number(metresPerSecond * 2.23693629 * scale, 'f', 1) +
               QStringLiteral(" mph");
    default:
        return QString::number(metresPerSecond, 'f', 1) + QStringLiteral(" km/h");
    }
}

void CTrackDisplay::setSpeed(double metresPerSecond)
{
    // In caption mode the label is left alone, so a speed never replaces its text.
    if (m_displayMode != LaneMode)
        return;
    const int type = m_settings ? m_settings->speedDisplayType() : 0;
    m_speedLabel->setText(speedText(metresPerSecond, type, m_scale));
}

void CTrackDisplay::setScale(int scale)
{
    // Used from the next setSpeed on; the text already shown is not recalculated.
    m_scale = scale;
}

void CTrackDisplay::setFuelLevelPercent(int percent)
{
    m_fuelBar->setValue(percent);
}

void CTrackDisplay::setRaceActive(bool active)
{
    m_raceActive = active;
    // Driver and car can be chosen only between races, and never in client mode, where the names
    // come from the server.
    const bool choose = !active && !m_clientMode;
    m_driverCombo->setEnabled(choose);
    m_carCombo->setEnabled(choose);
    updateQrButtonsEnabled();
}

void CTrackDisplay::updateQrButtonsEnabled()
{
    // A code read during a race would change the driver of a running lane.
    const bool usable = !m_raceActive && !m_clientMode;
    m_driverQrButton->setEnabled(usable);
    m_carQrButton->setEnabled(usable);
}

void CTrackDisplay::setSettings(CSettingsData* settings)
{
    // The pointer is kept and read again by displaySize, setSpeed and announce, so the settings
    // must outlive their use here. These methods accept a null pointer.
    m_settings = settings;
    applySettings();
}

void CTrackDisplay::applySettings()
{
    if (!m_settings)
        return;
    const CSettingsData& s = *m_settings;
    const bool lane = m_displayMode == LaneMode;

    m_numberLabel->setVisible(s.displayType() == 1);
    m_positionLabel->setVisible(s.displayShowPosition());
    m_lapsLabel->setVisible(s.displayShowLaps());
    m_lastLapLabel->setVisible(s.displayShowLapTime());
    m_bestLapLabel->setVisible(s.displayShowBestLapTime());
    m_statusLabel->setVisible(s.displayShowStatus());
    m_averageLabel->setVisible(s.displayShowAverageLapTime());
    // Captions skip this, so they keep the colours they were created with.
    if (lane) {
        m_bestLapLabel->setColorName(s.colorBestLapAndStatus());
        m_statusLabel->setColorName(s.colorBestLapAndStatus());
    }

    CRichLabel* const sectors[] = {m_sector1Label, m_sector2Label, m_sector3Label};
    for (int k = 1; k <= 3; ++k) {
        // Hiding covers all three labels, showing only the first m_numberOfSectors.
        if (!s.displayShowSectorTimes())
            sectors[k - 1]->hide();
        else if (m_numberOfSectors >= k)
            sectors[k - 1]->show();
    }
    updateTimeCaptions();
    m_speedLabel->setVisible(s.displaySpeed());

    if (lane) {
        m_fuelBar->setVisible(s.displayFuel());
        m_fuelCaption->hide();
        m_fuelBar->setRedColor(s.colorBestLapAndStatus());
        // Rewrites the speed text, since the unit may have changed with the settings; it reads
        // zero until the next speed arrives.
        setSpeed(0.0);
        // Cheap to repeat: setSounds returns early while the four file names are unchanged.
        m_soundOutput->setSounds(s.driveThroughSound(), s.newBestLapSound(), s.fuelReserveSound(),
                                 s.fuelEmptySound());
        applyTrackSizes();
        m_driverQrButton->setVisible(s.qrCodeHandlingEnabled());
        m_carQrButton->setVisible(s.qrCodeHandlingEnabled());
    } else {
        m_fuelCaption->setVisible(s.displayFuel());
        m_fuelBar->hide();
        applyTitleSizes();
    }
    // Visibility and sizes have changed above, so the layout is recalculated now, before
    // updateGeometry makes the parent ask for sizeHint, which reads this layout.
    if (m_mainLayout) {
        m_mainLayout->invalidate();
        m_mainLayout->activate();
    }
    updateGeometry();
    update();
}

void CTrackDisplay::updateTimeCaptions()
{
    // In a lane these labels hold measured times, which a caption must not overwrite.
    if (m_displayMode != CaptionMode)
        return;
    const bool intermediate = m_settings && m_settings->displayShowIntermediateTimes();
    const auto caption = [](const QString& text) {
        return QStringLiteral("<") + text + QStringLiteral(">");
    };
    m_sector1Label->setText(caption(intermediate ? tr("INT1") : tr("SEC1")));
    m_sector2Label->setText(caption(intermediate ? tr("INT2") : tr("SEC2")));
    m_sector3Label->setText(caption(intermediate ? tr("INT3") : tr("SEC3")));
}

void CTrackDisplay::setTrackColor(const QString& colorName)
{
    if (m_displayMode != LaneMode)
        return;
    // The best lap and status labels are left out because applySettings gives them their own
    // colour from the settings.
    CRichLabel* const labels[] = {m_numberLabel,  m_positionLabel, m_lapsLabel,
                                  m_lastLapLabel, m_averageLabel,  m_sector1Label,
                                  m_sector2Label, m_sector3Label,  m_speedLabel};
    for (CRichLabel* label : labels)
        label->setColorName(colorName);
    m_fuelBar->setColor(colorName);
    m_driverCombo->setColor(colorName);
    m_carCombo->setColor(colorName);
    m_driverQrButton->setBackgroundColor(colorName);
    m_carQrButton->setBackgroundColor(colorName);
}

void CTrackDisplay::resetDisplay()
{
    // Resetting a caption display would replace its captions with zeros.
    if (m_displayMode != LaneMode)
        return;
    const QString zero = QStringLiteral("00:00:000");
    m_numberLabel->setText(QString::number(m_number));
    m_positionLabel->setText(QStringLiteral("-"));
    m_lapsLabel->setText(QStringLiteral("000"));
    for (CRichLabel* label : {m_lastLapLabel, m_bestLapLabel, m_averageLabel, m_sector1Label,
                              m_sector2Label, m_sector3Label})
        label->setText(zero);
    m_statusLabel->setText(tr("---"));
    setSpeed(0.0);
    m_fuelBar->setValue(100);
}

void CTrackDisplay::hideAllElements()
{
    // Covers these twelve labels only; the driver and car captions, combo boxes, QR buttons and
    // fuel bar keep their state.
    for (CRichLabel* label : {m_numberLabel, m_positionLabel, m_lapsLabel, m_lastLapLabel,
                              m_bestLapLabel, m_statusLabel, m_averageLabel, m_sector1Label,
                              m_sector2Label, m_sector3Label, m_speedLabel, m_fuelCaption})
        label->hide();
}

void CTrackDisplay::setClientMode(bool on)
{
    // Set before updateQrButtonsEnabled below, which reads the flag.
    m_clientMode = on;
    if (!on)
        return;
    // The server's names are shown as text; the box draws them, cut at the end where too long,
    // where a line edit would scroll to their end.
    for (CRichComboBox* box : {m_driverCombo, m_carCombo}) {
        // An editable box accepts through setCurrentText a name that is not among its items; a
        // read-only one would ignore it. The server's drivers need not exist in the local lists.
        box->setEditable(true);
        box->lineEdit()->hide();
    }
    m_driverCombo->setEnabled(false);
    m_carCombo->setEnabled(false);
    updateQrButtonsEnabled();
}

void CTrackDisplay::fillComboBox(QComboBox* combo, const QString& defaultName,
                                 QAbstractItemModel* model)
{
    // Rows move when guest cars are hidden or a name is added: keep the choice by its id.
    const QVariant chosen = combo->currentData();
    // clear and addItem move the current index. Without the block, listeners would see the choice
    // jump to the default entry and back on each refill.
    combo->blockSignals(true);
    combo->clear();
    // Id 0 stands for the default entry, which is always item 0; the model's rows follow from item
    // 1.
    combo->addItem(defaultName, 0);
    if (model) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            combo->addItem(index.data(Qt::DisplayRole).toString(), index.data(Qt::UserRole));
        }
    }
    // The choice is invalid when the box was empty, and 0 is already current. Otherwise the id
    // finds its new place: if a row above it vanished, item 5 is selected again as item 4. An id
    // that is gone leaves the default entry, without a signal.
    if (chosen.isValid() && chosen.toInt() != 0) {
        const int item = combo->findData(chosen);
        if (item > 0)
            combo->setCurrentIndex(item);
    }
    combo->blockSignals(false);
    adjustComboBoxPopupWidth(combo);
}

void CTrackDisplay::fillDriverComboBox(QAbstractItemModel* model)
{
    // A default-constructed driver supplies the name of the default entry.
    fillComboBox(m_driverCombo, CDriver().name(), model);
}

void CTrackDisplay::fillCarComboBox(QAbstractItemModel* model)
{
    fillComboBox(m_carCombo, CCar().name(), model);
}

void CTrackDisplay::setDriverIndex(int row)
{
    // Takes a model row, while driverIndex returns the combo item: row 2 is read back as 3, and
    // row -1 selects the default entry.
    m_driverCombo->setCurrentIndex(row + 1);
}

void CTrackDisplay::setCarIndex(int row)
{
    m_carCombo->setCurrentIndex(row + 1);
}

int CTrackDisplay::driverIndex() const
{
    return m_driverCombo->currentIndex();
}

int CTrackDisplay::carIndex() const
{
    return m_carCombo->currentIndex();
}

static void selectId(QComboBox* combo, int id)
{
    // findData gives -1 for an unknown id, which ends at the default entry just like id 0.
    const int item = id == 0 ? 0 : combo->findData(id);
    combo->setCurrentIndex(item > 0 ? item : 0);
}

void CTrackDisplay::setDriverId(int id)
{
    selectId(m_driverCombo, id);
}

void CTrackDisplay::setCarId(int id)
{
    selectId(m_carCombo, id);
}

int CTrackDisplay::driverId() const
{
    // An empty box has no data, and toInt turns that into 0, the id of the default entry.
    return m_driverCombo->currentData().toInt();
}

int CTrackDisplay::carId() const
{
    return m_carCombo->currentData().toInt();
}

void CTrackDisplay::setDriver(const CDriver& driver)
{
    // Selects by name: in a read-only box an unknown name changes nothing and the first of two
    // equal names wins. setDriverId avoids both.
    m_driverCombo->setCurrentText(driver.name());
}

void CTrackDisplay::setCar(const CCar& car)
{
    m_carCombo->setCurrentText(car.name());
}

void CTrackDisplay::setDriverText(const QString& text)
{
    m_driverCombo->setCurrentText(text);
}

void CTrackDisplay::setCarText(const QString& text)
{
    m_carCombo->setCurrentText(text);
}

QString CTrackDisplay::driverText() const
{
    return m_driverCombo->currentText();
}

QString CTrackDisplay::carText() const
{
    return m_carCombo->currentText();
}

bool CTrackDisplay::selectFromQrCode(const QString& code)
{
    // The prefix picks the box and the rest must equal an item's text exactly, including case:
    // "<drv>Guest 1" selects the driver item "Guest 1". When nothing matches, the selection stays
    // and the result is false.
    static const QString driverPrefix = QStringLiteral("<drv>");
    static const QString carPrefix = QStringLiteral("<car>");
    QComboBox* combo = nullptr;
    QString name;
    if (code.startsWith(driverPrefix)) {
        combo = m_driverCombo;
        name = code.mid(driverPrefix.size());
    } else if (code.startsWith(carPrefix)) {
        combo = m_carCombo;
        name = code.mid(carPrefix.size());
    } else {
        return false;
    }
    // Item 0 is the default entry, never a stored record.
    for (int item = 1; item < combo->count(); ++item) {
        if (combo->itemText(item) == name) {
            combo->setCurrentIndex(item);
            return true;
        }
    }
    return false;
}

void CTrackDisplay::adjustComboBoxPopupWidth(QComboBox* comboBox)
{
    if (!comboBox)
        return;
    const QFontMetrics metrics(comboBox->font());
    // The box itself may be only 50 wide, so the list gets its own width from the longest entry
    // plus 25 for margins: a text of 180 gives 205.
    int width = comboBox->minimumSizeHint().width();
    for (int item = 0; item < comboBox->count(); ++item)
        width = qMax(width, metrics.horizontalAdvance(comboBox->itemText(item)) + 25);
    comboBox->view()->setMinimumWidth(width);
}

void CTrackDisplay::qrReaderButtonPressed()
{
    emit triggerQrReader(this);
}

void CTrackDisplay::announce(int kind)
{
    // Kind 0 means nothing to announce. The mode check also protects m_soundOutput, which is null
    // for captions.
    if (kind == 0 || m_displayMode != LaneMode || !m_settings)
        return;
    CSoundOutput& out = *m_soundOutput;
    const CSettingsData& s = *m_settings;
    out.stop();

    // The clip is the fallback: it plays unless speech below takes its place.
    bool clip = true;
    if (s.soundEnhanced()) {
        bool lapsSaid = false;
        // Kinds 4 and 5 announce sector times, when no new lap has been counted.
        if (s.soundVoiceOutputLaps() && kind != 4 && kind != 5) {
            out.enqueueText(m_lapsLabel->text());
            lapsSaid = true;
        }
        if (!s.soundVoiceOutputLapTime()) {
            // Without lap times, a spoken lap count replaces the clip; if nothing was said, the
            // clip stays.
            clip = !lapsSaid;
        } else {
            // Stays empty for kinds 3 and 6, for sector kinds with sector times switched off, and
            // for an ordinary lap when only best laps are to be spoken. Kind 2 with a last lap of
            // 00:05:421 gives "B00:05:421". With no time and no lap count, the clip plays: kind 3
            // then sounds the fuel reserve clip.
            QString time;
            if (kind == 2)
                time = QStringLiteral("B") + m_lastLapLabel->text();
            else if (kind == 4 && s.soundVoiceOutputSectorTimes())
                time = QStringLiteral("S1") + m_sector1Label->text();
            else if (kind == 5 && s.soundVoiceOutputSectorTimes())
                time = QStringLiteral("S2") + m_sector2Label->text();
            else if (kind == 1 && !s.soundVoiceOutputBestLapTime())
                time = m_lastLapLabel->text();
            if (!time.isEmpty()) {
                out.enqueueText(time);
                clip = false;
            } else if (lapsSaid) {
                out.enqueueText(QString());
                clip = false;
            }
        }
    }
    if (clip) {
        switch (kind) {
        case 1:
            out.enqueueDriveThrough();
            break;
        case 2:
            out.enqueueNewBestLap();
            break;
        case 3:
            out.enqueueFuelReserve();
            break;
        case 6:
            out.enqueueFuelEmpty();
            break;
        // Kinds 4 and 5 have no clip and stay silent when their time is not spoken.
        default:
            break;
        }
    }
    out.play();
}

void CTrackDisplay::setNumber(int number)
{
    // Remembered because resetDisplay writes the number back from this field.
    m_number = number;
    m_numberLabel->setText(QString::number(number));
}

void CTrackDisplay::setStatusText(const QString& text)
{
    // Free text lasts until the next setStatus or resetDisplay writes the label again.
    m_statusLabel->setText(text);
}

double CTrackDisplay::speedKmh(double metresPerSecond) const
{
    // The same conversion as in speedText, but unrounded: 10 m/s at scale 1 is 36.
    return metresPerSecond * 3.6 * m_scale;
}

double CTrackDisplay::speedMph(double metresPerSecond) const
{
    return metresPerSecond * 2.23693629 * m_scale;
}

CRichLabel* CTrackDisplay::sectorLabel(int sector) const
{
    switch (sector) {
    case 1:
        return m_sector1Label;
    case 2:
        return m_sector2Label;
    // Any number other than 1 or 2 gives the third label.
    default:
        return m_sector3Label;
    }
}

QSize CTrackDisplay::sizeHint() const
{
    // The layout is optional; until it exists, the plain widget hint has to do.
    return m_mainLayout ? m_mainLayout->sizeHint() : QWidget::sizeHint();
}

QSize CTrackDisplay::minimumSizeHint() const
{
    // Equal to the size hint, so a parent layout does not squeeze the display below its content.
    return sizeHint();
}
