/*
 * Keeps receivers in the order they were set, newest last, and searches from the end for one still
 * alive.
 */
#include "io/CReceiverList.h"

void CReceiverList::set(QObject* receiver)
{
    if (!receiver)
        return;
    // Removing first keeps one entry per receiver, so setting it again moves it to the end.
    remove(receiver);
    m_receivers.append(receiver);
}

void CReceiverList::remove(QObject* receiver)
{
    m_receivers.removeAll(receiver);
    m_receivers.removeAll(nullptr);
}

QObject* CReceiverList::current() const
{
    for (int i = m_receivers.size() - 1; i >= 0; --i) {
        if (QObject* receiver = m_receivers.at(i).data())
            return receiver;
    }
    return nullptr;
}
