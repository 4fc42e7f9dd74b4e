#pragma once

#include <QWidget>

class CRacewayList;
class CRacewayWizard;
class QAction;
class QPushButton;
class QTreeView;

// The settings dialog's page of raceways: lists them, creates and edits them with the raceway
// wizard, deletes them and chooses the current one. Every change goes to the database at once.
class CRacewayTab : public QWidget
{
    Q_OBJECT

public:
    CRacewayTab(CRacewayList* raceways, CRacewayWizard* wizard, QWidget* parent = nullptr);

    void updateRacewayList();

    QTreeView* racewayView() const { return m_view; }
    QPushButton* newButton() const { return m_newButton; }
    QPushButton* editButton() const { return m_editButton; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QPushButton* useButton() const { return m_useButton; }

public slots:
    void vNewRaceway();
    void vEditRaceway();
    void vDelRaceway();
    void vSetCurrent();

signals:
    // The current raceway may have changed.
    void raceTrackChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportStoreFailure(const QString& text);

    CRacewayList* m_raceways;
    CRacewayWizard* m_wizard;
    QTreeView* m_view;
    QPushButton* m_newButton;
    QPushButton* m_editButton;
    QPushButton* m_deleteButton;
    QPushButton* m_useButton;
};
