#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;

class QWidget;

// The countdown with which the main instance switches a display client's PC off: a box over the
// window counts down once a second, the operator may cancel or shut down at once, and the PC is
// switched off once when the count has run out.
class CClientShutdown : public QObject
{
    Q_OBJECT

public:
    // Shorter waits would leave the operator no time to cancel; longer ones are a typo.
    static constexpr int minimumSeconds = 5;
    static constexpr int maximumSeconds = 600;

    // The box is a child of the window, so that it stays above a full-screen window.
    explicit CClientShutdown(QWidget* window, QObject* parent = nullptr);
    ~CClientShutdown() override;

    QMessageBox* box() const { return m_box; }
    const QTimer& timer() const { return m_timer; }
    bool isCounting() const { return m_timer.isActive(); }
    int totalSeconds() const { return m_totalSeconds; }
    int remainingSeconds() const { return m_totalSeconds - m_elapsedSeconds; }

public slots:
    // A request from the main instance; every request counts from the start again.
    void request(int seconds);
    // One second of the countdown.
    void tick();
    // The operator's answer in the box.
    void buttonClicked(QAbstractButton* button);

private:
    void showRemaining();
    void powerOff();

    QPointer<QMessageBox> m_box;
    QAbstractButton* m_cancelButton = nullptr;
    QAbstractButton* m_nowButton = nullptr;
    QTimer m_timer;
    int m_totalSeconds = 0;
    int m_elapsedSeconds = 0;
};
