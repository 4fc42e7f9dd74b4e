#pragma once

#include "platform/dialogs/ScreenFit.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

// The editors' common frame: their fields above (scrolling where the screen is too small), then a
// row with an optional button on the left and "&Ok" and "&Abbrechen" on the right; Ok accepts,
// Abbrechen closes. Ok is the default button, which Return in a field presses; otherwise the first
// push button made would be.
inline void layOutEditorDialog(QDialog* dialog, QGridLayout* fields, QPushButton* ok,
                               QPushButton* cancel, QWidget* leftButton = nullptr)
{
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    if (leftButton)
        buttons->addWidget(leftButton);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* content = new QWidget;
    fields->setContentsMargins(0, 0, 0, 0);
    content->setLayout(fields);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(ScreenFit::scrollArea(content, dialog));
    layout->addSpacing(20);
    layout->addLayout(buttons);
    layout->addStretch(1);

    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::close);
}

// The frame of the dialogs made of tabs: the tabs above (scrolling where the screen is too small),
// then "&Ok" and "&Abbrechen" at the right. The caller connects the buttons.
inline void layOutTabDialog(QDialog* dialog, QTabWidget* tabs, QPushButton* ok, QPushButton* cancel)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    layout->addWidget(ScreenFit::scrollArea(tabs, dialog));
    layout->addSpacing(20);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}
