#pragma once

#include "io/CCarreraCuStatusEvent.h"
#include "io/CDriveThroughEvent.h"

#include <QBitArray>
#include <QList>
#include <QObject>

#include <array>

// Receiver for interface tests: keeps every sensor and Control Unit status event it gets.
class EventRecorder : public QObject
{
public:
    struct Status
    {
        std::array<int, CCarreraCuStatusEvent::carCount> fuel{};
        int startLight = 0;
    };

    QList<QBitArray> inputs;
    QList<int> stamps;
    QList<Status> statuses;

    // The active input numbers of the n-th sensor event.
    QList<int> activeInputs(int n) const
    {
        QList<int> active;
        for (int i = 0; i < inputs.at(n).size(); ++i) {
            if (inputs.at(n).testBit(i))
                active.append(i);
        }
        return active;
    }

    // The single active input of each sensor event, -1 for an event without one.
    QList<int> firstInputs() const
    {
        QList<int> result;
        for (int n = 0; n < inputs.size(); ++n) {
            const QList<int> active = activeInputs(n);
            result.append(active.isEmpty() ? -1 : active.first());
        }
        return result;
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == CDriveThroughEvent::eventType) {
            const auto* sensor = static_cast<const CDriveThroughEvent*>(event);
            inputs.append(sensor->inputs);
            stamps.append(sensor->timeStamp);
        } else if (event->type() == CCarreraCuStatusEvent::eventType) {
            const auto* cu = static_cast<const CCarreraCuStatusEvent*>(event);
            Status status;
            for (int car = 0; car < CCarreraCuStatusEvent::carCount; ++car)
                status.fuel[static_cast<size_t>(car)] = cu->fuel[car];
            status.startLight = cu->startLight;
            statuses.append(status);
        }
    }
};
