// The lane displays of the main window: their arrangement, lists of drivers and cars, and QR codes.
#include "app/CKovexMainDialog.h"

#include "app/CInfoFrame.h"
#include "app/CKovexPortSimulator.h"
#include "app/CTrackDisplay.h"
#include "app/CTrackDisplayClassic.h"
#include "app/CTrackDisplayTableRow.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "platform/dialogs/ScreenFit.h"

#include <QBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>

namespace {

constexpr int tableRowsDisplayType = 1;

} // namespace

int CKovexMainDialog::laneDisplayPosition(int displayType, int track, int listSize)
{
    if (track < 0 || track >= maxLanes)
        return -1;
    const int position = displayType == tableRowsDisplayType ? track + 1 : 2 * track;
    return position < listSize ? position : -1;
}

int CKovexMainDialog::laneDisplayPosition(int track) const
{
    return laneDisplayPosition(m_settings->displayType(), track, m_trackDisplays.size());
}

CTrackDisplay* CKovexMainDialog::laneDisplay(int track) const
{
    const int position = laneDisplayPosition(track);
    if (position < 0)
        return nullptr;
    CTrackDisplay* display = m_trackDisplays.at(position);
    return display->displayMode() == CTrackDisplay::LaneMode ? display : nullptr;
}

void CKovexMainDialog::rebuildTrackDisplays(int numberOfTracks, int numberOfSectors)
{
    while (!m_trackDisplays.isEmpty())
        delete m_trackDisplays.takeFirst();
    // The stretches that went with the rows go too, so rebuilds do not pile them up.
    while (QLayoutItem* item = m_lanesColumn->takeAt(0))
        delete item;
    m_firstLaneRow = nullptr;
    m_secondLaneRow = nullptr;

    numberOfTracks = qBound(0, numberOfTracks, int(maxLanes));
    // One rule for building and for finding a lane: 1 means table rows, anything else columns.
    const bool tableRows = m_settings->displayType() == tableRowsDisplayType;
    if (tableRows)
        createTableRowTrackDisplays(numberOfTracks, numberOfSectors);
    else
        createClassicTrackDisplays(numberOfTracks, numberOfSectors);
    // Table rows take the window's width, which goes to the names of drivers and cars; the
    // columns stand in the middle.
    m_lanesRow->setStretchFactor(m_lanesColumn, tableRows ? 1 : 0);

    connectQrReaderTriggers();
    publishDriverAndCarModelToTrackDisplays();
    vPublishDriversAndCarsToTrackDisplays();
    fitLanesToScreen();
}

void CKovexMainDialog::fitLanesToScreen()
{
    const QSize room = ScreenFit::room(this);
    int chosen = m_settings->displaySize();
    if (chosen < 1 || chosen > 4)
        chosen = 2;
    const QString smaller = tr("Die gewählte Anzeigegröße passt nicht auf den Bildschirm: die "
                               "Spuren werden kleiner gezeigt.");
    QWidget* lanes = m_lanesArea->widget();
    int size = chosen;
    bool fits = false;
    for (;; ++size) {
        // A line of the information frame shown or hidden lays the window out at once: it must
        // not grow to the lanes of a size that is only tried.
        m_lanesArea->setMinimumSize(0, 0);
        for (CTrackDisplay* display : qAsConst(m_trackDisplays))
            display->setLargestSize(size);
        // The note takes its line in the information frame, below the lanes.
        m_infoFrame->setScreenNote(size > chosen ? smaller : QString());
        for (QLayout* layout : findChildren<QLayout*>())
            layout->invalidate();
        // The window as large as the lanes need without scrolling.
        m_lanesArea->setMinimumSize(lanes->minimumSizeHint());
        const QSize needed = m_mainLayout->totalMinimumSize();
        fits = needed.width() <= room.width() && needed.height() <= room.height();
        if (fits || size == 4)
            break;
    }
    m_infoHeight = m_infoFrame->minimumSizeHint().height();
    if (fits)
        return;
    // Even the smallest size is too large: the lanes scroll.
    m_lanesArea->setMinimumSize(0, 0);
    m_infoFrame->setScreenNote(tr("Die Spuren passen auch in der kleinsten Anzeigegröße nicht "
                                  "auf den Bildschirm: die Anzeige lässt sich verschieben."));
    m_infoHeight = m_infoFrame->minimumSizeHint().height();
}

