#pragma once

#include "backup/BackupProgress.h"

#include <QMetaObject>
#include <QProgressBar>
#include <cmath>

// A bar of steps without text, at 0, named "progressBar" for tests.
inline QProgressBar* NewStepBar(QWidget* parent, int steps, int minimumWidth) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setRange(0, steps);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setMinimumWidth(minimumWidth);
    return bar;
}

// Hands a worker's progress to the GUI thread, once per step of a bar whose range is
// 0..steps.
class ProgressBarRelay final : public hv::BackupProgress {
public:
    ProgressBarRelay(QProgressBar* bar, int steps) : m_bar(bar), m_steps(steps) {}

    void OnProgress(double fraction) override {
        const int step = static_cast<int>(std::floor(fraction * m_steps));
        if (step == m_step)
            return;
        m_step = step;
        QMetaObject::invokeMethod(
            m_bar, [bar = m_bar, step] { bar->setValue(step); }, Qt::QueuedConnection);
    }

private:
    QProgressBar* m_bar;
    int m_steps;
    int m_step = 0;
};
