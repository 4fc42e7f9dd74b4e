#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>

class QFileDialog;
class QWidget;

// Opens the standard dialogs that a test cannot click: file and folder choosers, the colour
// chooser and message boxes. Every window goes through CDialogs::instance(); a test installs a
// scripted replacement with setInstance().
class CDialogs
{
public:
    virtual ~CDialogs();

    static CDialogs& instance();
    // Installs a replacement; nullptr goes back to the real dialogs. Not owned.
    static void setInstance(CDialogs* dialogs);

    // An empty text means the operator cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption,
                                 const QString& dir = QString(), const QString& filter = QString());
    virtual QString saveFileName(QWidget* parent, const QString& caption,
                                 const QString& dir = QString(), const QString& filter = QString());
    virtual QString existingDirectory(QWidget* parent, const QString& caption,
                                      const QString& dir = QString());

    // An invalid colour means the operator cancelled.
    virtual QColor color(QWidget* parent, const QColor& initial, const QString& title = QString());

    virtual QMessageBox::StandardButton
    question(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    virtual void information(QWidget* parent, const QString& title, const QString& text);
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    virtual void critical(QWidget* parent, const QString& title, const QString& text);

    // Qt's own file dialog writes the dates of its list in the system's locale; this one lists
    // them in the default locale, the program's language (a native dialog keeps its own).
    static void showDatesInDefaultLocale(QFileDialog& dialog);
};
