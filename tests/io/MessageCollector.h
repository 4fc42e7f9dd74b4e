/*
 * Installs a static Qt message handler that finds its collector through s_current, so only one
 * collector may exist at a time. The mutex guards m_messages, as messages may be logged in one
 * thread while another reads the list.
 */
#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Collects the messages of one type from every thread while it exists, and passes all messages
// on to the handler before it.
class MessageCollector
{
public:
    explicit MessageCollector(QtMsgType type) : m_type(type)
    {
        // Set before the install, since handle() uses s_current from its first message on.
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageCollector::handle);
    }
    ~MessageCollector()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;

    QStringList messages() const
    {
        QMutexLocker locker(&m_mutex);
        return m_messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        MessageCollector* self = s_current;
        if (type == self->m_type) {
            QMutexLocker locker(&self->m_mutex);
            self->m_messages.append(text);
        }
        // The lock is already released here, so the earlier handler may call messages().
        self->m_previous(type, context, text);
    }

    static inline MessageCollector* s_current = nullptr;
    QtMsgType m_type;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};
