/*
 * Builds the key-file and passphrase form for a sealed archive and keeps OK enabled only while
 * both fields hold text. Changes to either edit call UpdateOk, which also runs once at the end of
 * the constructor so that OK starts disabled. Browse fills the key file from a file dialog and
 * moves focus to the passphrase. KeyFile and Passphrase read the edits when called, which is
 * meaningful after exec has returned Accepted.
 */
#include "ui/backup/CDlgSealedKey.h"

#include "ui/widgets/FileDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgSealedKey::CDlgSealedKey(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sealedKeyDialog"));
    setWindowTitle(tr("Sealed backup"));
    setModal(true);

    auto* text = new QLabel(tr("This backup is sealed. Choose its key file and type "
                               "the key file's passphrase."),
                            this);
    text->setWordWrap(true);

    m_keyFile = new QLineEdit(this);
    m_keyFile->setObjectName(QStringLiteral("keyFileEdit"));
    m_keyFile->setMinimumWidth(300);
    m_browse = new QPushButton(tr("Browse..."), this);
    m_browse->setObjectName(QStringLiteral("browseButton"));
    // Browse is kept from becoming the default button, so Return triggers OK and not the file
    // dialog.
    m_browse->setAutoDefault(false);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(m_keyFile);
    keyRow->addWidget(m_browse);

    m_passphrase = new QLineEdit(this);
    m_passphrase->setObjectName(QStringLiteral("passphraseEdit"));
    // Typed characters are masked on screen; the text itself is still returned in full by
    // Passphrase.
    m_passphrase->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    auto* keyLabel = new QLabel(tr("Key file:"), this);
    keyLabel->setBuddy(m_keyFile);
    form->addRow(keyLabel, keyRow);
    // This row's label is created from a string, so unlike the key file row it has no buddy set
    // here.
    form->addRow(tr("Passphrase:"), m_passphrase);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_browse, &QPushButton::clicked, this, [this] { Browse(); });
    connect(m_keyFile, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(m_passphrase, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs once so that OK starts disabled while both fields are empty.
    UpdateOk();
}

std::string CDlgSealedKey::KeyFile() const {
    // encodeName gives the local 8-bit file-name form of the path, as the file system spells it.
    return QFile::encodeName(m_keyFile->text()).toStdString();
}

std::string CDlgSealedKey::Passphrase() const {
    // toStdString gives UTF-8; the passphrase is not a path, so it is not run through encodeName.
    return m_passphrase->text().toStdString();
}

void CDlgSealedKey::Browse() {
    // An empty field starts the file dialog in the current folder; otherwise it starts at the
    // typed path.
    const QString start = m_keyFile->text().isEmpty() ? QDir::currentPath() : m_keyFile->text();
    const QString file = FileDialog::getOpenFileName(this, tr("Open key file"), start,
                                                     tr("Key Files (*.key);;All Files (*)"));
    // A cancelled dialog returns an empty string and leaves the typed key file as it was.
    if (!file.isEmpty())
        m_keyFile->setText(file);
    // Focus moves to the passphrase whether or not a file was chosen.
    m_passphrase->setFocus();
}

void CDlgSealedKey::UpdateOk() {
    // Only emptiness is checked: a single space counts as a given value, and the restore reports
    // whether the key is valid.
    m_ok->setEnabled(!m_keyFile->text().isEmpty() && !m_passphrase->text().isEmpty());
}
