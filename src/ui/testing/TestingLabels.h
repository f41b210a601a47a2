#pragma once

#include <QString>

class QLabel;
class QWidget;

// The texts of the test dialog around its displays: the person tested in the title band,
// with the demonstration notice at its right end while the simulated sensor serves; a
// caption for each display and the note that they are no readings; the contact time still
// needed while a test runs. The labels are children of the dialog.
class TestingLabels {
public:
    explicit TestingLabels(QWidget& dialog);

    // Names the person in the band ("Anna Berg, age 44"); a name too long for the room the
    // notice leaves ends in "...", the whole of it in the tooltip.
    void SetPerson(const QString& heading);
    const QString& Person() const { return m_heading; }

    // "Time left: 34 s" after the given number of contact ticks.
    void ShowTimeLeft(int ticks);
    void HideTimeLeft();
    // What the time left reads while shown; empty otherwise.
    QString TimeLeft() const;

    // The demonstration notice; empty when the real sensor serves.
    QString DemoBanner() const;

private:
    void CreateTitleBand(QWidget& dialog);
    void CreateDemoBanner(QWidget& dialog);
    void CreateCaptions(QWidget& dialog);
    void LayOutTitleBand();

    QLabel* m_pPerson = nullptr;
    QLabel* m_pDemoBanner = nullptr;
    QLabel* m_pTimeLeft = nullptr;
    QString m_heading;
};
