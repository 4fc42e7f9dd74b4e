#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QAction;
class QGridLayout;
class QPushButton;
class QStandardItemModel;
class QTreeView;

// The common frame of the car and driver tabs: a list with the buttons beside it and the same
// actions in its context menu. Every shown row has the database id of its record, so the
// operations act on the record the operator sees, whatever rows the list leaves out.
class CSettingsListTab : public QWidget
{
    Q_OBJECT

public:
    QTreeView* view() const { return m_view; }
    QPushButton* newButton() const { return m_newButton; }
    QPushButton* editButton() const { return m_editButton; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QPushButton* qrCodeButton() const { return m_qrCodeButton; }
    QPushButton* importButton() const { return m_importButton; }
    QPushButton* exportButton() const { return m_exportButton; }
    QPushButton* qrCodeListButton() const { return m_qrCodeListButton; }
    // The ids of the shown rows, in row order.
    QVector<int> rowIds() const { return m_rowIds; }

protected:
    explicit CSettingsListTab(const QString& caption, QWidget* parent);

    // Return and Enter on the list end there: activating a row has no effect, and the dialog's
    // default button must not take the key either.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QGridLayout* gridLayout() const { return m_layout; }
    // Shows the model (owned elsewhere) with the ids of its rows.
    void showRows(QAbstractItemModel* model, const QVector<int>& ids);
    // The ids a list's name model holds, in its row order.
    static QVector<int> idsOf(const QStandardItemModel& names);
    // 0 when there is no current row.
    int currentId() const;
    // The ids of the selected rows, in the order the selection reports them.
    QList<int> selectedIds() const;
    // Shows how an action ended, on top of the dialog.
    void inform(const QString& title, const QString& text);
    void warn(const QString& title, const QString& text);
    // How writing a sheet of QR codes to the file ended; `error` says why it failed.
    void reportQrCodes(bool written, const QString& file, const QString& error);
    // The text naming the records: one name alone, several joined by ", ".
    static QString joinedNames(const QStringList& names);
    // The delete question's note on the stored fastest laps that keep referring to the rows;
    // empty without any. `text` takes the number of laps and the deleted entries' name.
    static QString fastestLapsNote(int laps, const QString& text);
    // Asks the delete question (title, one text for a single record and one for several, each
    // with %1 for the names, then `note` when it is not empty) and on "Ja" removes every id with
    // `remove`. Answers false when the operator declined; `allRemoved` is false when one of the
    // removals failed.
    bool confirmAndRemove(const QList<int>& ids, const QStringList& names, const QString& title,
                          const QString& singleText, const QString& severalText,
                          const QString& note, const std::function<bool(int)>& remove,
                          bool* allRemoved);

    QAction* m_editAction;
    QAction* m_deleteAction;
    QAction* m_qrCodeAction;

private:
    QGridLayout* m_layout;
    QTreeView* m_view;
    QPushButton* m_newButton;
    QPushButton* m_editButton;
    QPushButton* m_deleteButton;
    QPushButton* m_qrCodeButton;
    QPushButton* m_importButton;
    QPushButton* m_exportButton;
    QPushButton* m_qrCodeListButton;
    QVector<int> m_rowIds;
};
