#pragma once

// Checks of a rendered window: no caption or short number cut off, and the picture saved to
// KURVOMAT_RENDER_DIR for a look when that is set.

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// The texts of the visible labels and buttons that are narrower than their text, and of the
// short number fields that cannot show their whole number.
inline QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->wordWrap() && label->width() < label->sizeHint().width())
            clipped << label->text();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->width() < button->sizeHint().width())
            clipped << button->text();
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->isVisible() && edit->maxLength() <= 10 &&
            edit->width() < edit->fontMetrics().horizontalAdvance(edit->text()) + 8)
            clipped << edit->text();
    }
    return clipped;
}

inline void saveRender(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KURVOMAT_RENDER_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(QDir(dir).filePath(name + ".png")));
}
