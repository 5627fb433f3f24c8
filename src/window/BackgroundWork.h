// Work that would keep the window waiting runs on a worker thread instead; a sign of work with a
// cancel button appears when it takes longer than a moment, so that no input ever goes unanswered.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

class QProgressDialog;
class QTimer;
class QWidget;

class BackgroundWork : public QObject
{
public:
    // What the worker does: given the token that asks it to stop, it returns what the window then
    // does with the result (run on the interface thread), or nothing when it stopped.
    using Then = std::function<void()>;
    using Job = std::function<Then(std::stop_token)>;

    // How long the work may take before the sign of work shows.
    static constexpr std::chrono::milliseconds kPatience {100};

    // The sign of work: its object name and its title; each job gives its text.
    struct Sign
    {
        QString objectName;
        QString title;
    };

    // The sign of work shows over `window`; `owner` is the object this work belongs to.
    BackgroundWork(QWidget *window, Sign sign, QObject *owner);
    ~BackgroundWork() override;

    // Starts the job, `label` saying what it does; a job still running is given up.
    void start(const QString &label, Job job);
    // Gives up the job; its result, if it comes, is dropped.
    void cancel();
    bool busy() const { return m_busy; }

private:
    void finish(unsigned run, const Then &then);
    void stopWaiting(); // no more busy, no sign of work
    void showProgress();
    void hideProgress();

    QWidget *m_window;
    Sign m_sign;
    QString m_label;
    QTimer *m_patience;
    QPointer<QProgressDialog> m_progress;
    unsigned m_run = 0; // a result of a run given up arrives late and is dropped
    bool m_busy = false;
    std::jthread m_worker; // last: stopped and joined before anything it uses goes
};
