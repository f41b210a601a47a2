#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

// "Sealed backup": asks for the key file and the passphrase that open a sealed backup
// archive. OK stays disabled until both are given; Browse... picks the key file in a file
// dialog. Nothing is checked here: the restore opens the key and says what is wrong.
class CDlgSealedKey : public QDialog {
    Q_OBJECT

public:
    explicit CDlgSealedKey(QWidget* parent = nullptr);

    // The key file as the file system spells it, and the passphrase, once accepted.
    std::string KeyFile() const;
    std::string Passphrase() const;

    QLineEdit* KeyFileEdit() const { return m_keyFile; }
    QLineEdit* PassphraseEdit() const { return m_passphrase; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void Browse();
    void UpdateOk();

    QLineEdit* m_keyFile = nullptr;
    QLineEdit* m_passphrase = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_ok = nullptr;
};
