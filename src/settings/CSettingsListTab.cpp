/*
 * Builds a list view with a column of buttons beside it and gives derived tabs the steps they
 * share: showing rows, finding the record behind a row, and asking before a deletion. showRows()
 * stores the ids next to the model, and currentId() and selectedIds() turn the view's row numbers
 * back into ids through them, so ids and model must keep the same row order. Messages and
 * questions go through CDialogs with the tab's window as parent. confirmAndRemove() receives the
 * removal itself as a callback, so no record is touched directly here.
 */
#include "settings/CSettingsListTab.h"

#include "database/CFastestLapList.h"
#include "platform/dialogs/CDialogs.h"

#include <QAction>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

CSettingsListTab::CSettingsListTab(const QString& caption, QWidget* parent)
    : QWidget(parent), m_layout(new QGridLayout(this)), m_view(new QTreeView(this)),
      m_newButton(new QPushButton(tr("&Neu"), this)),
      m_editButton(new QPushButton(tr("&Bearbeiten"), this)),
      m_deleteButton(new QPushButton(tr("&Löschen"), this)),
      m_qrCodeButton(new QPushButton(tr("QR &Code"), this)),
      m_importButton(new QPushButton(tr("&Importieren"), this)),
      m_exportButton(new QPushButton(tr("&Exportieren"), this)),
      m_qrCodeListButton(new QPushButton(tr("&QR Code Liste"), this))
{
    m_layout->addWidget(new QLabel(caption, this), 0, 0);
    // The view spans rows 1 to 8 beside the buttons. Row 5 holds no button and takes the spare
    // height, which pushes the import and export group to the bottom.
    m_layout->addWidget(m_view, 1, 0, 8, 1);
    m_layout->addWidget(m_newButton, 1, 1);
    m_layout->addWidget(m_editButton, 2, 1);
    m_layout->addWidget(m_deleteButton, 3, 1);
    m_layout->addWidget(m_qrCodeButton, 4, 1);
    m_layout->setRowStretch(5, 1);
    m_layout->addWidget(m_importButton, 6, 1);
    m_layout->addWidget(m_exportButton, 7, 1);
    m_layout->addWidget(m_qrCodeListButton, 8, 1);
    m_layout->setColumnStretch(0, 1);

    // In this mode a plain click toggles a row and leaves the others selected, so the current row
    // and the selected rows can differ. That is why currentId() and selectedIds() are separate.
    m_view->setSelectionMode(QAbstractItemView::MultiSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setIndentation(0);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Only the parent of the view's actions; the view shows them itself.
    auto* menu = new QMenu(m_view);
    // The actions are not connected here; they are protected members, so a derived tab can attach
    // its own handlers.
    m_editAction = new QAction(tr("Bearbeiten"), menu);
    m_deleteAction = new QAction(tr("Löschen"), menu);
    m_qrCodeAction = new QAction(tr("QR &Code"), menu);
    m_view->addActions({m_editAction, m_deleteAction, m_qrCodeAction});
    m_view->installEventFilter(this);
}

bool CSettingsListTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The model must not be null, and ids needs one entry per row. If the model's rows change order
// later, this has to be called again with the matching ids.
void CSettingsListTab::showRows(QAbstractItemModel* model, const QVector<int>& ids)
{
    m_rowIds = ids;
    m_view->setModel(model);
    for (int column = 0; column < model->columnCount(); ++column)
        m_view->resizeColumnToContents(column);
}

QVector<int> CSettingsListTab::idsOf(const QStandardItemModel& names)
{
    QVector<int> ids;
    ids.reserve(names.rowCount());
    // Each row needs an item in column 0, because item() returns null for an unset cell and the
    // result is used unchecked.
    for (int row = 0; row < names.rowCount(); ++row)
        ids.append(names.item(row)->data(Qt::UserRole).toInt());
    return ids;
}

int CSettingsListTab::currentId() const
{
    const QModelIndex current = m_view->currentIndex();
    // A row beyond the end of m_rowIds also gives 0, through the default of value().
    return current.isValid() ? m_rowIds.value(current.row(), 0) : 0;
}

QList<int> CSettingsListTab::selectedIds() const
{
    QList<int> ids;
    // The view has no selection model until a model has been set, so a call before the first
    // showRows() ends here with an empty list.
    if (!m_view->selectionModel())
        return ids;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows(0)) {
        // An id of 0 stands for no record and is left out, so the result can be shorter than the
        // selection.
        if (const int id = m_rowIds.value(index.row(), 0))
            ids.append(id);
    }
    return ids;
}

void CSettingsListTab::inform(const QString& title, const QString& text)
{
    CDialogs::instance().information(window(), title, text);
}

void CSettingsListTab::warn(const QString& title, const QString& text)
{
    CDialogs::instance().warning(window(), title, text);
}

void CSettingsListTab::reportQrCodes(bool written, const QString& file, const QString& error)
{
    if (written)
        inform(tr("QR Codes erstellt"), tr("Die QR Codes wurden in %1 gespeichert.").arg(file));
    else
        warn(tr("QR Codes nicht erstellt"), error);
}

QString CSettingsListTab::fastestLapsNote(int laps, const QString& text)
{
    if (laps <= 0)
        return QString();
    // Each arg() call fills the lowest numbered marker left, so %1 becomes the number of laps and
    // %2 the name.
    return text.arg(laps).arg(CFastestLapList::deletedEntryText());
}

bool CSettingsListTab::confirmAndRemove(const QList<int>& ids, const QStringList& names,
                                        const QString& title, const QString& singleText,
                                        const QString& severalText, const QString& note,
                                        const std::function<bool(int)>& remove, bool* allRemoved)
{
    // The number of ids, not of names, picks the text; names.value(0) gives an empty string if
    // names is empty.
    QString text =
        ids.size() == 1 ? singleText.arg(names.value(0)) : severalText.arg(joinedNames(names));
    if (!note.isEmpty())
        text += QStringLiteral("\n\n") + note;
    // Any answer but Yes returns before *allRemoved is written, so the caller may read it only
    // after a true result.
    if (CDialogs::instance().question(window(), title, text, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::Yes) != QMessageBox::Yes)
        return false;
    *allRemoved = true;
    // remove() stands to the left of && so that it runs for every id even after a failure. With
    // three ids of which the second fails, all three are tried and *allRemoved ends false.
    for (int id : ids)
        *allRemoved = remove(id) && *allRemoved;
    return true;
}

QString CSettingsListTab::joinedNames(const QStringList& names)
{
    return names.join(QStringLiteral(", "));
}
