#pragma once

#include "common/StationSettings.h"

#include <QGroupBox>
#include <filesystem>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The station's daily backups, as the Backup dialog shows them: the folder they go to (typed
// or chosen), how many are kept, and whether the program makes one a day. Every change is
// written to the settings file at once; a file that cannot be written is said.
class BackupSchedulePanel : public QGroupBox {
    Q_OBJECT

public:
    explicit BackupSchedulePanel(QWidget* parent = nullptr,
                                 std::filesystem::path settings = hv::kStationSettingsFile);

    QLineEdit* FolderEdit() const { return m_folder; }
    QPushButton* BrowseButton() const { return m_browse; }
    QSpinBox* KeepBox() const { return m_keep; }
    QCheckBox* DailyBox() const { return m_daily; }

private:
    void ChooseFolder();
    void Save();

    std::filesystem::path m_settings;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
    QSpinBox* m_keep = nullptr;
    QCheckBox* m_daily = nullptr;
};
