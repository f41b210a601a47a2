#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QRadioButton;
class QPushButton;

// "Preferences": the three switches of the settings row that decide what the report pages
// generated from now on contain, and the station's language (halvoret.ini, used from the next
// start). OK stores them and closes; Exit closes without storing.
// When the database cannot be read the window does not appear.
class CDlgSetPref : public QDialog {
    Q_OBJECT

public:
    explicit CDlgSetPref(QWidget* parent = nullptr);

    // False when the settings could not be read; exec() then returns Rejected at once.
    bool IsLoaded() const { return m_loaded; }
    int exec() override;

    // The radio pairs, first button (Yes, Yes, Graph) then second (No, No, Text).
    QRadioButton* StandardYes() const { return m_radios[0]; }
    QRadioButton* StandardNo() const { return m_radios[1]; }
    QRadioButton* DescriptionYes() const { return m_radios[2]; }
    QRadioButton* DescriptionNo() const { return m_radios[3]; }
    QRadioButton* GraphMode() const { return m_radios[4]; }
    QRadioButton* TextMode() const { return m_radios[5]; }
    // The languages by their own names; the item data is the language's code.
    QComboBox* LanguageChoice() const { return m_pLanguage; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* ExitButton() const { return m_pExit; }

    // Stores the language when it was changed, then the switches; closes with OK when both
    // were stored.
    void Save();

private:
    void CreateControls();
    void CreateLanguageChoice(QGridLayout* grid, int row);
    bool Load();
    // Writes [General] Language= when the choice differs from the one shown; false, after
    // saying why, when the file could not be written.
    bool SaveLanguage();

    QRadioButton* m_radios[6] = {};
    QComboBox* m_pLanguage = nullptr;
    QString m_shownLanguage;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pExit = nullptr;
    bool m_loaded = false;
};
