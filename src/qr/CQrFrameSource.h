#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// Where the reader's pictures come from: a camera, or a test's scripted frames. Lives in the GUI
// thread and delivers its frames there.
class CQrFrameSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The description under which the settings name this source.
    virtual QString description() const = 0;
    // False when the device exists but cannot be used (taken by another program, for example).
    virtual bool isAvailable() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void frameAvailable(const QImage& frame);
};
