#pragma once

#include "printing/JobState.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>

// A job on a print server's queue followed to its end without holding up the windows: its
// state is read on a worker thread a few times a second, and every change is told. The
// follower ends itself (deleteLater) once the job has ended.
class PrintJobFollower : public QObject {
    Q_OBJECT

public:
    PrintJobFollower(std::string queue, int job, QObject* parent = nullptr);

    const std::string& Queue() const { return m_queue; }
    int Job() const { return m_job; }
    const hv::JobProgress& Progress() const { return m_progress; }

    // Cancels the job at the server; the next reading tells that it was cancelled. False,
    // with the reason, when the server refused.
    bool Cancel(QString& error);

signals:
    void changed(const hv::JobProgress& progress);
    void ended(const hv::JobProgress& progress);

private:
    void Read();
    void OnRead();

    std::string m_queue;
    int m_job;
    hv::JobProgress m_progress;
    QTimer m_timer;
    struct Reading {
        std::optional<hv::JobState> state;
        std::string error;
    };
    QFutureWatcher<Reading> m_reading;
};

// Where the status strip hears of print jobs: every follower's texts pass through here.
class PrintStatus : public QObject {
    Q_OBJECT

public:
    static PrintStatus& Instance();
    void Tell(const QString& text) { emit textChanged(text); }

signals:
    void textChanged(const QString& text);
};
