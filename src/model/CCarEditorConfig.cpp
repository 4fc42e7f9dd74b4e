/*
 * Holds the show flag and title of each free field and moves them to and from the settings store
 * and a binary stream. load() and save() open the same two groups and build their keys with the
 * same helpers, so one finds what the other wrote. The default titles and flags take effect only
 * in load(), for keys the store does not have.
 */
#include "model/CCarEditorConfig.h"

#include "model/SettingsStore.h"

#include <memory>

namespace {

// Plain German titles, the same in every language.
QString defaultTitle(int field)
{
    switch (field) {
    case 0:
        return QStringLiteral("Farbe");
    case 1:
        return QStringLiteral("Reifen");
    case 2:
        return QStringLiteral("Modifikationen");
    default:
        return QString();
    }
}

bool defaultShow(int field)
{
    // Goes with defaultTitle(): fields 0 to 2, which have a title there, are the ones shown at
    // first.
    return field <= 2;
}

QString showKey(int field)
{
    // Field 3 gives "ShowFreeField3". Stored settings are found by this spelling, so changing it
    // would lose the users' choices.
    return QStringLiteral("ShowFreeField%1").arg(field);
}

QString titleKey(int field)
{
    return QStringLiteral("TitleFreeField%1").arg(field);
}

} // namespace

bool CCarEditorConfig::showFreeField(int field) const
{
    // The range test has to come first: && then skips the array access for a bad index.
    return isFreeField(field) && m_freeFields[field].show;
}

void CCarEditorConfig::setShowFreeField(int field, bool show)
{
    if (isFreeField(field))
        m_freeFields[field].show = show;
}

QString CCarEditorConfig::titleFreeField(int field) const
{
    return isFreeField(field) ? m_freeFields[field].title : QString();
}

void CCarEditorConfig::setTitleFreeField(int field, const QString& title)
{
    if (isFreeField(field))
        m_freeFields[field].title = title;
}

void CCarEditorConfig::load()
{
    std::unique_ptr<QSettings> settings(SettingsStore::create());
    settings->beginGroup("uiConfig");
    settings->beginGroup("uiCarEditorDialog");
    for (int field = 0; field < numberOfFreeFields; ++field) {
        m_freeFields[field].show = settings->value(showKey(field), defaultShow(field)).toBool();
        m_freeFields[field].title =
            settings->value(titleKey(field), defaultTitle(field)).toString();
    }
    settings->endGroup();
    settings->endGroup();
}

void CCarEditorConfig::save() const
{
    // The settings object is owned here. Its destructor writes pending changes, so they are handed
    // to the store by the time this function returns.
    std::unique_ptr<QSettings> settings(SettingsStore::create());
    settings->beginGroup("uiConfig");
    settings->beginGroup("uiCarEditorDialog");
    for (int field = 0; field < numberOfFreeFields; ++field) {
        settings->setValue(showKey(field), m_freeFields[field].show);
        settings->setValue(titleKey(field), m_freeFields[field].title);
    }
    settings->endGroup();
    settings->endGroup();
}

bool CCarEditorConfig::operator==(const CCarEditorConfig& other) const
{
    // Compares hidden fields too: two records that differ only in the title of a hidden field are
    // unequal.
    for (int field = 0; field < numberOfFreeFields; ++field) {
        if (m_freeFields[field].show != other.m_freeFields[field].show ||
            m_freeFields[field].title != other.m_freeFields[field].title)
            return false;
    }
    return true;
}

QDataStream& operator<<(QDataStream& stream, const CCarEditorConfig& config)
{
    // Writes ten pairs of flag and title in index order, without a count; the reader below relies
    // on exactly that.
    for (const auto& field : config.m_freeFields)
        stream << field.show << field.title;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCarEditorConfig& config)
{
    for (auto& field : config.m_freeFields)
        stream >> field.show >> field.title;
    return stream;
}
