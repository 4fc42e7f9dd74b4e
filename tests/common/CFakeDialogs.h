#pragma once

#include "platform/dialogs/CDialogs.h"

#include <QList>
#include <QStringList>

// Scripted answers for the dialog seam. It installs itself while it lives. Each call takes the
// next answer of its kind; with none left it answers as if the operator cancelled (an empty text,
// an invalid colour, or QMessageBox::Cancel / No) and counts the call as unexpected.
class CFakeDialogs : public CDialogs
{
public:
    struct Call
    {
        QString kind; // "open", "save", "folder", "color", "question", "information", ...
        QString title;
        QString text; // for file dialogs the proposed path
    };

    CFakeDialogs() { CDialogs::setInstance(this); }
    ~CFakeDialogs() override { CDialogs::setInstance(nullptr); }
    CFakeDialogs(const CFakeDialogs&) = delete;
    CFakeDialogs& operator=(const CFakeDialogs&) = delete;

    QStringList fileNames;                      // for open, save and folder, in call order
    QList<QColor> colors;                       // for color
    QList<QMessageBox::StandardButton> answers; // for question
    QList<Call> calls;
    int unexpected = 0;

    int count(const QString& kind) const
    {
        int n = 0;
        for (const Call& call : calls)
            n += call.kind == kind ? 1 : 0;
        return n;
    }
    QString lastText(const QString& kind) const
    {
        for (int i = calls.size() - 1; i >= 0; --i)
            if (calls.at(i).kind == kind)
                return calls.at(i).text;
        return QString();
    }

    QString openFileName(QWidget*, const QString& caption, const QString& dir,
                         const QString&) override
    {
        return takeFileName("open", caption, dir);
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& dir,
                         const QString&) override
    {
        return takeFileName("save", caption, dir);
    }
    QString existingDirectory(QWidget*, const QString& caption, const QString& dir) override
    {
        return takeFileName("folder", caption, dir);
    }
    QColor color(QWidget*, const QColor&, const QString& title) override
    {
        calls.append({"color", title, QString()});
        if (colors.isEmpty()) {
            ++unexpected;
            return QColor();
        }
        return colors.takeFirst();
    }
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton) override
    {
        calls.append({"question", title, text});
        if (answers.isEmpty()) {
            ++unexpected;
            return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
        }
        return answers.takeFirst();
    }
    void information(QWidget*, const QString& title, const QString& text) override
    {
        calls.append({"information", title, text});
    }
    void warning(QWidget*, const QString& title, const QString& text) override
    {
        calls.append({"warning", title, text});
    }
    void critical(QWidget*, const QString& title, const QString& text) override
    {
        calls.append({"critical", title, text});
    }

private:
    QString takeFileName(const QString& kind, const QString& caption, const QString& proposed)
    {
        calls.append({kind, caption, proposed});
        if (fileNames.isEmpty()) {
            ++unexpected;
            return QString();
        }
        return fileNames.takeFirst();
    }
};
