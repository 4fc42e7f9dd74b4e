#pragma once

#include "CTournament.h"

#include <QModelIndex>
#include <QObject>

class CDatabase;
class CRacewayList;

// Keeps tournaments in the tables "tournaments" and "tournamentParticipants". Every store is all
// or nothing: on any failure it answers false and leaves the stored rows as they were.
class CTournamentList : public QObject
{
    Q_OBJECT

public:
    explicit CTournamentList(QObject* parent = nullptr);
    ~CTournamentList() override;

    // Inserts the tournament and its participants and gives it its new id; false (and id 0)
    // when nothing could be stored.
    bool addTournament(CTournament& tournament);
    // Row from 0 in ascending id order.
    CTournament tournament(int row);
    CTournament tournament(const QModelIndex& index) { return tournament(index.row()); }
    // Overwrites the stored tournament with the same id and its participants; false when there
    // is none or the store failed.
    bool updateTournament(const CTournament& tournament);
    bool updateTournamentAt(const QModelIndex& index, const CTournament& tournament);
    int count();
    // The row of the tournament's id, or 0 when none has it.
    int rowOfTournament(const CTournament& tournament);
    // The row of the first tournament with exactly this name, or -1.
    int rowOfTournamentName(const QString& name);
    // Removes the tournament of the index's row; its participant rows stay.
    bool removeTournament(const QModelIndex& index);
    bool deleteAll();

private:
    int idOfRow(int row);
    static bool writeParticipants(int tournamentId, const CTournament& tournament);
    static bool writeTournament(int id, const CTournament& tournament);

    CDatabase* m_database;
    CRacewayList* m_raceways;
};
