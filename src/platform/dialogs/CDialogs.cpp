#include "CDialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace {
CDialogs* replacement = nullptr;
}

CDialogs::~CDialogs() = default;

CDialogs& CDialogs::instance()
{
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
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString CDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString CDialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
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
