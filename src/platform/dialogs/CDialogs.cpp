/*
 * Runs the standard dialogs modally and returns the operator's choice. The three file choosers
 * differ only in the modes they pass to runFileDialog, which builds a QFileDialog object so that
 * the date proxy can be installed before it opens. The colour chooser and message boxes go
 * straight to Qt's static functions. instance() picks the object that answers, and callers see no
 * difference.
 */
#include "CDialogs.h"

#include <QColorDialog>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {
// Whoever installs a replacement must reset this to nullptr before deleting the object, or
// instance() returns a dangling reference.
CDialogs* replacement = nullptr;

class CLocaleDatesProxy : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The file system model's columns: name, size, type, date modified.
        constexpr int dateColumn = 3;
        // Null when the source is some other model or none; the data then passes through
        // unchanged.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // lastModified() takes an index of the file system model, not of this proxy, hence
        // mapToSource().
        if (files && role == Qt::DisplayRole && index.column() == dateColumn)
            return QLocale().toString(files->lastModified(mapToSource(index)),
                                      QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

QString runFileDialog(QWidget* parent, const QString& caption, const QString& dir,
                      const QString& filter, QFileDialog::AcceptMode accept,
                      QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    CDialogs::showDatesInDefaultLocale(dialog);
    // value(0) gives an empty text for an empty selection, where indexing would be out of range.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
} // namespace

void CDialogs::showDatesInDefaultLocale(QFileDialog& dialog)
{
    // The dialog deletes the proxy as its parent. setProxyModel() also makes the dialog's file
    // system model the proxy's source, which data() relies on.
    dialog.setProxyModel(new CLocaleDatesProxy(&dialog));
}

CDialogs::~CDialogs() = default;

CDialogs& CDialogs::instance()
{
    // Built on the first call, even while a replacement answers.
    static CDialogs realDialogs;
    return replacement ? *replacement : realDialogs;
}

void CDialogs::setInstance(CDialogs* dialogs)
{
    replacement = dialogs;
}

QString CDialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptOpen,
                         QFileDialog::ExistingFile);
}

// AnyFile accepts a name that does not exist yet; ExistingFile would refuse a new file.
QString CDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptSave,
                         QFileDialog::AnyFile);
}

QString CDialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return runFileDialog(parent, caption, dir, QString(), QFileDialog::AcceptOpen,
                         QFileDialog::Directory);
}

QColor CDialogs::color(QWidget* parent, const QColor& initial, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title);
}

QMessageBox::StandardButton CDialogs::question(QWidget* parent, const QString& title,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    // With NoButton as defaultButton, Qt chooses the default itself.
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void CDialogs::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

void CDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}

void CDialogs::critical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text);
}