void CKovexMainDialog::placeSimulator()
{
    QRect lanes;
    for (CTrackDisplay* display : qAsConst(m_trackDisplays))
        if (display->isVisible())
            lanes |= QRect(display->mapToGlobal(QPoint(0, 0)), display->size());
    QScreen* screen = this->screen();
    if (lanes.isEmpty() || !screen)
        return;
    const QRect available = screen->availableGeometry();
    // The simulator with the title bar and borders a window manager gives it.
    const QSize frame = m_simulator->sizeHint() + QSize(16, 48);
    const int top = qBound(available.top(), lanes.top(), available.bottom() - frame.height());
    constexpr int gap = 8;
    if (available.right() - lanes.right() >= frame.width() + gap)
        m_simulator->move(available.right() - frame.width() + 1, top);
    else if (lanes.left() - available.left() >= frame.width() + gap)
        m_simulator->move(available.left(), top);
    // Else the window manager places it: there is no room beside the lanes.
}

void CKovexMainDialog::createClassicTrackDisplays(int numberOfTracks, int numberOfSectors)
{
    m_firstLaneRow = new QHBoxLayout;
    m_secondLaneRow = new QHBoxLayout;
    m_lanesColumn->insertLayout(0, m_firstLaneRow);
    m_lanesColumn->insertLayout(1, m_secondLaneRow);
    m_lanesColumn->insertStretch(2, 1);

    const int count = numberOfTracks > 1 ? 2 * numberOfTracks - 1 : 2;
    const int size = count >= 12 ? 2 : 1;
    const int firstRowEnd = count >= 12 ? 7 : 5;
    for (int i = 0; i < count; ++i) {
        const int mode = i % 2 == 0 ? CTrackDisplay::LaneMode : CTrackDisplay::CaptionMode;
        auto* display = new CTrackDisplayClassic(mode, m_settings, this, size, numberOfSectors);
        m_trackDisplays.append(display);
        display->setClientMode(m_clientMode);
        display->resetDisplay();
        if (i < firstRowEnd) {
            m_firstLaneRow->addWidget(display);
            display->show();
        } else if (i == firstRowEnd) {
            display->hide();
        } else {
            m_secondLaneRow->addWidget(display);
            display->show();
        }
    }
}

void CKovexMainDialog::createTableRowTrackDisplays(int numberOfTracks, int numberOfSectors)
{
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    m_firstLaneRow = rows;
    m_lanesColumn->insertLayout(0, rows);
    m_lanesColumn->insertStretch(1, 1);

    for (int i = 0; i <= numberOfTracks; ++i) {
        const int mode = i == 0 ? CTrackDisplay::CaptionMode : CTrackDisplay::LaneMode;
        auto* display = new CTrackDisplayTableRow(mode, m_settings, this, 1, numberOfSectors, i);
        m_trackDisplays.append(display);
        display->setClientMode(m_clientMode);
        rows->addWidget(display);
        display->resetDisplay();
        display->show();
    }
}

void CKovexMainDialog::connectQrReaderTriggers()
{
    int lane = 0;
    for (CTrackDisplay* display : qAsConst(m_trackDisplays)) {
        display->setSettings(m_settings);
        if (display->displayMode() != CTrackDisplay::LaneMode)
            continue;
        display->setTrackColor(m_settings->colorTrack(lane));
        ++lane;
        // Unique: applying the settings again must not open the reader twice per press.
        connect(display, &CTrackDisplay::triggerQrReader, this,
                &CKovexMainDialog::showQrCodeDetectorDialog, Qt::UniqueConnection);
    }
}

