#pragma once

#include "common/ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QtTest>

// Our dialogs lay out plain push buttons, without a button box: press one by its text.
inline bool clickButton(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->window() == dialog) {
            button->click();
            return true;
        }
    }
    return false;
}

// Runs `act` on the next modal dialog, then presses its button `text` ("&Ok", "&Abbrechen").
inline void onNextModalPress(const QString& text, std::function<void(QWidget*)> act = {})
{
    onNextModal([text, act](QWidget* dialog) {
        if (act)
            act(dialog);
        if (!clickButton(dialog, text)) {
            if (auto* open = qobject_cast<QDialog*>(dialog))
                open->reject();
            QFAIL(qPrintable("no button " + text));
        }
    });
}

template <typename T>
T* child(QWidget* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}
