/*
 * Lists the stored raceways and lets the operator create, edit, delete or select one. Buttons,
 * context menu, double click and Enter all lead to the same four slots, which act on the current
 * row of the view. Editing happens in the wizard on a copy, and CRacewayList stores the result.
 * Each completed action refreshes the list, and all but creating a raceway then emit
 * raceTrackChanged().
 */
#include "settings/CRacewayTab.h"

#include "database/CRacewayList.h"
#include "model/CRaceway.h"
#include "platform/dialogs/CDialogs.h"
#include "wizard/CRacewayWizard.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTreeView>

// Both pointers are kept and used later, so the objects must outlive the tab. The list is already
// read at the end of this constructor, so it must not be null.
CRacewayTab::CRacewayTab(CRacewayList* raceways, CRacewayWizard* wizard, QWidget* parent)
    : QWidget(parent), m_raceways(raceways), m_wizard(wizard)
{
    m_view = new QTreeView(this);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setIndentation(0);
    m_view->setRootIsDecorated(false);
    // With this policy the view builds its context menu from its own actions. The QMenu below
    // merely owns the actions and is never shown itself.
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* menu = new QMenu(m_view);
    auto* editAction = new QAction(tr("Bearbeiten"), menu);
    auto* deleteAction = new QAction(tr("Löschen"), menu);
    auto* useAction = new QAction(tr("Benutzen"), menu);
    m_view->addAction(editAction);
    m_view->addAction(deleteAction);
    m_view->addAction(useAction);

    m_newButton = new QPushButton(tr("&Neu"), this);
    m_editButton = new QPushButton(tr("&Bearbeiten"), this);
    m_deleteButton = new QPushButton(tr("&Löschen"), this);
    m_useButton = new QPushButton(tr("Ben&utzen"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Die aktuell ausgewählte Strecke ist mit \"x\" markiert."), this),
                    0, 0);
    grid->addWidget(new QLabel(tr("Vorhandene Strecken:"), this), 1, 0);
    // The view spans rows 2 to 6 while the buttons fill rows 2 to 5. Row 6 takes the spare height,
    // so the buttons stay together at the top.
    grid->addWidget(m_view, 2, 0, 5, 1);
    grid->addWidget(m_newButton, 2, 1);
    grid->addWidget(m_editButton, 3, 1);
    grid->addWidget(m_deleteButton, 4, 1);
    grid->addWidget(m_useButton, 5, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(6, 1);

    connect(m_newButton, &QPushButton::clicked, this, &CRacewayTab::vNewRaceway);
    connect(m_editButton, &QPushButton::clicked, this, &CRacewayTab::vEditRaceway);
    connect(editAction, &QAction::triggered, this, &CRacewayTab::vEditRaceway);
    connect(m_deleteButton, &QPushButton::clicked, this, &CRacewayTab::vDelRaceway);
    connect(deleteAction, &QAction::triggered, this, &CRacewayTab::vDelRaceway);
    connect(m_useButton, &QPushButton::clicked, this, &CRacewayTab::vSetCurrent);
    connect(useAction, &QAction::triggered, this, &CRacewayTab::vSetCurrent);
    // Only a double click or Enter makes a raceway current: on platforms whose activation is a
    // single click, browsing the list would otherwise switch the raceway races run on.
    connect(m_view, &QTreeView::doubleClicked, this, &CRacewayTab::vSetCurrent);
    // Has the view's events pass through eventFilter() before the view handles them.
    m_view->installEventFilter(this);

    updateRacewayList();
}

// Returning true keeps Enter from the view, even when no row is current and vSetCurrent() does
// nothing. Other keys go on to the view, so moving through the list works as usual.
bool CRacewayTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key, Key_Enter the one on the numeric keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            vSetCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Called after each action to show the stored state again. A null model is tolerated: the view is
// then left without columns to size.
void CRacewayTab::updateRacewayList()
{
    m_view->setModel(m_raceways->simpleModel());
    if (!m_view->model())
        return;
    for (int column = 0; column < m_view->model()->columnCount(); ++column)
        m_view->resizeColumnToContents(column);
}

void CRacewayTab::reportStoreFailure(const QString& text)
{
    CDialogs::instance().warning(this, tr("Rennstrecken"), text);
}

// The wizard fills a local raceway, and any result other than 1 drops it. addRaceway() reports
// failure with 0. This is the one action that does not emit raceTrackChanged().
void CRacewayTab::vNewRaceway()
{
    CRaceway raceway;
    if (m_wizard->newRaceway(&raceway) != 1)
        return;
    if (m_raceways->addRaceway(raceway) == 0)
        reportStoreFailure(
            tr("Die Rennstrecke %1 konnte nicht gespeichert werden.").arg(raceway.name()));
    updateRacewayList();
}

// Without a current row nothing happens. The wizard changes a copy, so cancelling leaves the
// stored raceway as it was.
void CRacewayTab::vEditRaceway()
{
    const QModelIndex index = m_view->currentIndex();
    if (!index.isValid())
        return;
    CRaceway raceway = m_raceways->raceway(index);
    if (m_wizard->editRaceway(&raceway) != 1)
        return;
    // The index belongs to the model shown now, so it is used before updateRacewayList() sets the
    // model again.
    if (!m_raceways->updateRaceway(index, raceway))
        reportStoreFailure(tr("Die Änderungen an der Rennstrecke %1 konnten nicht gespeichert "
                              "werden.")
                               .arg(raceway.name()));
    updateRacewayList();
    emit raceTrackChanged();
}

void CRacewayTab::vDelRaceway()
{
    const QModelIndex index = m_view->currentIndex();
    if (!index.isValid())
        return;
    // Read before the removal, because both the question and a failure message need the name.
    const QString name = m_raceways->raceway(index).name();
    const QMessageBox::StandardButton answer = CDialogs::instance().question(
        this, tr("Rennstrecke löschen"),
        tr("Sind Sie sicher, dass Sie die Rennstrecke %1 löschen möchten?").arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Any answer but Yes, including a closed box, leaves the raceway in place.
    if (answer != QMessageBox::Yes)
        return;
    if (!m_raceways->removeRaceway(index))
        reportStoreFailure(tr("Die Rennstrecke %1 konnte nicht gelöscht werden.").arg(name));
    updateRacewayList();
    emit raceTrackChanged();
}

// Passes the row number, not the index, so the rows of the view must match the order CRacewayList
// uses. The refresh afterwards moves the "x" mark.
void CRacewayTab::vSetCurrent()
{
    const QModelIndex index = m_view->currentIndex();
    if (!index.isValid())
        return;
    m_raceways->setCurrentRaceway(index.row());
    updateRacewayList();
    emit raceTrackChanged();
}
