/*
 * Shared base for the backup and restore dialogs, built from a picture, status text, a step bar,
 * and Start and Exit buttons. Start calls OnStart. RunInBackground runs the given work on a
 * std::thread with options whose progress feeds the bar. When the work returns, WorkEnded is
 * queued back to the dialog's thread, where it joins the thread, re-enables Exit and calls
 * OnWorkDone, which may end the dialog through Finish. While work runs, reject and close requests
 * are refused.
 */
#include "ui/backup/BackupDialogBase.h"

#include "backup/BackupOptions.h"
#include "data/MessageSink.h"
#include "data/StringTable.h"
#include "ui/backup/ProgressBarRelay.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/UiText.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

BackupDialogBase::BackupDialogBase(const QString& title, const QString& readyText, int picture,
                                   QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setModal(true);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("picture"));
    image->setPixmap(BitmapPicture(picture));

    m_text = new QLabel(readyText, this);
    m_text->setObjectName(QStringLiteral("statusText"));

    m_bar = NewStepBar(this, kBarSteps, 260);

    m_start = new QPushButton(tr("Start(&S)"), this);
    m_start->setObjectName(QStringLiteral("startButton"));
    m_start->setDefault(true);
    m_exit = new QPushButton(tr("Exit"), this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    connect(m_start, &QPushButton::clicked, this, [this] { OnStart(); });
    connect(m_exit, &QPushButton::clicked, this, &BackupDialogBase::reject);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_text);
    texts->addWidget(m_bar);
    auto* body = new QHBoxLayout;
    body->addWidget(image);
    body->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // With a fixed-size constraint the dialog always fits its contents, so sections added later
    // make it grow.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// This join covers a dialog destroyed before WorkEnded has run.
BackupDialogBase::~BackupDialogBase() {
    if (m_worker.joinable())
        m_worker.join();
}

// On cancel the dialog is rejected and an empty string is returned, so callers must check for it.
// The name is converted with QFile::encodeName into the local file-name encoding.
std::string BackupDialogBase::ChooseArchive(ArchiveUse use) {
    const QString filter = tr("Backup Files (*.zip)");
    const QString proposed = QDir::current().filePath(tr("Backup.zip"));
    const QString file =
        use == ArchiveUse::Write
            ? FileDialog::getSaveFileName(this, UiText(hv::ids::BackupFileTo), proposed, filter)
            : FileDialog::getOpenFileName(this, UiText(hv::ids::OpenBackupFile), proposed, filter);
    if (file.isEmpty()) {
        reject();
        return {};
    }
    return QFile::encodeName(file).toStdString();
}

void BackupDialogBase::AddSection(QWidget* section) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    // The section goes in just before the last item, the buttons row, so sections sit between the
    // body and the buttons. This relies on layout() being the column made in the constructor.
    column->insertWidget(column->count() - 1, section);
}

void BackupDialogBase::RunInBackground(std::function<void(const hv::BackupOptions&)> work) {
    // Start stays disabled after the work; WorkEnded re-enables only Exit.
    m_start->setEnabled(false);
    m_exit->setEnabled(false);
    m_bar->setValue(0);
    // Call this only after any previous thread has been joined; assigning to a joinable
    // std::thread calls std::terminate.
    m_worker = std::thread([this, work = std::move(work)] {
        ProgressBarRelay relay(m_bar, kBarSteps);
        hv::BackupOptions options;
        options.progress = &relay;
        work(options);
        // Queued, so WorkEnded runs on the dialog's thread after the work has returned.
        QMetaObject::invokeMethod(
            this, [this] { WorkEnded(); }, Qt::QueuedConnection);
    });
}

void BackupDialogBase::WorkEnded() {
    // The thread has already posted this call and is finishing, so the join returns promptly.
    m_worker.join();
    m_exit->setEnabled(true);
    OnWorkDone();
}

void BackupDialogBase::reject() {
    // This covers the Exit button and Escape while work is running.
    if (!IsWorking())
        QDialog::reject();
}

void BackupDialogBase::closeEvent(QCloseEvent* event) {
    if (IsWorking())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Failure rejects without a message; success fills the bar, shows the optional message and
// accepts. The return value repeats succeeded.
bool BackupDialogBase::Finish(bool succeeded, std::optional<int> finishedMessageId) {
    if (!succeeded) {
        reject();
        return false;
    }
    m_bar->setValue(kBarSteps);
    // The message comes before accept, so the dialog is still open to sit behind the box.
    if (finishedMessageId)
        hv::ShowMessage(*finishedMessageId);
    accept();
    return true;
}
