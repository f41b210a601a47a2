#pragma once

#include <QDialog>

class QPushButton;

// "Personalization": a hub whose buttons open the report selection, the preferences, the
// sensitivity and the operator accounts windows. It reads and writes nothing itself.
class CDlgSetting : public QDialog {
    Q_OBJECT

public:
    explicit CDlgSetting(QWidget* parent = nullptr);

    QPushButton* ReportSettingButton() const { return m_pReportSetting; }
    QPushButton* PreferencesButton() const { return m_pPreferences; }
    QPushButton* SensitivityButton() const { return m_pSensitivity; }
    QPushButton* AccountsButton() const { return m_pAccounts; }
    QPushButton* ExitButton() const { return m_pExit; }

    void RunReportSetting();
    void RunPreferences();
    void RunSensitivity();
    void RunAccounts();

private:
    QPushButton* m_pReportSetting = nullptr;
    QPushButton* m_pPreferences = nullptr;
    QPushButton* m_pSensitivity = nullptr;
    QPushButton* m_pAccounts = nullptr;
    QPushButton* m_pExit = nullptr;
};
