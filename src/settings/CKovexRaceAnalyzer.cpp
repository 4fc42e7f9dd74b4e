/*
 * Shows the stored fastest laps, filtered by raceway, lane, driver and car, and lets the operator
 * sort, delete and export them. execDialog fills the filter boxes through refill; after that a new
 * choice in a box leads to updateFastestLapView, which queries the laps and puts them behind the
 * sorting proxy. m_filling holds these queries back while the boxes are being filled. The ids of
 * the last query stay in members, so the export asks for the same laps as the view. The column
 * widths measured after each query feed fitColumns and sizeHint.
 */
#include "settings/CKovexRaceAnalyzer.h"

#include "database/CCarList.h"
#include "database/CDatabase.h"
#include "database/CDriverList.h"
#include "database/CFastestLapList.h"
#include "database/CRacewayList.h"
#include "model/CSettingsData.h"
#include "platform/dialogs/CDialogs.h"
#include "platform/dialogs/ScreenFit.h"
#include "qr/CQrCodeReaderDialog.h"
#include "qr/CQrReaderButton.h"
#include "qr/QrCodeTags.h"
#include "settings/CLapTimeDelegate.h"
#include "settings/CSortedRowsProxyModel.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

CKovexRaceAnalyzer::CKovexRaceAnalyzer(QWidget* parent)
    : QDialog(parent), m_view(new QTreeView(this)), m_racewayBox(new QComboBox(this)),
      m_trackBox(new QComboBox(this)), m_driverBox(new QComboBox(this)),
      m_carBox(new QComboBox(this)), m_qrButton(new CQrReaderButton(this)),
      m_closeButton(new QPushButton(tr("&Schliessen"), this)),
      m_exportButton(new QPushButton(tr("E&xportieren"), this)), m_layout(new QVBoxLayout(this)),
      m_filterLayout(new QGridLayout), m_buttonLayout(new QHBoxLayout),
      m_database(CDatabase::instance()), m_fastestLaps(new CFastestLapList(this)),
      m_raceways(new CRacewayList(this)), m_drivers(new CDriverList(this)),
      m_cars(new CCarList(this)), m_proxy(std::make_unique<CSortedRowsProxyModel>()),
      m_timeDelegate(new CLapTimeDelegate(this)), m_menu(new QMenu(m_view)),
      m_deleteAction(new QAction(tr("Löschen"), m_menu))
{
    setWindowTitle(tr("Schnellsten Runden"));
    const QString captions[] = {tr("<b>Filter: </b>"), tr("<b>Rennstrecke&nbsp;</b>"),
                                tr("<b>Fahrer&nbsp;</b>"), tr("<b>Fahrzeug&nbsp;</b>"),
                                tr("<b>Fahrspur&nbsp;</b>")};
    // Column 0 holds just the word for the filter row. The boxes sit under captions 1 to 4, the QR
    // button takes column 5, and the list below spans all six.
    for (int column = 0; column < 5; ++column)
        m_filterLayout->addWidget(new QLabel(captions[column], this), 0, column);
    m_filterLayout->addWidget(m_racewayBox, 1, 1);
    m_filterLayout->addWidget(m_driverBox, 1, 2);
    m_filterLayout->addWidget(m_carBox, 1, 3);
    m_filterLayout->addWidget(m_trackBox, 1, 4);
    m_filterLayout->addWidget(m_qrButton, 1, 5);
    m_filterLayout->addWidget(m_view, 2, 0, 1, 6);
    m_layout->addLayout(m_filterLayout);
    m_buttonLayout->addWidget(m_exportButton);
    m_buttonLayout->addStretch();
    m_buttonLayout->addWidget(m_closeButton);
    m_layout->addLayout(m_buttonLayout);

    // Names up to 120 characters would make the filters wider than the screen; their lists
    // still show them whole.
    for (QComboBox* box : {m_racewayBox, m_driverBox, m_carBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(20);
    }
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setIndentation(0);
    m_view->setItemDelegateForColumn(timeColumn, m_timeDelegate);
    // Watches the viewport and not the dialog, because the room for the columns also changes when
    // a scroll bar appears or goes.
    m_view->viewport()->installEventFilter(this);
    // With this policy the view shows its own actions as the context menu, so adding the action
    // below is all the menu needs.
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_view->addAction(m_deleteAction);
    // Until the operator clicks a header, the list keeps the query's order, fastest first.
    m_view->header()->setSortIndicator(-1, Qt::AscendingOrder);

    connect(m_deleteAction, &QAction::triggered, this, &CKovexRaceAnalyzer::deleteClickedSlot);
    connect(m_qrButton, &QToolButton::clicked, this, &CKovexRaceAnalyzer::showQrCodeDetectorDialog);
    // currentIndexChanged is also emitted when the program changes a box. The four slots therefore
    // test m_filling before they query.
    connect(m_racewayBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CKovexRaceAnalyzer::racewayChanged);
    connect(m_trackBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CKovexRaceAnalyzer::trackChanged);
    connect(m_driverBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CKovexRaceAnalyzer::driverChanged);
    connect(m_carBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CKovexRaceAnalyzer::carChanged);
    connect(m_exportButton, &QPushButton::clicked, this,
            &CKovexRaceAnalyzer::vExportFastestLapList);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

CKovexRaceAnalyzer::~CKovexRaceAnalyzer()
{
    // The view lets go of the proxy, the proxy of the lists' model, before either goes.
    m_view->setModel(nullptr);
    // Nothing else owns the proxy. Resetting it here drops its link to the model of m_fastestLaps
    // before that list is deleted.
    m_proxy.reset();
    // As children of the dialog the lists would be deleted only after this body, that is after the
    // database is released. Deleting them here puts them first.
    delete m_fastestLaps;
    delete m_raceways;
    delete m_drivers;
    delete m_cars;
    CDatabase::release();
}

int CKovexRaceAnalyzer::execDialog(CSettingsData* settings, CQrCodeReaderDialog* qrDialog)
{
    // Both pointers are kept and not owned, so they have to stay valid while the dialog is in use.
    // Either may be null: without settings the QR button is hidden and the export uses format 0,
    // and without a reader the button does nothing.
    m_settings = settings;
    m_qrDialog = qrDialog;
    // Has to run before the resize below, since sizeHint adds up the column widths that the query
    // in refill measures.
    refill();
    m_qrButton->setVisible(settings && settings->qrCodeHandlingEnabled());
    m_qrButton->setBackgroundColor(palette().color(QPalette::WindowText).name());
    // Qt would give the window two thirds of the screen: long names take what the screen has.
    resize(ScreenFit::bounded(this, sizeHint()));
    return exec();
}

void CKovexRaceAnalyzer::refill()
{
    // Clearing a box and adding its first item both change the current index. With the flag set,
    // filling four boxes costs one query at the end instead of one per change.
    m_filling = true;
    // The raceway comes before the lanes, which are read for the raceway selected at that moment.
    updateRacewayComboBox();
    updateTrackComboBox();
    updateDriverComboBox();
    updateCarComboBox();
    m_filling = false;
    updateFastestLapView();
}

void CKovexRaceAnalyzer::updateRacewayComboBox()
{
    // Items of its own with each raceway's id: the list's model is queried anew by the list's
    // other operations, which would reset the choice.
    m_racewayBox->clear();
    const QSqlQueryModel* raceways = m_raceways->simpleModel();
    QList<QPair<QString, int>> items;
    // The name comes from the model and the id from the list, so a row number must mean the same
    // raceway in both.
    for (int row = 0; row < raceways->rowCount(); ++row)
        items.append({raceways->index(row, 1).data().toString(), m_raceways->raceway(row).id()});
    for (const auto& item : items)
        m_racewayBox->addItem(item.first, item.second);
    // An index of -1 leaves the box without a choice; currentRacewayId then gives 0 and the lane
    // box offers no single lane.
    m_racewayBox->setCurrentIndex(m_raceways->currentRacewayRow());
}

void CKovexRaceAnalyzer::updateTrackComboBox()
{
    // Called from refill with the flag set and from racewayChanged with it clear. Restoring the
    // earlier value, not false, keeps refill's hold in place for the boxes it has yet to fill.
    const bool filling = m_filling;
    m_filling = true;
    m_trackBox->clear();
    // The id -1 stands for no restriction in the lane, driver and car boxes and goes to the query
    // as it is.
    m_trackBox->addItem(tr("<beliebig>"), -1);
    if (m_racewayBox->currentIndex() >= 0) {
        CRaceway raceway = m_raceways->loadRaceway(currentRacewayId());
        // Lanes are shown counted from 1 but filtered by id: index 0 reads "Spur 1" and carries
        // the id of track(0).
        for (int i = 0; i < raceway.numberOfTracks(); ++i)
            m_trackBox->addItem(tr("Spur %1").arg(i + 1), raceway.track(i).id());
    }
    m_trackBox->setCurrentIndex(0);
    m_filling = filling;
}

void CKovexRaceAnalyzer::updateDriverComboBox()
{
    m_driverBox->clear();
    m_driverBox->addItem(tr("<beliebig>"), -1);
    // The model gets no parent, so the unique_ptr is its owner. Texts and ids are copied into the
    // box, which does not need the model afterwards.
    const std::unique_ptr<QStandardItemModel> drivers(m_drivers->driverNameIdModel(nullptr));
    for (int row = 0; row < drivers->rowCount(); ++row)
        m_driverBox->addItem(drivers->item(row)->text(), drivers->item(row)->data(Qt::UserRole));
    m_driverBox->setCurrentIndex(0);
}

void CKovexRaceAnalyzer::updateCarComboBox()
{
    m_carBox->clear();
    m_carBox->addItem(tr("<beliebig>"), -1);
    const std::unique_ptr<QStandardItemModel> cars(m_cars->carNameIdModel(true, nullptr));
    for (int row = 0; row < cars->rowCount(); ++row)
        m_carBox->addItem(cars->item(row)->text(), cars->item(row)->data(Qt::UserRole));
    m_carBox->setCurrentIndex(0);
}

int CKovexRaceAnalyzer::currentRacewayId() const
{
    return m_racewayBox->currentIndex() < 0 ? 0 : m_racewayBox->currentData().toInt();
}

int CKovexRaceAnalyzer::currentFilter(const QComboBox* box)
{
    // Tells two cases apart: 0 for a box not filled yet, -1 for the entry that allows everything.
    return box->count() == 0 ? 0 : box->currentData().toInt();
}

void CKovexRaceAnalyzer::updateFastestLapView()
{
    // Keeps the view from sorting while the model behind it is exchanged. Switching sorting on
    // again further down makes the view sort at once by the header's current indicator.
    m_view->setSortingEnabled(false);
    // Kept in members for the export, which repeats the query with these four ids.
    m_racewayId = currentRacewayId();
    m_trackId = currentFilter(m_trackBox);
    m_driverId = currentFilter(m_driverBox);
    m_carId = currentFilter(m_carBox);
    // The proxy lets go of the list's model while it is queried, or it would order the list
    // anew for every batch of fetched rows; given the whole list, it orders it once.
    m_proxy->setSourceModel(nullptr);
    QSqlQueryModel* laps =
        m_fastestLaps->fastestLapDisplayModel(m_racewayId, m_trackId, m_carId, m_driverId);
    m_proxy->setSourceModel(laps);
    // The view gets the proxy once. Setting a model gives a view a new selection model, and later
    // queries only change what lies behind the proxy.
    if (m_view->model() != m_proxy.get())
        m_view->setModel(m_proxy.get());
    m_view->setSortingEnabled(true);
    // Hidden but still needed: shownIds and deleteClickedSlot read the entry's id from this
    // column.
    m_view->setColumnHidden(0, true);
    // Long names whole where the window has room.
    m_contentWidths.clear();
    // The widths are taken from the contents before fitColumns squeezes the columns, so a window
    // that grows later can give the names their full width back.
    for (int column = 0; column < m_proxy->columnCount(); ++column) {
        m_view->resizeColumnToContents(column);
        m_contentWidths.append(m_view->columnWidth(column));
    }
    fitColumns();
    // Tells a surrounding layout that sizeHint may have changed with the new widths.
    updateGeometry();
}

void CKovexRaceAnalyzer::fitColumns()
{
    // The viewport can be resized before the first query, when no widths have been measured and
    // the accesses below would be out of range.
    if (m_contentWidths.size() <= timeColumn)
        return;
    // Where the window has no room for the whole names, they share what the lane and the time
    // leave them: the time stays in view.
    const int room = m_view->viewport()->width() - m_contentWidths.at(laneColumn) -
                     m_contentWidths.at(timeColumn);
    const int names = m_contentWidths.at(driverColumn) + m_contentWidths.at(carColumn);
    QHeaderView* header = m_view->header();
    for (int column : {driverColumn, carColumn}) {
        const int whole = m_contentWidths.at(column);
        // Each name gets its part of the room in proportion to its full width. With 300 pixels for
        // names of 200 and 400, the driver gets 300 * 200 / 600 = 100 and the car 200. The product
        // is formed in 64 bits so it cannot overflow, and a share that is too small or negative is
        // raised to the header's minimum.
        const int shared = names > 0 ? int(qint64(room) * whole / names) : whole;
        header->resizeSection(
            column, names <= room ? whole : std::max(shared, header->minimumSectionSize()));
    }
    header->resizeSection(laneColumn, m_contentWidths.at(laneColumn));
}

bool CKovexRaceAnalyzer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The resize is only observed; passing the event on lets the viewport handle it as usual.
    return QDialog::eventFilter(watched, event);
}

QSize CKovexRaceAnalyzer::sizeHint() const
{
    const QMargins margins = m_layout->contentsMargins();
    // Counts the scroll bar's width even when none is shown, so a list that grows long does not
    // take that room from the columns.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    int columns = 0;
    for (int width : m_contentWidths)
        columns += width;
    // The first column, the entry's id, is hidden.
    if (!m_contentWidths.isEmpty())
        columns -= m_contentWidths.first();
    // Measured widths of 40, 200, 180, 60 and 90 give 570 - 40 = 530; with a frame of 1 and a bar
    // of 16 the list asks for 548.
    const int list = columns + 2 * m_view->frameWidth() + bar;
    QSize hint = QDialog::sizeHint();
    hint.setWidth(std::max(hint.width(), list + margins.left() + margins.right()));
    return hint;
}

QList<int> CKovexRaceAnalyzer::shownIds() const
{
    QList<int> ids;
    // Goes through the proxy, so the ids come in the order the rows are shown in.
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        ids.append(m_proxy->index(row, 0).data().toInt());
    return ids;
}

void CKovexRaceAnalyzer::racewayChanged(int)
{
    if (m_filling)
        return;
    // Lanes belong to a raceway, so their box is rebuilt before the query reads it; otherwise the
    // old raceway's lane id would filter the new one. The rebuild sets m_filling itself and so
    // causes no query of its own.
    updateTrackComboBox();
    updateFastestLapView();
}

void CKovexRaceAnalyzer::trackChanged(int)
{
    if (!m_filling)
        updateFastestLapView();
}

void CKovexRaceAnalyzer::driverChanged(int)
{
    if (!m_filling)
        updateFastestLapView();
}

void CKovexRaceAnalyzer::carChanged(int)
{
    if (!m_filling)
        updateFastestLapView();
}

void CKovexRaceAnalyzer::showQrCodeDetectorDialog()
{
    if (!m_qrDialog)
        return;
    const QString text = m_qrDialog->readQrCode();
    if (text.isEmpty())
        return;
    // The tag chooses the box, and the text after it must equal an entry's text exactly. Text with
    // neither tag is ignored.
    if (text.startsWith(qrCodeCarTag)) {
        const int index = m_carBox->findText(text.mid(qrCodeCarTag.size()), Qt::MatchExactly);
        // Index 0 is the entry for any car and -1 means no match; both leave the filter alone. A
        // new index makes the box emit its signal, which runs the query.
        if (index > 0)
            m_carBox->setCurrentIndex(index);
    } else if (text.startsWith(qrCodeDriverTag)) {
        const int index = m_driverBox->findText(text.mid(qrCodeDriverTag.size()), Qt::MatchExactly);
        if (index > 0)
            m_driverBox->setCurrentIndex(index);
    }
}

void CKovexRaceAnalyzer::deleteClickedSlot()
{
    // The view has no selection model until it has been given a model, hence the test.
    const QModelIndexList selected =
        m_view->selectionModel() ? m_view->selectionModel()->selectedRows(0) : QModelIndexList();
    if (!selected.isEmpty()) {
        CFastestLap lap;
        // The entry's id from the proxy's row, whatever column the list is sorted by.
        lap.setId(m_proxy->index(selected.first().row(), 0).data().toInt());
        // The conditions are evaluated in order: the lap is removed only after a yes, and the
        // warning appears only when the removal fails.
        if (CDialogs::instance().question(
                this, tr("Runde löschen"),
                tr("Das löschen einer schnellsten Runde kann nicht rückgängig gemacht werden. "
                   "Bist Du sicher?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes &&
            !CFastestLapList::removeFastestLap(lap))
            CDialogs::instance().warning(
                this, tr("Runde nicht gelöscht"),
                tr("Die Runde konnte nicht aus der Datenbank gelöscht werden."));
    }
    updateFastestLapView();
}

void CKovexRaceAnalyzer::vExportFastestLapList()
{
    const QString file = CDialogs::instance().saveFileName(
        this, tr("Liste der schnellsten Runden exportieren nach ..."), tr("fastestLapList.csv"),
        tr("CSV-Datei (*.csv)"));
    // An empty name means the operator cancelled the file dialog.
    if (file.isEmpty())
        return;
    const int format = m_settings ? m_settings->storageCsvTimeFormat() : 0;
    if (m_fastestLaps->exportCsv(file, m_racewayBox->currentText(), format, m_racewayId, m_trackId,
                                 m_carId, m_driverId))
        CDialogs::instance().information(
            this, tr("Export erfolgreich"),
            tr("Die Liste der schnellsten Runden wurde in %1 gespeichert.").arg(file));
    else
        CDialogs::instance().warning(
            this, tr("Export fehlgeschlagen"),
            tr("Die Liste der schnellsten Runden konnte nicht in %1 gespeichert werden.")
                .arg(file));
}
