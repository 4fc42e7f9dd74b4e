#pragma once

#include "race/CRaceMemberLogicList.h"

#include <QObject>
#include <QString>
#include <QTime>
#include <QVector>

#include <functional>

class CRaceMember;
class CRaceSettings;

// Ranks the members of a phase while it runs and names the winner when it ends.
class CWinningCondition : public QObject
{
    Q_OBJECT

public:
    explicit CWinningCondition(QObject* parent = nullptr);
    ~CWinningCondition() override;

    // The member list may be null when the condition is made only for its description.
    static CWinningCondition* createForRace(const CRaceSettings& settings,
                                            const CRaceMemberLogicList* members);
    static CWinningCondition* createForTraining(const CRaceSettings& settings,
                                                const CRaceMemberLogicList* members);
    static CWinningCondition* createForQualifying(const CRaceSettings& settings,
                                                  const CRaceMemberLogicList* members);

    void setRaceMemberLogics(const CRaceMemberLogicList* members) { m_members = members; }
    const CRaceMemberLogicList* raceMemberLogics() const { return m_members; }

    // List index of the winner as last determined; only meaningful while hasWinner().
    int winnerIndex() const { return m_winnerIndex; }
    bool hasWinner() const { return m_hasWinner; }

    virtual QString getResultText() const { return QString(); }
    virtual QString getDescription() const = 0;

    // Times shown to the user, as TimeText writes them.
    static QString formatTime(const QTime& time);
    static QString formatMs(int ms);

    // One member's entry in a ranking; keys as the kind defines them.
    struct RankRecord
    {
        int index = 0;
        bool hasData = false;
        qint64 key1 = 0;
        qint64 key2 = 0;
        int value = 0;
    };
    using RankLess = std::function<bool(const RankRecord&, const RankRecord&)>;

public slots:
    virtual void updateRanking() {}
    virtual void determineWinner() = 0;
    virtual void reset() {}

protected:
    // Fills a member's record: keys, value and whether it has data; the list index is set.
    using RecordFiller = std::function<void(const CRaceMember&, RankRecord&)>;

    int memberCount() const;
    CRaceMember* member(int index) const;
    // Status through the lane logic, which reports the change to the race logic.
    void setMemberStatus(int index, int status) const;
    // Makes that member the winner index and gives it the winner's status.
    void setWinner(int index);
    // The member at the winner index; null while nobody has won.
    const CRaceMember* winner() const;

    // One record per member in list order.
    QVector<RankRecord> collectRecords(const RecordFiller& fill) const;
    // Sorts the records (without data last, ties in list order) and hands positions 1, 2, 3 ...
    // to the members with data; members without data keep their standing.
    void applyRanking(QVector<RankRecord> records, const RankLess& less, int kind) const;

    // Ranking orders: the smaller first key first, ties by the smaller or the larger second key.
    static bool ascendingKeys(const RankRecord& a, const RankRecord& b);
    static bool ascendingKey1DescendingKey2(const RankRecord& a, const RankRecord& b);

    static int absDiff(qint64 a, qint64 b);
    // A time as minutes, seconds and milliseconds in ms; the hours are dropped.
    static int msWithoutHours(const QTime& time);

private:
    const CRaceMemberLogicList* m_members = nullptr;
    int m_winnerIndex = 0;
    bool m_hasWinner = false;
};