void CKovexMainDialog::publishDriverAndCarModelToTrackDisplays()
{
    // The models carry each record's id, so a lane keeps its driver and car by id even when rows
    // move; a display client's lanes show names from the server, kept by text.
    QVector<QPair<QString, QString>> texts;
    for (CTrackDisplay* display : qAsConst(m_trackDisplays))
        texts.append({display->driverText(), display->carText()});

    QStandardItemModel* drivers = m_driverList->driverNameIdModel(nullptr);
    QStandardItemModel* cars = m_carList->carNameIdModel(m_settings->guestCarsVisible(), nullptr);
    for (CTrackDisplay* display : qAsConst(m_trackDisplays)) {
        display->fillDriverComboBox(drivers);
        display->fillCarComboBox(cars);
    }
    delete drivers;
    delete cars;

    if (!m_clientMode)
        return;
    for (int i = 0; i < m_trackDisplays.size(); ++i) {
        m_trackDisplays[i]->setDriverText(texts[i].first);
        m_trackDisplays[i]->setCarText(texts[i].second);
    }
}

void CKovexMainDialog::vPublishDriversAndCarsToTrackDisplays()
{
    for (int track = 0; track < maxLanes; ++track) {
        CTrackDisplay* display = laneDisplay(track);
        if (!display)
            continue;
        if (m_clientMode) {
            display->setDriver(m_raceSettings->driver(track));
            display->setCar(m_raceSettings->car(track));
        } else {
            display->setDriverId(m_raceSettings->driver(track).id());
            display->setCarId(m_raceSettings->car(track).id());
        }
    }
}

void CKovexMainDialog::createQrShortcuts()
{
    void (CKovexMainDialog::*keySlots[maxLanes])() = {
        &CKovexMainDialog::qrCodeShortcutTrack1, &CKovexMainDialog::qrCodeShortcutTrack2,
        &CKovexMainDialog::qrCodeShortcutTrack3, &CKovexMainDialog::qrCodeShortcutTrack4,
        &CKovexMainDialog::qrCodeShortcutTrack5, &CKovexMainDialog::qrCodeShortcutTrack6,
        &CKovexMainDialog::qrCodeShortcutTrack7, &CKovexMainDialog::qrCodeShortcutTrack8};
    for (int lane = 0; lane < maxLanes; ++lane) {
        m_qrKeys[lane] = new QShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + lane)), this);
        m_qrKeys[lane]->setContext(Qt::WindowShortcut);
        connect(m_qrKeys[lane], &QShortcut::activated, this, keySlots[lane]);
    }
}

void CKovexMainDialog::qrCodeShortcutTrack(int i)
{
    if (m_raceRunning || !m_settings->qrCodeHandlingEnabled() || i < 0 ||
        i >= m_trackDisplays.size())
        return;
    showQrCodeDetectorDialog(m_trackDisplays.at(i));
}

void CKovexMainDialog::qrCodeShortcutTrack1()
{
    qrCodeShortcutTrack(laneDisplayPosition(0));
}
void CKovexMainDialog::qrCodeShortcutTrack2()
{
    qrCodeShortcutTrack(laneDisplayPosition(1));
}
void CKovexMainDialog::qrCodeShortcutTrack3()
{
    qrCodeShortcutTrack(laneDisplayPosition(2));
}
void CKovexMainDialog::qrCodeShortcutTrack4()
{
    qrCodeShortcutTrack(laneDisplayPosition(3));
}
void CKovexMainDialog::qrCodeShortcutTrack5()
{
    qrCodeShortcutTrack(laneDisplayPosition(4));
}
void CKovexMainDialog::qrCodeShortcutTrack6()
{
    qrCodeShortcutTrack(laneDisplayPosition(5));
}
void CKovexMainDialog::qrCodeShortcutTrack7()
{
    qrCodeShortcutTrack(laneDisplayPosition(6));
}
void CKovexMainDialog::qrCodeShortcutTrack8()
{
    qrCodeShortcutTrack(laneDisplayPosition(7));
}

void CKovexMainDialog::showQrCodeDetectorDialog(CTrackDisplay* display)
{
    // The camera dialog is modal and would change a racing lane's driver.
    if (m_raceRunning || m_clientMode || !display || !m_trackDisplays.contains(display) ||
        display->displayMode() != CTrackDisplay::LaneMode)
        return;
    const QString code = m_qrCodeReader ? m_qrCodeReader() : QString();
    if (code.isEmpty())
        return;
    // The lane's own choice is looked up by name and carries the id: rows of the whole list
    // differ from the combo's when guest cars are hidden.
    display->selectFromQrCode(code);
}
