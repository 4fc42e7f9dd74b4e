#pragma once

#include "qr/CQrFrameSource.h"

#include <QList>
#include <QTimer>

// A camera that plays its frames every few milliseconds once started, the last one over and
// over, until it is stopped.
class CFakeFrameSource : public CQrFrameSource
{
public:
    explicit CFakeFrameSource(const QString& description) : m_description(description)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this]() {
            if (frames.isEmpty())
                return;
            const QImage frame = played < frames.size() ? frames.at(played) : frames.last();
            ++played;
            emit frameAvailable(frame);
        });
    }

    QString description() const override { return m_description; }
    bool isAvailable() const override { return available; }
    void start() override
    {
        ++starts;
        played = 0;
        m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

    QList<QImage> frames;
    bool available = true;
    int starts = 0;
    int played = 0;

private:
    QString m_description;
    QTimer m_timer;
};
