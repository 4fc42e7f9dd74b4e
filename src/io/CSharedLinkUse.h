#pragma once

class QObject;

// One counted use of a reference-counted shared link (Link::instance() and Link::release()),
// held by an interface object that may be the link's receiver. Going away, it first takes the
// interface off the link's receivers, so nothing reaches it once it is gone, and then releases
// the link; the last release closes the link (and joins its thread, where it has one).
template <typename Link>
class CSharedLinkUse
{
public:
    explicit CSharedLinkUse(QObject* receiver) : m_link(Link::instance()), m_receiver(receiver) {}
    ~CSharedLinkUse()
    {
        m_link->removeReceiver(m_receiver);
        Link::release();
    }

    CSharedLinkUse(const CSharedLinkUse&) = delete;
    CSharedLinkUse& operator=(const CSharedLinkUse&) = delete;

    Link* operator->() const { return m_link; }
    Link* get() const { return m_link; }

private:
    Link* m_link;
    QObject* m_receiver;
};
