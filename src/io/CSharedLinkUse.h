#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class QObject;

// One counted use of a reference-counted shared link (Link::instance() and Link::release()),
// held by an interface object that may be the link's receiver. Going away, it first takes the
// interface off the link's receivers, so nothing reaches it once it is gone, and then releases
// the link; the last release closes the link (and joins its thread, where it has one).
//
// A link keeps one setting for all its users (port names, open ports, addresses), so a second
// use borrows the link from the first: the link's settings as the use found them
// (Link::settings()) are put back (Link::restoreSettings()) when it goes, while the link has
// other users. A borrow thus leaves the link as its earlier user had it, however it ends. A use
// that goes while a newer one still borrows hands its restore point on to that newer one.
template <typename Link>
class CSharedLinkUse
{
public:
    explicit CSharedLinkUse(QObject* receiver = nullptr)
        : m_link(Link::instance()), m_receiver(receiver),
          m_found(std::make_shared<typename Link::Settings>(m_link->settings()))
    {
        uses().push_back(this);
    }
    ~CSharedLinkUse()
    {
        if constexpr (hasReceivers<Link>::value) {
            if (m_receiver)
                m_link->removeReceiver(m_receiver);
        }
        std::vector<CSharedLinkUse*>& all = uses();
        const auto self = std::find(all.begin(), all.end(), this);
        if (self + 1 != all.end())
            (*(self + 1))->m_found = std::move(m_found);
        else if (all.size() > 1)
            m_link->restoreSettings(*std::static_pointer_cast<typename Link::Settings>(m_found));
        all.erase(self);
        Link::release();
    }

    CSharedLinkUse(const CSharedLinkUse&) = delete;
    CSharedLinkUse& operator=(const CSharedLinkUse&) = delete;

    Link* operator->() const { return m_link; }
    Link* get() const { return m_link; }

private:
    template <typename L, typename = void>
    struct hasReceivers : std::false_type
    {
    };
    template <typename L>
    struct hasReceivers<L, std::void_t<decltype(std::declval<L&>().removeReceiver(nullptr))>>
        : std::true_type
    {
    };

    // The uses of this link kind in the order they were taken; all in the GUI thread.
    static std::vector<CSharedLinkUse*>& uses()
    {
        static std::vector<CSharedLinkUse*> list;
        return list;
    }

    Link* m_link;
    QObject* m_receiver;
    // A Link::Settings; held untyped, so a header may declare the use of a link it only names.
    std::shared_ptr<void> m_found;
};
