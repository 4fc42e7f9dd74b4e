#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

// The receivers of a shared link: the one set last gets the events. When it goes away (it
// removes itself, or it is deleted) the one set before it that still exists takes over, so a
// wizard page's interface that ends hands the link back to the race engine's.
class CReceiverList
{
public:
    // Makes receiver the current one; null changes nothing.
    void set(QObject* receiver);
    void remove(QObject* receiver);
    QObject* current() const;

private:
    QList<QPointer<QObject>> m_receivers;
};
